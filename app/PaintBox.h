#pragma once

// PaintBox1: shows the screen image at the picture's size and passes pointer input on, in
// picture coordinates, and requests for the context menu (with the pointer's pixel and its
// place on the screen); the window decides what they do. It draws nothing of its own.

#include <QWidget>
#include <ScreenImage.h>

namespace kazoru {

class PaintBox final : public QWidget {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent);

    ScreenImage& Screen() { return screen_; }

Q_SIGNALS:
    void Shown();
    void MouseMoved(int x, int y);
    void MouseReleased(Qt::MouseButton button, int x, int y);
    void ContextMenuRequested(QPoint pos, QPoint globalPos);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    ScreenImage screen_;
};

} // namespace kazoru
