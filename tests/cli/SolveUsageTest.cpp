// kazoru-solve's arguments: what makes no sense is refused with status 1 before anything is
// done; --help and --version answer on standard output.

#include "ToolRun.h"

#include <QTemporaryDir>
#include <QTest>
#include <Texts.h>

using namespace kazoru::testing;
using namespace Qt::StringLiterals;

// Runs the real program through RunSolve and judges it by its exit status and its two output
// streams. The refusals are one table: a row holds the arguments and the complaint expected for
// them, and one test body runs them all, so a new refusal needs just a row. Help and version have
// tests of their own because they succeed with status 0.
class SolveUsageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nonsenseIsRefused_data()
    {
        QTest::addColumn<QStringList>("arguments"); // "out." names a file in a fresh folder
        QTest::addColumn<QString>("problem");
        // The row name appears in the test log, so it should tell the cases apart; the problem is
        // the bare message without the program's name.
        const auto row = [](const char* name, QStringList arguments, QString problem) {
            QTest::newRow(name) << arguments << problem;
        };
        row("no file", {}, u"no file given"_s);
        row("unknown option", { u"--verbose"_s, u"classic.txt"_s }, u"unknown option --verbose"_s);
        row("flag with a value", { u"--stats=1"_s, u"classic.txt"_s }, u"--stats takes no value"_s);
        row("value missing", { u"classic.txt"_s, u"--shape"_s }, u"--shape needs a value"_s);
        row("unknown shape", { u"--shape"_s, u"hexagon"_s, u"classic.txt"_s },
            u"--shape takes one of: classic samurai twin-tlbr twin-trbl butterfly sohei windmill "_s
            u"gattai8 sumo shogun"_s);
        row("json and summary", { u"--json"_s, u"--summary"_s, u"classic.txt"_s },
            u"--json and --summary exclude each other"_s);
        row("check and summary", { u"--check"_s, u"--summary"_s, u"classic.txt"_s },
            u"--check and --summary exclude each other"_s);
        row("check and stats", { u"--stats"_s, u"--check"_s, u"classic.txt"_s },
            u"--check and --stats exclude each other"_s);
        row("check and export", { u"--export"_s, u"out.svg"_s, u"--check"_s, u"classic.txt"_s },
            u"--check does not go with --export"_s);
        row("text and json", { u"--text"_s, u"--json"_s, u"classic.txt"_s },
            u"--text and --json exclude each other"_s);
        row("text and title", { u"--text"_s, u"--title"_s, u"x"_s, u"classic.txt"_s },
            u"--title goes only with --export"_s);
        row("text and export", { u"--export"_s, u"out.svg"_s, u"--text"_s, u"classic.txt"_s },
            u"--text does not go with --export"_s);
        // 1 is the nearest number below the allowed range, so this row pins the lower bound.
        row("count limit 1", { u"--count=1"_s, u"classic.txt"_s },
            u"--count takes a whole number from 2 to 2147483647"_s);
        // An equals sign with nothing after it counts as a given but bad value, not as --count
        // without its optional number.
        row("count limit empty", { u"--count="_s, u"classic.txt"_s },
            u"--count takes a whole number from 2 to 2147483647"_s);
        // The value stands in an argument of its own here and is attached to the option in the
        // next row; both spellings must reach the same range check.
        row("no threads", { u"-j"_s, u"0"_s, u"classic.txt"_s },
            u"-j takes a whole number from 1 to 256"_s);
        row("threads no number", { u"-jx"_s, u"classic.txt"_s },
            u"-j takes a whole number from 1 to 256"_s);
        row("page option alone", { u"--answer"_s, u"classic.txt"_s },
            u"--answer goes only with --export"_s);
        row("two files", { u"--export"_s, u"out.png"_s, u"classic.txt"_s, u"counts.txt"_s },
            u"--export takes exactly one FILE"_s);
        // The message contains the output path, which is known only once the temporary folder
        // exists. Passing "%1" as the argument keeps a place open that the test body fills in.
        row("unknown format", { u"--export"_s, u"out.jpg"_s, u"classic.txt"_s },
            QString::fromStdString(
                kazoru::texts::Format(kazoru::texts::ExportUnknownFormat, "%1")));
        row("report option", { u"--export"_s, u"out.svg"_s, u"--json"_s, u"classic.txt"_s },
            u"--json does not go with --export"_s);
        row("answer and solution",
            { u"--export"_s, u"out.svg"_s, u"--answer"_s, u"--solution"_s, u"c.txt"_s },
            u"--answer and --solution exclude each other"_s);
        row("resolution", { u"--export"_s, u"out.png"_s, u"--dpi"_s, u"49"_s, u"classic.txt"_s },
            u"--dpi takes a whole number from 50 to 1200"_s);
    }
    void nonsenseIsRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, problem);
        QTemporaryDir directory;
        // The loop changes the arguments in place, so "out.svg" becomes a path inside the fresh
        // folder, and an export made by mistake would land where the last check finds it.
        for (QString& argument : arguments) {
            if (argument.startsWith(u"out."))
                argument = directory.filePath(argument);
        }
        const ToolRun run = RunSolve(arguments);
        // A crash or a timeout leaves -1 in Status, so it cannot pass for a refusal.
        QCOMPARE(run.Status, 1);
        QCOMPARE(run.Out, QByteArray());
        // The row with an open place has --export first, so argument 1 is the output path, already
        // made absolute by the loop above.
        if (problem.contains(u"%1"))
            problem = problem.arg(arguments.value(1));
        // The usage line must follow directly after the complaint. Its wording after "usage: " is
        // left open, so the help text can change without touching this table.
        const QByteArray expected = "kazoru-solve: " + problem.toUtf8() + "\nusage: ";
        QVERIFY2(run.Errors.startsWith(expected), run.Errors);
        QVERIFY(QDir(directory.path()).isEmpty());
    }

    void helpTellsEveryOption()
    {
        const ToolRun help = RunSolve({ u"--help"_s });
        QCOMPARE(help.Status, 0);
        QCOMPARE(help.Errors, QByteArray());
        QVERIFY(help.Out.startsWith("usage: kazoru-solve "));
        // The line break and two blanks before an option and the blank after it make sure that it
        // heads an entry of its own; a mention within another option's description does not count.
        for (const char* option : { "--summary", "--json", "--count[=N]", "--stats", "--check",
                 "-j N", "--shape NAME", "--export OUT", "--answer", "--solution", "--title TEXT",
                 "--dpi N", "--help", "--version" })
            QVERIFY2(help.Out.contains(QByteArray("\n  ") + option + ' '), option);
        QVERIFY(help.Out.contains("\nShapes: classic samurai "));
        QVERIFY(help.Out.contains("\nExit status: 0 "));
    }

    void versionNamesTheProjectsVersion()
    {
        const ToolRun run = RunSolve({ u"--version"_s });
        QCOMPARE(run.Status, 0);
        // KAZORU_VERSION is a string literal that the compiler joins with its neighbours, and the
        // whole output is compared, so extra text would fail too.
        QCOMPARE(run.Out, QByteArray("kazoru-solve " KAZORU_VERSION "\n"));
    }
};

QTEST_GUILESS_MAIN(SolveUsageTest)
#include "SolveUsageTest.moc"
