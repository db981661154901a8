#pragma once

// What every command-line tool's main does around its work: reads the options; a usage error
// goes to standard error with the synopsis (ExitUsage, nothing done); --help and --version print
// their text (ExitSuccess); otherwise the work runs and gives the exit status.

#include "ExitStatus.h"
#include "OptionReader.h"
#include "ToolTexts.h"

#include <iostream>
#include <string>
#include <string_view>

namespace kazoru::cli {

struct ToolIdentity {
    std::string_view Name; // "kazoru-solve"
    std::string_view Synopsis;
    std::string (*Help)(); // the whole --help text
};

// read(argc, argv) returns options with the flags Help and Version, or throws UsageError;
// run(options) does the work and returns the exit status.
template <typename Read, typename Run>
int ToolMain(int argc, char** argv, const ToolIdentity& tool, Read read, Run run)
{
    decltype(read(argc, argv)) options;
    try {
        options = read(argc, argv);
    } catch (const UsageError& error) {
        std::cerr << UsageErrorText(tool.Name, tool.Synopsis, error.what());
        return ExitUsage;
    }
    if (options.Help) {
        std::cout << tool.Help();
        return ExitSuccess;
    }
    if (options.Version) {
        std::cout << VersionLine(tool.Name);
        return ExitSuccess;
    }
    return run(options);
}

} // namespace kazoru::cli
