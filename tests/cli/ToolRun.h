#pragma once

// The command-line tools run as a user runs them: without a display or a desktop session (no
// XDG_RUNTIME_DIR); kazoru-solve in the folder of the test data.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace kazoru::testing {

struct ToolRun {
    int Status = -1; // -1: crashed or did not finish
    QByteArray Out;
    QByteArray Errors;
};

inline QString TestDataPath(const QString& name = {})
{
    return QDir(QStringLiteral(CLI_TEST_DATA)).filePath(name);
}

// The bytes of a file of the test data; empty when it cannot be read.
inline QByteArray FileBytes(const QString& name)
{
    QFile file(TestDataPath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline ToolRun RunTool(const QString& program, const QStringList& arguments,
    const QString& directory, const QByteArray& input = {})
{
    constexpr int TimeoutMilliseconds = 120'000;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR" })
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(directory);
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    ToolRun run;
    if (process.waitForFinished(TimeoutMilliseconds)
        && process.exitStatus() == QProcess::NormalExit)
        run.Status = process.exitCode();
    run.Out = process.readAllStandardOutput();
    run.Errors = process.readAllStandardError();
    return run;
}

inline ToolRun RunSolve(const QStringList& arguments, const QByteArray& input = {})
{
    return RunTool(QStringLiteral(KAZORU_SOLVE), arguments, TestDataPath(), input);
}

// The lines of text, without their line breaks.
inline QList<QByteArray> Lines(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

// The lines of each full report. Reports are one empty line apart; a report with an empty line
// of its own (no pieces) would be cut in two.
inline QList<QList<QByteArray>> Reports(const QByteArray& out)
{
    QList<QList<QByteArray>> reports { {} };
    for (const QByteArray& line : Lines(out)) {
        if (line.isEmpty())
            reports.append(QList<QByteArray>());
        else
            reports.back().append(line);
    }
    return reports;
}

} // namespace kazoru::testing
