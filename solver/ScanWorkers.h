#pragma once

// Threads that share the trials of a scan with the solving thread. Each has a grid of its own,
// brought to the main line's position before every scan, and a runner on it.

#include "CandidateGrid.h"
#include "TrialRunner.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace kazoru {

class ScanWorkers {
public:
    // `count` threads besides the caller's.
    ScanWorkers(const CandidateGrid& grid, int count);
    ~ScanWorkers();
    ScanWorkers(const ScanWorkers&) = delete;
    ScanWorkers& operator=(const ScanWorkers&) = delete;

    // Changes state: brings every worker's grid to the position of `grid`, then calls work with
    // each worker's runner and, on the calling thread, with `own`; returns when all have
    // returned.
    void RunTogether(
        const CandidateGrid& grid, TrialRunner& own, const std::function<void(TrialRunner&)>& work);

    // The work done by the workers' runners.
    std::int64_t SetCellCalls() const;
    std::int64_t Trials() const;

private:
    struct Worker {
        explicit Worker(const CandidateGrid& grid)
            : Grid(grid)
            , Runner(Grid)
        {
        }
        CandidateGrid Grid;
        TrialRunner Runner;
        std::thread Thread;
    };

    void Serve(Worker& worker);

    std::vector<std::unique_ptr<Worker>> workers_;
    std::mutex mutex_;
    std::condition_variable started_;
    std::condition_variable finished_;
    std::uint64_t round_ = 0; // raised for every RunTogether
    int running_ = 0; // workers still in the round
    bool stopping_ = false;
    const std::function<void(TrialRunner&)>* work_ = nullptr;
};

} // namespace kazoru
