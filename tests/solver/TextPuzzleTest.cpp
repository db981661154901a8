#include <BoardModel.h>
#include <QTest>
#include <Templates.h>
#include <TextPuzzle.h>
#include <sstream>
#include <string>
#include <vector>

using namespace kazoru;
using namespace kazoru::storage;

namespace {

using Positions = std::vector<std::int32_t>;

// A twin-tlbr puzzle: grids at (0, 0) and (6, 6) of a 15 x 15 box, which lands at (21, 21).
// Givens at box cells (0, 0), (0, 8), (8, 14) and (14, 6); the outside corners are blank.
const std::string Twin = "1.......2      \n"
                         ".........      \n"
                         ".........      \n"
                         ".........      \n"
                         ".........      \n"
                         ".........      \n"
                         "...............\n"
                         "...............\n"
                         "..............3\n"
                         "      .........\n"
                         "      .........\n"
                         "      .........\n"
                         "      .........\n"
                         "      .........\n"
                         "      4........\n";

// The first occurrence of from replaced (built anew: GCC 12 misreads std::string::replace).
std::string Replaced(const std::string& text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    return text.substr(0, at) + to + text.substr(at + from.size());
}

std::string WithoutTrailingSpaces(std::string text)
{
    for (std::size_t blank; (blank = text.find(" \n")) != std::string::npos;)
        text.erase(blank, 1);
    return text;
}

} // namespace

class TextPuzzleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each shape's box is centred on the field and its grids cover the cells they should.
    void shapesLandOnTheRaster_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("coveredCells");
        QTest::addColumn<Positions>("frames"); // empty: not checked
        const auto templateFrames = [](int number) {
            return Positions(TemplateFrames[number - 1].begin(), TemplateFrames[number - 1].end());
        };
        QTest::newRow("classic") << "classic" << 81 << Positions { 1464 };
        QTest::newRow("samurai") << "samurai" << 369 << templateFrames(2);
        QTest::newRow("sohei") << "sohei" << 288 << templateFrames(1);
        QTest::newRow("shogun") << "shogun" << 783
                                << Positions { 1086, 1098, 1110, 1122, 1452, 1464, 1476, 1806, 1818,
                                       1830, 1842 };
        QTest::newRow("twin-tlbr") << "twin-tlbr" << 153 << Positions { 1281, 1647 };
        QTest::newRow("twin-trbl") << "twin-trbl" << 153 << Positions {};
        QTest::newRow("butterfly") << "butterfly" << 144 << Positions {};
        QTest::newRow("windmill") << "windmill" << 333 << Positions {};
        QTest::newRow("gattai8") << "gattai8" << 576 << Positions {};
        QTest::newRow("sumo") << "sumo" << 909 << Positions {};
    }

    void shapesLandOnTheRaster()
    {
        QFETCH(QString, shape);
        QFETCH(int, coveredCells);
        QFETCH(Positions, frames);
        const Positions positions = ShapeFramePositions(*FindShape(shape.toStdString()));
        if (!frames.empty())
            QCOMPARE(positions, frames);
        for (const std::int32_t pos : positions)
            QVERIFY(IsRasterFramePos(pos));
        NullPictureSink picture;
        BoardModel model(picture);
        model.LoadPosition(positions, {});
        QCOMPARE(model.EmptyCount, coveredCells);
    }

    void givensBecomePiecesInRowMajorOrder()
    {
        const std::vector<TextPuzzle> puzzles
            = ParseTextPuzzles(Twin + "\n" + Twin, *FindShape("twin-tlbr"));

        QCOMPARE(puzzles.size(), std::size_t(2));
        const Positions givens { EncodePiece(1, CellIndexOf(21, 21)),
            EncodePiece(2, CellIndexOf(29, 21)), EncodePiece(3, CellIndexOf(35, 29)),
            EncodePiece(4, CellIndexOf(27, 35)) };
        QCOMPARE(puzzles[1].Givens, givens);
        QCOMPARE(puzzles[1].Frames, Positions({ 1281, 1647 }));
    }

    // Line ends and blanks that files met in the wild have lost or gained read the same.
    void variantsReadTheSame_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::newRow("trailing spaces stripped") << WithoutTrailingSpaces(Twin);
        QTest::newRow("CR LF line ends") << Replaced(Twin, "\n", "\r\n");
        QTest::newRow("no final line end") << Twin.substr(0, Twin.size() - 1);
        QTest::newRow("empty lines at the end") << Twin + "\n\n";
    }

    void variantsReadTheSame()
    {
        QFETCH(std::string, text);
        const TextPuzzle expected = ParseTextPuzzles(Twin, *FindShape("twin-tlbr")).at(0);
        const std::vector<TextPuzzle> puzzles = ParseTextPuzzles(text, *FindShape("twin-tlbr"));
        QCOMPARE(puzzles.size(), std::size_t(1));
        QCOMPARE(puzzles[0].Givens, expected.Givens);
    }

    void malformedTextIsRefused_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<std::string>("text");
        QTest::addColumn<QString>("message");
        const std::string classic(81, '.');
        QTest::newRow("short classic line") << "classic" << classic + "\n" + classic.substr(1)
                                            << "line 2: 80 characters, expected 81";
        QTest::newRow("letter") << "classic" << Replaced(classic, ".", "x")
                                << "line 1: column 1: 'x' in a grid, expected 1-9 or '.'";
        QTest::newRow("zero") << "classic" << classic.substr(1) + '0'
                              << "line 1: column 81: '0' in a grid";
        QTest::newRow("blank in a grid")
            << "twin-tlbr" << Replaced(Twin, "3\n", " \n") << "line 9: column 15: ' ' in a grid";
        QTest::newRow("given outside the grids")
            << "twin-tlbr" << Replaced(Twin, "2      ", "2     5")
            << "line 1: column 15: '5' outside the grids";
        QTest::newRow("line too long") << "twin-tlbr" << Replaced(Twin, "2      \n", "2       \n")
                                       << "line 1: 16 characters, expected at most 15";
        QTest::newRow("block ends early") << "twin-tlbr" << Twin + "\n" + Twin.substr(0, 32)
                                          << "line 19: the puzzle ends after 2 of 15 lines";
        QTest::newRow("no empty line between puzzles")
            << "twin-tlbr" << Twin + Twin << "line 16: expected an empty line between puzzles";
        QTest::newRow("wrong shape") << "samurai" << Twin << "line 1: column 13: ' ' in a grid";
    }

    void malformedTextIsRefused()
    {
        QFETCH(QString, shape);
        QFETCH(std::string, text);
        QFETCH(QString, message);
        try {
            ParseTextPuzzles(text, *FindShape(shape.toStdString()));
            QFAIL("no error");
        } catch (const TextPuzzleError& error) {
            QVERIFY2(QString::fromUtf8(error.what()).startsWith(message), error.what());
            QCOMPARE(QString::number(error.Line()), message.section(u' ', 1, 1).chopped(1));
        }
    }

    // The reader hands out each puzzle before it has read the next one: a fault further on
    // comes after the puzzles before it, and names its line in the whole text.
    void readerGoesPuzzleByPuzzle()
    {
        std::istringstream text(Twin + "\n\n\n" + Twin);
        TextPuzzleReader reader(text, *FindShape("twin-tlbr"));
        QVERIFY(reader.Next().has_value());
        QVERIFY(text.tellg() < std::streampos(2 * Twin.size()));
        try {
            reader.Next();
            QFAIL("no error");
        } catch (const TextPuzzleError& error) {
            QCOMPARE(QString::fromUtf8(error.what()),
                u"line 17: column 1: ' ' in a grid, expected 1-9 or '.'");
        }
    }

    void shapeFromFileName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("shape");
        QTest::newRow("shape token") << "janko_sumo.txt"
                                     << "sumo";
        QTest::newRow("token in the middle") << "yendoku_twin-tlbr_easy.txt"
                                             << "twin-tlbr";
        QTest::newRow("no shape token") << "norvig_top95.txt"
                                        << "classic";
    }

    void shapeFromFileName()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, shape);
        QCOMPARE(QString::fromUtf8(ShapeForFileName(fileName.toStdString()).Name), shape);
    }
};

QTEST_GUILESS_MAIN(TextPuzzleTest)
#include "TextPuzzleTest.moc"
