#include "CommandLine.h"

#include <iostream>
#include <string_view>

namespace kazoru::cli {

namespace {

void PrintUsage(std::string_view problem)
{
    std::cerr << "kazoru-solve: " << problem << "\n"
              << "usage: kazoru-solve [--stats] [--summary] [--shape NAME] FILE...\n"
              << "shapes:";
    for (const storage::PuzzleShape& shape : storage::PuzzleShapes())
        std::cerr << ' ' << shape.Name;
    std::cerr << "\n";
}

} // namespace

std::optional<Options> ParseCommandLine(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--stats") {
            options.Stats = true;
        } else if (argument == "--summary") {
            options.Summary = true;
        } else if (argument == "--shape") {
            options.Shape = i + 1 < argc ? storage::FindShape(argv[++i]) : nullptr;
            if (options.Shape == nullptr) {
                PrintUsage("--shape takes one of the shapes below");
                return std::nullopt;
            }
        } else if (argument.starts_with("--")) {
            PrintUsage("unknown option " + std::string(argument));
            return std::nullopt;
        } else {
            options.Files.emplace_back(argument);
        }
    }
    if (options.Files.empty()) {
        PrintUsage("no file given");
        return std::nullopt;
    }
    return options;
}

} // namespace kazoru::cli
