#pragma once

// kazoru-solve run as a user runs it: in the folder of the test data, without a display.

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace kazoru::testing {

struct SolveRun {
    int Status = -1; // -1: crashed or did not finish
    QByteArray Out;
    QByteArray Errors;
};

inline QString TestDataPath(const QString& name = {})
{
    return QDir(QStringLiteral(CLI_TEST_DATA)).filePath(name);
}

inline SolveRun RunSolve(const QStringList& arguments, const QByteArray& input = {})
{
    constexpr int TimeoutMilliseconds = 120'000;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(TestDataPath());
    process.start(QStringLiteral(KAZORU_SOLVE), arguments);
    process.write(input);
    process.closeWriteChannel();
    SolveRun run;
    if (process.waitForFinished(TimeoutMilliseconds)
        && process.exitStatus() == QProcess::NormalExit)
        run.Status = process.exitCode();
    run.Out = process.readAllStandardOutput();
    run.Errors = process.readAllStandardError();
    return run;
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
