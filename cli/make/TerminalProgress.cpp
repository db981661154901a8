#include "TerminalProgress.h"

#include <cstdio>
#include <unistd.h>

namespace kazoru::cli {

namespace {

constexpr std::chrono::seconds QuietStart(1);
constexpr std::chrono::milliseconds ShortestInterval(200);
// "\r", then erase to the end of the line.
constexpr const char* ClearLine = "\r\033[K";

} // namespace

TerminalProgress::TerminalProgress(int count)
    : enabled_(isatty(STDERR_FILENO) != 0)
    , count_(count)
    , start_(Clock::now())
{
}

void TerminalProgress::Report(const maker::MakeProgress& progress)
{
    if (!enabled_)
        return;
    std::lock_guard lock(mutex_);
    const Clock::time_point now = Clock::now();
    if (now - start_ < QuietStart || (shown_ && now - lastShown_ < ShortestInterval))
        return;
    std::fprintf(stderr, "%spuzzle %d of %d: try %d, %d givens left", ClearLine, progress.Puzzle,
        count_, progress.TriesDone + 1, progress.Givens);
    std::fflush(stderr);
    lastShown_ = now;
    shown_ = true;
}

void TerminalProgress::Clear()
{
    std::lock_guard lock(mutex_);
    if (!shown_)
        return;
    std::fputs(ClearLine, stderr);
    std::fflush(stderr);
    shown_ = false;
}

} // namespace kazoru::cli
