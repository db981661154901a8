#include "BackgroundWork.h"

#include <QThread>
#include <algorithm>

namespace kazoru {

// At most one report is on its way to the GUI thread; it carries the latest figures when it
// arrives.
void BackgroundWork::Job::ReportProgress(int done, int total)
{
    done_.store(done, std::memory_order_relaxed);
    total_.store(total, std::memory_order_relaxed);
    if (reportPending_.exchange(true))
        return;
    QMetaObject::invokeMethod(
        &runner_, [job = shared_from_this()] { job->runner_.DeliverProgress(job); },
        Qt::QueuedConnection);
}

BackgroundWork::BackgroundWork(QObject* parent)
    : QObject(parent)
{
}

// The window is going: nobody is left to call back, so the work is only told to stop.
BackgroundWork::~BackgroundWork()
{
    if (current_)
        current_->cancel_ = true;
    current_.reset();
    WaitForAll();
}

void BackgroundWork::StartThread(
    std::function<void(Job&)> run, std::function<void()> finished, std::function<void()> cancelled)
{
    Cancel();
    std::shared_ptr<Job> job(new Job(*this));
    job->finished_ = std::move(finished);
    job->cancelled_ = std::move(cancelled);
    QThread* thread = QThread::create([run = std::move(run), job] { run(*job); });
    thread->setParent(this);
    connect(thread, &QThread::finished, this, [this, thread, job] { ThreadEnded(thread, job); });
    threads_.push_back(thread);
    current_ = job;
    thread->start();
}

void BackgroundWork::ThreadEnded(QThread* thread, const std::shared_ptr<Job>& job)
{
    thread->wait();
    std::erase(threads_, thread);
    thread->deleteLater();
    if (job != current_)
        return;
    current_.reset();
    job->finished_();
}

// Taking the pending mark with an exchange orders the figures the work stored before it set the
// mark ahead of the reads below.
void BackgroundWork::DeliverProgress(const std::shared_ptr<Job>& job)
{
    job->reportPending_.exchange(false);
    if (job == current_)
        Q_EMIT Progress(job->done_, job->total_);
}

void BackgroundWork::Cancel()
{
    if (!current_)
        return;
    const std::shared_ptr<Job> job = std::move(current_);
    job->cancel_ = true;
    if (job->cancelled_)
        job->cancelled_();
}

void BackgroundWork::WaitForAll()
{
    for (QThread* thread : threads_)
        thread->wait();
}

} // namespace kazoru
