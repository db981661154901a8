// kazoru-solve --count: the count after each report, exact below the limit and the limit with
// "+" at it, and one solution in the box of the report's grid.
//
// counts.txt holds three classic puzzles: one solution, 125 solutions and none (the last two
// are tdoku's test puzzles, BSD-2-Clause); samurai.txt a samurai with a few givens.

#include "ToolRun.h"

#include <QFile>
#include <QTest>

using namespace kazoru::testing;
using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype GridLine = 7; // after frames, pieces, error, level, raw, empty and status

// The box of a "grid R C H W" or "solution R C H W" line: R C H W.
QByteArray BoxOf(const QByteArray& line)
{
    return line.mid(line.indexOf(' ') + 1);
}

// A row of the solution against the same row of the grid: '#' where the grid has '#', the
// grid's digit where it has one, some digit on every empty cell.
bool SolutionRowFits(const QByteArray& solution, const QByteArray& grid)
{
    if (solution.size() != grid.size())
        return false;
    for (qsizetype column = 0; column < grid.size(); ++column) {
        const char cell = solution[column];
        const bool fits = grid[column] == '.' ? cell >= '1' && cell <= '9' : cell == grid[column];
        if (!fits)
            return false;
    }
    return true;
}

QList<QByteArray> SolutionsOfSummary(const QByteArray& out)
{
    QList<QByteArray> counts;
    for (const QByteArray& line : Lines(out))
        counts.append(line.mid(line.lastIndexOf(" solutions ") + sizeof(" solutions ") - 1));
    return counts;
}

} // namespace

class SolveCountTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void summaryEndsWithTheCount_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QByteArrayList>("solutions");
        QTest::newRow("default limit") << "--count" << QByteArrayList { "1", "2+", "0" };
        QTest::newRow("far above") << "--count=1000" << QByteArrayList { "1", "125", "0" };
        QTest::newRow("at the count") << "--count=125" << QByteArrayList { "1", "125+", "0" };
        QTest::newRow("just above") << "--count=126" << QByteArrayList { "1", "125", "0" };
    }
    void summaryEndsWithTheCount()
    {
        QFETCH(QString, count);
        QFETCH(QByteArrayList, solutions);
        const ToolRun plain = RunSolve({ u"--summary"_s, u"counts.txt"_s });
        const ToolRun counted = RunSolve({ u"--summary"_s, count, u"counts.txt"_s });
        QCOMPARE(counted.Status, 0);
        QCOMPARE(SolutionsOfSummary(counted.Out), solutions);
        const QList<QByteArray> plainLines = Lines(plain.Out);
        const QList<QByteArray> countedLines = Lines(counted.Out);
        for (qsizetype index = 0; index < plainLines.size(); ++index) {
            const QByteArray& line = plainLines[index];
            const QByteArray beforeTime = line.left(line.indexOf(" micros "));
            QVERIFY2(countedLines[index].startsWith(beforeTime + " micros "), countedLines[index]);
        }
    }

    // The rating report unchanged, then the count and, when there is one, a solution that fills
    // the grid's box.
    void solutionFillsTheGridsBox_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArrayList>("solutions");
        QTest::newRow("classic") << QStringList { u"counts.txt"_s }
                                 << QByteArrayList { "solutions 1", "solutions 2+", "solutions 0" };
        QTest::newRow("samurai") << QStringList { u"--shape"_s, u"samurai"_s, u"samurai.txt"_s }
                                 << QByteArrayList { "solutions 2+" };
    }
    void solutionFillsTheGridsBox()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArrayList, solutions);
        const QList<QList<QByteArray>> plain = Reports(RunSolve(arguments).Out);
        const QList<QList<QByteArray>> counted = Reports(RunSolve(arguments << u"--count"_s).Out);
        QCOMPARE(counted.size(), solutions.size());
        for (qsizetype index = 0; index < counted.size(); ++index) {
            const QList<QByteArray>& report = plain[index];
            const QList<QByteArray>& countedReport = counted[index];
            QCOMPARE(countedReport.mid(0, report.size()), report);
            const QList<QByteArray> tail = countedReport.mid(report.size());
            QCOMPARE(tail.value(0), solutions[index]);
            if (solutions[index] == "solutions 0") {
                QCOMPARE(tail.size(), 1);
                continue;
            }
            const qsizetype grid = GridLine;
            QVERIFY(report[grid].startsWith("grid "));
            QCOMPARE(tail.value(1), "solution " + BoxOf(report[grid]));
            const qsizetype rows = BoxOf(report[grid]).split(' ')[2].toInt();
            QCOMPARE(tail.size(), 2 + rows);
            for (qsizetype row = 0; row < rows; ++row)
                QVERIFY2(SolutionRowFits(tail[2 + row], report[grid + 1 + row]), tail[2 + row]);
        }
    }

    // "--count N" is no count limit: N is a file.
    void limitOnlyAfterEquals()
    {
        const ToolRun run = RunSolve({ u"--summary"_s, u"--count"_s, u"5"_s, u"classic.txt"_s });
        QCOMPARE(run.Status, 2);
        QVERIFY(run.Errors.startsWith("5: "));
        QVERIFY(run.Out.endsWith(" solutions 1\n"));
    }

    // tdoku's published counts, and no solution for its puzzles without one.
    void corpusCountsAreReproduced()
    {
        const QString classic = QStringLiteral(KAZORU_PUZZLE_DIR "/classic/");
        QFile counts(classic + u"tdoku_test_multiple.counts.txt"_s);
        if (!counts.open(QIODevice::ReadOnly))
            QSKIP("no puzzle corpus");
        const ToolRun multiple = RunSolve(
            { u"--summary"_s, u"--count=1000"_s, classic + u"tdoku_test_multiple.txt"_s });
        QCOMPARE(SolutionsOfSummary(multiple.Out), Lines(counts.readAll()));
        const ToolRun none = RunSolve(
            { u"--summary"_s, u"--count=1000"_s, classic + u"tdoku_test_nosolution.txt"_s });
        const QList<QByteArray> noCounts = SolutionsOfSummary(none.Out);
        QCOMPARE(noCounts.size(), 10);
        QCOMPARE(noCounts.count("0"), noCounts.size());
    }
};

QTEST_GUILESS_MAIN(SolveCountTest)
#include "SolveCountTest.moc"
