#pragma once

// The board drawn at any scale, sharp: grid lines, digits and pencil marks are drawn for the
// device pixels they land on instead of stretching the 100 % picture. It draws the same state
// that the screen image shows (the digits, the frame outlines, the check's marks, the frame or
// cell cursor), plus what solving lays over it (BoardOverlay.h).
//
// Picture pixel p lies at device pixel Pixel(p) = round(p * scale). Every grid line is
// LineWidth() = max(1, round(scale)) device pixels wide from there, and a cell's interior is
// what lies between its two lines:
//
//   Pixel(8 + 16 i)   grid line i, LineWidth() wide
//   cell (col, row)   from Pixel(8 + 16 col) + LineWidth() to Pixel(8 + 16 (col + 1)), exclusive
//
// Pencil marks sit in a 3x3 layout in the cell (1 top left, 9 bottom right). Where the cell is
// too small for digits (an interior under NoteDigitMinimum device pixels, so below 200 %) each
// mark is a small square dot in its place, in the mark's colour.

#include "BoardOverlay.h"

#include <BoardModel.h>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <cstdint>
#include <map>
#include <span>
#include <tuple>

class QPainter;

namespace kazoru {

// Cursor when nothing is highlighted.
inline constexpr int NoCursor = -1;

// What is on show: the position with its cursor, the check's marks still held, the overlay.
struct BoardScene {
    const BoardModel& Model;
    std::span<const std::int16_t> Marks;
    const BoardOverlay& Overlay;
};

// Interior size, in device pixels, from which pencil marks are drawn as digits.
inline constexpr int NoteDigitMinimum = 30;

class BoardDrawing {
public:
    BoardDrawing(const BoardScene& scene, double scale);

    // Device pixel of picture pixel p, and the size of the whole drawing.
    int Pixel(int picturePixel) const;
    int LineWidth() const { return lineWidth_; }
    QSize Size() const;
    QRect CellInterior(int col, int row) const;

    // Draws everything that lies in area (device pixels) with painter, whose coordinates are
    // device pixels. Nothing outside area is touched.
    void Draw(QPainter& painter, const QRect& area) const;

private:
    void DrawGrid(QPainter& painter) const;
    void DrawCells(QPainter& painter, const QRect& area) const;
    void DrawCell(QPainter& painter, int cell) const;
    void DrawNotes(QPainter& painter, int cell, const QRect& interior) const;
    void DrawNote(QPainter& painter, const QRect& place, int digit, QColor colour) const;
    void DrawMarks(QPainter& painter) const;
    void DrawHintUnits(QPainter& painter) const;
    void DrawOutline(QPainter& painter, int left, int top, int right, int bottom, int width,
        QColor colour) const;
    void DrawFrameOutline(QPainter& painter, int framePos, QColor colour) const;
    // A digit drawn once in font and colour, centred on a transparent image of size, then
    // copied wherever it is shown: a screen holds thousands of pencil marks.
    const QImage& Glyph(int digit, QColor colour, const QFont& font, QSize size) const;
    QColor DigitColourOf(int cell) const;
    QColor NoteColourOf(int cell, int digit) const;
    bool HasCellCursor(int cell) const;

    BoardScene scene_;
    double scale_;
    int lineWidth_;
    QFont digitFont_;
    QFont noteFont_;
    mutable std::map<std::tuple<int, QRgb, int, int, int>, QImage> glyphs_;
};

} // namespace kazoru
