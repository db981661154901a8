/*
 * Checks how BoardModel turns a frame list and a list of piece codes into a board. Loading,
 * toggling a frame and rebuilding must all leave what a replay of the piece list in its order
 * would give, so the tests compare the surviving entries, the frame order and some cells with
 * that. One model serves the whole class, and each test that uses it first loads or resets a
 * position.
 */
#include "InvariantChecker.h"
#include "ModelComparison.h"

#include <BoardModel.h>
#include <QTest>
#include <Templates.h>

#include <vector>

using namespace kazoru;

namespace {

using Frames = std::vector<int>;
using Codes = std::vector<int>;

} // namespace

class FrameLayoutTest : public QObject {
    Q_OBJECT

    NullPictureSink picture_;
    // Declared after picture_, because members are built in that order and the model is
    // constructed from the sink.
    BoardModel model_ { picture_ };

    // Lays out the frames and writes the entries into Pieces unchecked, as a file would.
    void LayWithEntries(const Frames& frames, const Codes& entries)
    {
        // Loading with no pieces leaves only the bottom mark, so the entries pushed next lie
        // directly above it. The cells stay empty until RebuildBoard replays them.
        model_.LoadPosition(frames, {});
        for (const int entry : entries)
            model_.PushPiece(entry);
    }

private Q_SLOTS:
    void templatesCoverTheirCells_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("emptyCount");
        QTest::newRow("ring of four") << 1 << 288;
        // Five frames of 81 cells make 405. The centre frame shares one box of 9 cells with each
        // of the four corner frames, so 405 - 36 = 369.
        QTest::newRow("corners and centre") << 2 << 369;
        QTest::newRow("falling chain") << 3 << 216;
        QTest::newRow("rising chain") << 4 << 216;
    }

    void templatesCoverTheirCells()
    {
        QFETCH(int, number);
        QFETCH(int, emptyCount);
        model_.LoadPosition(TemplateFrames[number - 1], {});
        QCOMPARE(model_.EmptyCount, emptyCount);
        QCOMPARE(model_.PiecesTop, 1);
        QCOMPARE(testing::CheckInvariants(model_), std::string());
    }

    void cornersAndCentreListInOrder()
    {
        model_.LoadPosition(TemplateFrames[1], {});
        // 1098 is row 18, column 18 and 1464 is row 24, column 24, so the centre frame comes
        // third.
        QCOMPARE(testing::FrameList(model_), Frames({ 1098, 1110, 1464, 1818, 1830 }));
        QCOMPARE(model_.Frames[5], EndMark);
    }

    // Toggling twice gives the old set back; the old order too when the position was absent
    // or last.
    void togglingTwiceRestoresTheSet_data()
    {
        QTest::addColumn<Frames>("frames");
        QTest::addColumn<int>("pos");
        QTest::addColumn<Frames>("afterOnce");
        QTest::addColumn<Frames>("afterTwice");
        QTest::newRow("absent") << Frames { 0, 6 } << 1464 << Frames { 0, 6, 1464 }
                                << Frames { 0, 6 };
        QTest::newRow("last") << Frames { 0, 6, 9 } << 9 << Frames { 0, 6 } << Frames { 0, 6, 9 };
        // Removing 6 moves the last frame, 9, into its place. Toggling 6 again appends it, so the
        // set is back but the order has changed.
        QTest::newRow("middle") << Frames { 0, 6, 9 } << 6 << Frames { 0, 9 } << Frames { 0, 9, 6 };
        // The last frame fills the gap here too: 9 takes the place of 0 and the list becomes 9, 6.
        QTest::newRow("first") << Frames { 0, 6, 9 } << 0 << Frames { 9, 6 } << Frames { 9, 6, 0 };
    }

    void togglingTwiceRestoresTheSet()
    {
        QFETCH(Frames, frames);
        QFETCH(int, pos);
        QFETCH(Frames, afterOnce);
        QFETCH(Frames, afterTwice);
        model_.LoadPosition(frames, {});
        model_.ToggleFrame(pos);
        QCOMPARE(testing::FrameList(model_), afterOnce);
        model_.ToggleFrame(pos);
        QCOMPARE(testing::FrameList(model_), afterTwice);
        QCOMPARE(testing::CheckInvariants(model_), std::string());
    }

    void digitsOfARemovedFrameDoNotComeBack()
    {
        model_.LoadPosition(Frames { 0, 9 }, {});
        model_.SetCell(1, 1, 4); // only frame 0 covers it
        model_.SetCell(12, 1, 7); // only frame 9 covers it
        // Removing the frame leaves cell (1, 1) uncovered, so its 4 is dropped from the piece
        // list. The second toggle brings the cell back empty, with nothing in the list to refill
        // it.
        model_.ToggleFrame(0);
        model_.ToggleFrame(0);
        QCOMPARE(model_.CellAt(1, 1).Value, std::int8_t(0));
        QCOMPARE(testing::PieceList(model_), Codes({ EncodePiece(7, CellIndexOf(12, 1)) }));
    }

    void toggleOnAFullListIsIgnored()
    {
        Frames full;
        // Repeated positions fill the list to its limit, since loading does not weed them out.
        // 1464 is not among them, so toggling it would have to append.
        for (int i = 0; i < MaxFrameEntries; ++i)
            full.push_back(i % 2 == 0 ? 0 : 3);
        model_.LoadPosition(full, {});
        const BoardModel before = model_;
        model_.ToggleFrame(1464);
        QVERIFY(testing::SameState(model_, before));
        // The last slot is reserved for the end mark. An append here would have overwritten it.
        QCOMPARE(model_.Frames[FramesCapacity - 1], EndMark);
    }

    // Lists longer than the model holds are cut at their capacities, so the end marks fit.
    void loadingKeepsWhatFitsTheLists()
    {
        const int five = EncodePiece(5, 1464);
        // Both lists are one entry too long. Of the many equal pieces only the first is placed,
        // because the others find their cell filled.
        model_.LoadPosition(Frames(MaxFrameEntries + 1, 1464), Codes(MaxPieceEntries + 1, five));
        QCOMPARE(model_.FramesEnd, MaxFrameEntries);
        QCOMPARE(model_.Pieces[PiecesCapacity - 1], EndMark); // above the last entry read
        QCOMPARE(testing::PieceList(model_), Codes({ five }));
        QCOMPARE(testing::CheckInvariants(model_), std::string());
    }

    // Entries the replay cannot place are dropped; the earlier entry wins.
    void rebuildDropsWhatItCannotPlace_data()
    {
        QTest::addColumn<Frames>("frames");
        QTest::addColumn<Codes>("entries");
        QTest::addColumn<Codes>("kept");
        const int five00 = EncodePiece(5, 0);
        const int three11 = EncodePiece(3, CellIndexOf(1, 1));
        // Frame 0 covers rows and columns 0 to 8, so (20, 20) lies outside, while the valid entry
        // after it is still placed.
        QTest::newRow("uncovered cell")
            << Frames { 0 } << Codes { EncodePiece(5, CellIndexOf(20, 20)), three11 }
            << Codes { three11 };
        QTest::newRow("second entry for a cell")
            << Frames { 0 } << Codes { five00, EncodePiece(4, 0) } << Codes { five00 };
        // Cell 8 is in row 0 of the same frame as the 5 at cell 0, so a second 5 is blocked there.
        QTest::newRow("forbidden by an earlier entry")
            << Frames { 0 } << Codes { five00, EncodePiece(5, 8) } << Codes { five00 };
        // The entry 0 reads as digit 0 at cell 0. Replaying it works like a clear and takes out
        // the 5 placed before it.
        QTest::newRow("digit 0 clears its cell")
            << Frames { 0 } << Codes { five00, three11, 0 } << Codes { three11 };
        QTest::newRow("end mark ends the replay")
            << Frames { 0 } << Codes { five00, EndMark, three11 } << Codes { five00 };
        // The frame at 3111 reaches the last cell of the field, so index CellCount is the first
        // one past a covered cell. three11 goes as well, because this frame does not cover (1, 1).
        QTest::newRow("cell index beyond the field")
            << Frames { 3111 }
            << Codes { EncodePiece(1, CellCount), EncodePiece(2, PieceCellMask), three11 }
            << Codes {};
        // The cells 0 and 1 are covered and empty, so the digit alone is the reason for dropping
        // these entries.
        QTest::newRow("digit beyond 9")
            << Frames { 0 } << Codes { EncodePiece(10, 0), EncodePiece(127, 1), three11 }
            << Codes { three11 };
        // The low 16 bits of -65536 are 0, which would name the covered cell 0. Neither number
        // acts as an end mark, since the entry after them is kept.
        QTest::newRow("negative entry")
            << Frames { 0 } << Codes { -1, -65536, three11 } << Codes { three11 };
    }

    void rebuildDropsWhatItCannotPlace()
    {
        QFETCH(Frames, frames);
        QFETCH(Codes, entries);
        QFETCH(Codes, kept);
        LayWithEntries(frames, entries);
        model_.RebuildBoard();
        QCOMPARE(testing::PieceList(model_), kept);
        QCOMPARE(testing::CheckInvariants(model_), std::string());
    }

    void aNewFrameKeepsTheOlderOfTwoClashingPieces()
    {
        // The frames cover columns 0 to 8 and 9 to 17, so columns 6 and 12 do not see each other
        // and both fives are accepted.
        model_.LoadPosition(Frames { 0, 9 }, {});
        model_.SetCell(6, 0, 5);
        model_.SetCell(12, 0, 5);
        QCOMPARE(model_.PiecesTop, 3);
        // The new frame covers columns 6 to 14 and joins the two cells in one row. The replay
        // places the 5 at column 6 first, which then blocks the one at column 12.
        model_.ToggleFrame(6);
        QCOMPARE(testing::PieceList(model_), Codes({ EncodePiece(5, 6) }));
        QCOMPARE(model_.CellAt(12, 0).Value, std::int8_t(0));
    }

    // What a solve left above its checkpoint goes, eliminations with it.
    void replayStopsAtTheSolverCheckpoint()
    {
        model_.LoadPosition(Frames { 1464 }, {});
        model_.SetCell(24, 24, 1);
        model_.SetCell(30, 26, 2);
        const BoardModel entered = model_;
        // The end mark goes to index 3, above the bottom mark and the two pieces entered. The
        // replay must stop at it.
        model_.PushPiece(EndMark);
        model_.SetCell(25, 24, 3);
        model_.SetCell(26, 24, 4);
        // Stands for a digit ruled out without a placement. No list entry records it, so it
        // disappears only if the rebuild recomputes the counters from nothing.
        ++model_.CellAt(27, 24).Counter(9);

        model_.RebuildBoard();

        QCOMPARE(model_.PiecesTop, 3);
        QVERIFY(testing::SameState(model_, entered));
    }

    void rebuildWithoutFramesLeavesEveryCellOutside()
    {
        model_.ResetPuzzle();
        model_.RebuildBoard();
        QCOMPARE(model_.EmptyCount, 0);
        QCOMPARE(testing::CheckInvariants(model_), std::string());
    }
};

QTEST_GUILESS_MAIN(FrameLayoutTest)
#include "FrameLayoutTest.moc"
