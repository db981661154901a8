#include "FileSizeLimit.h"
#include "ModelComparison.h"
#include "WindowFixture.h"

#include <PuzzleFile.h>
#include <QDir>
#include <QScrollBar>
#include <SystemCauses.h>
#include <TextPuzzle.h>

using namespace kazoru;
using namespace Qt::StringLiterals;

namespace {

using Box = testing::ScriptedDialogs::Box;
using Kind = testing::ScriptedDialogs::Kind;

const QString Filter = u"Kazoru パズル (*.kzx *.KZX)"_s;

// The error box's text for a message pattern with the file's full name in it.
QString ErrorText(std::string_view pattern, const QString& path)
{
    return ExceptionText(QString::fromStdString(
        texts::Format(pattern, QDir::toNativeSeparators(path).toStdString())));
}

// The file menu's message for a save that failed for cause.
QString SaveFailure(const QString& path, std::string_view cause)
{
    return ExceptionText(QString::fromStdString(texts::WithCause(
        texts::Format(texts::CannotSave, QDir::toNativeSeparators(path).toStdString()), cause)));
}

enum class Command { Resume, Reset, Template };

} // namespace

class PuzzleFilesTest : public QObject {
    Q_OBJECT

    testing::WindowFixture window_;

    TForm1& Form() { return *window_.Form; }
    const BoardModel& Model() const { return window_.Model(); }
    testing::MenuCommands Menu() { return window_.Menu(); }

    QString Title() { return Form().windowTitle(); }

    void LayEnteredPosition()
    {
        testing::WindowFixture::Click(Form().SBWaku2);
        window_.Place(5, { { 24, 24 } });
        window_.Place(3, { { 30, 26 } });
    }

    void SaveAs(const QString& path)
    {
        window_.Dialogs.SaveAnswer = path;
        window_.Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    }

    void Open(const QString& path)
    {
        window_.Dialogs.OpenAnswer = { path, 0 };
        window_.Key(Qt::Key_O, Qt::ControlModifier);
    }

    // What failed shows one box and changes neither the position, the screen nor the title.
    void VerifyRefused(const std::function<void()>& command, const Box& box)
    {
        const BoardModel before = Model();
        const QImage screen = window_.Screen();
        const QString title = Title();
        const QString undoText = Menu().Undo->text();
        window_.Dialogs.Shown.clear();
        command();
        QCOMPARE(window_.Dialogs.Shown.back(), box);
        QVERIFY(testing::SameState(before, Model()));
        QCOMPARE(window_.Screen(), screen);
        QCOMPARE(Title(), title);
        QCOMPARE(Menu().Undo->text(), undoText);
    }

private Q_SLOTS:
    void init() { QVERIFY(window_.Open()); }
    void cleanup() { window_.Close(); }

    // Save as, overwrite and open give back the same position, in the format of "保".
    void savedFilesOpenAgain()
    {
        QVERIFY(!Menu().Save->isEnabled() && !Menu().SaveAs->isEnabled()); // nothing to save
        LayEnteredPosition();
        QVERIFY(Menu().Save->isEnabled() && Menu().SaveAs->isEnabled());
        const QString path = window_.ProgramDirectory->filePath(u"mine.kzx"_s);
        SaveAs(path);
        QCOMPARE(
            window_.Dialogs.Shown, (std::vector<Box> { { Kind::FileToSave, QString(), Filter } }));
        QCOMPARE(Title(), u"カゾール - mine.kzx"_s);
        testing::WindowFixture::Click(Form().BSave);
        QCOMPARE(testing::ReadBytes(path), testing::ReadBytes(window_.PuzzleFilePath()));

        window_.Place(7, { { 25, 24 } });
        const BoardModel saved = Model();
        window_.Key(Qt::Key_S, Qt::ControlModifier);
        testing::WindowFixture::Click(Form().BInit);
        QCOMPARE(Title(), u"カゾール"_s);
        QVERIFY(!Menu().Save->isEnabled());

        window_.Dialogs.Shown.clear();
        Open(path);
        QCOMPARE(
            window_.Dialogs.Shown, (std::vector<Box> { { Kind::FileToOpen, QString(), Filter } }));
        QVERIFY(testing::SameState(saved, Model()));
        QCOMPARE(Title(), u"カゾール - mine.kzx"_s);
        QCOMPARE(Menu().Undo->text(), u"元に戻す: 開く"_s);
        QVERIFY(Menu().Save->isEnabled());
    }

