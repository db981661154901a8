/*
 * Connects the byte formats of the puzzle file and its companion to files on disk. Saving turns
 * the board model into lists and the lists into bytes, which go through WriteAtomically; reading
 * takes in the whole file and leaves the checks to the parsers. The companion is tied to the
 * puzzle by its lists, so the lists passed for it must be those the puzzle file holds. Trouble
 * reading a puzzle file throws, while a companion that cannot be opened or does not fit gives no
 * state.
 */
#include "PuzzleFile.h"

#include "AtomicWrite.h"
#include "PuzzleFormat.h"
#include "SolvingFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <SystemCauses.h>

namespace kazoru::storage {

namespace {

const QString FileName = QStringLiteral("Kazoru.KZX");

std::string NativeName(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdString();
}

// Replaces the file at path whole: a failed write leaves the previous file as it was, and throws
// the message that names the file and the system's reason.
void WriteAtomically(const QString& path, const std::string& bytes)
{
    const std::optional<WriteFailure> failure = WriteWholeFile(path, bytes);
    if (!failure)
        return;
    const std::string name = NativeName(path);
    // The detail is built alike for both outcomes; the stage of the failure picks just the short
    // message.
    std::string detail
        = texts::WithSystemCause(texts::Format(texts::CannotSave, name), failure->Error);
    if (failure->Where == WriteFailure::Stage::Open)
        throw PuzzleFileError::Detailed(
            texts::Format(texts::CannotCreate, name), std::move(detail));
    throw PuzzleFileError::Detailed(texts::WriteError, std::move(detail));
}

bool IsWritableDirectory(const QString& path)
{
    const QFileInfo directory(path);
    // A plain file can be writable too, so isDir() has to hold as well.
    return directory.isDir() && directory.isWritable();
}

} // namespace

QString PuzzleFilePath(const QString& programDirectory)
{
    if (IsWritableDirectory(programDirectory))
        return QDir(programDirectory).filePath(FileName);
    const QString dataDirectory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dataDirectory);
    return QDir(dataDirectory).filePath(FileName);
}

QString PuzzleFilePath()
{
    return PuzzleFilePath(QCoreApplication::applicationDirPath());
}

void SavePuzzleFile(const QString& path, const BoardModel& model)
{
    if (model.FramesEnd == 0)
        return;
    WriteAtomically(path, FormatPuzzleFile(PuzzleListsOf(model)));
}

std::optional<PuzzleLists> ReadPuzzleFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PuzzleFileError(texts::CannotOpen, NativeName(path));
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got even when reading breaks off. Without this test a file cut
    // short among its pieces could parse as a valid, shorter list.
    if (file.error() != QFileDevice::NoError)
        throw PuzzleFileError(texts::CannotOpen, NativeName(path));
    return ParsePuzzleFile(std::string_view(bytes.constData(), bytes.size()));
}

QString CompanionPath(const QString& puzzlePath)
{
    const QFileInfo puzzle(puzzlePath);
    // completeBaseName() drops the last suffix alone: "a.b.kzx" gives "a.b.kzs" in the same
    // directory.
    return puzzle.dir().filePath(puzzle.completeBaseName() + QStringLiteral(".kzs"));
}

void SaveCompanionFile(
    const QString& puzzlePath, const SolvingState& state, const PuzzleLists& lists)
{
    const QString path = CompanionPath(puzzlePath);
    // An inactive state must not leave an old companion behind, since one with a matching
    // fingerprint would be taken up again on the next read.
    if (state.Active)
        WriteAtomically(path, FormatSolving(state, lists));
    else
        QFile::remove(path);
}

std::optional<SolvingState> ReadCompanionFile(
    const QString& puzzlePath, const PuzzleLists& lists, const BoardModel& position)
{
    QFile file(CompanionPath(puzzlePath));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return ParseSolving(std::string_view(bytes.constData(), bytes.size()), lists, position);
}

} // namespace kazoru::storage
