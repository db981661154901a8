#pragma once

// The exit statuses of kazoru's command-line tools.

namespace kazoru::cli {

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitUsage = 1; // the arguments make no sense; nothing was done
inline constexpr int ExitRefused = 2; // a file could not be read or written; the others were done

} // namespace kazoru::cli
