/*
 * Checks BoardModel::SetCell, which places a digit, clears a cell when given 0, or ignores the
 * request. Lay sets up a position through the model's own calls, and the tests then look at what a
 * request must keep in step: the digit counters and EmptyCount, the piece list and the picture.
 * The model and the picture live through the whole run, so Lay replaces the position, while the
 * recorded glyph copies pile up and are judged by their newest entry or their growth.
 */
#include "InvariantChecker.h"
#include "ModelComparison.h"
#include "RecordingPicture.h"

#include <BoardModel.h>
#include <QTest>

#include <vector>

using namespace kazoru;

namespace {

// One SetCell request, with the column before the row as in SetCell itself.
struct Placement {
    int col, row, digit;
};
using Placements = std::vector<Placement>;
using Frames = std::vector<int>;
using Codes = std::vector<int>;

} // namespace

class SetCellTest : public QObject {
    Q_OBJECT

    testing::RecordingPicture picture_;
    // Must follow picture_, from which it is constructed.
    BoardModel model_ { picture_ };

    // Goes through SetCell, which ignores a digit it cannot place without reporting it. The rows
    // must therefore give placements that are legal in their order.
    void Lay(const Frames& frames, const Placements& placements = {})
    {
        model_.LoadPosition(frames, {});
        for (const Placement& p : placements)
            model_.SetCell(p.col, p.row, p.digit);
    }

private Q_SLOTS:
    // Counter d of a probe cell after the placements, on the layouts of overlapping frames.
    void countersFollowSpansAndBox_data()
    {
        QTest::addColumn<Frames>("frames");
        QTest::addColumn<Placements>("placements");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("digit");
        QTest::addColumn<int>("counter");

        // Frame 0 covers columns 0 to 8 and frame 6 covers columns 6 to 14, so columns 6 to 8
        // belong to both.
        const Frames sideBySide { 0, 6 };
        // Column 7 lies in the shared box, so the 5 acts on the rows of both frames, columns 0 to
        // 14.
        const Placements fiveAt7 { { 7, 0, 5 } };
        QTest::newRow("row span reaches the left frame")
            << sideBySide << fiveAt7 << 0 << 0 << 5 << 1;
        QTest::newRow("row span reaches the right frame")
            << sideBySide << fiveAt7 << 14 << 0 << 5 << 1;
        QTest::newRow("column span") << sideBySide << fiveAt7 << 7 << 8 << 5 << 1;
        // (6, 2) shares neither the row nor the column of (7, 0), only the box of columns 6 to 8
        // and rows 0 to 2.
        QTest::newRow("box only") << sideBySide << fiveAt7 << 6 << 2 << 5 << 1;
        // Each unit that joins two cells counts separately: (7, 1) is in the column and in the
        // box, so 1 + 1 = 2.
        QTest::newRow("column and box") << sideBySide << fiveAt7 << 7 << 1 << 5 << 2;
        // Row, column and box each count the cell itself, and a filled cell adds one to each of
        // its digits: 3 + 1 = 4.
        QTest::newRow("own digit counts four times") << sideBySide << fiveAt7 << 7 << 0 << 5 << 4;
        // Only the one for being filled, which blocks every other digit on the cell.
        QTest::newRow("own other digits") << sideBySide << fiveAt7 << 7 << 0 << 3 << 1;
        QTest::newRow("other rows untouched") << sideBySide << fiveAt7 << 0 << 1 << 5 << 0;
        const Placements fiveAt2 { { 2, 0, 5 } };
        QTest::newRow("left-only cell spans its frame")
            << sideBySide << fiveAt2 << 8 << 0 << 5 << 1;
        // Column 2 belongs to frame 0 alone, so its row span ends at column 8.
        QTest::newRow("beyond its frame") << sideBySide << fiveAt2 << 9 << 0 << 5 << 0;
        // Columns 2 and 12 have no frame in common, so the same digit may stand in both. Their
        // spans, 0 to 8 and 6 to 14, meet in columns 6 to 8.
        const Placements twoFives { { 2, 0, 5 }, { 12, 0, 5 } };
        QTest::newRow("both fives block the middle") << sideBySide << twoFives << 7 << 0 << 5 << 2;
        // A refused 5 would leave the counter at 0, since the span of the first one ends before
        // column 12.
        QTest::newRow("second five was placed") << sideBySide << twoFives << 12 << 0 << 5 << 4;

        // The two further frames start at row 6, at columns 0 and 6. The cell (7, 7) lies in all
        // four, so both its spans run from 0 to 14.
        const Frames fourFrames { 0, 6, 360, 366 };
        const Placements oneAt77 { { 7, 7, 1 } };
        QTest::newRow("four frames: row span left") << fourFrames << oneAt77 << 0 << 7 << 1 << 1;
        QTest::newRow("four frames: row span right") << fourFrames << oneAt77 << 14 << 7 << 1 << 1;
        QTest::newRow("four frames: column span top") << fourFrames << oneAt77 << 7 << 0 << 1 << 1;
        QTest::newRow("four frames: column span bottom")
            << fourFrames << oneAt77 << 7 << 14 << 1 << 1;
    }

    void countersFollowSpansAndBox()
    {
        QFETCH(Frames, frames);
        QFETCH(Placements, placements);
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(int, digit);
        QFETCH(int, counter);
        Lay(frames, placements);
        QCOMPARE(model_.CellAt(col, row).Counter(digit), counter);
        QCOMPARE(testing::CheckInvariants(model_), std::string());
    }

