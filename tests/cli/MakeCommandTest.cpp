// kazoru-make as a user runs it: the files it writes and their lines, the same files on one
// thread or two, tries that run out, and what it refuses, with message and exit status.

#include "MadePuzzleChecks.h"
#include "ToolRun.h"

#include <LogicSolver.h>
#include <PuzzleFormat.h>
#include <PuzzleMaker.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <SystemCauses.h>
#include <TryRunner.h>

using namespace kazoru;
using testing::Codes;

namespace {

// The statuses are part of what a caller of the tool can rely on, so they are written out here as
// plain numbers.
constexpr int ExitUsage = 1;
constexpr int ExitBadLayout = 2;
constexpr int ExitNotWritten = 2; // the same status as a layout refused
constexpr int ExitTriesUsedUp = 3;

// What kazoru-make printed, as text.
struct Run {
    // Differs from every status the tests expect, so a Run that was not filled in cannot pass for
    // a success.
    int Status = -1;
    QString Out;
    QString Errors;
};

// Runs the built tool with the given working directory. Relative paths among the arguments are
// therefore resolved there, and the tool's messages repeat them in their short form.
Run RunMake(const QStringList& arguments, const QString& directory)
{
    const testing::ToolRun run
        = testing::RunTool(QStringLiteral(KAZORU_MAKE), arguments, directory);
    return { run.Status, QString::fromUtf8(run.Out), QString::fromUtf8(run.Errors) };
}

// Builds the input files with the program's own formatter, so only the deliberately broken ones
// are written out as text.
QByteArray PuzzleFileBytes(const Codes& frames, const Codes& pieces)
{
    const std::string bytes = storage::FormatPuzzleFile({ frames, pieces });
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Replaces an existing file. Returns false when the file cannot be opened or not all bytes are
// accepted.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An unreadable or missing file gives an empty array, the same as an empty file. Tests that
// compare contents therefore check the file names first.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Names only, sorted by name and without subfolders. A folder that does not exist gives an empty
// list.
QStringList FilesIn(const QString& directory)
{
    return QDir(directory).entryList(QDir::Files, QDir::Name);
}

// Whether the files of both directories are the same, byte for byte.
bool SameFiles(const QString& one, const QString& other)
{
    const QStringList files = FilesIn(one);
    // The names are compared first, so each file read below exists on both sides. Two empty
    // folders also count as the same, so the caller has to check the number of files.
    return FilesIn(other) == files && std::ranges::all_of(files, [&](const QString& file) {
        return ReadFile(one + u'/' + file) == ReadFile(other + u'/' + file);
    });
}

} // namespace

// The tests share one temporary directory, so each uses output names of its own. A leftover from
// one test would otherwise show up in the file list of another.
class MakeCommandTest : public QObject {
    Q_OBJECT

    QTemporaryDir directory_;

    // Gives the full path for the test's own file access. The tool itself runs inside the
    // directory and gets the short names.
    QString PathOf(const QString& name) const { return directory_.filePath(name); }

private Q_SLOTS:
    // Qt Test calls this once before the other tests. It writes the layout files they read, the
    // good one and one for each way of being refused.
    void initTestCase()
    {
        QVERIFY(directory_.isValid());
        const Codes offCentre = testing::OffCentreLayout();
        // The file also holds a 5 in the first cell of the first frame, which lets filesAndLines
        // check that digits in a layout file do not hinder the making.
        QVERIFY(WriteFile(PathOf(QStringLiteral("offcentre.kzx")),
            PuzzleFileBytes(offCentre, { EncodePiece(5, offCentre.front()) })));
        // Header and sections are in order and only the second frame entry is not a number, so the
        // refusal has to come from reading that entry.
        QVERIFY(WriteFile(PathOf(QStringLiteral("damaged.kzx")),
            "[Kazorix data]\r\n[Waku data]\r\n1464\r\nabc\r\n[Piece data]\r\n"));
        QVERIFY(WriteFile(PathOf(QStringLiteral("noheader.kzx")), "1464\r\n"));
        // The length is given because the bytes include zeros, at which a plain string would end.
        // The literal is split after \x7f because the E that follows is a hex digit and would be
        // read as part of the escape.
        QVERIFY(WriteFile(PathOf(QStringLiteral("garbage.kzx")),
            QByteArray("\x7f"
                       "ELF\x02\x01\x00\xff\xfe\n\x00\x80",
                12)));
        // A folder with the name of a puzzle file, so that opening it fails with a cause other
        // than a missing file.
        QVERIFY(QDir().mkpath(PathOf(QStringLiteral("folder.kzx"))));
        QVERIFY(WriteFile(PathOf(QStringLiteral("noframes.kzx")), PuzzleFileBytes({}, {})));
        // 1465 is row 24, column 25, and 25 is no multiple of 3. The position lies inside the
        // field but off the raster.
        QVERIFY(WriteFile(
            PathOf(QStringLiteral("offraster.kzx")), PuzzleFileBytes({ 1464, 1465 }, {})));
    }

