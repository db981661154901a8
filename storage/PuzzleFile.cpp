#include "PuzzleFile.h"

#include "PuzzleFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw PuzzleFileError(texts::CannotCreate, NativeName(path));
    const auto size = static_cast<qint64>(bytes.size());
    // commit() does not report a failure of its own final flush, so flush first.
    if (file.write(bytes.data(), size) != size || !file.flush() || !file.commit())
        throw PuzzleFileError(texts::WriteError);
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
