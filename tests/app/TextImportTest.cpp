// 読み込み… takes puzzles in every text form, finds the shape from the text whatever the file's
// name, and asks for it only where the text leaves it open.

#include "ModelComparison.h"
#include "WindowFixture.h"

#include <PuzzleText.h>
#include <QDir>

using namespace kazoru;
using namespace Qt::StringLiterals;

namespace {

using Box = testing::ScriptedDialogs::Box;
using Kind = testing::ScriptedDialogs::Kind;

const QByteArray ClassicLine
    = "..43..2.9..5..9..1.7..6..43..6..2.8719...74...5..83...6.....1.5..35.869..4291.3..";

QByteArray ClassicGrid()
{
    QByteArray grid = "# from a web page\n";
    for (int row = 0; row < FrameSize; ++row) {
        const QByteArray cells = ClassicLine.mid(row * FrameSize, FrameSize);
        grid += cells.left(3) + '|' + cells.mid(3, 3) + '|' + cells.mid(6) + '\n';
        if (row == 2 || row == 5)
            grid += "---+---+---\n";
    }
    return grid;
}

// Two frames off the centre, sharing a box; a 5 in the first one's corner.
const QByteArray FreeLayout = "frames 4,7 10,13\n"
                              "5........\n"
                              ".........\n"
                              ".........\n"
                              ".........\n"
                              ".........\n"
                              ".........\n"
                              "...............\n"
                              "...............\n"
                              "...............\n"
                              "      .........\n"
                              "      .........\n"
                              "      .........\n"
                              "      .........\n"
                              "      .........\n"
                              "      .........\n";

// A samurai block with a 7 outside its grids: no known shape has those cells.
QByteArray SamuraiWithStrayDigit()
{
    const QByteArray grids = ".........   .........\n";
    const QByteArray full = ".....................\n";
    const QByteArray middle = "      .........\n";
    QByteArray block = ".........  7.........\n" + grids.repeated(5) + full.repeated(3)
        + middle.repeated(3) + full.repeated(3) + grids.repeated(6);
    return block;
}

QStringList ShapeNames()
{
    QStringList names;
    for (const storage::PuzzleShape& shape : storage::PuzzleShapes())
        names << QString::fromUtf8(shape.JapaneseName.data(), shape.JapaneseName.size());
    return names;
}

} // namespace

class TextImportTest : public QObject {
    Q_OBJECT

    testing::WindowFixture window_;

    const BoardModel& Model() const { return window_.Model(); }

private Q_SLOTS:
    void init() { QVERIFY(window_.Open()); }
    void cleanup() { window_.Close(); }

    void everyFormImports_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("81 characters (.sdm)") << u"web.sdm"_s << ClassicLine + "\n";
        QTest::newRow("grid with separators (.ss)") << u"web.ss"_s << ClassicGrid();
        QTest::newRow("free layout") << u"layout.txt"_s << FreeLayout;
    }

    void everyFormImports()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, text);
        NullPictureSink picture;
        BoardModel expected(picture);
        storage::LoadTextPuzzle(expected, storage::ReadPuzzleText(text.toStdString()).front());
        window_.Import(window_.WriteFile(name, text));
        QVERIFY(window_.Dialogs.Shown.back().BoxKind != Kind::Error);
        QVERIFY(testing::SameState(expected, Model()));
    }

    // The shape is asked among all shapes; cancelled, nothing changes; chosen, the text is read
    // in it and its fault shown with its place.
    void shapeIsAskedWhereTheTextLeavesItOpen_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("error"); // empty: none
        QTest::newRow("cancelled") << -1 << QString();
        QTest::newRow("samurai") << 1 << u"（1 行 12 文字目）"_s;
    }

    void shapeIsAskedWhereTheTextLeavesItOpen()
    {
        QFETCH(int, answer);
        QFETCH(QString, error);
        const BoardModel before = Model();
        window_.Dialogs.ItemAnswer = answer;
        const QString path = window_.WriteFile(u"renamed.txt"_s, SamuraiWithStrayDigit());
        window_.Import(path);
        const std::vector<Box>& shown = window_.Dialogs.Shown;
        const auto asked = std::ranges::find(shown, Kind::Item, &Box::BoxKind);
        QVERIFY(asked != shown.end());
        QCOMPARE(asked->Text, (QStringList { u"パズルの形"_s } + ShapeNames()).join(u'\n'));
        QVERIFY(testing::SameState(before, Model()));
        if (error.isEmpty()) {
            QCOMPARE(shown.back().BoxKind, Kind::Item);
        } else {
            QCOMPARE(shown.back().BoxKind, Kind::Error);
            QVERIFY2(shown.back().Text.contains(
                         QDir::toNativeSeparators(path) + u" はパズルとして読めません"_s + error),
                qPrintable(shown.back().Text));
        }
    }

    // A file whose name names a shape needs no question.
    void fileNameSettlesTheShape()
    {
        window_.Import(window_.WriteFile(u"janko_samurai.txt"_s, SamuraiWithStrayDigit()));
        const std::vector<Box>& shown = window_.Dialogs.Shown;
        QVERIFY(std::ranges::find(shown, Kind::Item, &Box::BoxKind) == shown.end());
        QCOMPARE(shown.back().BoxKind, Kind::Error);
    }
};

QTEST_MAIN(TextImportTest)
#include "TextImportTest.moc"
