#pragma once

// Hands the tries of a range of puzzles to worker threads and settles the puzzles in order.
//
// A puzzle is settled once its first hit is known: a try has hit and every earlier try has
// missed, or all tries have missed. A worker takes, in this order of preference: a try of the
// oldest puzzle that nobody works on, the first try of a new puzzle (while fewer than a few
// puzzles per worker wait to be delivered), a further try of the oldest puzzle with tries left.
// A try that can no longer count, being later than a hit, is told to stop through its
// worker's flag.

#include "MadePuzzle.h"
#include "PuzzleNumbers.h"
#include "TryRunner.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

namespace kazoru::maker {

class TryScheduler {
public:
    struct Work {
        int Puzzle = 0;
        int Try = 0;
    };

    // cancel, when given, stops the work once it reads true.
    TryScheduler(int tries, PuzzleNumbers numbers, int workers, const std::atomic<bool>* cancel);

    // Worker side. Blocks until there is a try to run; false when there is none left.
    bool Take(int worker, Work& work);
    // Records a try's outcome; returns where the work stands.
    MakeProgress Finish(int worker, const Work& work, TryOutcome&& outcome);
    MakeProgress ProgressOf(int puzzle, int givens);
    // What stops the worker's try: the cancel flag, or its own flag, set once the try can no
    // longer count or the work stops.
    TryStop StopOf(int worker) const { return { cancel_, &stopFlags_[worker] }; }

    // Caller side. Blocks until the next puzzle is settled; false once every puzzle has been
    // delivered or, after the work stopped, once the puzzle it stopped at has been delivered
    // with the reason.
    bool NextSettled(MadePuzzle& made);
    // Stops every try soon; the puzzles not yet settled end with this status.
    void Stop(MakeStatus status);

private:
    using Clock = std::chrono::steady_clock;
    static constexpr int NoHit = std::numeric_limits<int>::max();

    struct Job {
        int Number = 0;
        int NextTry = 1;
        int FirstHit = NoHit;
        int Done = 0; // tries finished
        std::vector<int> Running;
        TryOutcome Hit;
        Clock::time_point Start;
        std::int64_t Millis = 0;
        bool Settled = false;
    };

    Job* PickJob();
    Job* FindJob(int puzzle);
    bool HasTryToGive(const Job& job) const;
    bool MayStartJob() const;
    bool NothingLeftToTake() const;
    void RecordHit(Job& job, int tryNumber, TryOutcome&& outcome);
    void SettleIfDone(Job& job);
    void StopLocked(MakeStatus status);
    bool StopIfCancelled();
    MadePuzzle Delivered(Job& job) const;

    const int tries_;
    const int lastPuzzle_;
    const int workers_;
    const std::atomic<bool>* cancel_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_; // started and not yet delivered, in order
    int nextPuzzle_ = 1;
    int settledCount_ = 0;
    std::optional<MakeStatus> stopped_;
    bool stopDelivered_ = false;
    std::vector<Work> current_; // each worker's try
    std::unique_ptr<std::atomic<bool>[]> stopFlags_;
};

} // namespace kazoru::maker
