#pragma once

// Pixel geometry and colours of the board picture. Screen coordinates of the paint box equal
// picture coordinates.
//
//   x = 0 .. 7        white margin
//   x = 8 + 16 * i    grid line i (i = 0 .. 60); box line when i % 3 == 0
//   cell (col, row)   interior x = 16 * col + 9 .. 16 * col + 23 (15 pixels), y likewise

#include <BoardTypes.h>

#include <QRect>
#include <QRgb>

namespace kazoru {

inline constexpr int CellPixels = 16;
inline constexpr int MarginPixels = 8;
inline constexpr int FieldPixels = FieldSize * CellPixels; // 960: the length of every grid line
inline constexpr int PicturePixels = FieldPixels + 2 * MarginPixels; // 976
inline constexpr int GridLineCount = FieldSize + 1;
// A cell interior, and the part of a glyph copied.
inline constexpr int GlyphPixels = CellPixels - 1;
inline constexpr int FrameOutlinePixels = FrameSize * CellPixels + 1; // 145

inline constexpr QRgb BackgroundColour = qRgb(255, 255, 255);
inline constexpr QRgb ThinLineColour = qRgb(232, 232, 232);
inline constexpr QRgb BoxLineColour = qRgb(208, 208, 208);
inline constexpr QRgb FrameOutlineColour = qRgb(0, 0, 0);
inline constexpr QRgb FrameCursorColour = qRgb(255, 0, 0);
inline constexpr QRgb HighlightColour = qRgb(255, 96, 128);
inline constexpr QRgb DigitColour = qRgb(0, 0, 0);
// The check's marks: a ring this wide inside the cell, in a colour no other state uses.
inline constexpr QRgb MarkColour = qRgb(255, 160, 0);
inline constexpr int MarkPixels = 2;

// What solving adds (BoardOverlay.h): answers and the check's wrong answers, pencil marks and
// their hint colours, a hint's cells and the outlines of its units.
inline constexpr QRgb AnswerColour = qRgb(0, 64, 224);
inline constexpr QRgb WrongColour = qRgb(224, 0, 0);
inline constexpr QRgb NoteColour = qRgb(96, 96, 96);
inline constexpr QRgb EliminationColour = qRgb(224, 0, 0);
inline constexpr QRgb PlacementColour = qRgb(0, 160, 0);
inline constexpr QRgb HintCellColour = qRgb(255, 236, 140);
inline constexpr QRgb HintUnitColour = qRgb(0, 160, 0);
inline constexpr int HintUnitPixels = 2;

// Pixel coordinate of grid line i, and of a cell's interior.
constexpr int GridLinePixel(int line)
{
    return MarginPixels + CellPixels * line;
}
constexpr int CellInteriorPixel(int cell)
{
    return GridLinePixel(cell) + 1;
}

// The 15x15 interior of cell (col, row).
constexpr QRect CellInteriorRect(int col, int row)
{
    return QRect(CellInteriorPixel(col), CellInteriorPixel(row), GlyphPixels, GlyphPixels);
}

// The 145x145 outline of the frame at pos: on the frame's outer grid lines, both ends included.
constexpr QRect FrameOutlineRect(int framePos)
{
    return QRect(GridLinePixel(ColumnOf(framePos)), GridLinePixel(RowOf(framePos)),
        FrameOutlinePixels, FrameOutlinePixels);
}

} // namespace kazoru
