#include "Fixtures.h"

#include <filesystem>

namespace kazoru::testing {

std::string CorpusPath(std::string_view file)
{
    return std::string(KAZORU_PUZZLE_DIR) + "/" + std::string(file);
}

Position CorpusPuzzle(std::string_view file, int number)
{
    const std::string name = std::filesystem::path(file).filename().string();
    return storage::ReadTextPuzzleFile(CorpusPath(file), storage::ShapeForFileName(name))
        .at(number - 1);
}

} // namespace kazoru::testing
