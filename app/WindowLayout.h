#pragma once

// Where the window's controls sit, in pixels. The button panel is laid out absolutely; the
// client area below the menu bar is three parts that follow the window's size:
//
//   | ファイル(F) 編集(E) ヘルプ(H)           |  menu bar, outside the client area
//   +-Panel1-----------------------------+  client area: 331 x 278 at start
//   | Panel2 (72) | ScrollBox1 (the rest) |
//   |-------------+----------------------|
//   | StatusBar1 (19 high)                |
//   +------------------------------------+
//
// Button panel, left column and digit column:
//
//   y=  8  保 BSave      空 B0
//      32  再 BLoad      １ B1
//      64  枠 BWaku      ...       (Bk at y = 8 + 24 k)
//      88  SBWaku1..4 at 24-pixel steps
//     192  解 BAuto
//     224  初 BInit      ９ B9

#include <QPoint>
#include <QRect>
#include <QSize>

namespace kazoru::layout {

inline constexpr QPoint WindowPosition { 200, 109 };
inline constexpr QSize ClientSize { 331, 278 };
inline constexpr int PanelBevel = 1;
inline constexpr int ButtonPanelWidth = 72;
inline constexpr int StatusBarHeight = 19;
inline constexpr int FontPixels = 12;

inline constexpr QRect SaveButton { 8, 8, 25, 25 };
inline constexpr QRect LoadButton { 8, 32, 25, 25 };
inline constexpr QRect FrameEditButton { 8, 64, 25, 25 };
inline constexpr QRect SolveButton { 8, 192, 25, 25 };
inline constexpr QRect ResetButton { 8, 224, 25, 25 };

// Template button k (1..4).
inline constexpr QRect FirstTemplateButton { 8, 88, 23, 22 };
inline constexpr int ButtonPitch = 24;
constexpr QRect TemplateButton(int number)
{
    return FirstTemplateButton.translated(0, ButtonPitch * (number - 1));
}

// Digit button k (0..9).
inline constexpr QRect FirstDigitButton { 40, 8, 25, 25 };
constexpr QRect DigitButton(int digit)
{
    return FirstDigitButton.translated(0, ButtonPitch * digit);
}

} // namespace kazoru::layout
