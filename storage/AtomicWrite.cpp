#include "AtomicWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace kazoru::storage {

namespace {

using Stage = WriteFailure::Stage;

// errno as the failed call left it, read before anything else may change it.
std::optional<WriteFailure> Failed(Stage stage)
{
    return WriteFailure { stage, errno };
}

// Works for QSaveFile and QFile alike; commit is QSaveFile's last step.
template <typename File, typename Commit>
std::optional<WriteFailure> WriteThrough(File& file, QByteArrayView bytes, Commit commit)
{
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return Failed(Stage::Open);
    // commit() does not report a failure of its own final flush, so flush first.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush() || !commit())
        return Failed(Stage::Write);
    return std::nullopt;
}

} // namespace

std::optional<WriteFailure> WriteWholeFile(const QString& path, QByteArrayView bytes)
{
    const QFileInfo target(path);
    if (target.isDir())
        return WriteFailure { Stage::Open, EISDIR };
    if (target.exists() && !target.isFile()) {
        QFile file(path);
        return WriteThrough(file, bytes, [] { return true; });
    }
    QSaveFile file(path);
    return WriteThrough(file, bytes, [&file] { return file.commit(); });
}

} // namespace kazoru::storage
