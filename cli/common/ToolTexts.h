#pragma once

// The texts every command-line tool prints alike: for --version, for a usage error, and the
// names of the text puzzles' shapes.

#include <string>
#include <string_view>

namespace kazoru::cli {

// "<tool> <the project's version>" and a line break.
std::string VersionLine(std::string_view tool);

// The problem, the tool's synopsis and where to read more: for standard error.
std::string UsageErrorText(
    std::string_view tool, std::string_view synopsis, std::string_view problem);

// The shapes' names one space apart, in their order: "classic samurai ...".
std::string ShapeNames();

} // namespace kazoru::cli
