#include "PuzzleFile.h"

#include "AtomicWrite.h"
#include "PuzzleFormat.h"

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

bool IsWritableDirectory(const QString& path)
{
    const QFileInfo directory(path);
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
    const std::string bytes = FormatPuzzleFile(PuzzleListsOf(model));
    const std::optional<WriteFailure> failure = WriteWholeFile(path, bytes);
    if (!failure)
        return;
    const std::string name = NativeName(path);
    std::string detail
        = texts::WithSystemCause(texts::Format(texts::CannotSave, name), failure->Error);
    if (failure->Where == WriteFailure::Stage::Open)
        throw PuzzleFileError::Detailed(
            texts::Format(texts::CannotCreate, name), std::move(detail));
    throw PuzzleFileError::Detailed(texts::WriteError, std::move(detail));
}

std::optional<PuzzleLists> ReadPuzzleFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PuzzleFileError(texts::CannotOpen, NativeName(path));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw PuzzleFileError(texts::CannotOpen, NativeName(path));
    return ParsePuzzleFile(std::string_view(bytes.constData(), bytes.size()));
}

} // namespace kazoru::storage
