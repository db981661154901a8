/*
 * Runs one work function on the calling thread and on waiting threads, round by round. RunTogether
 * publishes the work under the mutex and wakes the threads; Serve joins while the round is open.
 * After its own share the caller closes the round and waits for those that joined, so a thread
 * that wakes too late sits it out.
 */
#include "ScanWorkers.h"

namespace kazoru {

ScanWorkers::ScanWorkers(const CandidateGrid& grid, int count)
{
    for (int i = 0; i < count; ++i) {
        // Held by pointer so that its address stays fixed while the vector grows: the thread keeps
        // a reference to it.
        workers_.push_back(std::make_unique<Worker>(grid));
        Worker& worker = *workers_.back();
        worker.Thread = std::thread([this, &worker] { Serve(worker); });
    }
}

ScanWorkers::~ScanWorkers()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    started_.notify_all();
    for (const auto& worker : workers_)
        worker->Thread.join();
}

void ScanWorkers::Serve(Worker& worker)
{
    std::uint64_t served = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        // Comparing with served keeps a fast worker from joining the same round twice.
        started_.wait(lock, [&] { return stopping_ || (open_ && round_ != served); });
        if (stopping_)
            return;
        served = round_;
        ++inRound_;
        const auto* work = work_;
        lock.unlock();
        (*work)(worker.Runner);
        lock.lock();
        if (--inRound_ == 0)
            finished_.notify_one();
    }
}

void ScanWorkers::RunTogether(
    const CandidateGrid& grid, TrialRunner& own, const std::function<void(TrialRunner&)>& work)
{
    // Needs no lock: the previous round ended with inRound_ at 0 and open_ false, so no worker is
    // using its grid.
    for (const auto& worker : workers_)
        worker->Grid.TakePosition(grid);
    {
        const std::lock_guard lock(mutex_);
        work_ = &work;
        ++round_;
        open_ = true;
    }
    started_.notify_all();
    work(own);
    std::unique_lock lock(mutex_);
    open_ = false;
    finished_.wait(lock, [&] { return inRound_ == 0; });
}

std::int64_t ScanWorkers::SetCellCalls() const
{
    std::int64_t calls = 0;
    for (const auto& worker : workers_)
        calls += worker->Runner.SetCellCalls();
    return calls;
}

std::int64_t ScanWorkers::Trials() const
{
    std::int64_t trials = 0;
    for (const auto& worker : workers_)
        trials += worker->Runner.Trials();
    return trials;
}

} // namespace kazoru