    // Files named after the layout, level, seed and number, holding the layout file's frames
    // (its digits ignored) and the givens in row-major order; one line each; nothing else.
    void filesAndLines()
    {
        const QString out = PathOf(QStringLiteral("made/deeper"));
        const QString first = out + QStringLiteral("/offcentre-2-4-1.KZX");
        // An old file already lies where the first puzzle goes. It has to be replaced, since the
        // contents are parsed below.
        QVERIFY(QDir().mkpath(out) && WriteFile(first, "stale"));
        const Run run = RunMake(
            { QStringLiteral("--layout"), QStringLiteral("offcentre.kzx"),
                QStringLiteral("--level"), QStringLiteral("2"), QStringLiteral("--number=2"),
                QStringLiteral("--seed"), QStringLiteral("4"), QStringLiteral("--out"),
                QStringLiteral("made/deeper") },
            directory_.path());
        QCOMPARE(run.Status, 0);
        QCOMPARE(run.Errors, QString());
        // The name in the line starts with the folder as it was given to --out. The captured digit
        // is the puzzle number.
        const QRegularExpression line(QStringLiteral("^made/deeper/offcentre-2-4-([12]).KZX givens "
                                                     "[0-9]+ level 2 tries [0-9]+ millis [0-9]+$"));
        const QStringList lines = run.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(line.match(lines[i]).captured(1), QString::number(i + 1));
        QCOMPARE(FilesIn(out),
            QStringList(
                { QStringLiteral("offcentre-2-4-1.KZX"), QStringLiteral("offcentre-2-4-2.KZX") }));
        const QByteArray bytes = ReadFile(first);
        const std::optional<storage::PuzzleLists> lists
            = storage::ParsePuzzleFile(std::string_view(bytes.constData(), bytes.size()));
        QVERIFY(lists.has_value());
        QCOMPARE(lists->Frames, testing::OffCentreLayout());
        // PieceCell gives row * 60 + col, so ascending cells are the same as row-major order.
        QVERIFY(std::ranges::is_sorted(lists->Pieces, {}, PieceCell));
        QCOMPARE(testing::CountPlainly(lists->Frames, lists->Pieces), 1);
    }

    // Made to a grade alone: named after the range, the line ends with the grade, which lies in
    // the range; one solution, and every given needed for it or for a grade within the range.
    void madeToAGrade()
    {
        // No --level is given, so the grade range takes its place in the file name: g2.6-4.4, then
        // seed 3 and number 1. The line still reports a level, which may be any from 0 to 3.
        const Run run = RunMake({ QStringLiteral("--shape"), QStringLiteral("classic"),
                                    QStringLiteral("--grade"), QStringLiteral("2.6-4.4"),
                                    QStringLiteral("--seed=3"), QStringLiteral("--out=graded") },
            directory_.path());
        QCOMPARE(run.Status, 0);
        const QRegularExpression line(QStringLiteral(
            "^graded/classic-g2.6-4.4-3-1.KZX givens [0-9]+ level [0-3] tries [0-9]+ millis "
            "[0-9]+ grade ([0-9.]+) hardest [a-z-]+\n$"));
        const QRegularExpressionMatch match = line.match(run.Out);
        QVERIFY2(match.hasMatch(), qPrintable(run.Out));
        // Grades are compared in tenths, so 2.6 becomes 26. Rounding is needed because a decimal
        // like 2.6 has no exact binary form and the product may fall just beside the whole number.
        const int grade = qRound(match.captured(1).toDouble() * 10);
        QVERIFY(grade >= 26 && grade <= 44);
        const QByteArray bytes
            = ReadFile(PathOf(QStringLiteral("graded/classic-g2.6-4.4-3-1.KZX")));
        const std::optional<storage::PuzzleLists> lists
            = storage::ParsePuzzleFile(std::string_view(bytes.constData(), bytes.size()));
        QVERIFY(lists.has_value());
        logic::LogicSolver solver(lists->Frames);
        // The grade printed by the tool must be the one the solver finds again from the file
        // alone.
        QCOMPARE(solver.SolvePath({ lists->Pieces, {} }).Grade, grade);
        // Takes out one given at a time, from a fresh copy of the list. What remains must have
        // several solutions or a grade above 44 tenths, the upper end of the range. A given that
        // could go without either would be superfluous.
        for (std::size_t i = 0; i < lists->Pieces.size(); ++i) {
            Codes fewer = lists->Pieces;
            fewer.erase(fewer.begin() + std::ptrdiff_t(i));
            const logic::LogicPath path = solver.SolvePath({ fewer, {} });
            QVERIFY(path.Stop == logic::StopReason::SeveralSolutions || path.Grade > 44);
        }
    }