    // Requests the placement rule refuses leave no trace, in the picture neither.
    void refusedRequestsChangeNothing_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("digit");
        QTest::newRow("0 on an empty cell") << 1 << 1 << 0;
        QTest::newRow("digit on an outside cell") << 20 << 20 << 4;
        QTest::newRow("0 on an outside cell") << 20 << 20 << 0;
        QTest::newRow("the digit a cell holds") << 0 << 0 << 3;
        QTest::newRow("another digit on a filled cell") << 0 << 0 << 7;
        // (8, 8) is empty but shares a box with the 5 at (6, 6).
        QTest::newRow("blocked digit") << 8 << 8 << 5;
    }

    void refusedRequestsChangeNothing()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        QFETCH(int, digit);
        Lay({ 0 }, { { 0, 0, 3 }, { 6, 6, 5 } });
        const BoardModel before = model_;
        // The recording also holds the copies made by Lay and by earlier rows, so only its growth
        // tells whether the request drew something.
        const auto drawn = picture_.GlyphCopies.size();

        model_.SetCell(col, row, digit);

        QVERIFY(testing::SameState(model_, before));
        QCOMPARE(picture_.GlyphCopies.size(), drawn);
    }

    void changingADigitTakesAClearThenAPlacement()
    {
        Lay({ 0 }, { { 0, 0, 3 } });
        const int empty = model_.EmptyCount;
        // The clear has to come first, because a digit on a filled cell is refused, the 7 as much
        // as a repeated 3.
        model_.SetCell(0, 0, 0);
        model_.SetCell(0, 0, 7);
        QCOMPARE(model_.CellAt(0, 0).Value, std::int8_t(7));
        QCOMPARE(testing::PieceList(model_), Codes({ EncodePiece(7, 0) }));
        QCOMPARE(model_.EmptyCount, empty);
        QCOMPARE(testing::CheckInvariants(model_), std::string());
    }

    void placeThenClearRestoresEverything()
    {
        // (7, 7) lies in all four frames, so the placement changes counters over the longest spans
        // and the clear has to take back exactly those.
        Lay({ 0, 6, 360, 366 }, { { 1, 1, 2 }, { 12, 3, 9 } });
        const BoardModel before = model_;

        model_.SetCell(7, 7, 4);
        QCOMPARE(model_.EmptyCount, before.EmptyCount - 1);
        QCOMPARE(picture_.GlyphCopies.back(), testing::RecordingPicture::GlyphCopy(4, 7, 7));
        model_.SetCell(7, 7, 0);

        QVERIFY(testing::SameState(model_, before));
        // A clear draws glyph 0 over the cell. The index of the glyph is the digit.
        QCOMPARE(picture_.GlyphCopies.back(), testing::RecordingPicture::GlyphCopy(0, 7, 7));
    }

    // Pieces A, B, C above the bottom mark, C the newest: a gap is filled by the newest entry.
    void removalMovesTheNewestIntoTheGap_data()
    {
        QTest::addColumn<int>("cleared");
        QTest::addColumn<Codes>("remaining");
        const int a = EncodePiece(1, CellIndexOf(0, 0));
        const int b = EncodePiece(2, CellIndexOf(4, 0));
        const int c = EncodePiece(3, CellIndexOf(8, 0));
        // C takes the slot of A, so the order becomes C, B and is no longer the order of
        // placement.
        QTest::newRow("A") << 0 << Codes { c, b };
        QTest::newRow("B") << 4 << Codes { a, c };
        QTest::newRow("C") << 8 << Codes { a, b };
    }

    void removalMovesTheNewestIntoTheGap()
    {
        QFETCH(int, cleared);
        QFETCH(Codes, remaining);
        Lay({ 0 }, { { 0, 0, 1 }, { 4, 0, 2 }, { 8, 0, 3 } });
        model_.SetCell(cleared, 0, 0);
        QCOMPARE(testing::PieceList(model_), remaining);
    }

    void codeBelowACheckpointStays()
    {
        Lay({ 0 }, { { 0, 0, 1 } });
        // From here on the 1 at cell 0 lies below a checkpoint and the 2 at cell 244 (row 4,
        // column 4) above it.
        model_.PushPiece(EndMark);
        model_.SetCell(4, 4, 2);
        const int empty = model_.EmptyCount;

        model_.SetCell(0, 0, 0);

        // The cell is cleared on the board, yet its code stays in the list, so entries below a
        // checkpoint keep their places. List and board differ on cell 0 afterwards, which is why
        // the counters are compared one by one here.
        QCOMPARE(
            testing::PieceList(model_), Codes({ EncodePiece(1, 0), EndMark, EncodePiece(2, 244) }));
        QCOMPARE(model_.CellAt(0, 0).Value, std::int8_t(0));
        QCOMPARE(model_.CellAt(0, 0).Counter(1), std::uint8_t(0));
        // (5, 0) was blocked for 1 only through the row, so its counter returns to 0 even though
        // the code remains.
        QCOMPARE(model_.CellAt(5, 0).Counter(1), std::uint8_t(0));
        QCOMPARE(model_.EmptyCount, empty + 1);
    }
};

QTEST_GUILESS_MAIN(SetCellTest)
#include "SetCellTest.moc"
