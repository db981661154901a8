/*
 * Draws a small position at several scales and checks the resulting pixels: the grid, the cursors
 * and marks, and the overlays laid over the board. The model holds the position, the display adds
 * marks and overlay and hands out a scene, and DrawAt turns that scene into an image of its own.
 * The tests share one model and one display, so init puts both back to the same state before each
 * test and each data row. Expected places come from the grid geometry and expected colours from
 * the named constants.
 */
#include "PixelCount.h"
#include "TextStatusLine.h"

#include <BoardDisplay.h>
#include <BoardDrawing.h>
#include <BoardGeometry.h>
#include <QPainter>
#include <QTest>
#include <vector>

using namespace kazoru;

namespace {

// A position counts along the rows of a field 60 cells wide: 24 * 60 + 24 = 1464.
constexpr int CentreFrame = 1464; // rows and columns 24..32
constexpr int Given = CellIndexOf(24, 24); // holds a 2
constexpr int Answer = CellIndexOf(25, 24); // holds a 5
// Column 26, row 25 lies inside the frame and has no digit, so whatever shows there comes from a
// cursor, a mark or an overlay.
constexpr int EmptyCell = CellIndexOf(26, 25);

// The place of pencil mark digit (1..9) in a cell interior: a third of it each way.
QRect NotePlace(const QRect& interior, int digit)
{
    // At 200 % the interior is 30 pixels wide and a third is 10. Digit 7 gives column 6 % 3 = 0
    // and row 6 / 3 = 2, so its place starts 0 pixels right and 20 down.
    const int third = interior.width() / 3;
    return QRect(interior.left() + third * ((digit - 1) % 3),
        interior.top() + third * ((digit - 1) / 3), third, third);
}

} // namespace

Q_DECLARE_METATYPE(kazoru::BoardOverlay)

class BoardDrawingTest : public QObject {
    Q_OBJECT

    BoardPicture picture_;
    // Members are built in the order they are declared, so the picture must stay above the model,
    // and both above the display that is given them.
    BoardModel model_ { picture_ };
    ScreenImage screen_;
    testing::TextStatusLine status_;
    BoardDisplay display_ { model_, picture_, screen_, status_ };

    // Takes a new scene at each call, so changes made to the model or the display since the last
    // call show up. A QImage of a given size starts with undefined pixels; the background counts
    // in the tests therefore also prove that Draw paints the empty areas.
    QImage DrawAt(double scale)
    {
        const BoardScene scene = display_.Scene();
        const BoardDrawing drawing(scene, scale);
        QImage image(drawing.Size(), QImage::Format_RGB32);
        QPainter painter(&image);
        drawing.Draw(painter, image.rect());
        return image;
    }

    // CellInterior takes the column first, then the row.
    QRect Interior(int cell, double scale)
    {
        const BoardScene scene = display_.Scene();
        return BoardDrawing(scene, scale).CellInterior(ColumnOf(cell), RowOf(cell));
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row, on the same object. Marks,
    // overlay, cursor and mode would otherwise carry over from one row to the next.
    void init()
    {
        model_.LoadPosition(std::vector<std::int32_t> { CentreFrame }, {});
        model_.SetCell(24, 24, 2);
        model_.SetCell(25, 24, 5);
        model_.Cursor = NoCursor;
        model_.Mode = NormalMode;
        display_.MarkCells({});
        display_.SetOverlay({});
    }

    // Every grid line keeps its place and grows to whole device pixels; cells lie between.
    void geometryScalesTheGrid_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("lineWidth");
        QTest::addColumn<int>("interior");
        // The interior is what the line leaves of the 16-pixel cell step: 16 - 1 = 15 here, 24 - 2
        // = 22 at 150 %, 32 - 2 = 30 at 200 % and 48 - 3 = 45 at 300 %.
        QTest::newRow("100 %") << 1.0 << 1 << 15;
        QTest::newRow("150 %") << 1.5 << 2 << 22;
        QTest::newRow("200 %") << 2.0 << 2 << 30;
        QTest::newRow("300 %") << 3.0 << 3 << 45;
    }

