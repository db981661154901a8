/*
 * Checks what the display paints on the screen image: the board picture with frame outlines and
 * cursors on top, the candidates in the status line, and the repaints it asks for. Tests change
 * the model, call the display, and then compare the screen with an earlier copy or with expected
 * colours. The picture must stay free of outlines, because it is what a hidden cursor or outline
 * is restored from. init and LayCentreFrame give the shared objects a known start and empty the
 * list of repaints.
 */
#include "PixelCount.h"
#include "TextStatusLine.h"

#include <BoardDisplay.h>
#include <BoardGeometry.h>
#include <QTest>
#include <Templates.h>
#include <vector>

using namespace kazoru;

namespace {

constexpr int CentreFrame = 1464; // rows and columns 24..32
// A text the display does not produce in these tests, which tells a status line left alone from
// one that was emptied.
const QString Untouched = QStringLiteral("untouched");

// Checks a border one pixel wide. The right and bottom of a QRect are its last pixels, not one
// past them, so the loops include both ends.
bool BorderIs(const QImage& image, const QRect& rect, QRgb colour)
{
    for (int x = rect.left(); x <= rect.right(); ++x) {
        if (image.pixel(x, rect.top()) != colour || image.pixel(x, rect.bottom()) != colour)
            return false;
    }
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        if (image.pixel(rect.left(), y) != colour || image.pixel(rect.right(), y) != colour)
            return false;
    }
    return true;
}

// How many pixels of the interior of (col, row) have the colour.
int InteriorPixelsOf(const QImage& image, int col, int row, QRgb colour)
{
    return testing::PixelsOf(image, CellInteriorRect(col, row), colour);
}

// 15 * 15 = 225 pixels.
constexpr int InteriorPixelCount = GlyphPixels * GlyphPixels;

} // namespace

class PaintingTest : public QObject {
    Q_OBJECT

    BoardPicture picture_;
    BoardModel model_ { picture_ };
    ScreenImage screen_;
    testing::TextStatusLine status_;
    BoardDisplay display_ { model_, picture_, screen_, status_ };
    // The rectangles the screen image has asked to repaint, in order, since the list was last
    // cleared.
    std::vector<QRect> repaints_;

    // Returns the live image by reference. Tests that compare before and after store it in a
    // QImage of their own, which keeps the old pixels when the screen is drawn on again.
    const QImage& Screen() const { return screen_.Image(); }

    // Frame 1464 with a 2 and a 5 in its top row, painted, no cursor.
    void LayCentreFrame()
    {
        model_.LoadPosition(std::vector<std::int32_t> { CentreFrame }, {});
        model_.SetCell(24, 24, 2);
        model_.SetCell(25, 24, 5);
        display_.PaintBoard();
        // Cleared last, so that a test sees only the repaints its own calls cause.
        repaints_.clear();
    }

private Q_SLOTS:
    void init()
    {
        model_.ResetPuzzle();
        model_.Cursor = NoCursor;
        status_.SetText(Untouched);
        screen_.SetRepaintRequest([this](const QRect& rect) { repaints_.push_back(rect); });
        repaints_.clear();
    }

    void withoutFramesTheScreenIsThePicture()
    {
        display_.PaintBoard();
        QCOMPARE(Screen(), picture_.Image());
        // The first request must cover the whole screen.
        QCOMPARE(repaints_.front(), Screen().rect());
    }

    void framesAreOutlinedOnTheirOuterGridLines_data()
    {
        QTest::addColumn<int>("pos");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QPoint>("bottomRight");
        QTest::addColumn<QRgb>("beyond"); // the pixel right of the top-right corner
        // A frame spans nine cells, so its outline runs from 8 to 8 + 9 * 16 = 152. The pixel
        // beyond its corner is still on the box line along the top of the field.
        QTest::newRow("first") << 0 << QPoint(8, 8) << QPoint(152, 152) << BoxLineColour;
        // 3111 is 51 * 60 + 51, the last place where nine cells fit into 60: 8 + 51 * 16 = 824.
        // The pixel beyond its corner is already margin.
        QTest::newRow("last") << 3111 << QPoint(824, 824) << QPoint(968, 968) << BackgroundColour;
    }

