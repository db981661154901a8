#pragma once

// The glyph sheet: two strips of 16x16 glyphs, plain (strip 0, white) and highlight (strip 1,
// 255/96/128). Glyph 0 is blank, glyphs 1..9 are the digits.

#include <QImage>

namespace kazoru {

enum GlyphStrip : int {
    PlainStrip = 0,
    HighlightStrip = 1,
};

inline constexpr int GlyphSheetWidth = 288;
inline constexpr int GlyphSheetHeight = 32;

// The sheet, loaded once, in a format CopyGlyph copies from.
const QImage& GlyphSheet();

// Copies the 15x15 glyph (strip, index) without its first row and column into the interior
// of cell (col, row) of target: a plain pixel copy. index must be 0..9.
void CopyGlyph(QImage& target, int strip, int index, int col, int row);

} // namespace kazoru
