#include "ToolTexts.h"

#include "CliTexts.h"

#include <TextPuzzle.h>
#include <Texts.h>

namespace kazoru::cli {

std::string VersionLine(std::string_view tool)
{
    return std::string(tool) + " " + KAZORU_VERSION + "\n"; // the build's project(VERSION)
}

std::string UsageErrorText(
    std::string_view tool, std::string_view synopsis, std::string_view problem)
{
    const std::string line = kazoru::texts::Format(texts::UsageProblem, tool);
    return kazoru::texts::Format(line, problem) + std::string(synopsis)
        + kazoru::texts::Format(texts::MoreHelp, tool);
}

std::string ShapeNames()
{
    std::string names;
    for (const storage::PuzzleShape& shape : storage::PuzzleShapes())
        names.append(names.empty() ? "" : " ").append(shape.Name);
    return names;
}

} // namespace kazoru::cli
