// kazoru-solve: solves and rates puzzle files and text puzzle files headless, one report per
// puzzle on standard output, or draws one file's puzzles as pages (--export). Exit status: see
// ExitStatus.h.

#include "ExportCommand.h"
#include "SolveBatch.h"
#include "SolveOptions.h"

#include <CliTexts.h>
#include <ExitStatus.h>
#include <ToolTexts.h>
#include <iostream>

using namespace kazoru::cli;

int main(int argc, char** argv)
{
    SolveOptions options;
    try {
        options = ReadSolveOptions(argc, argv);
    } catch (const UsageError& error) {
        std::cerr << UsageErrorText(texts::SolveTool, texts::SolveSynopsis, error.what());
        return ExitUsage;
    }
    if (options.Help) {
        std::cout << SolveHelpText();
        return ExitSuccess;
    }
    if (options.Version) {
        std::cout << VersionLine(texts::SolveTool);
        return ExitSuccess;
    }
    return options.Export ? RunExport(options) : RunSolveBatch(options);
}