    void sameFilesOnOneThreadOrTwo()
    {
        // The two runs differ only in the thread count and the output folder, j1 or j2. The seed
        // is left at its default in both.
        for (const QString& threads : { QStringLiteral("1"), QStringLiteral("2") }) {
            const Run run = RunMake(
                { QStringLiteral("--shape"), QStringLiteral("twin-tlbr"), QStringLiteral("--level"),
                    QStringLiteral("3"), QStringLiteral("--symmetric"), QStringLiteral("--number"),
                    QStringLiteral("4"), QStringLiteral("-j"), threads, QStringLiteral("--out"),
                    QStringLiteral("j") + threads },
                directory_.path());
            QCOMPARE(run.Status, 0);
        }
        const QStringList files = FilesIn(PathOf(QStringLiteral("j1")));
        // Checked before the comparison, because two empty folders would also agree.
        QCOMPARE(files.size(), 4);
        QCOMPARE(FilesIn(PathOf(QStringLiteral("j2"))), files);
        for (const QString& file : files) {
            QCOMPARE(ReadFile(PathOf(QStringLiteral("j2/") + file)),
                ReadFile(PathOf(QStringLiteral("j1/") + file)));
        }
    }

    // GNU parallel runs jobs over split ranges of the puzzle numbers, locally (-j) and through
    // its remote login (--sshlogin, here ":" for this machine without ssh); together they make
    // the files of one run over the whole range.
    void splitRangesMakeTheFilesOfOneRun_data()
    {
        QTest::addColumn<QStringList>("jobs");
        QTest::newRow("local-jobs") << QStringList { QStringLiteral("-j"), QStringLiteral("2") };
        // The 2 before the slash is the number of jobs to run at once on that machine.
        QTest::newRow("sshlogin") << QStringList { QStringLiteral("--sshlogin"),
            QStringLiteral("2/:") };
    }
    void splitRangesMakeTheFilesOfOneRun()
    {
        QFETCH(QStringList, jobs);
        // Looks in the PATH. Without the program the row is skipped and does not fail.
        const QString parallel = QStandardPaths::findExecutable(QStringLiteral("parallel"));
        if (parallel.isEmpty())
            QSKIP("GNU parallel is not installed (scripts/setup installs it)");
        // The command shared by the split runs and the whole run. Each process works on one
        // thread, so the parallel work comes from GNU parallel alone.
        const QStringList make { QStringLiteral(KAZORU_MAKE), QStringLiteral("--shape"),
            QStringLiteral("classic"), QStringLiteral("--level"), QStringLiteral("1"),
            QStringLiteral("--seed"), QStringLiteral("9"), QStringLiteral("-j"),
            QStringLiteral("1") };
        const QString split
            = QStringLiteral("split-") + QString::fromLatin1(QTest::currentDataTag());
        const testing::ToolRun jobRuns = testing::RunTool(parallel,
            jobs + QStringList { QStringLiteral("--halt"), QStringLiteral("now,fail=1") } + make
                + QStringList { QStringLiteral("--number"), QStringLiteral("3"),
                    QStringLiteral("--out"), split, QStringLiteral("--first"), QStringLiteral("{}"),
                    QStringLiteral(":::"), QStringLiteral("1"), QStringLiteral("4") },
            directory_.path());
        QCOMPARE(jobRuns.Status, 0);
        const QString whole
            = QStringLiteral("whole-") + QString::fromLatin1(QTest::currentDataTag());
        // mid(1) drops the path of the tool, which RunMake adds itself. Without --first the run
        // starts at 1 and covers 1 to 6.
        const Run one = RunMake(make.mid(1)
                + QStringList { QStringLiteral("--number"), QStringLiteral("6"),
                    QStringLiteral("--out"), whole },
            directory_.path());
        QCOMPARE(one.Status, 0);
        // Makes sure there is something to compare, since SameFiles also accepts two empty
        // folders.
        QCOMPARE(FilesIn(PathOf(whole)).size(), 6);
        QVERIFY(SameFiles(PathOf(whole), PathOf(split)));
    }