    void cancelledDialogsDoNothing()
    {
        LayEnteredPosition();
        const BoardModel before = Model();
        SaveAs(QString());
        Open(QString());
        window_.Import(QString());
        QVERIFY(testing::SameState(before, Model()));
        QCOMPARE(Title(), u"カゾール"_s);
        QCOMPARE(QDir(window_.ProgramDirectory->path()).entryList(QDir::Files), QStringList());
    }

    void fileClosesOnResumeResetOrTemplate_data()
    {
        QTest::addColumn<Command>("command");
        QTest::newRow("再") << Command::Resume;
        QTest::newRow("初") << Command::Reset;
        QTest::newRow("template") << Command::Template;
    }

    void fileClosesOnResumeResetOrTemplate()
    {
        QFETCH(Command, command);
        LayEnteredPosition();
        testing::WindowFixture::Click(Form().BSave);
        SaveAs(window_.ProgramDirectory->filePath(u"mine.kzx"_s));
        QCOMPARE(Title(), u"カゾール - mine.kzx"_s);
        window_.Place(7, { { 25, 24 } }); // so that resuming changes the position
        QAbstractButton* const buttons[] { Form().BLoad, Form().BInit, Form().SBWaku3 };
        testing::WindowFixture::Click(buttons[int(command)]);
        QCOMPARE(Title(), u"カゾール"_s);
        // With frames laid, 上書き保存 now asks for a name.
        window_.Dialogs.Shown.clear();
        window_.Dialogs.SaveAnswer.clear();
        Menu().Save->trigger();
        const std::vector<Box> asked { { Kind::FileToSave, QString(), Filter } };
        QCOMPARE(window_.Dialogs.Shown, Model().FramesEnd != 0 ? asked : std::vector<Box> {});
        if (command == Command::Resume)
            QCOMPARE(Menu().Undo->text(), u"元に戻す: 再開"_s);
    }

