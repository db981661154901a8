#pragma once

// A frame layout compiled once for the complete search: the covered cells numbered 0 ..
// CoveredCount() - 1 in row-major order, and as bitsets over that numbering each cell's peers and
// each unit that must hold every digit once.
//
// Two covered cells are peers, and may not hold the same digit, when a frame row or a frame
// column of a frame holding both, or a raster box, holds both. The units are the rows and
// columns of the frames and the fully covered raster boxes; a partly covered box (frames off
// the raster leave them) only makes its cells peers. Frame positions that are not valid are
// ignored, and a repeated one counts once.
//
// A frame off the raster also brings units that the rule implies: three of its rows that form
// a raster band hold every digit three times, two whole raster boxes among them once each, so
// their other nine cells once (the same for columns). Without these the search would not know
// early enough what it must place there, and would lose itself on such layouts:
//
//     frame at column 1:  | .. XXX XXX . |   rows of a band: the cells outside the two boxes
//                         | .. XXX XXX . |   (.) hold every digit once
//                         | .. XXX XXX . |
//
// A bitset is WordCount() 64-bit words, bit (n % 64) of word n / 64 standing for cell n; the
// count is a power of two from 2 on (the search is built for those sizes). A WordRange names
// the words that can hold a set bit, so that the search touches only those.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <BoardTypes.h>

namespace kazoru {

// One word of a bitset: its index and its bits.
struct MaskWord {
    std::uint32_t Word;
    std::uint64_t Bits;
};

struct WordRange {
    std::uint16_t Begin;
    std::uint16_t End;
};

class CompleteLayout {
public:
    static constexpr int UnitSize = DigitCount;
    static constexpr int WordBits = 64; // cells (or units) per word of a bitset

    explicit CompleteLayout(std::span<const std::int32_t> frames);

    int CoveredCount() const { return static_cast<int>(coveredCells_.size()); }
    int WordCount() const { return wordCount_; }
    int UnitCount() const { return static_cast<int>(unitRanges_.size()); }

    // The CellIndex of every covered cell, in row-major order: cell number n is element n.
    std::span<const std::int16_t> CoveredCells() const { return coveredCells_; }
    // The valid frame positions, each once, in the order given.
    std::span<const std::int32_t> Frames() const { return frames_; }
    // The number of the covered cell at cellIndex (0 .. 3599), -1 when no frame covers it.
    int NumberOf(int cellIndex) const { return numbers_[cellIndex]; }

    const std::uint64_t* AllCells() const { return allCells_.data(); }
    // A cell's peers, the cell itself excluded.
    const std::uint64_t* PeerMask(int cell) const { return peerMasks_.data() + Offset(cell); }
    WordRange PeerRange(int cell) const { return peerRanges_[cell]; }
    const std::uint64_t* UnitMask(int unit) const { return unitMasks_.data() + Offset(unit); }
    WordRange UnitRange(int unit) const { return unitRanges_[unit]; }
    // The nine cells of every unit.
    std::span<const std::array<std::uint16_t, UnitSize>> UnitCells() const { return unitCells_; }
    // Calls place(cell, digit) with the cell's number and the digit (0 .. 8) of every given that
    // counts here (CompleteSearch.h): a valid piece code on a covered cell, in the order given.
    // False as soon as place returns false.
    template <typename Place>
    bool ForEachGiven(std::span<const std::int32_t> givens, Place place) const
    {
        for (const std::int32_t code : givens) {
            if (!IsValidPieceCode(code))
                continue;
            const int cell = NumberOf(PieceCell(code));
            if (cell >= 0 && !place(cell, PieceDigit(code) - 1))
                return false;
        }
        return true;
    }
    // The units that hold a cell, as the words of a bitset over the units.
    std::span<const MaskWord> UnitWordsOf(int cell) const
    {
        return { cellUnits_.data() + cellUnitsBegin_[cell],
            cellUnits_.data() + cellUnitsBegin_[cell + 1] };
    }

private:
    std::size_t Offset(int set) const { return static_cast<std::size_t>(set) * wordCount_; }
    void NumberCoveredCells(std::span<const std::int32_t> frames);
    void AddFrameLines(std::int32_t framePos, std::vector<bool>& lineSeen);
    void AddBoxes();
    void AddBandRemainders(std::int32_t framePos, std::vector<bool>& remainderSeen);
    void AddBandRemainder(int firstRow, int firstColumn, bool transposed);
    void AddUnit(std::span<const int> cells);
    void AddPeers(std::span<const int> cells);
    void IndexUnitsByCell();
    static WordRange RangeOf(std::span<const std::uint64_t> words);

    std::vector<std::int32_t> frames_;
    std::vector<std::int16_t> coveredCells_;
    std::array<std::int16_t, CellCount> numbers_ {};
    int wordCount_ = 2;
    std::vector<std::uint64_t> allCells_;
    std::vector<std::uint64_t> peerMasks_;
    std::vector<WordRange> peerRanges_;
    std::vector<std::uint64_t> unitMasks_;
    std::vector<WordRange> unitRanges_;
    std::vector<std::array<std::uint16_t, UnitSize>> unitCells_;
    std::vector<std::uint32_t> cellUnitsBegin_; // cell n's units: from element n to n + 1
    std::vector<MaskWord> cellUnits_;
};

} // namespace kazoru
