#include "PuzzleMaker.h"

#include "TryScheduler.h"

#include <SplitMix64.h>

#include <algorithm>
#include <mutex>
#include <thread>

namespace kazoru::maker {

namespace {

// Passes progress on to the caller's callback one call at a time.
class ProgressRelay {
public:
    explicit ProgressRelay(const std::function<void(const MakeProgress&)>& callback)
        : callback_(callback)
    {
    }

    explicit operator bool() const { return static_cast<bool>(callback_); }

    void operator()(const MakeProgress& progress)
    {
        std::lock_guard lock(mutex_);
        callback_(progress);
    }

private:
    const std::function<void(const MakeProgress&)>& callback_;
    std::mutex mutex_;
};

// One worker thread: tries taken from the scheduler until none is left.
void RunWorker(int worker, std::span<const std::int32_t> frames, const MakeSettings& settings,
    TryScheduler& scheduler, ProgressRelay& progress)
{
    TryRunner runner(frames, settings.LevelWanted ? std::optional(settings.Level) : std::nullopt,
        settings.Symmetric, settings.Grades);
    TryScheduler::Work work;
    std::function<void(int)> onGivens;
    if (progress)
        onGivens = [&](int givens) { progress(scheduler.ProgressOf(work.Puzzle, givens)); };
    while (scheduler.Take(worker, work)) {
        TryOutcome outcome = runner.Run(
            TrySeed(settings.Seed, work.Puzzle, work.Try), scheduler.StopOf(worker), onGivens);
        const int givens = static_cast<int>(outcome.Givens.size());
        MakeProgress done = scheduler.Finish(worker, work, std::move(outcome));
        done.Givens = givens;
        if (progress)
            progress(done);
    }
}

// Stops the work when the caller leaves early, an exception from deliver included, so that
// the workers end before they are joined.
struct StopOnExit {
    TryScheduler& Scheduler;
    ~StopOnExit() { Scheduler.Stop(MakeStatus::Cancelled); }
};

} // namespace

void MakePuzzles(std::span<const std::int32_t> frames, const MakeSettings& settings,
    PuzzleNumbers numbers, const MakeControl& control,
    const std::function<void(const MadePuzzle&)>& deliver)
{
    const int workers = std::max(control.Threads, 1);
    TryScheduler scheduler(settings.Tries, numbers, workers, control.Cancel);
    ProgressRelay progress(control.Progress);
    std::vector<std::jthread> threads;
    const StopOnExit stopOnExit { scheduler };
    for (int worker = 0; worker < workers; ++worker)
        threads.emplace_back(
            [&, worker] { RunWorker(worker, frames, settings, scheduler, progress); });
    MadePuzzle made;
    while (scheduler.NextSettled(made))
        deliver(made);
}

MadePuzzle MakePuzzle(
    std::span<const std::int32_t> frames, const MakeSettings& settings, const MakeControl& control)
{
    MadePuzzle result;
    MakePuzzles(frames, settings, PuzzleNumbers {}, control,
        [&](const MadePuzzle& made) { result = made; });
    return result;
}

std::uint64_t TrySeed(std::uint64_t seed, int puzzle, int tryNumber)
{
    const std::uint64_t stream = SplitMix64(seed).Next();
    const std::uint64_t position = static_cast<std::uint64_t>(static_cast<std::uint32_t>(puzzle))
            << 32
        | static_cast<std::uint32_t>(tryNumber);
    return SplitMix64(stream ^ position).Next();
}

} // namespace kazoru::maker
