#pragma once

// kazoru-solve's batch: every puzzle of every file solved and reported, on options.Threads
// threads, the reports in the order of the input (the --stats lines and the messages of damaged
// files on standard error too). A damaged file gives no report, only its message, and makes the
// exit status ExitRefused; the other files are still solved.

#include "SolveOptions.h"

namespace kazoru::cli {

// Returns the exit status.
int RunSolveBatch(const SolveOptions& options);

} // namespace kazoru::cli
