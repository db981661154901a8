/*
 * Checks what happens to a board when a puzzle file is resumed. Each table row gives file bytes
 * and either the message for a refusal or the lists expected after success. Resume reads the file
 * first and touches the board afterwards, so a refused file must leave the model exactly as it
 * was, while an accepted one must replace it completely. A last test reads the same format from a
 * pipe.
 */
#include "Fifo.h"
#include "InvariantChecker.h"
#include "ModelComparison.h"
#include "PuzzleFixtures.h"

#include <PuzzleFile.h>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <Texts.h>

using namespace kazoru;
using namespace kazoru::storage;

namespace {

const QByteArray Header = "[Kazorix data]";
const QByteArray FrameTitle = "[Waku data]";
const QByteArray PieceTitle = "[Piece data]";
const QByteArray NoFile; // null, unlike the empty file QByteArray("")

// Each line gets a break, the last one as well; the break can be changed to test other line
// endings.
QByteArray Lines(const QByteArrayList& lines, const QByteArray& lineBreak = "\r\n")
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + lineBreak;
    return bytes;
}

// Gives a well-formed frame around the entries, so that a row differs from a good file just in
// what it passes in.
QByteArray File(const QByteArrayList& frames, const QByteArrayList& pieces = {})
{
    return Lines(
        QByteArrayList { Header, FrameTitle } + frames + QByteArrayList { PieceTitle } + pieces);
}

QString Shown(std::string_view pattern, std::string_view argument = {})
{
    return QString::fromStdString(texts::Format(pattern, argument));
}

// The window's resume: the file is read and checked before the board is reset. Returns the text
// the user is shown, empty after a successful resume.
QString Resume(BoardModel& model, const QString& path)
{
    try {
        // No value means that the file was read but is not puzzle data; bad entries and a file
        // that cannot be opened arrive as exceptions instead.
        const std::optional<PuzzleLists> lists = ReadPuzzleFile(path);
        if (!lists)
            return Shown(texts::NoData);
        // Reached just with complete, checked lists. Resetting any earlier would lose the user's
        // position when the file turns out to be bad.
        model.ResetPuzzle();
        model.LoadPosition(lists->Frames, lists->Pieces);
        return {};
    } catch (const PuzzleFileError& error) {
        return QString::fromUtf8(error.what());
    }
}

} // namespace

class ResumeTest : public QObject {
    Q_OBJECT

    QTemporaryDir directory_;
    // Needs directory_ to be constructed already, so the order of these members matters.
    const QString path_ = directory_.filePath(QStringLiteral("Kazoru.KZX"));
    NullPictureSink picture_;

    void AddRefused(const char* name, const QByteArray& bytes, const QString& message)
    {
        // The lists stay empty because the test returns before comparing them when a message is
        // expected.
        QTest::newRow(name) << bytes << message << QList<int> {} << QList<int> {};
    }

    void AddAccepted(const char* name, const QByteArray& bytes, const QList<int>& frames,
        const QList<int>& pieces)
    {
        QTest::newRow(name) << bytes << QString() << frames << pieces;
    }

private Q_SLOTS:
    // Removes the file of the previous row; otherwise the missing file row would find one.
    void init() { QFile::remove(path_); }

    void resumeOfUnusualFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message"); // empty: resumed
        QTest::addColumn<QList<int>>("frames"); // the lists afterwards, when resumed
        QTest::addColumn<QList<int>>("pieces");
        // Both lists are exactly full, so one more entry goes over the limit. 65536 is digit 1 on
        // cell 0.
        const QByteArrayList manyFrames(MaxFrameEntries, "0");
        const QByteArrayList manyPieces(MaxPieceEntries, "65536");

        AddRefused("missing file", NoFile,
            Shown(texts::CannotOpen, QDir::toNativeSeparators(path_).toStdString()));
        // The literal gives an empty but not null array, so a file of zero bytes is written,
        // unlike in the row above.
        AddRefused("empty file", "", Shown(texts::NoData));
        AddRefused("header with trailing blank", "[Kazorix data] \r\n" + File({ "1464" }),
            Shown(texts::NoData));
        AddRefused(
            "header in other case", "[KAZORIX DATA]\r\n" + File({ "1464" }), Shown(texts::NoData));
        AddRefused("header behind byte-order mark", "\xEF\xBB\xBF" + testing::WorkedExampleFile,
            Shown(texts::NoData));
        AddRefused("frame line not a number", File({ "1464", "frame" }),
            Shown(texts::NotAnInteger, "frame"));
        AddRefused("piece line not a number", File({ "1464" }, { "329144", "5@1464" }),
            Shown(texts::NotAnInteger, "5@1464"));
        // The line after 1464 does not exist and reads as empty text, which is why the message
        // names no entry.
        AddRefused("file ends before piece title", Lines({ Header, FrameTitle, "1464" }),
            Shown(texts::NotAnInteger));
        AddRefused("blank line among pieces", File({ "1464" }, { "329144", "", "198198" }),
            Shown(texts::NotAnInteger));
        // The second break ends an empty line, and that is refused like any other entry that is
        // not a number.
        AddRefused("two line breaks at the end", testing::WorkedExampleFile + "\r\n",
            Shown(texts::NotAnInteger));
        AddRefused("trailing blank", File({ "1464 " }), Shown(texts::NotAnInteger, "1464 "));
        // One more than 2147483647, the largest signed 32-bit value.
        AddRefused(
            "beyond 32 bits", File({ "2147483648" }), Shown(texts::NotAnInteger, "2147483648"));
        AddRefused("negative frame", File({ "-3" }), Shown(texts::FrameOutsideField, "-3"));
        // A frame is 9 cells wide on a field of 60, so it can start at column 51 at the latest. 52
        // is row 0, column 52, and 3120 below is 52 * 60, row 52.
        AddRefused("frame column past 51", File({ "52" }), Shown(texts::FrameOutsideField, "52"));
        AddRefused("frame row past 51", File({ "3120" }), Shown(texts::FrameOutsideField, "3120"));
        AddRefused(
            "piece digit 0", File({ "1464" }, { "1464" }), Shown(texts::PieceOutsideField, "1464"));
        AddRefused("piece digit 10", File({ "1464" }, { "655360" }),
            Shown(texts::PieceOutsideField, "655360"));
        // 69136 is 65536 + 3600: digit 1 on cell 3600, one past the last cell, 3599.
        AddRefused("piece cell 3600", File({ "1464" }, { "69136" }),
            Shown(texts::PieceOutsideField, "69136"));
        AddRefused("negative piece", File({ "1464" }, { "-65536" }),
            Shown(texts::PieceOutsideField, "-65536"));
        // 3111 would be a good frame by itself, so the count alone is what gets it refused.
        AddRefused("one frame line too many", File(manyFrames + QByteArrayList { "3111" }),
            Shown(texts::TooManyFrames, "3111"));
        AddRefused("one piece line too many",
            File({ "0" }, manyPieces + QByteArrayList { "593423" }),
            Shown(texts::TooManyPieces, "593423"));