    // A file that cannot be written stops the run with a message naming the file and the reason.
    void writeFailureNamesFileAndCause_data()
    {
        QTest::addColumn<QString>("obstacle"); // what lies where the first file goes
        QTest::addColumn<int>("cause");
        // Opening /dev/full succeeds and writing to it fails with ENOSPC, so this row covers an
        // error that shows only after the file is open.
        QTest::newRow("full-disk") << QStringLiteral("/dev/full") << ENOSPC;
        // An empty obstacle stands for a folder at the place of the file, so here the opening
        // already fails.
        QTest::newRow("folder-in-its-place") << QString() << EISDIR;
    }
    void writeFailureNamesFileAndCause()
    {
        QFETCH(QString, obstacle);
        QFETCH(int, cause);
        const QString out
            = QStringLiteral("blocked-") + QString::fromLatin1(QTest::currentDataTag());
        // The name the tool will choose for level 1, its default seed 1 and puzzle 1. It must
        // match exactly, or the obstacle lies beside the file and the run succeeds.
        const QString first = out + QStringLiteral("/classic-1-1-1.KZX");
        QVERIFY(QDir().mkpath(PathOf(out)));
        // Puts the obstacle there: a folder, or a symbolic link to the device.
        QVERIFY(obstacle.isEmpty() ? QDir().mkpath(PathOf(first))
                                   : QFile::link(obstacle, PathOf(first)));
        const Run run = RunMake(
            { QStringLiteral("--shape"), QStringLiteral("classic"), QStringLiteral("--level"),
                QStringLiteral("1"), QStringLiteral("--out"), out },
            directory_.path());
        QCOMPARE(run.Status, ExitNotWritten);
        // No line may announce a puzzle whose file was not written.
        QCOMPARE(run.Out, QString());
        // The message carries the path as the tool was given it, relative to its working
        // directory, followed by the system's text for the cause.
        QCOMPARE(run.Errors,
            QStringLiteral("kazoru-make: ")
                + Utf8(texts::WithSystemCause(
                    texts::Format(texts::CannotSave, first.toStdString()), cause))
                + u'\n');
    }

    void outFolderThatIsAFileIsRefused()
    {
        const Run run = RunMake(
            { QStringLiteral("--shape"), QStringLiteral("classic"), QStringLiteral("--level"),
                QStringLiteral("1"), QStringLiteral("--out"), QStringLiteral("offcentre.kzx") },
            directory_.path());
        QCOMPARE(run.Status, ExitNotWritten);
        QCOMPARE(run.Errors,
            QStringLiteral("kazoru-make: ")
                + Utf8(texts::WithSystemCause(
                    texts::Format(texts::CannotCreate, "offcentre.kzx"), ENOTDIR))
                + u'\n');
    }

    // With one try each, the puzzles whose first try misses are not made; the others are.
    void triesRunOut()
    {
        // Keep this below 10. The made files are compared with a list sorted by name, in which
        // number 10 would come before number 2.
        constexpr int Count = 6;
        const Run run
            = RunMake({ QStringLiteral("--shape"), QStringLiteral("classic"),
                          QStringLiteral("--level"), QStringLiteral("3"), QStringLiteral("--tries"),
                          QStringLiteral("1"), QStringLiteral("--number"), QString::number(Count),
                          QStringLiteral("--out"), QStringLiteral("short") },
                directory_.path());
        // Repeats the tool's tries inside the test to learn which puzzles should succeed. This
        // works only as long as a try depends on nothing but the layout, the settings and its
        // seed.
        maker::TryRunner runner(testing::ClassicLayout(), maker::MaxLevel, false);
        QStringList made;
        QStringList refusals;
        for (int number = 1; number <= Count; ++number) {
            const QString file = QStringLiteral("classic-3-1-%1.KZX").arg(number);
            // The tool runs with its default seed 1, and one try per puzzle means that only try 1
            // counts. Each number thus has exactly one outcome, a file or a refusal.
            if (runner.Run(maker::TrySeed(1, number, 1)).End == maker::TryEnd::Hit)
                made.append(file);
            else
                refusals.append(QStringLiteral("short/") + file + QStringLiteral(": ")
                    + Utf8(texts::Format(texts::MakerTriesUsedUp, "1")));
        }
        // Guards the test itself: if each first try were a hit, the checks below would show
        // nothing about running out.
        QVERIFY(!refusals.isEmpty());
        // A single puzzle that was not made is enough for this status, although the others were
        // written.
        QCOMPARE(run.Status, ExitTriesUsedUp);
        QCOMPARE(FilesIn(PathOf(QStringLiteral("short"))), made);
        // One line for each missing puzzle, in the order of the numbers.
        QCOMPARE(run.Errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts), refusals);
    }

