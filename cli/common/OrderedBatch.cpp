#include "OrderedBatch.h"

#include <algorithm>

namespace kazoru::cli {

OrderedBatch::OrderedBatch(int threads, Sink sink)
    : sink_(std::move(sink))
    , windowSize_(static_cast<std::size_t>(std::max(threads, 1)) * JobsPerThread)
{
    for (int count = 0; threads > 1 && count < threads; ++count)
        workers_.emplace_back([this] { Work(); });
}

OrderedBatch::~OrderedBatch()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
}

void OrderedBatch::Add(Job job)
{
    if (workers_.empty()) {
        sink_(job());
        return;
    }
    MakeRoom();
    std::packaged_task<JobOutput()> task(std::move(job));
    window_.push_back(task.get_future());
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void OrderedBatch::Add(JobOutput output)
{
    if (workers_.empty()) {
        sink_(output);
        return;
    }
    MakeRoom();
    std::promise<JobOutput> done;
    done.set_value(std::move(output));
    window_.push_back(done.get_future());
}

void OrderedBatch::Finish()
{
    while (!window_.empty())
        HandOverFirst();
}

void OrderedBatch::MakeRoom()
{
    while (window_.size() >= windowSize_)
        HandOverFirst();
}

void OrderedBatch::HandOverFirst()
{
    const JobOutput output = window_.front().get();
    window_.pop_front();
    sink_(output);
}

void OrderedBatch::Work()
{
    for (;;) {
        std::packaged_task<JobOutput()> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_)
                return;
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        task();
    }
}

} // namespace kazoru::cli
