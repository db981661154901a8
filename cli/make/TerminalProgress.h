#pragma once

// Where kazoru-make stands, on one line of standard error that rewrites itself: only when
// standard error is a terminal, once the work has run for a second, a few times a second at
// most. The line is cleared before a result line goes out and at the end.

#include <PuzzleMaker.h>

#include <chrono>
#include <mutex>

namespace kazoru::cli {

class TerminalProgress {
public:
    explicit TerminalProgress(int count);

    // From the workers, one call at a time.
    void Report(const maker::MakeProgress& progress);
    // Before a result line, and at the end.
    void Clear();

private:
    using Clock = std::chrono::steady_clock;

    const bool enabled_;
    const int count_;
    const Clock::time_point start_;
    Clock::time_point lastShown_;
    bool shown_ = false;
    std::mutex mutex_;
};

} // namespace kazoru::cli
