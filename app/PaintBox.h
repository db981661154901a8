#pragma once

// PaintBox1: shows the board at the zoom on show and passes pointer input on, in picture
// coordinates, and requests for the context menu (with the pointer's pixel and its place on
// the screen); the window decides what they do. It draws nothing of its own.
//
// At 100 % on a screen of device pixel ratio 1, with nothing laid over the board, it copies
// the screen image as it is. Otherwise it draws the display's scene with BoardDrawing for the
// device pixels exposed, so the board stays sharp at every size.

#include <QWidget>
#include <ScreenImage.h>

namespace kazoru {

class BoardDisplay;

// Zoom in percent; picture pixels are widget pixels at 100 %.
inline constexpr int PlainZoom = 100;

class PaintBox final : public QWidget {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent);

    ScreenImage& Screen() { return screen_; }
    // The display whose scene is drawn when the screen image alone will not do.
    void SetDisplay(BoardDisplay& display) { display_ = &display; }

    int Zoom() const { return zoom_; }
    // Resizes the box to the picture at percent and repaints it.
    void SetZoom(int percent);
    // The picture pixel under a widget position, and the widget position of a picture pixel's
    // top left corner.
    QPoint PictureAt(const QPointF& position) const;
    QPoint WidgetAt(const QPoint& pixel) const;

Q_SIGNALS:
    void Shown();
    void MouseMoved(int x, int y);
    void MouseReleased(Qt::MouseButton button, int x, int y);
    void ContextMenuRequested(QPoint pos, QPoint globalPos);
    // Ctrl and the wheel: steps up (positive) or down, at a widget position.
    void ZoomWheeled(int steps, QPoint position);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    double Scale() const { return static_cast<double>(zoom_) / PlainZoom; }
    void RequestRepaint(const QRect& pictureRect);
    void PaintScene(QPainter& painter, const QRect& exposed, qreal ratio);

    ScreenImage screen_;
    BoardDisplay* display_ = nullptr;
    int zoom_ = PlainZoom;
    int wheelAngle_ = 0; // eighths of a degree not yet taken as a step
};

} // namespace kazoru
