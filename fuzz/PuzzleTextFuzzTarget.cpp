// Arbitrary bytes into the text readers. A refused text must be refused with our own error; every
// puzzle of an accepted one must load into a board that meets every invariant, and written as
// text it must read back to the position the board kept.

#include "FuzzRequire.h"

#include <InvariantChecker.h>
#include <LayoutText.h>
#include <PuzzleText.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace kazoru;

using fuzzing::Require;

void CheckAcceptedPuzzle(const storage::TextPuzzle& puzzle)
{
    NullPictureSink picture;
    const auto model = std::make_unique<BoardModel>(picture);
    storage::LoadTextPuzzle(*model, puzzle);
    const std::string fault = testing::CheckInvariants(*model);
    Require(fault.empty(), fault);

    const storage::TextPuzzle kept = storage::TextPuzzleOf(*model);
    const std::vector<storage::TextPuzzle> again
        = storage::ReadPuzzleText(storage::FormatPuzzleText(kept));
    Require(
        again.size() == 1 && again.front() == kept, "a written position reads back differently");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        for (const storage::TextPuzzle& puzzle : storage::ReadPuzzleText(bytes))
            CheckAcceptedPuzzle(puzzle);
    } catch (const storage::TextPuzzleError&) {
        // Refused text: the readers' ordinary answer to a malformed one.
    }
    return 0;
}
