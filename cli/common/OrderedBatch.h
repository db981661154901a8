#pragma once

// Runs jobs on a few threads and hands their output over in the order the jobs were added, on
// the thread that adds them. Only a window of jobs (a few per thread) is under way or waits to
// be handed over, so a batch of any size takes no more memory than its window: Add waits while
// the window is full.
//
// With one thread every job runs at once, on the adding thread: the one case in which a job may
// use threads of its own.

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kazoru::cli {

// What a job prints: on standard output and on standard error.
struct JobOutput {
    std::string Out;
    std::string Errors;
};

class OrderedBatch {
public:
    using Job = std::function<JobOutput()>;
    using Sink = std::function<void(const JobOutput&)>;

    // The window: enough to keep every thread busy while the oldest job still runs.
    static constexpr int JobsPerThread = 4;

    // threads below 1 count as 1. sink receives every output in order.
    OrderedBatch(int threads, Sink sink);
    // Stops the threads; jobs not yet handed over are dropped (call Finish first).
    ~OrderedBatch();
    OrderedBatch(const OrderedBatch&) = delete;
    OrderedBatch& operator=(const OrderedBatch&) = delete;

    void Add(Job job);
    // An output that needs no job (e.g. a message), handed over in its place.
    void Add(JobOutput output);
    // Waits for every job and hands over what is left.
    void Finish();

private:
    void MakeRoom();
    void HandOverFirst();
    void Work();

    Sink sink_;
    std::size_t windowSize_;
    std::deque<std::future<JobOutput>> window_; // in the order added
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<JobOutput()>> queue_; // under mutex_
    bool stopping_ = false; // under mutex_
    std::vector<std::jthread> workers_; // last: they stop before the members above go
};

} // namespace kazoru::cli
