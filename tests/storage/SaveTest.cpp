/*
 * Checks that saving writes the right bytes and that a failed save does no damage. The tests put a
 * position on the shared model, save it through SaveError, which turns an exception into text, and
 * then look at the files on disk. Some make the save fail through a blocked path, a read-only
 * directory or a size limit, and expect the earlier contents to be intact. Each test starts with
 * no file at path_ and an empty model.
 */
#include "FileSizeLimit.h"
#include "ModelComparison.h"
#include "PuzzleFixtures.h"

#include <PuzzleFile.h>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <Templates.h>
#include <Texts.h>

using namespace kazoru;
using namespace kazoru::storage;

namespace {

// An empty string means that the save raised no error, which includes a save that had nothing to
// write.
QString SaveError(const QString& path, const BoardModel& model)
{
    try {
        SavePuzzleFile(path, model);
        return {};
    } catch (const PuzzleFileError& error) {
        return QString::fromUtf8(error.what());
    }
}

// Builds the message with the platform's separators, since the tests compare the whole text.
QString CannotCreate(const QString& path)
{
    return QString::fromStdString(
        texts::Format(texts::CannotCreate, QDir::toNativeSeparators(path).toStdString()));
}

} // namespace

class SaveTest : public QObject {
    Q_OBJECT

    QTemporaryDir directory_;
    const QString path_ = directory_.filePath(QStringLiteral("Kazoru.KZX"));
    NullPictureSink picture_;
    // Depends on picture_, and path_ on directory_, so these members have to stay in this order.
    BoardModel model_ { picture_ };

    // Template 2 with digits in three frames; clearing one moves the newest piece into its slot.
    void EnterPosition()
    {
        model_.LoadPosition(templates::CornersAndCentre, {});
        model_.SetCell(18, 18, 1);
        model_.SetCell(30, 24, 5);
        model_.SetCell(32, 32, 7);
        model_.SetCell(38, 38, 2);
        // The pieces are now 1, 2, 7 instead of 1, 7, 2 in order of entry. A save that sorted them
        // or wrote them by age would be noticed.
        model_.SetCell(30, 24, 0);
    }

private Q_SLOTS:
    void init()
    {
        QFile::remove(path_);
        model_.ResetPuzzle();
    }

