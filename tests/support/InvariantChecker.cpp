#include "InvariantChecker.h"

#include "ModelComparison.h"

#include <algorithm>
#include <array>
#include <vector>

namespace kazoru::testing {

namespace {

bool FrameContains(int frame, int col, int row)
{
    const int left = ColumnOf(frame);
    const int top = RowOf(frame);
    return col >= left && col < left + FrameSize && row >= top && row < top + FrameSize;
}

bool ShareFrame(const std::vector<int>& frames, int a, int b)
{
    return std::any_of(frames.begin(), frames.end(), [&](int frame) {
        return FrameContains(frame, ColumnOf(a), RowOf(a))
            && FrameContains(frame, ColumnOf(b), RowOf(b));
    });
}

bool SameBox(int a, int b)
{
    return BoxOrigin(ColumnOf(a)) == BoxOrigin(ColumnOf(b))
        && BoxOrigin(RowOf(a)) == BoxOrigin(RowOf(b));
}

// Counters of x by their definition: for each digit, the holders in a shared frame row, in a
// shared frame column and in the box, plus 1 if x itself is filled.
std::array<int, DigitCount + 1> ExpectedCounters(
    const BoardModel& model, const std::vector<int>& frames, const std::vector<int>& filled, int x)
{
    std::array<int, DigitCount + 1> counters {};
    if (model.Board[x].Value > 0)
        counters.fill(1);
    for (const int y : filled) {
        const int digit = model.Board[y].Value;
        if (RowOf(y) == RowOf(x) && ShareFrame(frames, x, y))
            ++counters[digit];
        if (ColumnOf(y) == ColumnOf(x) && ShareFrame(frames, x, y))
            ++counters[digit];
        if (SameBox(x, y))
            ++counters[digit];
    }
    return counters;
}

std::string Describe(const char* what, int cell, int expected, int actual)
{
    return std::string(what) + " at cell " + std::to_string(cell) + ": expected "
        + std::to_string(expected) + ", found " + std::to_string(actual);
}

} // namespace

std::string CheckInvariants(const BoardModel& model)
{
    if (model.Frames[model.FramesEnd] != EndMark || model.Pieces[0] != EndMark)
        return "a list has lost its end mark";
    const std::span<const std::int32_t> listed = model.FrameList();
    if (std::ranges::find(listed, EndMark) != listed.end())
        return "FramesEnd does not index the end mark";
    const std::vector<int> frames(listed.begin(), listed.end());

    std::vector<int> filled;
    std::vector<int> expectedPieces;
    int empty = 0;
    for (int cell = 0; cell < CellCount; ++cell) {
        const bool covered = std::any_of(frames.begin(), frames.end(),
            [&](int frame) { return FrameContains(frame, ColumnOf(cell), RowOf(cell)); });
        const int value = model.Board[cell].Value;
        if (covered != (value != OutsideValue))
            return Describe("coverage", cell, covered, value);
        if (value == 0)
            ++empty;
        if (covered && value != 0) {
            filled.push_back(cell);
            expectedPieces.push_back(EncodePiece(value, cell));
        }
    }
    for (int cell = 0; cell < CellCount; ++cell) {
        if (model.Board[cell].Value == OutsideValue)
            continue;
        const auto expected = ExpectedCounters(model, frames, filled, cell);
        for (int digit = 1; digit <= DigitCount; ++digit) {
            if (model.Board[cell].Counter(digit) != expected[digit])
                return Describe(("counter " + std::to_string(digit)).c_str(), cell, expected[digit],
                    model.Board[cell].Counter(digit));
        }
    }
    if (empty != model.EmptyCount)
        return Describe("EmptyCount", -1, empty, model.EmptyCount);

    std::vector<int> pieces = PieceList(model);
    std::sort(pieces.begin(), pieces.end());
    std::sort(expectedPieces.begin(), expectedPieces.end());
    if (pieces != expectedPieces)
        return "the piece list does not hold exactly one code per filled cell";
    return {};
}

} // namespace kazoru::testing
