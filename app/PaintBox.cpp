#include "PaintBox.h"

#include <BoardDisplay.h>
#include <BoardDrawing.h>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QtMath>

namespace kazoru {

namespace {

// One notch of a wheel, in eighths of a degree.
constexpr int WheelStepAngle = 120;

} // namespace

PaintBox::PaintBox(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(screen_.Image().size());
    setMouseTracking(true);
    screen_.SetRepaintRequest([this](const QRect& rect) { RequestRepaint(rect); });
}

void PaintBox::SetZoom(int percent)
{
    zoom_ = percent;
    const QPoint corner = WidgetAt(QPoint(screen_.Image().width(), screen_.Image().height()));
    setFixedSize(corner.x(), corner.y());
    update();
}

// The pointer may fall between pixels on a scaled screen.
QPoint PaintBox::PictureAt(const QPointF& position) const
{
    return QPoint(qFloor(position.x() / Scale()), qFloor(position.y() / Scale()));
}

QPoint PaintBox::WidgetAt(const QPoint& pixel) const
{
    return QPoint(qRound(pixel.x() * Scale()), qRound(pixel.y() * Scale()));
}

// A line drawn scaled may stand a little beyond the picture pixels it replaces.
void PaintBox::RequestRepaint(const QRect& pictureRect)
{
    if (zoom_ == PlainZoom) {
        update(pictureRect);
        return;
    }
    const int reach = qCeil(Scale());
    update(QRect(WidgetAt(pictureRect.topLeft()), WidgetAt(pictureRect.bottomRight()))
               .adjusted(-reach, -reach, 2 * reach, 2 * reach));
}

void PaintBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Q_EMIT Shown();
}

void PaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The device painted on: the screen, or an image that a grab or a test hands over.
    const qreal ratio = painter.device()->devicePixelRatio();
    const bool plain = zoom_ == PlainZoom && ratio == 1.0;
    if (display_ == nullptr || (plain && display_->ShowsPicture()))
        painter.drawImage(event->rect(), screen_.Image(), event->rect());
    else
        PaintScene(painter, event->rect(), ratio);
}

// In device pixels, so that every line and stroke lands on whole pixels of the screen.
void PaintBox::PaintScene(QPainter& painter, const QRect& exposed, qreal ratio)
{
    const BoardScene scene = display_->Scene();
    const BoardDrawing drawing(scene, Scale() * ratio);
    painter.scale(1 / ratio, 1 / ratio);
    const QRect area(qFloor(exposed.left() * ratio), qFloor(exposed.top() * ratio),
        qCeil(exposed.width() * ratio), qCeil(exposed.height() * ratio));
    drawing.Draw(painter, area);
}

void PaintBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = PictureAt(event->position());
    Q_EMIT MouseMoved(pos.x(), pos.y());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = PictureAt(event->position());
    Q_EMIT MouseReleased(event->button(), pos.x(), pos.y());
}

void PaintBox::contextMenuEvent(QContextMenuEvent* event)
{
    Q_EMIT ContextMenuRequested(PictureAt(event->pos()), event->globalPos());
}

// Without Ctrl the wheel is the scroll box's. Fine-grained wheels add up to whole steps.
void PaintBox::wheelEvent(QWheelEvent* event)
{
    if ((event->modifiers() & Qt::ControlModifier) == 0) {
        event->ignore();
        return;
    }
    event->accept();
    wheelAngle_ += event->angleDelta().y();
    const int steps = wheelAngle_ / WheelStepAngle;
    wheelAngle_ -= steps * WheelStepAngle;
    if (steps != 0)
        Q_EMIT ZoomWheeled(steps, event->position().toPoint());
}

} // namespace kazoru
