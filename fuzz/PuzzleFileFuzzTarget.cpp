// Arbitrary bytes into the puzzle file reader. A refused file must be refused with our own error;
// an accepted one must load into a board that meets every invariant and must save and read back
// to the lists that the board kept.

#include "FuzzRequire.h"

#include <InvariantChecker.h>
#include <PuzzleFormat.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace kazoru;

using fuzzing::Require;

void CheckAcceptedFile(const storage::PuzzleLists& lists)
{
    NullPictureSink picture;
    const auto model = std::make_unique<BoardModel>(picture);
    model->LoadPosition(lists.Frames, lists.Pieces);
    const std::string fault = testing::CheckInvariants(*model);
    Require(fault.empty(), fault);

    const storage::PuzzleLists kept = storage::PuzzleListsOf(*model);
    Require(kept.Frames == lists.Frames, "the rebuild changed the frame list");
    Require(storage::ParsePuzzleFile(storage::FormatPuzzleFile(kept)) == kept,
        "a saved position reads back differently");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        if (const std::optional<storage::PuzzleLists> lists = storage::ParsePuzzleFile(bytes))
            CheckAcceptedFile(*lists);
    } catch (const storage::PuzzleFileError&) {
        // A refused file: the reader's ordinary answer to a damaged one.
    }
    return 0;
}
