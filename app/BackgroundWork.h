#pragma once

// The background runner: work that can take long (a solve on a huge layout, making a puzzle)
// runs on a thread of its own while the window keeps painting and taking input.
//
//  - The work gets all it needs by value (its own copy of the position) and touches nothing of
//    the GUI. It polls Job::Cancelled, or hands Job::CancelFlag to code that polls it, and may
//    report progress from its thread.
//  - finished(outcome) runs on the GUI thread when the work returns, unless it was cancelled
//    first; outcome.Get() gives the result or rethrows what the work threw.
//  - Cancel runs cancelled() at once, on the GUI thread, and drops the result: the thread is
//    told to stop and ends in its own time. WaitForAll blocks until every thread has ended; the
//    destructor cancels without calling back and waits as well.
//  - Progress(done, total) carries the latest report to the GUI thread; reports that come
//    faster than the GUI takes them are merged.
//
// One piece of work at a time: starting another cancels the running one.

#include <QObject>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QThread;

namespace kazoru {

class BackgroundWork final : public QObject {
    Q_OBJECT

public:
    // What a piece of work sees on its thread.
    class Job : public std::enable_shared_from_this<Job> {
    public:
        bool Cancelled() const { return cancel_.load(std::memory_order_relaxed); }
        const std::atomic<bool>& CancelFlag() const { return cancel_; }
        // From the work's thread: done out of total steps so far.
        void ReportProgress(int done, int total);

    private:
        friend class BackgroundWork;

        explicit Job(BackgroundWork& runner)
            : runner_(runner)
        {
        }

        BackgroundWork& runner_;
        std::atomic<bool> cancel_ { false };
        std::atomic<int> done_ { 0 };
        std::atomic<int> total_ { 0 };
        std::atomic<bool> reportPending_ { false };
        std::function<void()> finished_;
        std::function<void()> cancelled_;
    };

    // The end of a piece of work that was not cancelled, handed to the GUI thread.
    template <typename Result> class Outcome {
    public:
        Result& Get()
        {
            if (error_)
                std::rethrow_exception(error_);
            return *value_;
        }

    private:
        friend class BackgroundWork;

        void Run(const std::function<Result(Job&)>& work, Job& job)
        {
            try {
                value_.emplace(work(job));
            } catch (...) {
                error_ = std::current_exception();
            }
        }

        std::optional<Result> value_;
        std::exception_ptr error_;
    };

    explicit BackgroundWork(QObject* parent = nullptr);
    ~BackgroundWork() override;

    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    bool Running() const { return current_ != nullptr; }

    template <typename Result>
    void Start(std::function<Result(Job&)> work, std::function<void(Outcome<Result>&)> finished,
        std::function<void()> cancelled)
    {
        auto outcome = std::make_shared<Outcome<Result>>();
        StartThread([work = std::move(work), outcome](Job& job) { outcome->Run(work, job); },
            [finished = std::move(finished), outcome] { finished(*outcome); },
            std::move(cancelled));
    }

    void Cancel();
    void WaitForAll();

Q_SIGNALS:
    void Progress(int done, int total);

private:
    void StartThread(std::function<void(Job&)> run, std::function<void()> finished,
        std::function<void()> cancelled);
    void ThreadEnded(QThread* thread, const std::shared_ptr<Job>& job);
    void DeliverProgress(const std::shared_ptr<Job>& job);

    std::shared_ptr<Job> current_;
    // Every thread not yet ended, cancelled ones included.
    std::vector<QThread*> threads_;
};

} // namespace kazoru
