/*
 * Checks where PuzzleFilePath puts the puzzle file: in the program directory, or in the user's
 * data directory when the first cannot take a file. Test mode has to be on before the fallback
 * test runs, because that test deletes the data directory.
 */
#include "PuzzleFixtures.h"

#include <PuzzleFile.h>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kazoru::storage;

class PuzzleFilePathTest : public QObject {
    Q_OBJECT

    QTemporaryDir directory_;

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void fileLivesBesideTheProgram()
    {
        QCOMPARE(
            PuzzleFilePath(directory_.path()), directory_.filePath(QStringLiteral("Kazoru.KZX")));
        QCOMPARE(PuzzleFilePath(),
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Kazoru.KZX")));
    }

    void programDirectoryThatCannotBeWrittenFallsBackToUserData_data()
    {
        QTest::addColumn<QString>("programDirectory");
        QTest::newRow("missing directory") << directory_.filePath(QStringLiteral("missing"));
        QTest::newRow("regular file") << directory_.filePath(QStringLiteral("program"));
    }

    void programDirectoryThatCannotBeWrittenFallsBackToUserData()
    {
        QFETCH(QString, programDirectory);
        // Written for both rows, so that "program" is a regular file while "missing" names
        // nothing.
        QVERIFY(
            kazoru::testing::WriteBytes(directory_.filePath(QStringLiteral("program")), "binary"));
        const QString dataDirectory
            = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // With the directory gone beforehand, the isDir check at the end shows that PuzzleFilePath
        // created it.
        QDir(dataDirectory).removeRecursively();

        QCOMPARE(PuzzleFilePath(programDirectory),
            QDir(dataDirectory).filePath(QStringLiteral("Kazoru.KZX")));
        QVERIFY(QFileInfo(dataDirectory).isDir());
    }
};

QTEST_GUILESS_MAIN(PuzzleFilePathTest)
#include "PuzzleFilePathTest.moc"