    void saveWithoutFramesWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("previous");
        QTest::newRow("no file yet") << QByteArray();
        QTest::newRow("file from before") << testing::WorkedExampleFile;
    }

    void saveWithoutFramesWritesNothing()
    {
        QFETCH(QByteArray, previous);
        if (!previous.isNull())
            QVERIFY(testing::WriteBytes(path_, previous));
        QCOMPARE(SaveError(path_, model_), QString());
        // ReadBytes gives an empty array for a missing file as well, so existence is checked
        // separately.
        QCOMPARE(QFile::exists(path_), !previous.isNull());
        QCOMPARE(testing::ReadBytes(path_), previous);
    }

    void saveWritesTheWorkedExample()
    {
        testing::EnterWorkedExample(model_);
        // The old contents are meant to differ from the new ones throughout, so any bytes left
        // over would break the comparison.
        QVERIFY(testing::WriteBytes(path_, "an older and longer file that the save replaces"));
        QCOMPARE(SaveError(path_, model_), QString());
        QCOMPARE(testing::ReadBytes(path_), testing::WorkedExampleFile);
    }

    void saveThenResumeGivesBackThePosition()
    {
        EnterPosition();
        QCOMPARE(SaveError(path_, model_), QString());

        BoardModel resumed(picture_);
        // The second board starts with another position, which shows that reset and load leave
        // nothing of it behind.
        testing::EnterWorkedExample(resumed);
        const std::optional<PuzzleLists> lists = ReadPuzzleFile(path_);
        QVERIFY(lists);
        // Compares the lists before loading, so a fault in the file can be told apart from one in
        // LoadPosition.
        QVERIFY(*lists == PuzzleListsOf(model_));
        resumed.ResetPuzzle();
        resumed.LoadPosition(lists->Frames, lists->Pieces);
        QVERIFY(testing::SameState(resumed, model_));
    }

    void pieceOnUncoveredCellIsGoneAfterResumeAndSave()
    {
        // Digit 4 on cell 0 is 4 * 65536 = 262144. It is a valid entry, so the file is read, but
        // the frame at row 24, column 24 does not cover the cell.
        const QByteArray uncovered = QByteArray::number(EncodePiece(4, CellIndexOf(0, 0)));
        QVERIFY(testing::WriteBytes(path_, testing::WorkedExampleFile + uncovered + "\r\n"));
        const std::optional<PuzzleLists> lists = ReadPuzzleFile(path_);
        QVERIFY(lists);
        // The board drops the uncovered piece here, so the save that follows writes the example
        // without it.
        model_.LoadPosition(lists->Frames, lists->Pieces);
        QCOMPARE(SaveError(path_, model_), QString());
        QCOMPARE(testing::ReadBytes(path_), testing::WorkedExampleFile);
    }

    void saveThatCannotCreateTheFileLeavesWhatIsThere_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<bool>("obstacleIsDirectory");
        QTest::addColumn<QString>("target");
        QTest::newRow("directory in the file's place")
            << QStringLiteral("Kazoru.KZX") << true << QStringLiteral("Kazoru.KZX");
        // A regular file cannot hold entries, so nothing can be created beneath it.
        QTest::newRow("path under a regular file")
            << QStringLiteral("program") << false << QStringLiteral("program/Kazoru.KZX");
    }

    void saveThatCannotCreateTheFileLeavesWhatIsThere()
    {
        QFETCH(QString, obstacle);
        QFETCH(bool, obstacleIsDirectory);
        QFETCH(QString, target);
        // A directory of its own keeps the obstacle away from path_, where init removes a file but
        // not a directory.
        const QTemporaryDir scratch;
        const QString obstaclePath = scratch.filePath(obstacle);
        if (obstacleIsDirectory)
            QVERIFY(QDir().mkpath(obstaclePath));
        else
            QVERIFY(testing::WriteBytes(obstaclePath, testing::WorkedExampleFile));
        const QString path = scratch.filePath(target);
        EnterPosition();

        QCOMPARE(SaveError(path, model_), CannotCreate(path));

        QCOMPARE(QFileInfo(obstaclePath).isDir(), obstacleIsDirectory);
        // An empty directory also shows that the failed save left no partial file inside it.
        if (obstacleIsDirectory)
            QVERIFY(QDir(obstaclePath).isEmpty());
        else
            QCOMPARE(testing::ReadBytes(obstaclePath), testing::WorkedExampleFile);
    }

    void saveIntoReadOnlyDirectoryKeepsThePreviousFile()
    {
        QTemporaryDir readOnly;
        const QString path = readOnly.filePath(QStringLiteral("Kazoru.KZX"));
        QVERIFY(testing::WriteBytes(path, testing::WorkedExampleFile));
        // Without write permission, no entry can be created or replaced in the directory, while
        // the file in it can still be read.
        QFile::setPermissions(readOnly.path(), QFile::ReadOwner | QFile::ExeOwner);
        // Some users, such as root, may write regardless of the mode bits. The save is then not
        // tried, because it would succeed.
        const bool writableAnyway = QFileInfo(readOnly.path()).isWritable();
        EnterPosition();
        const QString error = writableAnyway ? QString() : SaveError(path, model_);
        // Has to come before the skip and the comparisons, which can leave the function early; the
        // temporary directory could not be removed while it is read-only.
        QFile::setPermissions(
            readOnly.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (writableAnyway)
            QSKIP("This user writes into read-only directories (root)");

        QCOMPARE(error, CannotCreate(path));
        QCOMPARE(testing::ReadBytes(path), testing::WorkedExampleFile);
    }

    void saveWhoseWriteFailsKeepsThePreviousFile()
    {
        QVERIFY(testing::WriteBytes(path_, testing::WorkedExampleFile));
        EnterPosition();
        // 16 bytes hold just the header line and its break, so the file can be created but not
        // written in full.
        constexpr rlim_t PartOfTheFile = 16;
        QString error;
        {
            // The limit is confined to this block, so it covers the save and not the checks after
            // it.
            const testing::FileSizeLimit fullDisk(PartOfTheFile);
            error = SaveError(path_, model_);
        }
        QCOMPARE(error, QString::fromUtf8(texts::WriteError));
        QCOMPARE(testing::ReadBytes(path_), testing::WorkedExampleFile);
        // The old file must be the sole one left, so a temporary file from the failed save would
        // fail the test.
        QCOMPARE(QDir(directory_.path()).entryList(QDir::Files),
            QStringList { QStringLiteral("Kazoru.KZX") });
    }
};

QTEST_GUILESS_MAIN(SaveTest)
#include "SaveTest.moc"
