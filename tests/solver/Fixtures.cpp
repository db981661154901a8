#include "Fixtures.h"

#include <QtGlobal>
#include <algorithm>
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

namespace {

constexpr int SamplePerFile = 3; // puzzles per corpus file in the everyday run

} // namespace

std::vector<std::string> CorpusFiles()
{
    std::vector<std::string> files;
    for (const char* folder : { "classic", "samurai", "multigrid" }) {
        for (const auto& entry : std::filesystem::directory_iterator(CorpusPath(folder))) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with(".txt") && std::count(name.begin(), name.end(), '.') == 1)
                files.push_back(std::string(folder) + "/" + name);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<Position> CorpusSolutions(const std::string& file)
{
    const std::string path
        = CorpusPath(std::filesystem::path(file).replace_extension(".solutions.txt").string());
    return std::filesystem::exists(path) ? storage::ReadTextPuzzleFile(path)
                                         : std::vector<Position> {};
}

bool WholeCorpus()
{
    return qEnvironmentVariableIsSet("KAZORU_WHOLE_CORPUS");
}

std::vector<std::size_t> PuzzlesToSolve(std::size_t count)
{
    std::vector<std::size_t> chosen;
    const std::size_t taken = WholeCorpus() ? count : std::min<std::size_t>(count, SamplePerFile);
    for (std::size_t i = 0; i < taken; ++i)
        chosen.push_back(i * count / taken);
    return chosen;
}

Position ClassicPuzzle(std::string_view grid)
{
    return storage::ParseTextPuzzles(grid, *storage::FindShape("classic")).front();
}

} // namespace kazoru::testing