    void framesAreOutlinedOnTheirOuterGridLines()
    {
        QFETCH(int, pos);
        QFETCH(QPoint, topLeft);
        QFETCH(QPoint, bottomRight);
        QFETCH(QRgb, beyond);
        model_.LoadPosition(std::vector<std::int32_t> { pos }, {});
        display_.PaintBoard();
        const QRect outline(topLeft, bottomRight);
        QVERIFY(BorderIs(Screen(), outline, FrameOutlineColour));
        QCOMPARE(Screen().pixel(outline.right() + 1, outline.top()), beyond);
        // One pixel further in is blank again, so the outline is no thicker than the grid line.
        QCOMPARE(Screen().pixel(outline.left() + 1, outline.top() + 1), BackgroundColour);
        // Outlines never reach the picture.
        QCOMPARE(picture_.Image().pixel(topLeft), BoxLineColour);
    }

    void paintBoardIsIdempotent()
    {
        model_.LoadPosition(TemplateFrames[1], {});
        model_.SetCell(20, 20, 7);
        model_.Cursor = CellIndexOf(21, 20);
        display_.PaintBoard();
        const QImage first = Screen();
        const QString firstText = status_.Text();
        // The second call starts from a screen that already shows outlines and a cursor; neither
        // may build up, move or change the status text.
        display_.PaintBoard();
        QCOMPARE(Screen(), first);
        QCOMPARE(status_.Text(), firstText);
        QCOMPARE(model_.Cursor, CellIndexOf(21, 20));
    }

    void frameCursorOutlinesAnyPositionInRed()
    {
        // No frame is loaded here, so the frame cursor must show at a position that has no frame.
        display_.PaintBoard();
        display_.ShowFrameCursor(0);
        QCOMPARE(model_.Cursor, 0);
        QVERIFY(BorderIs(Screen(), QRect(QPoint(8, 8), QPoint(152, 152)), FrameCursorColour));
        QCOMPARE(repaints_.back(), FrameOutlineRect(0));
    }

    void hidingTheFrameCursorRepaintsTheOutlineItCovered()
    {
        LayCentreFrame();
        // Taken with the ordinary outline on screen and before the cursor covers it; hiding the
        // cursor must bring back exactly these pixels.
        const QImage painted = Screen();
        model_.Mode = FrameEditingMode;
        display_.ShowFrameCursor(CentreFrame);
        QVERIFY(BorderIs(Screen(), FrameOutlineRect(CentreFrame), FrameCursorColour));
        display_.HideFrameCursor(model_.Cursor);
        QCOMPARE(model_.Cursor, NoCursor);
        QCOMPARE(Screen(), painted);
    }

    void hidingNoFrameCursorDoesNothing()
    {
        LayCentreFrame();
        model_.Mode = FrameEditingMode;
        display_.ShowFrameCursor(CentreFrame);
        const QImage shown = Screen();
        repaints_.clear();
        // The argument decides, not the model: with NoCursor the cursor being shown stays both on
        // screen and in the model.
        display_.HideFrameCursor(NoCursor);
        QCOMPARE(model_.Cursor, CentreFrame);
        QCOMPARE(Screen(), shown);
        QVERIFY(repaints_.empty());
    }

    // PaintBoard shows the cursor again as Mode names it.
    void paintBoardReshowsTheCursorOfTheMode()
    {
        LayCentreFrame();
        model_.Mode = FrameEditingMode;
        // Set directly in the model without a Show call, so PaintBoard alone has to bring the
        // cursor to the screen.
        model_.Cursor = CentreFrame;
        display_.PaintBoard();
        QVERIFY(BorderIs(Screen(), FrameOutlineRect(CentreFrame), FrameCursorColour));

        model_.Mode = NormalMode;
        model_.Cursor = CellIndexOf(26, 24);
        display_.PaintBoard();
        QCOMPARE(InteriorPixelsOf(Screen(), 26, 24, HighlightColour), InteriorPixelCount);
        // Ten characters, a blank and then one place per digit. Row 24 holds the 2 and the 5, so
        // their places are blank and the others do not move up.
        QCOMPARE(status_.Text(), QStringLiteral(" 1 34 6789"));
    }

