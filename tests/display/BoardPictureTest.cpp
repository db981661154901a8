/*
 * Checks the unscaled board picture pixel by pixel: its margins, its grid lines and the digit
 * glyphs copied into its cells. A cell takes 16 pixels each way, one for the grid line at its left
 * or top and 15 for its interior, and the field starts 8 pixels in. Glyphs come from a sheet with
 * a plain and a highlighted strip. The grid lines are drawn before each test, and the glyph tests
 * then copy single cells on top.
 */
#include <BoardGeometry.h>
#include <BoardPicture.h>
#include <GlyphSheet.h>
#include <QTest>

using namespace kazoru;

namespace {

// Digit 4 as drawn in the glyph sheet: rows 3..14, columns 4..13 of its 16x16 cell.
const char* const DigitFour[] = {
    ".......##.",
    "......###.",
    ".....####.",
    "....#####.",
    "....##.##.",
    "...##..##.",
    "..###..##.",
    ".###...##.",
    "##########",
    "##########",
    ".......##.",
    ".......##.",
};
// Row and column of the drawing's top left corner within the 16x16 glyph cell, counted from 0.
constexpr int DigitTop = 3;
constexpr int DigitLeft = 4;

} // namespace

// The picture is shared by the tests, so a test that only tries something out works on a copy of
// the image.
class BoardPictureTest : public QObject {
    Q_OBJECT

    BoardPicture picture_;

    QRgb Pixel(int x, int y) const { return picture_.Image().pixel(x, y); }

    // True when every pixel of the 15x15 interior of (col, row) has the colour.
    bool InteriorIs(const QImage& image, int col, int row, QRgb colour) const
    {
        for (int y = 0; y < GlyphPixels; ++y) {
            for (int x = 0; x < GlyphPixels; ++x) {
                if (image.pixel(CellInteriorPixel(col) + x, CellInteriorPixel(row) + y) != colour)
                    return false;
            }
        }
        return true;
    }

private Q_SLOTS:
    void init() { picture_.DrawGridLines(); }

    void pictureHasItsSize() { QCOMPARE(picture_.Image().size(), QSize(976, 976)); }

    void marginsAndInteriorsAreWhite()
    {
        // Pixels 0..7 before the field and 969..975 after its last grid line.
        const auto isMargin
            = [](int pixel) { return pixel < MarginPixels || pixel > GridLinePixel(FieldSize); };
        for (int y = 0; y < PicturePixels; ++y) {
            for (int x = 0; x < PicturePixels; ++x) {
                if (isMargin(x) || isMargin(y))
                    QCOMPARE(Pixel(x, y), BackgroundColour);
            }
        }
        for (int row = 0; row < FieldSize; ++row) {
            for (int col = 0; col < FieldSize; ++col)
                QVERIFY(InteriorIs(picture_.Image(), col, row, BackgroundColour));
        }
    }

    void crossingsTakeTheBoxColourWhenEitherLineIsABoxLine()
    {
        for (int vertical = 0; vertical < GridLineCount; ++vertical) {
            for (int horizontal = 0; horizontal < FieldSize; ++horizontal) {
                const bool box = vertical % 3 == 0 || horizontal % 3 == 0;
                QCOMPARE(Pixel(GridLinePixel(vertical), GridLinePixel(horizontal)),
                    box ? BoxLineColour : ThinLineColour);
            }
        }
        // Five pixels past a crossing a line shows its own colour, not that of the line it met.
        QCOMPARE(Pixel(GridLinePixel(1), GridLinePixel(1) + 5), ThinLineColour);
        QCOMPARE(Pixel(GridLinePixel(3) + 5, GridLinePixel(3)), BoxLineColour);
    }

    void lastLineStopsShortOfTheCorner()
    {
        const int last = GridLinePixel(FieldSize);
        // 8 + 60 * 16 = 968. Both last lines run from pixel 8 to 967, which leaves the corner
        // pixel in the background colour.
        QCOMPARE(last, 968);
        QCOMPARE(Pixel(last, last), BackgroundColour);
        for (int a = MarginPixels; a < last; ++a) {
            QCOMPARE(Pixel(last, a), BoxLineColour);
            QCOMPARE(Pixel(a, last), BoxLineColour);
        }
    }

    void blankGlyphsFillTheInterior_data()
    {
        QTest::addColumn<int>("strip");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("plain") << int(PlainStrip) << BackgroundColour;
        QTest::newRow("highlight") << int(HighlightStrip) << HighlightColour;
    }

    void blankGlyphsFillTheInterior()
    {
        QFETCH(int, strip);
        QFETCH(QRgb, colour);
        // Writing to this copy leaves picture_ as it is.
        QImage image = picture_.Image();
        CopyGlyph(image, strip, 0, 59, 0);
        QVERIFY(InteriorIs(image, 59, 0, colour));
        // The grid lines around the cell stay.
        QCOMPARE(image.pixel(GridLinePixel(59), GridLinePixel(0) + 4), ThinLineColour);
        QCOMPARE(image.pixel(GridLinePixel(60), GridLinePixel(0) + 4), BoxLineColour);
        QCOMPARE(image.pixel(GridLinePixel(59) + 4, GridLinePixel(1)), ThinLineColour);
    }

    void digitGlyphMatchesItsDrawing()
    {
        picture_.CopyGlyph(4, 10, 20);
        for (int y = 0; y < GlyphPixels; ++y) {
            for (int x = 0; x < GlyphPixels; ++x) {
                // Interior pixel (10, 2) is therefore glyph pixel (11, 3), which is row 0, column
                // 7 of the drawing: a '#', so black.
                const int glyphX = x + 1, glyphY = y + 1; // the copy leaves out row 0 and column 0
                // These bounds are tested before DigitFour is indexed; glyph pixels outside its 12
                // rows of 10 must be background.
                const bool inDrawing = glyphY >= DigitTop && glyphY < DigitTop + 12
                    && glyphX >= DigitLeft && glyphX < DigitLeft + 10;
                const bool black
                    = inDrawing && DigitFour[glyphY - DigitTop][glyphX - DigitLeft] == '#';
                QCOMPARE(Pixel(CellInteriorPixel(10) + x, CellInteriorPixel(20) + y),
                    black ? DigitColour : BackgroundColour);
            }
        }
    }

    void glyphSheetHasTwoStrips()
    {
        const QImage& sheet = GlyphSheet();
        QCOMPARE(sheet.size(), QSize(GlyphSheetWidth, GlyphSheetHeight));
        QCOMPARE(sheet.pixel(0, 0), BackgroundColour);
        QCOMPARE(sheet.pixel(287, 16), HighlightColour);
        // Same digit shape in both strips.
        for (int y = 0; y < CellPixels; ++y) {
            // Covers ten glyph cells of 16 pixels. The strips differ in background, so the
            // comparison asks only whether a pixel belongs to a digit.
            for (int x = 0; x < CellPixels * 10; ++x)
                QCOMPARE(sheet.pixel(x, y) == DigitColour,
                    sheet.pixel(x, y + CellPixels) == DigitColour);
        }
    }
};

QTEST_MAIN(BoardPictureTest)
#include "BoardPictureTest.moc"
