#include "MakeLayout.h"

#include <PuzzleFile.h>
#include <QFile>
#include <SystemCauses.h>
#include <Texts.h>

#include <cerrno>
#include <filesystem>
#include <unistd.h>

namespace kazoru::cli {

namespace {

// Says why the layout file cannot be read before the reader tries: it is missing, may not be
// read or is a folder.
void CheckReadable(const std::string& file)
{
    const std::string cannotOpen = texts::Format(texts::CannotOpen, file);
    if (::access(file.c_str(), R_OK) != 0)
        throw storage::PuzzleFileError(texts::WithSystemCause(cannotOpen, errno));
    std::error_code error;
    if (std::filesystem::is_directory(file, error))
        throw storage::PuzzleFileError(texts::WithSystemCause(cannotOpen, EISDIR));
}

} // namespace

NamedLayout ReadLayout(const MakeOptions& options)
{
    if (options.Shape != nullptr) {
        const std::string name(options.Shape->Name);
        return { name, name, storage::ShapeFramePositions(*options.Shape) };
    }
    const std::string& file = options.LayoutFile;
    CheckReadable(file);
    const std::optional<storage::PuzzleLists> lists
        = storage::ReadPuzzleFile(QFile::decodeName(file.c_str()));
    if (!lists)
        throw storage::PuzzleFileError(texts::WithCause(
            texts::Format(texts::NotAPuzzleFile, file), texts::NoPuzzleFileHeader));
    return { std::filesystem::path(file).stem().string(), file, lists->Frames };
}

} // namespace kazoru::cli