    void cellCursorShowsTheCandidates_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("digitShown");
        // Shares no row, column or box with the 2 or the 5, so nothing is blocked.
        QTest::newRow("all nine") << 30 << 30 << QStringLiteral(" 123456789") << false;
        // Lies in another box than the two digits, so it is their common row that blocks them.
        QTest::newRow("2 and 5 blocked") << 32 << 24 << QStringLiteral(" 1 34 6789") << false;
        // A filled cell gives ten blanks, not the empty text that hiding the cursor leaves.
        QTest::newRow("filled") << 25 << 24 << QStringLiteral("          ") << true;
    }

    void cellCursorShowsTheCandidates()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(bool, digitShown);
        LayCentreFrame();
        display_.ShowCellCursor(CellIndexOf(col, row));
        QCOMPARE(model_.Cursor, CellIndexOf(col, row));
        QCOMPARE(status_.Text(), text);
        const int highlighted = InteriorPixelsOf(Screen(), col, row, HighlightColour);
        const int black = InteriorPixelsOf(Screen(), col, row, DigitColour);
        // The two colours must add up to the whole interior, so the digit is drawn on the
        // highlighted ground with no plain pixels left.
        QCOMPARE(highlighted + black, InteriorPixelCount);
        QCOMPARE(black > 0, digitShown);
        QCOMPARE(repaints_, std::vector<QRect> { CellInteriorRect(col, row) });
    }

    void cellCursorRefusesNothingAndUncoveredCells_data()
    {
        QTest::addColumn<int>("pos");
        QTest::newRow("no cell") << NoCursor;
        // One column left of the frame, the nearest cell it does not cover.
        QTest::newRow("uncovered cell") << CellIndexOf(23, 24);
    }

    void cellCursorRefusesNothingAndUncoveredCells()
    {
        QFETCH(int, pos);
        LayCentreFrame();
        const QImage painted = Screen();
        // Set without being shown, so that the change to NoCursor can be seen although nothing is
        // drawn.
        model_.Cursor = CellIndexOf(30, 30);
        display_.ShowCellCursor(pos);
        QCOMPARE(model_.Cursor, NoCursor);
        QCOMPARE(status_.Text(), Untouched);
        QCOMPARE(Screen(), painted);
    }

    void hidingTheCellCursorRestoresThePlainCell()
    {
        LayCentreFrame();
        const QImage painted = Screen();
        // The cell with the 5 is used because hiding must bring back its digit on the plain
        // ground, not just a blank cell.
        display_.ShowCellCursor(CellIndexOf(25, 24));
        display_.HideCellCursor(model_.Cursor);
        QCOMPARE(model_.Cursor, NoCursor);
        QCOMPARE(status_.Text(), QString());
        QCOMPARE(Screen(), painted);
    }

    void hidingTheCellCursorElsewhereEmptiesTheStatus_data()
    {
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("repaintCount");
        QTest::newRow("no cell") << NoCursor << 0;
        // The last cell of the field is far outside the frame; unlike NoCursor it is a real cell,
        // so it is redrawn and costs one repaint.
        QTest::newRow("uncovered cell") << CellIndexOf(59, 59) << 1;
    }

    void hidingTheCellCursorElsewhereEmptiesTheStatus()
    {
        QFETCH(int, pos);
        QFETCH(int, repaintCount);
        LayCentreFrame();
        const QImage painted = Screen();
        // Differs from the position passed in, yet hiding must clear the cursor in both rows.
        model_.Cursor = CellIndexOf(30, 30);
        display_.HideCellCursor(pos);
        QCOMPARE(model_.Cursor, NoCursor);
        QCOMPARE(status_.Text(), QString());
        QCOMPARE(Screen(), painted); // an uncovered cell is redrawn blank, as in the picture
        QCOMPARE(int(repaints_.size()), repaintCount);
    }
};

QTEST_MAIN(PaintingTest)
#include "PaintingTest.moc"
