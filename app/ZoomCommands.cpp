#include "ZoomCommands.h"

#include "MenuBar.h"
#include "PaintBox.h"
#include "Settings.h"
#include "WorkRunner.h"

#include <BoardDisplay.h>
#include <BoardGeometry.h>
#include <QAction>
#include <QScrollArea>
#include <QScrollBar>
#include <Texts.h>
#include <algorithm>

namespace kazoru {

namespace {

const QString ZoomKey = QStringLiteral("zoom");

// The remembered size, or 100 % when none is or it is not one of the steps.
int RememberedZoom()
{
    const int percent = WindowSettings().value(ZoomKey, PlainZoom).toInt();
    return std::ranges::find(ZoomSteps, percent) != ZoomSteps.end() ? percent : PlainZoom;
}

} // namespace

ZoomCommands::ZoomCommands(WindowContext& window, QScrollArea& view, PaintBox& box)
    : WindowRoom(window)
    , view_(view)
    , box_(box)
    , zoomIn_(AddCommand(window.Menus().View, texts::ZoomInItem, "ZoomIn",
          { QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal) },
          [this] { ZoomFromKeyboard(SteppedZoom(1)); }))
    , zoomOut_(AddCommand(window.Menus().View, texts::ZoomOutItem, "ZoomOut",
          { QKeySequence(Qt::CTRL | Qt::Key_Minus) },
          [this] { ZoomFromKeyboard(SteppedZoom(-1)); }))
    , actualSize_(AddCommand(window.Menus().View, texts::ActualSizeItem, "ActualSize",
          { QKeySequence(Qt::CTRL | Qt::Key_0) }, [this] { ZoomFromKeyboard(PlainZoom); }))
{
    window.Menus().AddSeparator(window.Menus().View); // before the rooms that follow in 表示
    box_.SetZoom(RememberedZoom());
    connect(&box_, &PaintBox::ZoomWheeled, this, [this](int steps, QPoint position) {
        if (window_.Runner().Running())
            return;
        window_.RunHandler([=, this] {
            ZoomTo(SteppedZoom(steps), box_.PictureAt(position),
                box_.mapTo(view_.viewport(), position));
        });
    });
}

void ZoomCommands::UpdateCommands()
{
    const bool idle = !window_.Runner().Running();
    const int index = StepIndex();
    zoomIn_->setEnabled(idle && index + 1 < static_cast<int>(ZoomSteps.size()));
    zoomOut_->setEnabled(idle && index > 0);
    actualSize_->setEnabled(idle && index > 0);
}

void ZoomCommands::ZoomFromKeyboard(int percent)
{
    const QPoint pixel = KeyboardAnchor();
    ZoomTo(percent, pixel, box_.mapTo(view_.viewport(), box_.WidgetAt(pixel)));
}

// The box grows or shrinks around its top left corner; the bars then bring the pixel back
// under the same place of the view.
void ZoomCommands::ZoomTo(int percent, QPoint pixel, QPoint viewportPosition)
{
    if (percent == box_.Zoom())
        return;
    box_.SetZoom(percent);
    const QPoint target = box_.WidgetAt(pixel) - viewportPosition;
    view_.horizontalScrollBar()->setValue(target.x());
    view_.verticalScrollBar()->setValue(target.y());
    WindowSettings().setValue(ZoomKey, percent);
}

QPoint ZoomCommands::KeyboardAnchor() const
{
    const BoardModel& model = window_.Position();
    if (model.Cursor != NoCursor && model.Mode == NormalMode)
        return CellInteriorRect(ColumnOf(model.Cursor), RowOf(model.Cursor)).center();
    const QPoint centre = view_.viewport()->rect().center();
    return box_.PictureAt(box_.mapFrom(view_.viewport(), centre));
}

int ZoomCommands::SteppedZoom(int steps) const
{
    const int last = static_cast<int>(ZoomSteps.size()) - 1;
    return ZoomSteps[std::clamp(StepIndex() + steps, 0, last)];
}

int ZoomCommands::StepIndex() const
{
    return static_cast<int>(std::ranges::find(ZoomSteps, box_.Zoom()) - ZoomSteps.begin());
}

} // namespace kazoru
