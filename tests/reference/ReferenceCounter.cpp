#include "ReferenceCounter.h"

#include <memory>
#include <vector>

namespace kazoru {

namespace {

class PlainCounter {
public:
    PlainCounter(std::span<const std::int32_t> frames, int limit, std::int64_t stepBudget)
        : limit_(limit)
        , stepsLeft_(stepBudget)
    {
        for (const std::int32_t frame : frames) {
            if (IsValidFramePos(frame))
                frames_.push_back(frame);
        }
        for (int cell = 0; cell < CellCount; ++cell) {
            for (const std::int32_t frame : frames_)
                covered_[cell] = covered_[cell] || FrameHolds(frame, cell);
            if (covered_[cell])
                coveredCells_.push_back(cell);
        }
        for (const int cell : coveredCells_)
            ListPeers(cell);
    }

    // False when a given breaks the rule or gives a cell a second digit.
    bool PlaceGivens(std::span<const std::int32_t> givens)
    {
        for (const std::int32_t code : givens) {
            if (!IsValidPieceCode(code) || !covered_[PieceCell(code)])
                continue;
            const int cell = PieceCell(code);
            const int digit = PieceDigit(code);
            if (grid_[cell] == digit)
                continue;
            if (grid_[cell] != 0 || !Allowed(cell)[digit])
                return false;
            grid_[cell] = static_cast<std::int8_t>(digit);
        }
        return true;
    }

    void Count() { Fill(); }
    const ReferenceCount& Result() const { return result_; }

private:
    static bool FrameHolds(std::int32_t frame, int cell)
    {
        return RowOf(cell) >= RowOf(frame) && RowOf(cell) < RowOf(frame) + FrameSize
            && ColumnOf(cell) >= ColumnOf(frame) && ColumnOf(cell) < ColumnOf(frame) + FrameSize;
    }

    bool SomeFrameHolds(int first, int second) const
    {
        for (const std::int32_t frame : frames_) {
            if (FrameHolds(frame, first) && FrameHolds(frame, second))
                return true;
        }
        return false;
    }

    static bool SameBox(int first, int second)
    {
        return BoxOrigin(RowOf(first)) == BoxOrigin(RowOf(second))
            && BoxOrigin(ColumnOf(first)) == BoxOrigin(ColumnOf(second));
    }

    // The rule: the two covered cells may not hold the same digit.
    bool ArePeers(int first, int second) const
    {
        if (first == second || !covered_[first] || !covered_[second])
            return false;
        if (SameBox(first, second))
            return true;
        const bool sameLine = RowOf(first) == RowOf(second) || ColumnOf(first) == ColumnOf(second);
        return sameLine && SomeFrameHolds(first, second);
    }

    // Every cell that shares the cell's row, column or box and that the rule holds apart from
    // it; a box cell in the cell's row or column is listed twice, which does no harm.
    void ListPeers(int cell)
    {
        std::vector<int>& peers = peers_[cell];
        const auto consider = [&](int other) {
            if (ArePeers(cell, other))
                peers.push_back(other);
        };
        for (int i = 0; i < FieldSize; ++i) {
            consider(CellIndexOf(i, RowOf(cell)));
            consider(CellIndexOf(ColumnOf(cell), i));
        }
        for (int row = BoxOrigin(RowOf(cell)); row < BoxOrigin(RowOf(cell)) + BoxSize; ++row) {
            for (int col = BoxOrigin(ColumnOf(cell)); col < BoxOrigin(ColumnOf(cell)) + BoxSize;
                 ++col)
                consider(CellIndexOf(col, row));
        }
    }

    // allowed[d]: the rule lets digit d stand on the cell as the grid is now.
    std::array<bool, DigitCount + 1> Allowed(int cell) const
    {
        std::array<bool, DigitCount + 1> allowed;
        allowed.fill(true);
        for (const int peer : peers_[cell])
            allowed[grid_[peer]] = false; // [0] for an empty peer: never read
        return allowed;
    }

    static int CountAllowed(const std::array<bool, DigitCount + 1>& allowed)
    {
        int count = 0;
        for (int digit = 1; digit <= DigitCount; ++digit)
            count += allowed[digit] ? 1 : 0;
        return count;
    }

    // The empty covered cell with the fewest allowed digits, or -1 when every covered cell is
    // filled.
    int MostConstrainedCell() const
    {
        int best = -1;
        int fewest = DigitCount + 1;
        for (const int cell : coveredCells_) {
            if (grid_[cell] != 0)
                continue;
            if (const int count = CountAllowed(Allowed(cell)); count < fewest) {
                fewest = count;
                best = cell;
            }
        }
        return best;
    }

    // False once the limit or the budget stops the count.
    bool Fill()
    {
        const int cell = MostConstrainedCell();
        if (cell < 0)
            return RecordSolution();
        const std::array<bool, DigitCount + 1> allowed = Allowed(cell);
        for (int digit = 1; digit <= DigitCount; ++digit) {
            if (!allowed[digit])
                continue;
            if (stepsLeft_-- <= 0) {
                result_.WithinBudget = false;
                return false;
            }
            grid_[cell] = static_cast<std::int8_t>(digit);
            const bool goOn = Fill();
            grid_[cell] = 0;
            if (!goOn)
                return false;
        }
        return true;
    }

    bool RecordSolution()
    {
        if (result_.Count++ == 0) {
            for (const int cell : coveredCells_)
                result_.FirstSolution[cell] = grid_[cell];
        }
        return result_.Count < limit_;
    }

    std::vector<std::int32_t> frames_;
    std::array<bool, CellCount> covered_ {};
    std::vector<int> coveredCells_; // row-major
    std::array<std::vector<int>, CellCount> peers_;
    std::array<std::int8_t, CellCount> grid_ {};
    int limit_;
    std::int64_t stepsLeft_;
    ReferenceCount result_;
};

} // namespace

ReferenceCount CountSolutionsPlainly(std::span<const std::int32_t> frames,
    std::span<const std::int32_t> givens, int limit, std::int64_t stepBudget)
{
    // Large: a grid, the peer lists and a result of the whole field each.
    const auto counter = std::make_unique<PlainCounter>(frames, limit, stepBudget);
    if (counter->PlaceGivens(givens))
        counter->Count();
    return counter->Result();
}

} // namespace kazoru
