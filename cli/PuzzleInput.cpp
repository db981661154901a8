#include "PuzzleInput.h"

#include <PuzzleFile.h>
#include <QFile>
#include <Texts.h>

namespace kazoru::cli {

namespace {

std::vector<NamedPuzzle> ReadTextPuzzles(const std::string& path, const storage::PuzzleShape& shape)
{
    std::vector<NamedPuzzle> puzzles;
    for (const storage::TextPuzzle& puzzle : storage::ReadTextPuzzleFile(path, shape)) {
        const std::string name = path + ":" + std::to_string(puzzles.size() + 1);
        puzzles.push_back({ name, { puzzle.Frames, puzzle.Givens } });
    }
    if (puzzles.empty())
        throw storage::PuzzleFileError(texts::NoData);
    return puzzles;
}

} // namespace

std::vector<NamedPuzzle> ReadPuzzles(const std::string& path, const storage::PuzzleShape* shape)
{
    if (shape != nullptr)
        return ReadTextPuzzles(path, *shape);
    if (auto lists = storage::ReadPuzzleFile(QFile::decodeName(path.c_str())))
        return { { path, std::move(*lists) } };
    return ReadTextPuzzles(path, *storage::FindShape("classic"));
}

} // namespace kazoru::cli