    void helpAndVersion()
    {
        const Run help = RunMake({ QStringLiteral("--help") }, directory_.path());
        QCOMPARE(help.Status, 0);
        QVERIFY(help.Out.startsWith(QStringLiteral("usage: kazoru-make ")));
        const Run version = RunMake({ QStringLiteral("--version") }, directory_.path());
        QCOMPARE(version.Status, 0);
        // The version is joined into the literal at compile time, so the test and the tool must be
        // built with the same KAZORU_VERSION.
        QCOMPARE(version.Out, QStringLiteral("kazoru-make " KAZORU_VERSION "\n"));
    }

    // Two kinds of refusal with different statuses: a layout that cannot be used gives
    // ExitBadLayout and a message starting with the file's name, while a wrong command line gives
    // ExitUsage and a message starting with the tool's name.
    void badInputRefused_data()
    {
        QTest::addColumn<QStringList>("layout");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message"); // the first line on standard error
        const auto file = [](const char* name) {
            return QStringList { QStringLiteral("--layout"), QString::fromLatin1(name) };
        };
        const QStringList classic { QStringLiteral("--shape"), QStringLiteral("classic") };
        const QStringList level1 { QStringLiteral("--level"), QStringLiteral("1") };
        // The message lists the shapes in this order, so a new shape or another order has to be
        // entered here as well.
        const QString shapes = QStringLiteral(
            "classic samurai twin-tlbr twin-trbl butterfly sohei windmill gattai8 sumo shogun");

        // The name appears twice in the expected text, once as the prefix and once inside the
        // message, followed by the system's text for the cause.
        const auto cannotOpen = [](const char* name, int cause) {
            return QString::fromLatin1(name) + QStringLiteral(": ")
                + Utf8(texts::WithSystemCause(texts::Format(texts::CannotOpen, name), cause));
        };
        // Here the cause is not a system error but a missing file header, so it is joined with
        // WithCause.
        const auto notAPuzzleFile = [](const char* name) {
            return QString::fromLatin1(name) + QStringLiteral(": ")
                + Utf8(texts::WithCause(
                    texts::Format(texts::NotAPuzzleFile, name), texts::NoPuzzleFileHeader));
        };
        QTest::newRow("missing file")
            << file("missing.kzx") << level1 << ExitBadLayout << cannotOpen("missing.kzx", ENOENT);
        QTest::newRow("folder") << file("folder.kzx") << level1 << ExitBadLayout
                                << cannotOpen("folder.kzx", EISDIR);
        QTest::newRow("damaged file")
            << file("damaged.kzx") << level1 << ExitBadLayout
            << QStringLiteral("damaged.kzx: ") + Utf8(texts::Format(texts::NotAnInteger, "abc"));
        QTest::newRow("no puzzle file")
            << file("noheader.kzx") << level1 << ExitBadLayout << notAPuzzleFile("noheader.kzx");
        QTest::newRow("binary garbage")
            << file("garbage.kzx") << level1 << ExitBadLayout << notAPuzzleFile("garbage.kzx");
        // The file is well formed and can be read. It is refused only because there is no frame to
        // fill.
        QTest::newRow("no frames") << file("noframes.kzx") << level1 << ExitBadLayout
                                   << QStringLiteral("noframes.kzx: ") + Utf8(texts::NoFrames);
        QTest::newRow("off the raster")
            << file("offraster.kzx") << level1 << ExitBadLayout
            << QStringLiteral("offraster.kzx: ") + Utf8(texts::MakerFramesOffRaster);
        // filesAndLines makes puzzles from the same layout without trouble, so --symmetric alone
        // brings the refusal.
        QTest::newRow("not symmetric")
            << file("offcentre.kzx") << level1 + QStringList { QStringLiteral("--symmetric") }
            << ExitBadLayout
            << QStringLiteral("offcentre.kzx: ") + Utf8(texts::MakerLayoutNotSymmetric);
        QTest::newRow("unknown shape")
            << QStringList { QStringLiteral("--shape"), QStringLiteral("hexagon") } << level1
            << ExitUsage << QStringLiteral("kazoru-make: --shape takes one of: ") + shapes;
        QTest::newRow("level 4") << classic << QStringList { QStringLiteral("--level=4") }
                                 << ExitUsage
                                 << QStringLiteral(
                                        "kazoru-make: --level takes a whole number from 0 to 3");
        QTest::newRow("level -1") << classic
                                  << QStringList { QStringLiteral("--level"), QStringLiteral("-1") }
                                  << ExitUsage
                                  << QStringLiteral(
                                         "kazoru-make: --level takes a whole number from 0 to 3");
        // Neither --level nor --grade is given. Each of them alone is enough, as the other tests
        // show.
        QTest::newRow("no level") << classic << QStringList {} << ExitUsage
                                  << QStringLiteral("kazoru-make: give --level, --grade or both");
        // In turn: MIN above MAX, not a number, two decimals, nothing before the dash, and nothing
        // after it. The message ends with the text as it was given.
        for (const char* grade : { "7-6", "six", "6.55", "-3", "6.5-" }) {
            QTest::addRow("grade %s", grade)
                << classic << QStringList { QStringLiteral("--grade"), QString::fromLatin1(grade) }
                << ExitUsage
                << QStringLiteral("kazoru-make: --grade takes MIN or MIN-MAX, grades like 6.5 with "
                                  "MIN not above MAX: ")
                    + QString::fromLatin1(grade);
        }
        QTest::newRow("shape and layout")
            << classic + file("offcentre.kzx") << level1 << ExitUsage
            << QStringLiteral("kazoru-make: give either --shape or --layout");
        QTest::newRow("unknown option")
            << classic << level1 + QStringList { QStringLiteral("--fast") } << ExitUsage
            << QStringLiteral("kazoru-make: unknown option --fast");
        QTest::newRow("no tries")
            << classic << level1 + QStringList { QStringLiteral("--tries=0") } << ExitUsage
            << QStringLiteral("kazoru-make: --tries takes a whole number from 1 to 1000000000");
        QTest::newRow("first puzzle 0")
            << classic << level1 + QStringList { QStringLiteral("--first=0") } << ExitUsage
            << QStringLiteral("kazoru-make: --first takes a whole number from 1 to 1000000");
        // 18446744073709551616 is 2 to the power of 64, one more than the largest seed, so a
        // reader that wrapped around would take it for 0.
        QTest::newRow("seed beyond 64 bits")
            << classic << level1 + QStringList { QStringLiteral("--seed=18446744073709551616") }
            << ExitUsage
            << QStringLiteral("kazoru-make: --seed takes a whole number from 0 to "
                              "18446744073709551615");
        // The tool takes its input through options only, so a bare word is an error and is not
        // ignored.
        QTest::newRow("operand") << classic << level1 + QStringList { QStringLiteral("extra") }
                                 << ExitUsage
                                 << QStringLiteral("kazoru-make: unexpected argument extra");
    }

    // Nothing is written, not even the output directory.
    void badInputRefused()
    {
        QFETCH(QStringList, layout);
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(QString, message);
        const Run run = RunMake(
            layout + options + QStringList { QStringLiteral("--out"), QStringLiteral("refused") },
            directory_.path());
        QCOMPARE(run.Status, status);
        // Only the first line is compared, so whatever the tool prints after it is left open.
        QCOMPARE(run.Errors.section(QLatin1Char('\n'), 0, 0), message);
        QCOMPARE(run.Out, QString());
        // Shows that the input is checked before the output folder is made. No other test may use
        // this name.
        QVERIFY(!QDir(PathOf(QStringLiteral("refused"))).exists());
    }
};

QTEST_GUILESS_MAIN(MakeCommandTest)
#include "MakeCommandTest.moc"
