#include "Fixtures.h"

#include <filesystem>

namespace kazoru::testing {

bool CorpusPresent()
{
    return std::filesystem::is_directory(KAZORU_PUZZLE_DIR);
}

std::string CorpusPath(std::string_view file)
{
    return std::string(KAZORU_PUZZLE_DIR) + "/" + std::string(file);
}

Position ClassicPuzzle(std::string_view grid)
{
    return storage::ParseTextPuzzles(grid, *storage::FindShape("classic")).front();
}

} // namespace kazoru::testing