        const QByteArrayList example { Header, FrameTitle, "1464", PieceTitle, "329144", "198198" };
        AddAccepted("lone LF", Lines(example, "\n"), { 1464 }, { 329144, 198198 });
        AddAccepted("lone CR", Lines(example, "\r"), { 1464 }, { 329144, 198198 });
        AddAccepted("no final line break", testing::WorkedExampleFile.chopped(2), { 1464 },
            { 329144, 198198 });
        // The line after the header is skipped whatever it says, so 1830 does not become a frame.
        AddAccepted(
            "line 1 holding a frame", Lines({ Header, "1830", "1464", PieceTitle }), { 1464 }, {});
        // $5B8 is 1464, x726 is 1830 and 0X505b8 is 329144. Leading blanks are accepted, unlike
        // the trailing one refused above.
        AddAccepted("hexadecimal and sign forms",
            File({ "$5B8", "  x726" }, { "0X505b8", "+198198" }), { 1464, 1830 },
            { 329144, 198198 });
        AddAccepted("nothing after piece title", File({ "1464" }), { 1464 }, {});
        AddAccepted("no frames, pieces dropped", File({}, { "329144" }), {}, {});
        // 3111 is row 51, column 51, and 593423 is 9 * 65536 + 3599, digit 9 on the last cell,
        // which that frame covers.
        AddAccepted("largest entries", File({ "3111" }, { "593423" }), { 3111 }, { 593423 });
        // Repeated frames are all kept, but the repeated piece leaves one entry, since its cell
        // already holds that digit.
        AddAccepted(
            "full lists", File(manyFrames, manyPieces), QList<int>(MaxFrameEntries, 0), { 65536 });
    }

    void resumeOfUnusualFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(QList<int>, frames);
        QFETCH(QList<int>, pieces);
        // A null array stands for no file at all, so nothing is written for it.
        if (!bytes.isNull())
            QVERIFY(testing::WriteBytes(path_, bytes));
        BoardModel model(picture_);
        testing::EnterWorkedExample(model);
        // The extra digit and the editing mode make the board differ from what the files hold, so
        // a partial reset or load would show up in either outcome.
        model.SetCell(25, 25, 9);
        model.Mode = FrameEditingMode;
        const BoardModel before = model;

        QCOMPARE(Resume(model, path_), message);

        if (!message.isEmpty()) {
            // Covers refusals found late in a file too, after good entries have already been read.
            QVERIFY(testing::SameState(model, before));
            return;
        }
        const PuzzleLists lists = PuzzleListsOf(model);
        QCOMPARE(QList<int>(lists.Frames.begin(), lists.Frames.end()), frames);
        QCOMPARE(QList<int>(lists.Pieces.begin(), lists.Pieces.end()), pieces);
        QCOMPARE(model.Mode, int(NormalMode));
        QCOMPARE(testing::CheckInvariants(model), std::string());
    }

    // 開く and "再" read a pipe as a file.
    void puzzleFileReadsFromAFifo()
    {
        const QString fifoPath = directory_.filePath(QStringLiteral("fifo.kzx"));
        std::optional<PuzzleLists> lists;
        {
            // The inner block ends the pipe's life before the lists are checked.
            const testing::Fifo fifo(fifoPath, testing::WorkedExampleFile);
            lists = ReadPuzzleFile(fifoPath);
        }
        QVERIFY(lists.has_value());
        QCOMPARE(lists->Frames, std::vector<std::int32_t> { 1464 });
        QCOMPARE(lists->Pieces, (std::vector<std::int32_t> { 329144, 198198 }));
    }
};

QTEST_GUILESS_MAIN(ResumeTest)
#include "ResumeTest.moc"
