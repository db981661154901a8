#pragma once

// The puzzle state and the operations that keep it exact.
//
// Invariants between operations:
//  - the covered cells are exactly the cells of the frames in Frames[0 .. FramesEnd);
//  - EmptyCount counts the covered cells whose Value is 0;
//  - Counter(d) of a covered cell X is the number of cells holding d in X's row inside a frame
//    shared with X, plus those in X's column inside a shared frame, plus those in X's box,
//    plus 1 if X is filled, plus the solver's eliminations of d at X;
//  - Pieces[0] is EndMark and Pieces[1 .. PiecesTop) is the move history (piece codes, with
//    EndMark checkpoints only while the solver runs or its answer is shown).
//
// Frames must hold valid frame positions (IsValidFramePos); whoever fills the list from
// outside checks that first.

#include "BoardTypes.h"
#include "PictureSink.h"

#include <array>
#include <cstdint>
#include <span>

namespace kazoru {

enum ModeFlag : int {
    NormalMode = 0,
    FrameEditingMode = 2,
    AnswerViewMode = 4,
};

class BoardModel {
public:
    explicit BoardModel(PictureSink& picture);

    std::array<Cell, CellCount> Board {};
    std::array<std::int32_t, FramesCapacity> Frames {};
    int FramesEnd = 0;
    std::array<std::int32_t, PiecesCapacity> Pieces {};
    int PiecesTop = 0;
    int EmptyCount = 0;
    int Mode = NormalMode;
    int Cursor = -1;
    int SelDigit = 0;
    int ErrorCount = 0;
    int Level = 0;

    // Frames[0 .. FramesEnd): the frame positions in list order, without the end mark.
    std::span<const std::int32_t> FrameList() const
    {
        return { Frames.data(), static_cast<std::size_t>(FramesEnd) };
    }

    Cell& CellAt(int col, int row) { return Board[CellIndexOf(col, row)]; }
    const Cell& CellAt(int col, int row) const { return Board[CellIndexOf(col, row)]; }

    void SetPicture(PictureSink& picture) { picture_ = &picture; }

    // Every cell outside, all counters 0, EmptyCount 0. Frames, Pieces and the picture stay.
    void ClearCells();
    // No frames, no pieces, Mode 0, board cleared, empty grid drawn. Cursor and SelDigit stay.
    void ResetPuzzle();

    // Places digit 1..9 into an empty covered cell whose counter for it is 0, or clears the
    // cell for digit 0. Every other request changes nothing. col and row must be 0..59.
    void SetCell(int col, int row, int digit);

    // Recomputes cells, counters, EmptyCount, the picture and the piece list from Frames and
    // Pieces[1 ..] up to the first EndMark; pieces that cannot be placed are dropped.
    void RebuildBoard();

    // Removes pos from Frames if present, else appends it (ignored on a full list); rebuilds.
    void ToggleFrame(std::int32_t pos);

    // Resets the puzzle, lays out the frames and then the pieces in their order, and rebuilds:
    // the pieces that the frames or the placement rule do not allow are dropped. Entries beyond
    // either list's capacity (MaxFrameEntries, MaxPieceEntries) are ignored. Neither list may be
    // the model's own: the reset empties those first.
    void LoadPosition(std::span<const std::int32_t> frames, std::span<const std::int32_t> pieces);

    // Takes over what worked on a copy of this position, with the same frames, without the
    // picture (a solve on another thread): the cells with their counters, the piece list,
    // EmptyCount, ErrorCount and Level. Every cell whose value changed is drawn as SetCell draws
    // it, so the picture comes out as if the work had run here. Frames, Mode, Cursor and
    // SelDigit stay.
    void TakeOver(const BoardModel& worked);

    void PushPiece(std::int32_t entry) { Pieces[PiecesTop++] = entry; }

private:
    // The row span covers columns FirstColumn .. EndColumn - 1 of the cell's row, the column
    // span rows FirstRow .. EndRow - 1 of its column.
    struct Spans {
        int FirstColumn, EndColumn;
        int FirstRow, EndRow;
    };

    Spans SpansOf(int col, int row) const;
    void AddToBlocks(int col, int row, int digit, int delta);
    void RemovePieceAboveMark(std::int32_t code);
    void MarkFrameCells();
    void WidenSpans(int cellIndex, std::int32_t frame);

    PictureSink* picture_;
    // Every covered cell's spans, as the last rebuild found them: SetCell would otherwise look
    // through every frame for each placement (a third of the time the maker spent on the whole
    // raster of 324 frames). Valid while Frames stays as it was rebuilt, as the invariants ask.
    struct SpanBytes {
        std::int8_t FirstColumn, EndColumn;
        std::int8_t FirstRow, EndRow;
    };
    std::array<SpanBytes, CellCount> spans_ {};
};

} // namespace kazoru
