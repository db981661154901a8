#pragma once

// Puts the board on the screen: the picture, the black frame outlines and the cursor that
// the model's Cursor and Mode name.
//
//   frame cursor  red outline of the FramePos in Cursor (frame editing)
//   cell cursor   the covered cell in Cursor drawn from the highlight strip, and its
//                 candidates in the status line (normal mode)
//   marks         an amber ring inside each marked cell, for as long as the position (frames
//                 and pieces) stays as it was when the cells were marked
//
// Outlines, cursors and marks go onto the screen image only; the next PaintBoard draws them
// again from the state.
//
// The screen image is the board at 100 %. What solving lays over the board (BoardOverlay) and
// every other size are drawn by BoardDrawing from Scene(), the same state; the screen image's
// repaint requests still say where the picture changed.

#include "BoardDrawing.h"
#include "BoardOverlay.h"
#include "BoardPicture.h"
#include "ScreenImage.h"
#include "StatusLine.h"

#include <BoardModel.h>
#include <cstdint>
#include <span>
#include <vector>

namespace kazoru {

// A blank, then for d = 1..9 the digit d where counter d of the cell is 0, else a blank.
// A filled cell gives ten blanks.
QString CandidateText(const Cell& cell);

class BoardDisplay {
public:
    BoardDisplay(
        BoardModel& model, const BoardPicture& picture, ScreenImage& screen, StatusLine& status);

    // The picture, every frame's outline in list order, then the cursor again.
    void PaintBoard();

    // pos is -1 or a FramePos; the outline is drawn whether or not a frame lies there.
    void ShowFrameCursor(int pos);
    // pos is -1 (nothing happens) or the FramePos on show; repaints the board.
    void HideFrameCursor(int pos);
    // pos is -1 or any CellIndex; an uncovered cell is refused by clearing Cursor.
    void ShowCellCursor(int pos);
    // pos is -1 or the CellIndex on show; empties the status line in any case.
    void HideCellCursor(int pos);
    // Marks the covered cells among cells (CellIndex values; others are skipped) until the
    // position changes, and draws the marks.
    void MarkCells(std::span<const std::int16_t> cells);

    // Replaces what is drawn over the board and repaints it; an empty overlay draws nothing.
    void SetOverlay(const BoardOverlay& overlay);
    // True while the screen image alone shows the board: nothing is laid over it.
    bool ShowsPicture() const { return overlay_.Empty(); }
    const BoardOverlay& Overlay() const { return overlay_; }
    // What BoardDrawing draws: the position, the marks that still hold and the overlay.
    BoardScene Scene();

private:
    // The frames, then the pieces: what the marks were made for.
    std::vector<std::int32_t> PositionKey() const;
    bool MarksHold();
    void DrawMark(int cell);
    BoardModel& model_;
    const BoardPicture& picture_;
    ScreenImage& screen_;
    StatusLine& status_;
    std::vector<std::int16_t> marked_;
    std::vector<std::int32_t> markedPosition_;
    BoardOverlay overlay_;
};

} // namespace kazoru
