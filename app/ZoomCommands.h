#pragma once

// 表示: the board's size on the screen, in steps of ZoomSteps, remembered for the next start.
// 拡大 (Ctrl++ and Ctrl+=), 縮小 (Ctrl+-) and 等倍 (Ctrl+0) keep the cell cursor's cell where
// it stands in the view (the view's centre without one); Ctrl and the wheel over the board keep
// the cell under the pointer. The pointer, the digit menu and the keys work in picture pixels,
// which PaintBox maps, so they act the same at every size. While long work runs the size stays.

#include "WindowRoom.h"

#include <QPoint>
#include <array>

class QScrollArea;

namespace kazoru {

class PaintBox;

inline constexpr std::array ZoomSteps { 100, 150, 200, 300, 400 };

class ZoomCommands final : public WindowRoom {
public:
    ZoomCommands(WindowContext& window, QScrollArea& view, PaintBox& box);

    void UpdateCommands() override;

private:
    void ZoomFromKeyboard(int percent);
    // Shows the board at percent with picture pixel pixel at viewportPosition of the view.
    void ZoomTo(int percent, QPoint pixel, QPoint viewportPosition);
    // steps up (positive) or down from the size on show, held at the first and last step.
    int SteppedZoom(int steps) const;
    // The picture pixel the keyboard zooms around, and where it stands in the view.
    QPoint KeyboardAnchor() const;
    int StepIndex() const;

    QScrollArea& view_;
    PaintBox& box_;
    QAction* zoomIn_;
    QAction* zoomOut_;
    QAction* actualSize_;
};

} // namespace kazoru
