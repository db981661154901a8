#pragma once

// When the trial search starts its memo of trials. The memo pays where scans after
// eliminations would run many trials again whose outcome it can vouch for: on layouts of
// several frames, where eliminations are many and each touches a small part of the field, from
// the first scan on. On one grid most puzzles are settled by the singles or end after one scan
// without an elimination, and recording every trial of that scan would cost more than the
// whole search without a memo; so there the memo starts only after the first elimination, when
// further scans are sure to come. Each way gives the same result: the memo only saves work.

#include <BoardModel.h>

namespace kazoru {

enum class TrialMemoUse {
    ByLayout, // as TrialMemoStart below decides from the layout
    Always,
    Never,
};

enum class TrialMemoStart {
    Never,
    AtOnce,
    AtFirstElimination,
};

inline TrialMemoStart TrialMemoStartFor(TrialMemoUse use, int coveredCells)
{
    constexpr int OneFrameCells = FrameSize * FrameSize;
    switch (use) {
    case TrialMemoUse::Always:
        return TrialMemoStart::AtOnce;
    case TrialMemoUse::Never:
        return TrialMemoStart::Never;
    case TrialMemoUse::ByLayout:
        break;
    }
    return coveredCells > OneFrameCells ? TrialMemoStart::AtOnce
                                        : TrialMemoStart::AtFirstElimination;
}

} // namespace kazoru
