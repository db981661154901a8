// kazoru-solve --check: the count alone, one line or JSON object per puzzle, in the order of the
// input, with the exit statuses, standard input and threads of the other reports.
//
// counts.txt holds three classic puzzles: one solution, 125 solutions and none.

#include "ToolRun.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace kazoru::testing;
using namespace Qt::StringLiterals;

class SolveCheckTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Unique, several and none; the limit as --count sets it; the same on two threads.
    void oneLinePerPuzzle_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("out");
        const QByteArray counted = "counts.txt:1 solutions 1\ncounts.txt:2 solutions 2+\n"
                                   "counts.txt:3 solutions 0\n";
        QTest::newRow("default limit") << QStringList { u"--check"_s, u"counts.txt"_s } << counted;
        QTest::newRow("two threads")
            << QStringList { u"--check"_s, u"-j"_s, u"2"_s, u"counts.txt"_s } << counted;
        QTest::newRow("limit above the count")
            << QStringList { u"--check"_s, u"--count=1000"_s, u"counts.txt"_s }
            << QByteArray("counts.txt:1 solutions 1\ncounts.txt:2 solutions 125\n"
                          "counts.txt:3 solutions 0\n");
        QTest::newRow("samurai") << QStringList { u"--check"_s, u"--shape"_s, u"samurai"_s,
            u"samurai.txt"_s } << QByteArray("samurai.txt:1 solutions 2+\n");
    }
    void oneLinePerPuzzle()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, out);
        const ToolRun run = RunSolve(arguments);
        QCOMPARE(run.Status, 0);
        QCOMPARE(run.Out, out);
        QCOMPARE(run.Errors, QByteArray());
    }

    // Standard input as a file; a damaged file gives its message and status 2, the others
    // are still checked.
    void standardInputAndDamagedFile()
    {
        const ToolRun run = RunSolve({ u"--check"_s, u"-"_s, u"damaged.kzx"_s, u"classic.txt"_s },
            FileBytes(u"counts.txt"_s));
        QCOMPARE(run.Status, 2);
        const QList<QByteArray> lines = Lines(run.Out);
        QCOMPARE(lines.size(), 3 + Lines(FileBytes(u"classic.txt"_s)).size());
        QCOMPARE(lines.mid(0, 3),
            (QList<QByteArray> { "-:1 solutions 1", "-:2 solutions 2+", "-:3 solutions 0" }));
        QVERIFY(lines[3].startsWith("classic.txt:1 solutions "));
        QVERIFY2(run.Errors.startsWith("damaged.kzx: "), run.Errors);
    }

    // The name, the count as text, and a solution's digits where there is one; nothing of
    // the rating.
    void json()
    {
        const ToolRun run = RunSolve({ u"--check"_s, u"--json"_s, u"counts.txt"_s });
        QCOMPARE(run.Status, 0);
        const QList<QByteArray> lines = Lines(run.Out);
        QCOMPARE(lines.size(), 3);
        const QByteArrayList solutions { "1", "2+", "0" };
        for (qsizetype index = 0; index < lines.size(); ++index) {
            const QJsonObject object = QJsonDocument::fromJson(lines[index]).object();
            QCOMPARE(
                object.value(u"name"_s).toString(), u"counts.txt:"_s + QString::number(index + 1));
            QCOMPARE(object.value(u"solutions"_s).toString().toUtf8(), solutions[index]);
            const QString solution = object.value(u"solution"_s).toString();
            QCOMPARE(solution.size(), solutions[index] == "0" ? 0 : 81);
            QCOMPARE(object.keys().size(), solutions[index] == "0" ? 2 : 3);
        }
        const QByteArray puzzle = Lines(FileBytes(u"counts.txt"_s))[0];
        const QString solution
            = QJsonDocument::fromJson(lines[0]).object()[u"solution"_s].toString();
        for (qsizetype cell = 0; cell < puzzle.size(); ++cell) {
            if (puzzle[cell] != '.')
                QCOMPARE(solution[cell].toLatin1(), puzzle[cell]);
        }
    }
};

QTEST_GUILESS_MAIN(SolveCheckTest)
#include "SolveCheckTest.moc"
