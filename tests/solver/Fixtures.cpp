#include "Fixtures.h"

namespace kazoru::testing {

std::string CorpusPath(std::string_view file)
{
    return std::string(KAZORU_PUZZLE_DIR) + "/" + std::string(file);
}

Position CorpusPuzzle(std::string_view file, int number)
{
    return storage::ReadTextPuzzleFile(CorpusPath(file)).at(number - 1);
}

} // namespace kazoru::testing
