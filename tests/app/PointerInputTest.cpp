#include "WindowFixture.h"

#include <PointerMapping.h>
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

using namespace kazoru;

namespace {

constexpr int CentreFrame = 1464; // rows and columns 24..32 (template 2's centre)

} // namespace

class PointerInputTest : public QObject {
    Q_OBJECT

    testing::WindowFixture window_;

    const BoardModel& Model() const { return window_.Model(); }

    void LayTemplate2() { testing::WindowFixture::Click(window_.Form->SBWaku2); }

    // A right click where the pointer stands, then the menu's item of digit.
    void EnterByMenuAt(QPoint pixel, int digit)
    {
        window_.ClickAt(pixel, Qt::RightButton);
        PopupMenu* menu = window_.Form->PopupMenu1;
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(
            menu, Qt::LeftButton, {}, menu->actionGeometry(window_.Form->K[digit]).center());
        QTRY_VERIFY(!menu->isVisible());
    }

    int CheckedItem() const
    {
        for (int digit = 0; digit <= DigitCount; ++digit) {
            if (window_.Form->K[digit]->isChecked())
                return digit;
        }
        return -1;
    }

private Q_SLOTS:
    void init() { QVERIFY(window_.Open()); }
    void cleanup() { window_.Close(); }

    // A move over a covered cell puts the cell cursor there; anything else shows none.
    void pixelsMapToCells_data()
    {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<int>("cursor");
        QTest::newRow("first pixel of the field") << QPoint(8, 8) << 0;
        QTest::newRow("left margin") << QPoint(7, 8) << NoCursor;
        QTest::newRow("top margin") << QPoint(8, 7) << NoCursor;
        QTest::newRow("last pixel of the field") << QPoint(967, 967) << CellIndexOf(59, 59);
        QTest::newRow("right of the last line") << QPoint(968, 967) << NoCursor;
        QTest::newRow("below the last line") << QPoint(967, 968) << NoCursor;
        QTest::newRow("x selects the column") << QPoint(8 + 16 * 5, 8 + 16 * 2) << 125;
    }

    void pixelsMapToCells()
    {
        QFETCH(QPoint, pixel);
        QFETCH(int, cursor);
        // Frames in both corners, so that the edge cells are covered.
        for (const int corner : { 0, FieldSize - 1 }) {
            testing::WindowFixture::Click(window_.Form->BWaku);
            window_.ClickCell(corner, corner);
        }
        window_.MoveTo(window_.CellCentre(30, 30)); // uncovered: no cursor
        window_.MoveTo(pixel);
        QCOMPARE(Model().Cursor, cursor);
    }

