// 編集 → コピー puts the position on the clipboard as text and as the picture of its page;
// 貼り付け reads every text form as one undo step, asks about unsaved changes as 開く does, and
// leaves the position alone when the text is no puzzle.

#include "ClassicPuzzles.h"
#include "WindowFixture.h"

#include <LayoutText.h>
#include <PuzzleText.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <TextPuzzle.h>
#include <Texts.h>
#include <algorithm>

using namespace kazoru;
using namespace Qt::StringLiterals;

namespace {

using Kind = testing::ScriptedDialogs::Kind;

// A two-frame layout off the centre, in the text form with its frames line.
const QString TwoFrames = u"frames 4,7 7,13\n"
                          "5........\n"
                          ".........\n"
                          ".........\n"
                          "......3........\n"
                          "...............\n"
                          "...............\n"
                          "..............9\n"
                          "...............\n"
                          "...............\n"
                          "      .........\n"
                          "      .........\n"
                          "      .........\n"_s;

// The easy classic as a grid with separators and a comment line.
QString ClassicGrid()
{
    const QString line = QString::fromLatin1(testing::EasyClassic).trimmed();
    QString grid = u"# easy\n"_s;
    for (int row = 0; row < 9; ++row) {
        if (row == 3 || row == 6)
            grid += u"------+-------+------\n"_s;
        for (int box = 0; box < 3; ++box) {
            grid += line.mid(row * 9 + box * 3, 3);
            grid += box < 2 ? u" | "_s : u"\n"_s;
        }
    }
    return grid;
}

// Pixels of lines and digits on the white page.
int DarkPixels(const QImage& picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    int dark = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        dark += static_cast<int>(
            std::count_if(line, line + grey.width(), [](uchar v) { return v < 128; }));
    }
    return dark;
}

storage::TextPuzzle Expected(const QString& text)
{
    return storage::ReadPuzzleText(std::string_view(text.toStdString())).front();
}

} // namespace

class ClipboardTest : public QObject {
    Q_OBJECT

    testing::WindowFixture window_;

    QAction* Copy() { return window_.Menu().Command("Copy"); }
    QAction* Paste() { return window_.Menu().Command("Paste"); }
    storage::TextPuzzle Position() const { return storage::TextPuzzleOf(window_.Model()); }

    void PasteText(const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        window_.Dialogs.Shown.clear();
        Paste()->trigger();
    }

private Q_SLOTS:
    void init() { QVERIFY(window_.Open()); }
    void cleanup() { window_.Close(); }

    // The text reads back to the same puzzle; the picture is the page, wider than the board.
    void copyGivesTextAndPicture()
    {
        QVERIFY(!Copy()->isEnabled());
        PasteText(TwoFrames);
        Copy()->trigger();
        QVERIFY(window_.WorkEnded());
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data->hasText() && data->hasImage());
        QCOMPARE(Expected(data->text()), Position());
        QCOMPARE(data->text().toStdString(), storage::FormatPuzzleText(Position()));
        const QImage picture = qvariant_cast<QImage>(data->imageData());
        QVERIFY(std::max(picture.width(), picture.height()) > 1000);
        QVERIFY(DarkPixels(picture) > 0);
    }

    void pastesEveryForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("81-character line") << QString::fromLatin1(testing::EasyClassic);
        QTest::newRow("grid with separators") << ClassicGrid();
        QTest::newRow("layout with frames line") << TwoFrames;
        QTest::newRow("known shape's block") << QString::fromStdString(
            storage::FormatPuzzleText(Expected(QString::fromLatin1(testing::EasyClassic))));
    }

    // One undo step each, back to the position before.
    void pastesEveryForm()
    {
        QFETCH(QString, text);
        testing::WindowFixture::Click(window_.Form->SBWaku2);
        const storage::TextPuzzle before = Position();
        PasteText(text);
        for (const auto& box : window_.Dialogs.Shown)
            QCOMPARE_NE(box.BoxKind, Kind::Error);
        QCOMPARE(Position(), Expected(text));
        window_.Menu().Undo->trigger();
        QCOMPARE(Position(), before);
        window_.Menu().Redo->trigger();
        QCOMPARE(Position(), Expected(text));
    }

    void badTextChangesNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("where");
        QTest::newRow("letter in a row") << u"frames 4,7 7,13\n5.......x\n"_s << u"2 行 9 文字目"_s;
        QTest::newRow("frame outside the field") << u"frames 4,7 58,13\n5........\n"_s << u"1 行"_s;
        QTest::newRow("no text") << QString() << QString();
    }

    void badTextChangesNothing()
    {
        QFETCH(QString, text);
        QFETCH(QString, where);
        testing::WindowFixture::Click(window_.Form->SBWaku2);
        const storage::TextPuzzle before = Position();
        PasteText(text);
        QCOMPARE(Position(), before);
        QCOMPARE(window_.Dialogs.Shown.size(), std::size_t { 1 });
        QCOMPARE(window_.Dialogs.Shown.front().BoxKind, Kind::Error);
        QVERIFY(window_.Dialogs.Shown.front().Text.contains(where));
    }

    // Changes not saved are asked about first; キャンセル keeps them.
    void pasteAsksAboutUnsavedChanges()
    {
        PasteText(TwoFrames);
        window_.Dialogs.SaveAnswer = window_.ProgramDirectory->filePath(u"two.kzx"_s);
        window_.Menu().SaveAs->trigger();
        window_.Place(1, { { 7, 4 } });
        const storage::TextPuzzle changed = Position();

        window_.Dialogs.SaveQuestionAnswer = SaveChoice::Cancel;
        PasteText(QString::fromLatin1(testing::EasyClassic));
        QCOMPARE(window_.Dialogs.Shown.front().BoxKind, Kind::SaveQuestion);
        QCOMPARE(Position(), changed);

        window_.Dialogs.SaveQuestionAnswer = SaveChoice::Discard;
        PasteText(QString::fromLatin1(testing::EasyClassic));
        QCOMPARE(Position(), Expected(QString::fromLatin1(testing::EasyClassic)));
    }
};

QTEST_MAIN(ClipboardTest)
#include "ClipboardTest.moc"
