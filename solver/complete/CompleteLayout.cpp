/*
 * Turns a list of frame positions into the tables a search reads: a compact numbering of the
 * covered cells, a bit mask per unit, a peer mask per cell, and an index from cells to their
 * units. The constructor runs the steps in a fixed order, since the numbering sets the mask width
 * and the masks must exist before they can be indexed. Rows, columns, fully covered boxes and band
 * remainders all pass through AddUnit, which also makes their cells peers; partly covered boxes go
 * to AddPeers alone. Invalid frame positions are skipped at every step.
 */
#include "CompleteLayout.h"

#include <algorithm>
#include <bit>

namespace kazoru {

namespace {

// Only ORs a bit in, so the words must be zeroed and long enough beforehand; setting the same bit
// twice does no harm.
void SetBit(std::uint64_t* words, int bit)
{
    words[bit / CompleteLayout::WordBits] |= std::uint64_t(1) << (bit % CompleteLayout::WordBits);
}

} // namespace

CompleteLayout::CompleteLayout(std::span<const std::int32_t> frames)
{
    NumberCoveredCells(frames);
    // The width must be final before the first mask is stored, because every unit and peer mask is
    // laid out with this stride.
    while (wordCount_ * WordBits < CoveredCount())
        wordCount_ *= 2;
    allCells_.assign(wordCount_, 0);
    for (int cell = 0; cell < CoveredCount(); ++cell)
        SetBit(allCells_.data(), cell);
    peerMasks_.assign(Offset(CoveredCount()), 0);

    std::vector<bool> lineSeen(2 * kazoru::CellCount); // rows by first cell, then columns
    for (const std::int32_t framePos : frames) {
        if (IsValidFramePos(framePos))
            AddFrameLines(framePos, lineSeen);
    }
    AddBoxes();
    std::vector<bool> remainderSeen(2 * kazoru::CellCount); // by first cell, rows then columns
    for (const std::int32_t framePos : frames) {
        if (IsValidFramePos(framePos))
            AddBandRemainders(framePos, remainderSeen);
    }
    // Needs the complete list of units and their ranges, so no unit may be added after this.
    IndexUnitsByCell();

    // Taken last, because boxes and remainders still add peers after the frame lines are done.
    peerRanges_.resize(CoveredCount());
    for (int cell = 0; cell < CoveredCount(); ++cell)
        peerRanges_[cell] = RangeOf({ PeerMask(cell), std::size_t(wordCount_) });
}

void CompleteLayout::NumberCoveredCells(std::span<const std::int32_t> frames)
{
    std::array<bool, kazoru::CellCount> covered {};
    for (const std::int32_t framePos : frames) {
        if (!IsValidFramePos(framePos))
            continue;
        // Overlapping frames mark the same cells again, so a shared cell still gets a single
        // number.
        for (int row = RowOf(framePos); row < RowOf(framePos) + FrameSize; ++row) {
            const int first = CellIndexOf(ColumnOf(framePos), row);
            std::fill_n(covered.begin() + first, FrameSize, true);
        }
    }
    for (const std::int32_t framePos : frames) {
        if (IsValidFramePos(framePos) && std::ranges::find(frames_, framePos) == frames_.end())
            frames_.push_back(framePos);
    }
    // Numbers rise in raster order and uncovered cells keep -1. With a single frame this makes
    // cell n its row n / 9 and column n % 9, which ClassicSearch relies on.
    numbers_.fill(-1);
    for (int cellIndex = 0; cellIndex < kazoru::CellCount; ++cellIndex) {
        if (covered[cellIndex]) {
            numbers_[cellIndex] = static_cast<std::int16_t>(coveredCells_.size());
            coveredCells_.push_back(static_cast<std::int16_t>(cellIndex));
        }
    }
}

// The frame's nine rows and nine columns; a line that an earlier frame already brought (frames
// one or more rows apart share whole rows) adds nothing.
void CompleteLayout::AddFrameLines(std::int32_t framePos, std::vector<bool>& lineSeen)
{
    for (int line = 0; line < FrameSize; ++line) {
        const int rowStart = framePos + line * FieldSize;
        const int columnStart = framePos + line;
        std::array<int, UnitSize> rowCells {};
        std::array<int, UnitSize> columnCells {};
        // Each cell of a valid frame was marked as covered, so none of these numbers is -1.
        for (int i = 0; i < FrameSize; ++i) {
            rowCells[i] = numbers_[rowStart + i];
            columnCells[i] = numbers_[columnStart + i * FieldSize];
        }
        if (!lineSeen[rowStart]) {
            lineSeen[rowStart] = true;
            AddUnit(rowCells);
        }
        if (!lineSeen[kazoru::CellCount + columnStart]) {
            lineSeen[kazoru::CellCount + columnStart] = true;
            AddUnit(columnCells);
        }
    }
}

// Every raster box makes its covered cells peers; a fully covered one is also a unit.
void CompleteLayout::AddBoxes()
{
    for (int boxRow = 0; boxRow < FieldSize; boxRow += BoxSize) {
        for (int boxColumn = 0; boxColumn < FieldSize; boxColumn += BoxSize) {
            std::vector<int> cells;
            for (int row = boxRow; row < boxRow + BoxSize; ++row) {
                for (int col = boxColumn; col < boxColumn + BoxSize; ++col) {
                    if (const int cell = numbers_[CellIndexOf(col, row)]; cell >= 0)
                        cells.push_back(cell);
                }
            }
            // Nine different cells must hold all nine digits, while a smaller group only has to
            // avoid repeats, so it gives peers but no unit.
            if (cells.size() == UnitSize)
                AddUnit(cells);
            else
                AddPeers(cells);
        }
    }
}

// The bands of raster rows inside the frame, when its columns are off the raster, and the
// stacks of raster columns inside it, when its rows are.
void CompleteLayout::AddBandRemainders(std::int32_t framePos, std::vector<bool>& remainderSeen)
{
    for (const bool transposed : { false, true }) {
        const int across = transposed ? ColumnOf(framePos) : RowOf(framePos);
        const int along = transposed ? RowOf(framePos) : ColumnOf(framePos);
        if (along % BoxSize == 0)
            continue; // three whole boxes: nothing remains
        // Starts at the first box boundary inside the frame. With across 4 the bands begin at 6
        // and 9, as 12 would end past the frame's last line, 12; with across 3 they begin at 3, 6
        // and 9.
        for (int band = BoxOrigin(across + BoxSize - 1); band + BoxSize <= across + FrameSize;
             band += BoxSize) {
            const int first = transposed ? CellIndexOf(band, along) : CellIndexOf(along, band);
            if (!remainderSeen[(transposed ? kazoru::CellCount : 0) + first]) {
                remainderSeen[(transposed ? kazoru::CellCount : 0) + first] = true;
                AddBandRemainder(band, along, transposed);
            }
        }
    }
}

// Rows band .. band + 2, columns along .. along + 8 but the two whole boxes (rows and columns
// swapped when transposed).
void CompleteLayout::AddBandRemainder(int band, int along, bool transposed)
{
    // Three full lines hold each digit three times and the two whole boxes take two of those, so
    // the nine cells left hold each digit once. With along 4 the boxes span 6 to 11, leaving
    // positions 4, 5 and 12 on three lines.
    const int boxesBegin = BoxOrigin(along + BoxSize - 1);
    const int boxesEnd = boxesBegin + 2 * BoxSize;
    std::vector<int> cells;
    for (int line = band; line < band + BoxSize; ++line) {
        for (int position = along; position < along + FrameSize; ++position) {
            if (position >= boxesBegin && position < boxesEnd)
                continue;
            cells.push_back(
                numbers_[transposed ? CellIndexOf(line, position) : CellIndexOf(position, line)]);
        }
    }
    AddUnit(cells);
}

// Takes at most UnitSize cells, all with valid numbers. The mask is addressed by its offset
// because the resize may move the earlier masks.
void CompleteLayout::AddUnit(std::span<const int> cells)
{
    const std::size_t first = unitMasks_.size();
    unitMasks_.resize(first + wordCount_, 0);
    std::array<std::uint16_t, UnitSize>& unitCells = unitCells_.emplace_back();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SetBit(&unitMasks_[first], cells[i]);
        unitCells[i] = static_cast<std::uint16_t>(cells[i]);
    }
    unitRanges_.push_back(RangeOf({ &unitMasks_[first], std::size_t(wordCount_) }));
    AddPeers(cells);
}

