#pragma once

// The exit statuses of kazoru's command-line tools.

namespace kazoru::cli {

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitUsage = 1; // the arguments make no sense; nothing was done
// A file could not be read or written, or a layout was refused; what could be done was done.
inline constexpr int ExitRefused = 2;
inline constexpr int ExitTriesUsedUp = 3; // kazoru-make: some puzzles not made; the others were

} // namespace kazoru::cli