    void geometryScalesTheGrid()
    {
        QFETCH(double, scale);
        QFETCH(int, lineWidth);
        QFETCH(int, interior);
        const QImage image = DrawAt(scale);
        const BoardScene scene = display_.Scene();
        const BoardDrawing drawing(scene, scale);
        QCOMPARE(image.width(), qRound(PicturePixels * scale));
        QCOMPARE(drawing.LineWidth(), lineWidth);
        // Cell (31, 31) is empty, lies inside the frame and has a thin line on its left, since 31
        // is not a multiple of 3. At 150 % that line starts at 504 * 1.5 = 756, and the interior
        // at 758.
        const QRect cell = drawing.CellInterior(31, 31);
        QCOMPARE(cell.width(), interior);
        QCOMPARE(cell.left(), qRound(GridLinePixel(31) * scale) + lineWidth);
        // The frame's outline on its outer grid line, as wide as a line; a thin line inside.
        const QRect outline(
            QPoint(qRound(GridLinePixel(24) * scale), cell.top()), QSize(lineWidth, cell.height()));
        QCOMPARE(testing::PixelsOf(image, outline, FrameOutlineColour),
            outline.width() * outline.height());
        // One pixel left of the interior is the last pixel of the line, so this also shows that no
        // gap is left between line and cell.
        QCOMPARE(image.pixel(cell.left() - 1, cell.center().y()), ThinLineColour);
        QCOMPARE(testing::PixelsOf(image, cell, BackgroundColour), cell.width() * cell.height());
    }