    // The messages of "再"; the position stays.
    void damagedFileIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // null: no file at all
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("wrong header") << QByteArray("[Kazorix data] \r\n[Waku data]\r\n0\r\n")
                                      << int(Kind::Message) << ToQString(texts::NoData);
        QTest::newRow("not a number")
            << QByteArray("[Kazorix data]\r\n[Waku data]\r\n1464\r\n[Piece data]\r\n5x\r\n")
            << int(Kind::Error) << u"'5x' は整数ではありません."_s;
        QTest::newRow("no file") << QByteArray() << int(Kind::Error) << QString();
    }

    void damagedFileIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QFETCH(QString, text);
        LayEnteredPosition();
        QString path = window_.ProgramDirectory->filePath(u"damaged.kzx"_s);
        if (bytes.isNull())
            text = ErrorText(texts::CannotOpen, path);
        else
            path = window_.WriteFile(u"damaged.kzx"_s, bytes);
        VerifyRefused([&] { Open(path); }, { Kind(kind), ApplicationTitle(), text });
    }

    // The file on disk stays as it was when the save fails halfway. The file menu names the file
    // and the reason; "保" keeps its own message.
    void failedOverwriteKeepsTheFile()
    {
        LayEnteredPosition();
        const QString path = window_.ProgramDirectory->filePath(u"mine.kzx"_s);
        SaveAs(path);
        const QByteArray saved = testing::ReadBytes(path);
        window_.Place(7, { { 25, 24 } });
        constexpr rlim_t PartOfTheFile = 16;
        {
            const testing::FileSizeLimit fullDisk(PartOfTheFile);
            VerifyRefused([&] { Menu().Save->trigger(); },
                { Kind::Error, ApplicationTitle(), SaveFailure(path, texts::SystemCause(EFBIG)) });
            VerifyRefused([&] { testing::WindowFixture::Click(Form().BSave); },
                { Kind::Error, ApplicationTitle(), ExceptionText(ToQString(texts::WriteError)) });
        }
        QCOMPARE(testing::ReadBytes(path), saved);
        const QString nowhere = window_.ProgramDirectory->filePath(u"no/such/folder.kzx"_s);
        VerifyRefused([&] { SaveAs(nowhere); },
            { Kind::Error, ApplicationTitle(), SaveFailure(nowhere, texts::SystemCause(ENOENT)) });
        VerifyRefused([&] { SaveAs(u"/dev/full"_s); },
            { Kind::Error, ApplicationTitle(),
                SaveFailure(u"/dev/full"_s, texts::SystemCause(ENOSPC)) });
    }

    void importSamurai_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("filter");
        QTest::newRow("shape from the file name") << u"janko_samurai.txt"_s << 0;
        QTest::newRow("shape chosen in the dialog") << u"puzzles.txt"_s << 2;
        QTest::newRow("shape from the text") << u"puzzles.txt"_s << 0;
    }

    // Puzzle 3 of the file, centred on the field in the samurai layout.
    void importSamurai()
    {
        QFETCH(QString, name);
        QFETCH(int, filter);
        const QString corpus = testing::CorpusFile("samurai/janko_samurai.txt");
        if (corpus.isEmpty())
            QSKIP("no puzzle corpus");
        const QByteArray text = testing::ReadBytes(corpus);
        NullPictureSink picture;
        BoardModel expected(picture);
        storage::LoadTextPuzzle(expected,
            storage::ParseTextPuzzles(text.toStdString(), *storage::FindShape("samurai"))[2]);

        window_.Import(window_.WriteFile(name, text), 3, filter);
        const Box asked { Kind::Number, u"読み込み"_s, u"パズルの番号（1～270）"_s };
        QCOMPARE(window_.Dialogs.Shown.back(), asked);
        QVERIFY(testing::SameState(expected, Model()));
        QCOMPARE(Menu().Undo->text(), u"元に戻す: 読み込み"_s);
        QCOMPARE(Title(), u"カゾール"_s);
        const int visible = Form().ScrollBox1->width();
        QCOMPARE(Form().ScrollBox1->horizontalScrollBar()->value(), (PicturePixels - visible) / 2);
    }

    void importErrorsInJapanese_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // null: no file at all
        QTest::addColumn<QString>("message"); // with "%s" for the file's full name
        const QByteArray grid(81, '.');
        QTest::newRow("a letter on line 2") << grid + "\n" + grid.left(80)
                + "x\n" << u"ファイル %s はパズルとして読めません（2 行 81 文字目）"_s;
        QTest::newRow("no puzzle") << QByteArray("") << u"ファイル %s にパズルがありません"_s;
        QTest::newRow("no file") << QByteArray() << u"ファイル %s は開けません"_s;
    }

    void importErrorsInJapanese()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        LayEnteredPosition();
        QString path = window_.ProgramDirectory->filePath(u"classic.txt"_s);
        if (!bytes.isNull())
            path = window_.WriteFile(u"classic.txt"_s, bytes);
        const QString text
            = ExceptionText(message.replace(u"%s"_s, QDir::toNativeSeparators(path)));
        VerifyRefused([&] { window_.Import(path); }, { Kind::Error, ApplicationTitle(), text });
    }

    void cancelledNumberChoiceImportsNothing()
    {
        LayEnteredPosition();
        const BoardModel before = Model();
        const QByteArray grid(81, '.');
        window_.Import(window_.WriteFile(u"two.txt"_s, grid + "\n" + grid + "\n"), 0);
        QCOMPARE(window_.Dialogs.Shown.back().BoxKind, Kind::Number);
        QVERIFY(testing::SameState(before, Model()));
    }
};

QTEST_MAIN(PuzzleFilesTest)
#include "PuzzleFilesTest.moc"
