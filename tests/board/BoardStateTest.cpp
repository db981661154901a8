/*
 * Checks what BoardModel keeps and drops when the puzzle is reset or the cells are cleared, and
 * the arithmetic of packed piece codes and frame positions. The two state tests give a fresh model
 * a RecordingPicture and compare the number of grid drawings around one call, so drawings made
 * during the set-up do not count. The code and position tests need no model and call the free
 * functions directly.
 */
#include "InvariantChecker.h"
#include "RecordingPicture.h"

#include <BoardModel.h>
#include <QTest>

using namespace kazoru;

class BoardStateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resetEmptiesBothListsAndKeepsCursorAndDigit()
    {
        testing::RecordingPicture picture;
        BoardModel model(picture);
        const int frames[] = { 0, 366 };
        model.LoadPosition(frames, {});
        model.SetCell(4, 4, 7);
        model.Mode = FrameEditingMode;
        model.Cursor = 244;
        model.SelDigit = 5;
        const int gridDrawings = picture.GridDrawings;

        model.ResetPuzzle();

        QCOMPARE(model.Frames[0], EndMark);
        QCOMPARE(model.FramesEnd, 0);
        QCOMPARE(model.Pieces[0], EndMark);
        // An empty frame list ends at 0, but an empty piece list has its top at 1, because
        // Pieces[0] holds the bottom mark.
        QCOMPARE(model.PiecesTop, 1);
        QCOMPARE(model.EmptyCount, 0);
        QCOMPARE(model.Mode, int(NormalMode));
        QCOMPARE(model.Cursor, 244);
        QCOMPARE(model.SelDigit, 5);
        for (const Cell& cell : model.Board) {
            QCOMPARE(cell.Value, OutsideValue);
            QCOMPARE(cell.Counters, (std::array<std::uint8_t, DigitCount> {}));
        }
        QCOMPARE(picture.GridDrawings, gridDrawings + 1);
    }

    void clearCellsKeepsListsAndPicture()
    {
        testing::RecordingPicture picture;
        BoardModel model(picture);
        const int frames[] = { 1464 };
        model.LoadPosition(frames, {});
        model.SetCell(24, 24, 5);
        const int gridDrawings = picture.GridDrawings;

        model.ClearCells();

        QCOMPARE(model.EmptyCount, 0);
        QCOMPARE(model.FramesEnd, 1);
        QCOMPARE(model.Frames[0], 1464);
        // The bottom mark and the 5 at cell 1464 (row 24, column 24) are still there. The list and
        // the board disagree until the list is replayed.
        QCOMPARE(model.PiecesTop, 2);
        QCOMPARE(model.Pieces[1], EncodePiece(5, 1464));
        QCOMPARE(model.CellAt(24, 24).Value, OutsideValue);
        QCOMPARE(model.CellAt(24, 24).Counter(5), std::uint8_t(0));
        QCOMPARE(picture.GridDrawings, gridDrawings);
    }

    void pieceCodes_data()
    {
        QTest::addColumn<int>("digit");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("code");
        // A code is digit * 65536 + row * 60 + col, here 589824 + 3540 + 59.
        QTest::newRow("largest") << 9 << 59 << 59 << 593423;
        QTest::newRow("smallest") << 1 << 0 << 0 << 65536;
        // 3 * 65536 = 196608, and cell 26 * 60 + 30 = 1590 is added to it.
        QTest::newRow("worked example") << 3 << 30 << 26 << 198198;
    }

    void pieceCodes()
    {
        QFETCH(int, digit);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(int, code);
        QCOMPARE(EncodePiece(digit, CellIndexOf(col, row)), code);
        QCOMPARE(PieceDigit(code), digit);
        QCOMPARE(PieceCell(code), CellIndexOf(col, row));
        QVERIFY(IsValidPieceCode(code));
    }

    void framePositions()
    {
        QCOMPARE(RowOf(1830), 30);
        QCOMPARE(ColumnOf(1830), 30);
        // 3111 = 51 * 60 + 51. A frame there covers rows and columns 51 to 59, the last of the
        // field.
        QVERIFY(IsRasterFramePos(3111));
        QVERIFY(!IsValidFramePos(3112)); // column 52: the frame would leave the field
        QVERIFY(!IsValidFramePos(52 * FieldSize));
        QVERIFY(!IsValidFramePos(-1));
        QVERIFY(IsValidFramePos(1)); // off the raster, yet inside the field
        QVERIFY(!IsRasterFramePos(1));
    }
};

QTEST_GUILESS_MAIN(BoardStateTest)
#include "BoardStateTest.moc"