    void cursorsAndMarksAreDrawnAtScale_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QPoint>("probe"); // in the interior of EmptyCell: x, y in pixels
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("cell cursor")
            << int(NormalMode) << EmptyCell << false << QPoint(1, 1) << HighlightColour;
        // The casts matter: Qt Test requires the type of a value to match the type its column was
        // declared with.
        QTest::newRow("check mark")
            << int(NormalMode) << int(NoCursor) << true << QPoint(5, 5) << MarkColour;
        QTest::newRow("cursor covers the mark")
            << int(NormalMode) << EmptyCell << true << QPoint(1, 1) << HighlightColour;
        // In this mode the cursor number is the position of a frame, not of a cell, so the cell
        // must stay blank while the outline changes colour.
        QTest::newRow("frame cursor leaves the cell")
            << int(FrameEditingMode) << CentreFrame << false << QPoint(1, 1) << BackgroundColour;
    }

    void cursorsAndMarksAreDrawnAtScale()
    {
        QFETCH(int, mode);
        QFETCH(int, cursor);
        QFETCH(bool, marked);
        QFETCH(QPoint, probe);
        QFETCH(QRgb, colour);
        constexpr double Scale = 3.0;
        if (marked) {
            const std::vector<std::int16_t> cells { EmptyCell };
            display_.MarkCells(cells);
        }
        model_.Mode = mode;
        model_.Cursor = cursor;
        const QImage image = DrawAt(Scale);
        QCOMPARE(image.pixel(Interior(EmptyCell, Scale).topLeft() + probe), colour);
        const QRgb outline = mode == FrameEditingMode ? FrameCursorColour : FrameOutlineColour;
        QCOMPARE(image.pixel(qRound(GridLinePixel(24) * Scale), qRound(GridLinePixel(30) * Scale)),
            outline);
    }

    // Each kind of overlay in its colour, where it belongs; 200 % is the smallest size that
    // shows pencil marks as digits.
    void overlayKindsAreDrawn_data()
    {
        QTest::addColumn<BoardOverlay>("overlay");
        QTest::addColumn<bool>("onTopLine"); // on the cell row's top line, a few cells on
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("digit");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QRgb>("absent"); // what the cell shows without the overlay

        BoardOverlay answers;
        answers.Answers.set(Answer);
        QTest::newRow("answer") << answers << false << Answer << 0 << AnswerColour << DigitColour;
        // The cell stays in Answers as well, so the row shows that the colour for wrong answers
        // wins.
        BoardOverlay wrong = answers;
        wrong.Wrong.set(Answer);
        QTest::newRow("wrong answer")
            << wrong << false << Answer << 0 << WrongColour << DigitColour;
        BoardOverlay notes;
        // Notes has one entry per cell of the board, and digit d is bit d - 1, so 7 is 1 << 6 =
        // 64.
        notes.Notes.assign(CellCount, 0);
        notes.Notes[EmptyCell] = 1 << (7 - 1);
        QTest::newRow("pencil mark")
            << notes << false << EmptyCell << 7 << NoteColour << BackgroundColour;
        BoardOverlay hintCells;
        hintCells.HintCells = { EmptyCell };
        QTest::newRow("hint cell")
            << hintCells << false << EmptyCell << 0 << HintCellColour << BackgroundColour;
        // Starts from the notes overlay so that the eliminated 7 is also present as a pencil mark;
        // its place must then show the elimination colour.
        BoardOverlay eliminations = notes;
        eliminations.Eliminations = { { EmptyCell, 7 } };
        QTest::newRow("elimination")
            << eliminations << false << EmptyCell << 7 << EliminationColour << BackgroundColour;
        BoardOverlay placements;
        placements.Placements = { { EmptyCell, 3 } };
        QTest::newRow("placement")
            << placements << false << EmptyCell << 3 << PlacementColour << BackgroundColour;
        BoardOverlay units;
        units.HintUnits = { CellRect { 24, 25, 32, 25 } };
        QTest::newRow("hint unit")
            << units << true << EmptyCell << 0 << HintUnitColour << ThinLineColour;
    }

    void overlayKindsAreDrawn()
    {
        QFETCH(BoardOverlay, overlay);
        QFETCH(bool, onTopLine);
        QFETCH(int, cell);
        QFETCH(int, digit);
        QFETCH(QRgb, colour);
        QFETCH(QRgb, absent);
        constexpr double Scale = 2.0;
        // For the hint unit this becomes a single pixel on the line above the row. At 200 % the
        // interior of the cell starts at (850, 818), so the probe is (850 + 90, 817), above column
        // 28 and clear of the vertical lines.
        QRect area = Interior(cell, Scale);
        if (digit != 0)
            area = NotePlace(area, digit);
        else if (onTopLine)
            area = QRect(area.left() + 3 * area.width(), area.top() - 1, 1, 1);
        const QImage plain = DrawAt(Scale);
        // The colour must be missing and the usual one present before the overlay is set;
        // otherwise the last check could pass without the overlay drawing anything.
        QCOMPARE(testing::PixelsOf(plain, area, colour), 0);
        QVERIFY(testing::PixelsOf(plain, area, absent) > 0);
        display_.SetOverlay(overlay);
        QVERIFY(!display_.ShowsPicture());
        QVERIFY(testing::PixelsOf(DrawAt(Scale), area, colour) > 0);
    }

    // Below 200 % a pencil mark is a dot in its place; the rest of the cell stays blank.
    void smallPencilMarksAreDots()
    {
        BoardOverlay overlay;
        overlay.Notes.assign(CellCount, 0);
        overlay.Notes[EmptyCell] = 1 << (5 - 1);
        display_.SetOverlay(overlay);
        const QRect interior = Interior(EmptyCell, 1.0);
        const QImage image = DrawAt(1.0);
        // At 100 % a third is 5 pixels, so the place of digit 5 is the middle 5x5 square. One dot
        // there and 15 * 15 - 1 = 224 background pixels in the cell leave no room for a stray
        // pixel.
        QCOMPARE(testing::PixelsOf(image, NotePlace(interior, 5), NoteColour), 1);
        QCOMPARE(testing::PixelsOf(image, interior, BackgroundColour),
            interior.width() * interior.height() - 1);
    }

    // Out-of-range entries of an overlay draw nothing and read nothing outside the board.
    void badOverlayEntriesAreSkipped()
    {
        BoardOverlay overlay;
        // Cell 1526, the one checked below, is far past these three entries and must count as
        // having no notes.
        overlay.Notes.assign(3, 0x1FF); // shorter than the board
        // The nearest numbers outside the valid range 0..CellCount - 1, one at each end.
        overlay.HintCells = { -1, CellCount };
        overlay.Eliminations = { { -5, 3 }, { CellCount + 1, 2 } };
        display_.SetOverlay(overlay);
        const QImage image = DrawAt(2.0);
        const QRect interior = Interior(EmptyCell, 2.0);
        QCOMPARE(testing::PixelsOf(image, interior, BackgroundColour),
            interior.width() * interior.height());
    }

    // The screen image is what shows when nothing is laid over the board.
    void emptyOverlayLeavesThePicture()
    {
        display_.PaintBoard();
        // The copy keeps these pixels even if the screen image is drawn on later, because QImage
        // shares its data only until one side changes.
        const QImage before = screen_.Image();
        BoardOverlay overlay;
        overlay.Answers.set(Answer);
        display_.SetOverlay(overlay);
        display_.SetOverlay({});
        QVERIFY(display_.ShowsPicture());
        QCOMPARE(screen_.Image(), before);
    }
};

QTEST_MAIN(BoardDrawingTest)
#include "BoardDrawingTest.moc"
