/*
 * Holds one small puzzle both as file bytes and as the board calls that produce it, with helpers
 * that read and write whole files for comparison.
 */
#pragma once

// Files and positions that the puzzle file tests share.

#include <BoardModel.h>
#include <QByteArray>
#include <QFile>
#include <QString>

namespace kazoru::testing {

// One frame at row 24, column 24; 5 entered at (24, 24), then 3 at (30, 26).
inline const QByteArray WorkedExampleFile = "[Kazorix data]\r\n"
                                            "[Waku data]\r\n"
                                            "1464\r\n"
                                            "[Piece data]\r\n"
                                            "329144\r\n"
                                            "198198\r\n";

inline void EnterWorkedExample(BoardModel& model)
{
    const std::int32_t frames[] = { 1464 };
    model.LoadPosition(frames, {});
    model.SetCell(24, 24, 5);
    // The column comes first: 3 * 65536 + 26 * 60 + 30 gives the 198198 in the file.
    model.SetCell(30, 26, 3);
}

// A file that cannot be opened gives an empty array, just as an empty file does.
inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace kazoru::testing