    void frameEditingOutlinesTheFrameAroundThePointer_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("frame");
        QTest::newRow("corner cell") << 0 << 0 << 0;
        QTest::newRow("centre box of the corner frame") << 5 << 5 << 0;
        QTest::newRow("box column 18") << 55 << 4 << 51;
        QTest::newRow("box column 19") << 59 << 59 << 3111;
        QTest::newRow("box (10, 10)") << 31 << 31 << 1647;
    }

    void frameEditingOutlinesTheFrameAroundThePointer()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(int, frame);
        testing::WindowFixture::Click(window_.Form->BWaku);
        window_.MoveTo(window_.CellCentre(col, row));
        QCOMPARE(Model().Cursor, frame);
        QCOMPARE(window_.Form->PaintBox1->Screen().Image().pixel(FrameOutlineRect(frame).topLeft()),
            FrameCursorColour);
        QVERIFY(!window_.Form->PopupMenu1->AutoPopup);
    }

    void digitButtonsMarkTheSelectedDigit()
    {
        for (const int digit : { 3, 0, 9 }) {
            testing::WindowFixture::Click(window_.Form->B[digit]);
            QCOMPARE(Model().SelDigit, digit);
            for (int other = 0; other <= DigitCount; ++other)
                QCOMPARE(window_.Form->B[other]->isEnabled(), other != digit);
        }
    }

    // Each move over a covered cell arms the menu and marks the item of the cell's value.
    void movesMarkTheMenuItemOfTheValue()
    {
        LayTemplate2();
        window_.Place(7, { { 24, 24 } });
        window_.MoveTo(window_.CellCentre(25, 24));
        QCOMPARE(CheckedItem(), 0);
        QVERIFY(window_.Form->PopupMenu1->AutoPopup);
        window_.MoveTo(window_.CellCentre(24, 24));
        QCOMPARE(CheckedItem(), 7);
        window_.MoveTo(window_.CellCentre(0, 0)); // uncovered
        QVERIFY(!window_.Form->PopupMenu1->AutoPopup);
        QCOMPARE(Model().Cursor, NoCursor);
    }

    void leftReleaseOverAFilledCell_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("value");
        QTest::newRow("empty digit clears") << 0 << 0;
        QTest::newRow("another digit is refused") << 5 << 3;
    }

    void leftReleaseOverAFilledCell()
    {
        QFETCH(int, selected);
        QFETCH(int, value);
        LayTemplate2();
        window_.Place(3, { { 30, 30 } });
        window_.Place(selected, { { 30, 30 } });
        QCOMPARE(window_.Value(30, 30), value);
        QCOMPARE(Model().Cursor, CellIndexOf(30, 30));
        const QString expected = value == 0 ? QStringLiteral(" 123456789") : QString(10, u' ');
        QCOMPARE(window_.Status(), expected);
    }

    void onlyTheLeftButtonPlaces()
    {
        LayTemplate2();
        window_.Place(4, {});
        window_.ClickCell(30, 30, Qt::MiddleButton);
        window_.ClickCell(30, 30, Qt::RightButton);
        window_.Form->PopupMenu1->close();
        QCOMPARE(window_.Value(30, 30), 0);
        window_.ClickCell(30, 30);
        QCOMPARE(window_.Value(30, 30), 4);
    }

    void releaseOutsideTheFieldRemovesTheCursor()
    {
        LayTemplate2();
        window_.ClickCell(30, 30);
        QCOMPARE(Model().Cursor, CellIndexOf(30, 30));
        window_.ClickAt(QPoint(3, 3));
        QCOMPARE(Model().Cursor, NoCursor);
        QCOMPARE(window_.Status(), QString());
    }

    void popupMenuEntersADigit()
    {
        LayTemplate2();
        EnterByMenuAt(window_.CellCentre(30, 30), 6);
        QCOMPARE(window_.Value(30, 30), 6);
        QCOMPARE(window_.Status(), QString(10, u' '));
    }

    void scrollUnderAStillPointerMovesTheCursor_data()
    {
        QTest::addColumn<bool>("wheel");
        QTest::newRow("wheel") << true;
        QTest::newRow("scroll bar") << false;
    }

    // The cursor and the candidates follow the cell now under the pointer, and the menu
    // enters its digit there.
    void scrollUnderAStillPointerMovesTheCursor()
    {
        QFETCH(bool, wheel);
        LayTemplate2();
        window_.Place(3, { { 24, 27 } });
        window_.MoveTo(window_.CellCentre(24, 24));
        QCOMPARE(Model().Cursor, CellIndexOf(24, 24));
        const QPoint global = QCursor::pos();
        QWidget* viewport = window_.Form->ScrollBox1->viewport();
        if (wheel) {
            QWheelEvent turn(viewport->mapFromGlobal(global), global, {}, { 0, -120 }, Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(viewport, &turn);
        } else {
            window_.Form->ScrollBox1->verticalScrollBar()->triggerAction(
                QAbstractSlider::SliderSingleStepAdd);
        }
        const QPoint pixel = window_.Form->PaintBox1->mapFromGlobal(global);
        const std::optional<FieldCell> under = PixelToCell(pixel.x(), pixel.y());
        QVERIFY(under && under->Row > 24);
        QCOMPARE(Model().Cursor, CellIndexOf(under->Col, under->Row));
        QCOMPARE(window_.Status(), CandidateText(Model().CellAt(under->Col, under->Row)));
        EnterByMenuAt(pixel, 6);
        QCOMPARE(window_.Value(under->Col, under->Row), 6);
        QCOMPARE(window_.Value(24, 24), 0);
    }

    // After an arrow key the cursor stands beside the pointer; the menu acts under the pointer.
    void menuActsOnTheCellUnderThePointer()
    {
        LayTemplate2();
        const QPoint pixel = window_.CellCentre(24, 24);
        window_.MoveTo(pixel);
        window_.Key(Qt::Key_Right);
        QCOMPARE(Model().Cursor, CellIndexOf(25, 24));
        EnterByMenuAt(pixel, 6);
        QCOMPARE(window_.Value(24, 24), 6);
        QCOMPARE(window_.Value(25, 24), 0);
        QCOMPARE(Model().Cursor, CellIndexOf(24, 24));
    }

    void noMenuOverUncoveredCellsOrInFrameEditing()
    {
        LayTemplate2();
        window_.ClickCell(0, 0, Qt::RightButton);
        QVERIFY(!window_.Form->PopupMenu1->isVisible());
        testing::WindowFixture::Click(window_.Form->BWaku);
        window_.ClickCell(30, 30, Qt::RightButton);
        QVERIFY(!window_.Form->PopupMenu1->isVisible());
    }

    void frameClickTogglesOneFrameAndEndsFrameEditing()
    {
        testing::WindowFixture::Click(window_.Form->BWaku);
        window_.ClickCell(28, 28);
        QCOMPARE(window_.Frames(), std::vector<std::int32_t> { CentreFrame });
        QCOMPARE(Model().Mode, int(NormalMode));
        // The cell cursor stands on the cell under the pointer.
        QCOMPARE(Model().Cursor, CellIndexOf(28, 28));
        QCOMPARE(window_.Status(), QStringLiteral(" 123456789"));
        window_.Place(2, { { 28, 28 } });
        QCOMPARE(window_.Value(28, 28), 2);
        QCOMPARE(window_.Frames(), std::vector<std::int32_t> { CentreFrame });
    }
};

QTEST_MAIN(PointerInputTest)
#include "PointerInputTest.moc"
