#include "MadePuzzleFile.h"

#include <BoardModel.h>
#include <PuzzleFile.h>
#include <QFile>

#include <filesystem>

namespace kazoru::cli {

std::string MadePuzzlePath(const std::string& directory, const std::string& name,
    const maker::MakeSettings& settings, int number)
{
    const std::string file = name + "-" + std::to_string(settings.Level) + "-"
        + std::to_string(settings.Seed) + "-" + std::to_string(number) + ".KZX";
    return (std::filesystem::path(directory) / file).string();
}

void WriteMadePuzzle(const std::string& path, std::span<const std::int32_t> frames,
    std::span<const std::int32_t> givens)
{
    NullPictureSink picture;
    BoardModel model(picture);
    model.LoadPosition(frames, givens);
    storage::SavePuzzleFile(QFile::decodeName(path.c_str()), model);
}

std::string MadePuzzleLine(const std::string& path, const maker::MadePuzzle& made)
{
    return path + " givens " + std::to_string(made.Givens.size()) + " level "
        + std::to_string(made.Rating.Level) + " tries " + std::to_string(made.Tries) + " millis "
        + std::to_string(made.Millis) + (made.Rating.PartlyFilled() ? " partly-filled" : "") + "\n";
}

} // namespace kazoru::cli
