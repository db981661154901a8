#include "TryScheduler.h"

#include <algorithm>

namespace kazoru::maker {

namespace {

// Puzzles started but not yet delivered, per worker: enough to keep every worker busy while
// the oldest puzzle takes long, few enough that the memory stays small.
constexpr int JobsPerWorker = 3;
// How often the caller looks at the cancel flag while it waits.
constexpr std::chrono::milliseconds CancelPoll(50);

} // namespace

TryScheduler::TryScheduler(
    int tries, PuzzleNumbers numbers, int workers, const std::atomic<bool>* cancel)
    : tries_(std::max(tries, 1))
    , lastPuzzle_(numbers.Last())
    , workers_(workers)
    , cancel_(cancel)
    , current_(static_cast<std::size_t>(workers))
    , stopFlags_(std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(workers)))
{
    nextPuzzle_ = numbers.First;
}

bool TryScheduler::Take(int worker, Work& work)
{
    std::unique_lock lock(mutex_);
    for (;;) {
        if (StopIfCancelled() || NothingLeftToTake())
            return false;
        if (Job* job = PickJob()) {
            work = { job->Number, job->NextTry++ };
            if (work.Try == 1)
                job->Start = Clock::now();
            job->Running.push_back(work.Try);
            current_[worker] = work;
            stopFlags_[worker] = false;
            return true;
        }
        changed_.wait(lock);
    }
}

MakeProgress TryScheduler::Finish(int worker, const Work& work, TryOutcome&& outcome)
{
    std::lock_guard lock(mutex_);
    current_[worker] = {};
    Job* job = FindJob(work.Puzzle);
    if (job != nullptr)
        std::erase(job->Running, work.Try);
    if (outcome.End == TryEnd::NoSolution)
        StopLocked(MakeStatus::NoSolution);
    // A cancelled try was stopped on purpose: its outcome counts for nothing.
    if (job != nullptr && outcome.End != TryEnd::Cancelled && !stopped_) {
        ++job->Done;
        if (outcome.End == TryEnd::Hit && work.Try < job->FirstHit)
            RecordHit(*job, work.Try, std::move(outcome));
        SettleIfDone(*job);
    }
    changed_.notify_all();
    return { work.Puzzle, job != nullptr ? job->Done : tries_, 0, settledCount_ };
}

MakeProgress TryScheduler::ProgressOf(int puzzle, int givens)
{
    std::lock_guard lock(mutex_);
    const Job* job = FindJob(puzzle);
    return { puzzle, job != nullptr ? job->Done : 0, givens, settledCount_ };
}

bool TryScheduler::NextSettled(MadePuzzle& made)
{
    std::unique_lock lock(mutex_);
    for (;;) {
        if (!jobs_.empty() && jobs_.front().Settled) {
            made = Delivered(jobs_.front());
            jobs_.pop_front();
            changed_.notify_all();
            return true;
        }
        if (jobs_.empty() && nextPuzzle_ > lastPuzzle_)
            return false;
        if (StopIfCancelled()) {
            if (stopDelivered_)
                return false;
            stopDelivered_ = true;
            made = {};
            made.Number = jobs_.empty() ? nextPuzzle_ : jobs_.front().Number;
            made.Status = *stopped_;
            return true;
        }
        changed_.wait_for(lock, CancelPoll);
    }
}

void TryScheduler::Stop(MakeStatus status)
{
    std::lock_guard lock(mutex_);
    StopLocked(status);
}

TryScheduler::Job* TryScheduler::PickJob()
{
    for (Job& job : jobs_) {
        if (HasTryToGive(job) && job.Running.empty())
            return &job;
    }
    if (MayStartJob()) {
        jobs_.emplace_back().Number = nextPuzzle_++;
        return &jobs_.back();
    }
    for (Job& job : jobs_) {
        if (HasTryToGive(job))
            return &job;
    }
    return nullptr;
}

TryScheduler::Job* TryScheduler::FindJob(int puzzle)
{
    const auto job = std::ranges::find(jobs_, puzzle, &Job::Number);
    return job != jobs_.end() ? &*job : nullptr;
}

bool TryScheduler::HasTryToGive(const Job& job) const
{
    return job.NextTry <= std::min(job.FirstHit - 1, tries_);
}

bool TryScheduler::MayStartJob() const
{
    return nextPuzzle_ <= lastPuzzle_ && std::ssize(jobs_) < JobsPerWorker * workers_;
}

// No puzzle left to start and no try left to give: what runs now is the last work.
bool TryScheduler::NothingLeftToTake() const
{
    return nextPuzzle_ > lastPuzzle_
        && std::ranges::none_of(jobs_, [this](const Job& job) { return HasTryToGive(job); });
}

// The hit becomes the puzzle's; the tries after it that still run can stop.
void TryScheduler::RecordHit(Job& job, int tryNumber, TryOutcome&& outcome)
{
    job.FirstHit = tryNumber;
    job.Hit = std::move(outcome);
    for (int worker = 0; worker < workers_; ++worker) {
        if (current_[worker].Puzzle == job.Number && current_[worker].Try > tryNumber)
            stopFlags_[worker] = true;
    }
}

void TryScheduler::SettleIfDone(Job& job)
{
    const bool earlierRunning
        = std::ranges::any_of(job.Running, [&](int tryNumber) { return tryNumber < job.FirstHit; });
    if (job.Settled || HasTryToGive(job) || earlierRunning)
        return;
    job.Settled = true;
    job.Millis
        = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - job.Start).count();
    ++settledCount_;
}

void TryScheduler::StopLocked(MakeStatus status)
{
    if (!stopped_)
        stopped_ = status;
    for (int worker = 0; worker < workers_; ++worker)
        stopFlags_[worker] = true;
    changed_.notify_all();
}

// True when the work has stopped, now or before.
bool TryScheduler::StopIfCancelled()
{
    if (cancel_ != nullptr && cancel_->load())
        StopLocked(MakeStatus::Cancelled);
    return stopped_.has_value();
}

MadePuzzle TryScheduler::Delivered(Job& job) const
{
    MadePuzzle made;
    made.Number = job.Number;
    made.Millis = job.Millis;
    if (job.FirstHit == NoHit) {
        made.Status = MakeStatus::TriesUsedUp;
        made.Tries = job.Done;
        return made;
    }
    made.Status = MakeStatus::Made;
    made.Tries = job.FirstHit;
    made.Givens = std::move(job.Hit.Givens);
    made.Rating = job.Hit.Rating;
    made.Grade = job.Hit.Grade;
    return made;
}

} // namespace kazoru::maker
