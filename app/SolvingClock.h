#pragma once

// The solving time at the right of the status bar: counting while the window is not
// minimised, then "完成しました" with the time once the puzzle is solved. Hidden outside solving.

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

namespace kazoru {

class SolvingClock final : public QLabel {
public:
    // Watches window for being minimised.
    explicit SolvingClock(QWidget& window);

    void Restart();
    void Stop();
    // Stops counting and shows the time it took; Resume counts on from there.
    void Finish();
    void Resume();
    bool Finished() const { return finished_; }
    bool Counting() const { return active_ && !finished_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qint64 ElapsedMilliseconds() const;
    void Show();

    QWidget& window_;
    QTimer tick_;
    QElapsedTimer running_;
    qint64 banked_ = 0; // counted before the last pause
    bool active_ = false;
    bool finished_ = false;
};

} // namespace kazoru
