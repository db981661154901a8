#pragma once

// The shared vocabulary of the board model: field geometry, cells, frame positions,
// piece codes and the end mark of both lists.
//
//   CellIndex = row * 60 + col                      (0 .. 3599)
//   FramePos  = CellIndex of a frame's top-left cell (row and col 0 .. 51)
//   PieceCode = (digit << 16) + CellIndex           (digit 1 .. 9)

#include <array>
#include <cstdint>

namespace kazoru {

inline constexpr int FieldSize = 60;
inline constexpr int CellCount = FieldSize * FieldSize;
inline constexpr int FrameSize = 9;
inline constexpr int BoxSize = 3;
inline constexpr int BoxesPerSide = FieldSize / BoxSize;
// 51: a frame must end inside the field.
inline constexpr int LastFrameOrigin = FieldSize - FrameSize;
inline constexpr int DigitCount = 9;

inline constexpr std::int8_t OutsideValue = 127; // Value of a cell that no frame covers
inline constexpr std::int32_t EndMark = 0x40000000; // ends both lists; the solver's checkpoint

inline constexpr int FramesCapacity = 325; // every raster position (324) plus the end mark
inline constexpr int MaxFrameEntries = FramesCapacity - 1; // the last slot holds the end mark
inline constexpr int PiecesCapacity = 7200;
// The slot above the last piece must stay free for the end mark that the rebuild writes.
inline constexpr int MaxPieceEntries = PiecesCapacity - 2;

inline constexpr int PieceDigitShift = 16;
inline constexpr std::int32_t PieceCellMask = 0x7FFF;

// Value of a covered cell: 0 = empty, 1..9 = digit, OutsideValue = covered by no frame.
// Counter(d) is the block counter of digit d; 0 means d is still possible here.
struct Cell {
    std::int8_t Value = OutsideValue;
    std::array<std::uint8_t, DigitCount> Counters {};

    std::uint8_t& Counter(int digit) { return Counters[digit - 1]; }
    std::uint8_t Counter(int digit) const { return Counters[digit - 1]; }

    bool operator==(const Cell&) const = default;
};

constexpr int CellIndexOf(int col, int row)
{
    return row * FieldSize + col;
}
constexpr int ColumnOf(int cellIndex)
{
    return cellIndex % FieldSize;
}
constexpr int RowOf(int cellIndex)
{
    return cellIndex / FieldSize;
}
constexpr int BoxOrigin(int coordinate)
{
    return coordinate / BoxSize * BoxSize;
}

constexpr std::int32_t EncodePiece(int digit, int cellIndex)
{
    return (digit << PieceDigitShift) + cellIndex;
}
constexpr int PieceDigit(std::int32_t code)
{
    return code >> PieceDigitShift;
}
constexpr int PieceCell(std::int32_t code)
{
    return code & PieceCellMask;
}

// A frame position whose 9x9 frame lies wholly inside the field.
constexpr bool IsValidFramePos(std::int32_t pos)
{
    return pos >= 0 && pos < CellCount && RowOf(pos) <= LastFrameOrigin
        && ColumnOf(pos) <= LastFrameOrigin;
}

// A frame position on the 3-cell raster, as frame editing and the templates lay them out.
constexpr bool IsRasterFramePos(std::int32_t pos)
{
    return IsValidFramePos(pos) && RowOf(pos) % BoxSize == 0 && ColumnOf(pos) % BoxSize == 0;
}

// A piece code with a digit 1..9 and a cell of the field.
constexpr bool IsValidPieceCode(std::int32_t code)
{
    const int digit = PieceDigit(code);
    return code >= 0 && digit >= 1 && digit <= DigitCount
        && code - (digit << PieceDigitShift) < CellCount;
}

} // namespace kazoru
