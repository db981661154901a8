#pragma once

// Whether the trial search keeps a memo of its trials. The memo pays where a scan after an
// elimination would run many trials again whose outcome it can vouch for: on layouts of
// several frames, where eliminations are many and each touches a small part of the field. On
// one grid the search seldom eliminates more than a few candidates, and recording every trial
// of a scan costs more than the memo saves.

#include <BoardModel.h>

namespace kazoru {

enum class TrialMemoUse {
    ByLayout, // kept where the layout covers more cells than one frame (UsesTrialMemo)
    Always,
    Never,
};

// Whether a search on a layout of that many covered cells keeps the memo.
inline bool UsesTrialMemo(TrialMemoUse use, int coveredCells)
{
    constexpr int OneFrameCells = FrameSize * FrameSize;
    return use == TrialMemoUse::Always
        || (use == TrialMemoUse::ByLayout && coveredCells > OneFrameCells);
}

} // namespace kazoru
