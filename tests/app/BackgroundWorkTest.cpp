#include <BackgroundWork.h>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <stdexcept>

using namespace kazoru;

namespace {

using Job = BackgroundWork::Job;
template <typename Result> using Outcome = BackgroundWork::Outcome<Result>;

// Work that holds its thread until the test lets it go or cancels it.
struct Gate {
    std::atomic<bool> Open { false };

    std::function<int(Job&)> Work(int result)
    {
        return [this, result](Job& job) {
            while (!Open && !job.Cancelled())
                QThread::msleep(1);
            return result;
        };
    }
};

} // namespace

class BackgroundWorkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The GUI thread goes on taking events while the work holds its thread; the result then
    // arrives there.
    void resultArrivesOnTheGuiThreadWhileItKeepsRunning()
    {
        BackgroundWork runner;
        Gate gate;
        std::optional<int> result;
        QThread* finishedOn = nullptr;
        runner.Start<int>(
            gate.Work(42),
            [&](Outcome<int>& outcome) {
                result = outcome.Get();
                finishedOn = QThread::currentThread();
            },
            [] { QFAIL("cancelled"); });
        bool timerRan = false;
        QTimer::singleShot(10, [&] {
            timerRan = true;
            gate.Open = true;
        });
        QVERIFY(runner.Running());
        QTRY_VERIFY(result.has_value());
        QVERIFY(timerRan);
        QCOMPARE(*result, 42);
        QCOMPARE(finishedOn, QThread::currentThread());
        QVERIFY(!runner.Running());
    }

    // The work's thread is told to stop and its result never arrives.
    void cancelCallsBackAtOnceAndDropsTheResult()
    {
        BackgroundWork runner;
        Gate gate;
        int cancelled = 0;
        bool finished = false;
        runner.Start<int>(
            gate.Work(1), [&](Outcome<int>&) { finished = true; }, [&] { ++cancelled; });
        runner.Cancel();
        QCOMPARE(cancelled, 1);
        QVERIFY(!runner.Running());
        runner.WaitForAll(); // returns: the work saw the flag
        QTest::qWait(20);
        QVERIFY(!finished);
        runner.Cancel();
        QCOMPARE(cancelled, 1);
    }

    void startingAnotherCancelsTheRunningOne()
    {
        BackgroundWork runner;
        Gate gate;
        std::vector<int> events;
        runner.Start<int>(
            gate.Work(1), [&](Outcome<int>& outcome) { events.push_back(outcome.Get()); },
            [&] { events.push_back(-1); });
        runner.Start<int>(
            gate.Work(2), [&](Outcome<int>& outcome) { events.push_back(outcome.Get()); },
            [&] { events.push_back(-2); });
        gate.Open = true;
        QTRY_VERIFY(!runner.Running());
        runner.WaitForAll();
        QTest::qWait(20);
        QCOMPARE(events, (std::vector<int> { -1, 2 }));
    }

    void anExceptionOfTheWorkIsRethrownOnTheGuiThread()
    {
        BackgroundWork runner;
        QString message;
        runner.Start<int>([](Job&) -> int { throw std::runtime_error("no memory"); },
            [&](Outcome<int>& outcome) {
                try {
                    outcome.Get();
                } catch (const std::runtime_error& error) {
                    message = QString::fromUtf8(error.what());
                }
            },
            {});
        QTRY_COMPARE(message, QStringLiteral("no memory"));
    }

    // Reports faster than the GUI takes them are merged; the latest one always arrives.
    void progressArrivesWithTheLatestFigures()
    {
        BackgroundWork runner;
        std::vector<std::pair<int, int>> reports;
        connect(&runner, &BackgroundWork::Progress,
            [&](int done, int total) { reports.emplace_back(done, total); });
        constexpr int Steps = 1000;
        bool finished = false;
        runner.Start<int>(
            [](Job& job) {
                for (int step = 1; step <= Steps; ++step)
                    job.ReportProgress(step, Steps);
                return 0;
            },
            [&](Outcome<int>&) { finished = true; }, {});
        QTRY_VERIFY(finished);
        QTRY_VERIFY(!reports.empty() && reports.back() == std::make_pair(Steps, Steps));
        QVERIFY(reports.size() < std::size_t(Steps));
    }

    // A runner that goes away tells its work to stop and waits for the thread.
    void destructionWaitsForTheWork()
    {
        std::atomic<bool> stopped = false;
        {
            BackgroundWork runner;
            runner.Start<int>(
                [&](Job& job) {
                    while (!job.CancelFlag())
                        QThread::msleep(1);
                    stopped = true;
                    return 0;
                },
                [](Outcome<int>&) { QFAIL("finished"); }, [] { QFAIL("cancelled"); });
        }
        QVERIFY(stopped);
    }
};

QTEST_MAIN(BackgroundWorkTest)
#include "BackgroundWorkTest.moc"
