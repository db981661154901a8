#pragma once

// Solving on screen. パズル → 解き始める (F5) turns the digits on the board into givens, which
// the player can no longer change; the digits entered after that are answers. 編集に戻る, and
// everything that replaces the position or edits frames, ends solving.
//
// While solving:
//   照合                  marks the answers that differ from the one solution, until the next
//                         change
//   ヒント (H)            names the easiest next step and outlines its units; pressed again,
//                         also marks its cells, eliminations and placements
//   一手進める (Ctrl+→)   applies that step as one undo step
//   表示 → 候補 (C)       pencil marks in the empty cells: the player's own where a cell has
//                         any, else the candidates the board allows after struck ones
//   メモ入力 (N), Shift+1..9   the player's own marks instead of digits
//   解き筋 (Ctrl+L)       the path from the position beside the board; choosing a step shows
//                         the board before it, with the step marked, in the answer view ("解",
//                         Escape or Enter return)
// and the time at the right of the status bar. What the board shows of this goes to the display
// as one overlay, brought up to date after every handler.

#include "HintFinder.h"
#include "PositionStep.h"
#include "SolutionReferee.h"
#include "WindowRoom.h"

#include <optional>

namespace kazoru {

class SolvingClock;
class SolvingPath;

class SolvingCommands final : public WindowRoom {
public:
    explicit SolvingCommands(WindowContext& window);

    // A digit key in note entry toggles the mark at the cursor instead; true when it did.
    bool TakesDigit(int digit);
    // Escape ends note entry first; true when it did.
    bool LeaveNoteEntry();

    void UpdateCommands() override;

private:
    void StartSolving();
    void BackToEditing();
    void Verify();
    void Hint();
    void ApplyStep();
    void ToggleNote(int digit);
    void ToggleNoteEntry();
    void TogglePath();
    void FollowPath();
    void PreviewStep(int index);

    // The wrong answers marked and said, when there are any; true then.
    bool ShowMistakes();
    std::optional<logic::Step> CurrentStep();
    std::optional<logic::Step> StepToShow();
    PositionSnapshot Snapshot();
    BoardOverlay Overlay();
    void AddStep(BoardOverlay& overlay, const logic::Step& step, bool withCells);
    void AddMarks(BoardOverlay& overlay, const std::array<DigitBits, CellCount>& struck);
    void FollowFinish();

    QAction* start_;
    QAction* back_;
    QAction* verify_;
    QAction* hint_;
    QAction* apply_;
    QAction* marks_;
    QAction* noteEntry_;
    QAction* path_;
    SolvingClock* clock_;
    SolvingPath* pathView_;

    SolutionReferee referee_;
    HintFinder hints_;
    // The check's marks and the hint hold for the position they were made for.
    std::bitset<CellCount> wrong_;
    PositionSnapshot wrongFor_;
    std::optional<logic::Step> step_;
    int hintPresses_ = 0;
    PositionSnapshot stepFor_;
    BoardOverlay shown_;
    // The path on show was made for pathFor_; a step chosen in it is shown in the answer view.
    PositionSnapshot pathFor_;
    int previewed_ = -1;
    std::array<DigitBits, CellCount> previewStruck_ {};
};

} // namespace kazoru