// Peers are entered in both directions, and a cell is never its own peer. Pairs that share several
// units are simply set again.
void CompleteLayout::AddPeers(std::span<const int> cells)
{
    for (const int cell : cells) {
        for (const int peer : cells) {
            if (peer != cell)
                SetBit(&peerMasks_[Offset(cell)], peer);
        }
    }
}

void CompleteLayout::IndexUnitsByCell()
{
    // Gathers, per cell, the mask words in which its units have bits. Units are visited in
    // ascending order, so comparing with the last entry is enough to merge: units 0 and 5 of one
    // cell become a single entry for word 0 with bits 0 and 5 set.
    std::vector<std::vector<MaskWord>> units(CoveredCount());
    for (int unit = 0; unit < UnitCount(); ++unit) {
        const MaskWord unitBit { std::uint32_t(unit / WordBits),
            std::uint64_t(1) << unit % WordBits };
        for (int word = unitRanges_[unit].Begin; word < unitRanges_[unit].End; ++word) {
            for (std::uint64_t bits = UnitMask(unit)[word]; bits != 0; bits &= bits - 1) {
                std::vector<MaskWord>& cellUnits = units[word * WordBits + std::countr_zero(bits)];
                if (cellUnits.empty() || cellUnits.back().Word != unitBit.Word)
                    cellUnits.push_back({ unitBit.Word, 0 });
                cellUnits.back().Bits |= unitBit.Bits;
            }
        }
    }
    // Flattens the lists into one array: the entries of cell c run from cellUnitsBegin_[c] up to,
    // but not including, cellUnitsBegin_[c + 1], so there is one more start than there are cells.
    cellUnitsBegin_.push_back(0);
    for (const std::vector<MaskWord>& cellUnits : units) {
        cellUnits_.insert(cellUnits_.end(), cellUnits.begin(), cellUnits.end());
        cellUnitsBegin_.push_back(static_cast<std::uint32_t>(cellUnits_.size()));
    }
}

// The half-open range from the first to the last nonzero word, which may still contain zero words.
// Words 0, 5, 0, 3, 0 give 1 to 4; a mask without bits gives the empty range 0 to 0, so loops over
// it do nothing.
WordRange CompleteLayout::RangeOf(std::span<const std::uint64_t> words)
{
    const auto isSet = [](std::uint64_t word) { return word != 0; };
    const auto first = std::find_if(words.begin(), words.end(), isSet);
    if (first == words.end())
        return { 0, 0 };
    const auto last = std::find_if(words.rbegin(), words.rend(), isSet);
    return { static_cast<std::uint16_t>(first - words.begin()),
        static_cast<std::uint16_t>(words.rend() - last) };
}

} // namespace kazoru
