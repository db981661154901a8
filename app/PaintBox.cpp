#include "PaintBox.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace kazoru {

namespace {

// The pixel under a pointer position, which may fall between pixels on a scaled screen.
QPoint PixelAt(const QPointF& position)
{
    return QPoint(qFloor(position.x()), qFloor(position.y()));
}

} // namespace

PaintBox::PaintBox(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(screen_.Image().size());
    setMouseTracking(true);
    screen_.SetRepaintRequest([this](const QRect& rect) { update(rect); });
}

void PaintBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Q_EMIT Shown();
}

// The image is in picture pixels, which are the widget's logical pixels; on a high-density
// screen the painter scales it up.
void PaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), screen_.Image(), event->rect());
}

void PaintBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = PixelAt(event->position());
    Q_EMIT MouseMoved(pos.x(), pos.y());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = PixelAt(event->position());
    Q_EMIT MouseReleased(event->button(), pos.x(), pos.y());
}

void PaintBox::contextMenuEvent(QContextMenuEvent* event)
{
    Q_EMIT ContextMenuRequested(event->pos(), event->globalPos());
}

} // namespace kazoru
