#pragma once

// Writes a whole file or leaves it as it was: the bytes go to a temporary file beside it, which
// then replaces it (QSaveFile). A target that exists and is not a regular file (a device such
// as /dev/null or /dev/full, a FIFO) is written directly: replacing it would swap the device
// for a plain file. Symbolic links are followed.

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace kazoru::storage {

struct WriteFailure {
    enum class Stage {
        Open, // the file (or its temporary file) could not be created
        Write, // writing, flushing or the final replacement failed
    };
    Stage Where = Stage::Open;
    int Error = 0; // errno: the system's reason
};

// std::nullopt when every byte is written and the file is in place.
std::optional<WriteFailure> WriteWholeFile(const QString& path, QByteArrayView bytes);

} // namespace kazoru::storage
