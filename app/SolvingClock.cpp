#include "SolvingClock.h"

#include "QtText.h"

#include <QEvent>
#include <Texts.h>

namespace kazoru {

namespace {

constexpr int TickMilliseconds = 1000;
constexpr qint64 MillisecondsPerSecond = 1000;
constexpr qint64 SecondsPerMinute = 60;
constexpr qint64 MinutesPerHour = 60;

// "4:05", or "1:04:05" from an hour on.
QString TimeText(qint64 milliseconds)
{
    const qint64 seconds = milliseconds / MillisecondsPerSecond;
    const qint64 minutes = seconds / SecondsPerMinute;
    const QString tail
        = QStringLiteral("%1").arg(seconds % SecondsPerMinute, 2, 10, QLatin1Char('0'));
    if (minutes < MinutesPerHour)
        return QStringLiteral("%1:%2").arg(minutes).arg(tail);
    return QStringLiteral("%1:%2:%3")
        .arg(minutes / MinutesPerHour)
        .arg(minutes % MinutesPerHour, 2, 10, QLatin1Char('0'))
        .arg(tail);
}

} // namespace

SolvingClock::SolvingClock(QWidget& window)
    : window_(window)
{
    setObjectName(QStringLiteral("SolvingClock"));
    hide();
    tick_.setInterval(TickMilliseconds);
    connect(&tick_, &QTimer::timeout, this, &SolvingClock::Show);
    window_.installEventFilter(this);
}

void SolvingClock::Restart()
{
    banked_ = 0;
    active_ = true;
    finished_ = false;
    running_.start();
    tick_.start();
    show();
    Show();
}

void SolvingClock::Stop()
{
    tick_.stop();
    running_.invalidate();
    active_ = false;
    finished_ = false;
    hide();
}

void SolvingClock::Finish()
{
    banked_ = ElapsedMilliseconds();
    running_.invalidate();
    tick_.stop();
    finished_ = true;
    Show();
}

void SolvingClock::Resume()
{
    finished_ = false;
    running_.start();
    tick_.start();
    Show();
}

qint64 SolvingClock::ElapsedMilliseconds() const
{
    return banked_ + (running_.isValid() ? running_.elapsed() : 0);
}

void SolvingClock::Show()
{
    const std::string time = TimeText(ElapsedMilliseconds()).toStdString();
    setText(QString::fromStdString(
        texts::Format(finished_ ? texts::SolvedTime : texts::SolvingTime, time)));
}

// Minimised, the clock holds what it counted; shown again, it counts on.
bool SolvingClock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && event->type() == QEvent::WindowStateChange && Counting()) {
        if (window_.isMinimized()) {
            banked_ = ElapsedMilliseconds();
            running_.invalidate();
        } else if (!running_.isValid()) {
            running_.start();
        }
    }
    return QLabel::eventFilter(watched, event);
}

} // namespace kazoru
