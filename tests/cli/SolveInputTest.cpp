// kazoru-solve reads its inputs as streams: a pipe, a FIFO or standard input gives what the file
// gives; an input without a puzzle is refused; puzzles in text go out and come back alike.

#include "ToolRun.h"

#include <Fifo.h>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <Texts.h>

using namespace kazoru::testing;
using namespace Qt::StringLiterals;

namespace {

// The output with every mention of name made "NAME".
QByteArray Named(QByteArray out, const QString& name)
{
    return out.replace(name.toUtf8(), "NAME");
}

QByteArray ClassicGrid()
{
    return "# a classic puzzle as a grid\n"
           "..4|3..|2.9\n"
           "..5|..9|..1\n"
           ".7.|.6.|.43\n"
           "---+---+---\n"
           "..6|..2|.87\n"
           "19.|..7|4..\n"
           ".5.|.83|...\n"
           "---+---+---\n"
           "6..|...|1.5\n"
           "..3|5.8|69.\n"
           ".42|91.|3..\n";
}

} // namespace

class SolveInputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void streamsReportAsTheFile_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("file");
        QTest::newRow("puzzle file") << QStringList {} << "contradiction.kzx";
        QTest::newRow("classic lines") << QStringList { u"--count"_s } << "classic.txt";
        QTest::newRow("samurai, shape from the text") << QStringList {} << "samurai.txt";
        QTest::newRow("samurai, shape given")
            << QStringList { u"--shape"_s, u"samurai"_s } << "samurai.txt";
        QTest::newRow("text form") << QStringList { u"--text"_s } << "samurai.txt";
    }

    void streamsReportAsTheFile()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, file);
        const ToolRun fromFile = RunSolve(options + QStringList { file });
        QCOMPARE(fromFile.Status, 0);
        QVERIFY(!fromFile.Out.isEmpty());

        QTemporaryDir folder;
        const QString fifoPath = folder.filePath(u"puzzles"_s);
        ToolRun fromFifo;
        {
            const Fifo fifo(fifoPath, FileBytes(file));
            fromFifo = RunSolve(options + QStringList { fifoPath });
        }
        QCOMPARE(fromFifo.Status, 0);
        QCOMPARE(Named(fromFifo.Out, fifoPath), Named(fromFile.Out, file));

        const ToolRun fromInput = RunSolve(options + QStringList { u"-"_s }, FileBytes(file));
        QCOMPARE(fromInput.Status, 0);
        QCOMPARE(Named(fromInput.Out, u"-"_s), Named(fromFile.Out, file));
    }

    // The classic forms on standard input report as the collection's line does.
    void classicGridReportsAsItsLine()
    {
        const QByteArray line = FileBytes(u"classic.txt"_s).split('\n').front();
        const ToolRun fromLine = RunSolve({ u"--summary"_s, u"-"_s }, line);
        const ToolRun fromGrid = RunSolve({ u"--summary"_s, u"-"_s }, ClassicGrid());
        QCOMPARE(fromGrid.Status, 0);
        QCOMPARE(Lines(fromGrid.Out).front().split(' ').mid(0, 7),
            Lines(fromLine.Out).front().split(' ').mid(0, 7));
    }

    void inputWithoutPuzzleIsRefused_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("throughFifo");
        QTest::newRow("empty") << QStringList {} << QByteArray() << false;
        QTest::newRow("comments only") << QStringList {} << QByteArray("# none\n\n") << false;
        QTest::newRow("shape given")
            << QStringList { u"--shape"_s, u"samurai"_s } << QByteArray() << false;
        QTest::newRow("shape given, FIFO")
            << QStringList { u"--shape"_s, u"samurai"_s } << QByteArray() << true;
        QTest::newRow("text of nothing") << QStringList { u"--text"_s } << QByteArray("\n") << true;
    }

    void inputWithoutPuzzleIsRefused()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, input);
        QFETCH(bool, throughFifo);
        QTemporaryDir folder;
        const QString fifoPath = folder.filePath(u"none"_s);
        ToolRun run;
        if (throughFifo) {
            const Fifo fifo(fifoPath, input);
            run = RunSolve(options + QStringList { fifoPath });
        } else {
            run = RunSolve(options + QStringList { u"-"_s }, input);
        }
        QCOMPARE(run.Status, 2);
        QVERIFY(run.Out.isEmpty());
        QVERIFY2(run.Errors.contains(kazoru::texts::NoData.data()), run.Errors);
    }

    // An input that cannot be opened is named with the system's reason.
    void unopenableInputSaysWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << u"missing.kzx"_s << u"フォルダまたはファイルがありません"_s;
        QTest::newRow("folder") << u"folder"_s << u"フォルダです"_s;
    }

    void unopenableInputSaysWhy()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(u"folder"_s));
        const QString path = folder.filePath(name);
        const ToolRun run = RunSolve({ path });
        QCOMPARE(run.Status, 2);
        QVERIFY(run.Out.isEmpty());
        const QString expected = u"ファイル %1 は開けません（%2）"_s.arg(path, reason);
        QVERIFY2(QString::fromUtf8(run.Errors).contains(expected), run.Errors);
    }

    // The puzzles before a fault are reported; the fault names its line and column.
    void badTextStopsWithItsPlace()
    {
        const QByteArray line = FileBytes(u"classic.txt"_s).split('\n').front();
        const ToolRun run
            = RunSolve({ u"--summary"_s, u"-"_s }, line + "\nframes 1,1\n....x....\n");
        QCOMPARE(run.Status, 2);
        QCOMPARE(Lines(run.Out).size(), 1);
        QVERIFY2(run.Errors.startsWith("-: line 3: column 5: 'x' in a grid"), run.Errors);
    }

    // Written as text and read back, puzzles report as before; --answer and --solution fill in.
    void textFormComesBack_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("puzzle file") << "contradiction.kzx";
        QTest::newRow("classic") << "classic.txt";
        QTest::newRow("samurai") << "samurai.txt";
    }

    void textFormComesBack()
    {
        QFETCH(QString, file);
        const ToolRun text = RunSolve({ u"--text"_s, file });
        QCOMPARE(text.Status, 0);
        const ToolRun again = RunSolve({ u"--text"_s, u"-"_s }, text.Out);
        QCOMPARE(again.Out, text.Out);
        const ToolRun original = RunSolve({ u"--summary"_s, file });
        const ToolRun fromText = RunSolve({ u"--summary"_s, u"-"_s }, text.Out);
        const auto levels = [](const QByteArray& out) {
            QList<QByteArray> fields;
            for (const QByteArray& line : Lines(out))
                fields << line.split(' ').mid(1, 6).join(' ');
            return fields;
        };
        QCOMPARE(levels(fromText.Out), levels(original.Out));
    }

    void filledTextHasNoEmptyCell_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        QTest::newRow("answer") << "--answer"
                                << "classic.txt";
        QTest::newRow("solution") << "--solution"
                                  << "samurai.txt";
    }

    void filledTextHasNoEmptyCell()
    {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        const ToolRun run = RunSolve({ u"--text"_s, kind, file });
        QCOMPARE(run.Status, 0);
        QVERIFY2(!run.Out.isEmpty() && !run.Out.contains('.'), run.Out);
        QCOMPARE(RunSolve({ u"--text"_s, u"-"_s }, run.Out).Out, run.Out);
    }

    void solutionTextOfNoSolutionGivesTheGivens()
    {
        const ToolRun contradiction
            = RunSolve({ u"--text"_s, u"--solution"_s, u"contradiction.kzx"_s });
        QCOMPARE(contradiction.Status, 0);
        QVERIFY(contradiction.Errors.contains("no solution"));
        QCOMPARE(contradiction.Out, RunSolve({ u"--text"_s, u"contradiction.kzx"_s }).Out);
    }
};

QTEST_GUILESS_MAIN(SolveInputTest)
#include "SolveInputTest.moc"
