// The complete search on hand-made positions: the rule as the board applies it, the givens as
// written, the solution and the cells two solutions differ in, one compiled layout counting
// for many sets of givens, the random fill and the limits; which engine serves the classic grid.

#include "Fixtures.h"

#include <ClassicSearch.h>
#include <CompleteLayout.h>
#include <CompleteSearch.h>
#include <QTest>
#include <ReferenceCounter.h>
#include <Templates.h>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace kazoru;
using testing::Given;

// Runs the complete search on lists of frames and givens, and holds its count, solution and
// differing cells against known answers, a fresh search or a plain reference counter. The helpers
// in the unnamed namespace build the positions as piece codes, many of them around one puzzle and
// its solution on a single frame. Several tests check a found solution by handing its pieces back
// as givens: the plain counter must then find exactly one, since a broken rule would leave none.
// The tests share no mutable state, so each can run alone and in any order.
Q_DECLARE_METATYPE(kazoru::EngineChoice)

namespace {

using Codes = std::vector<std::int32_t>;

// Budget handed to the plain counter. A count it returns can be relied on only while it stays
// within this, which ruleAndGivensAsWritten checks before comparing.
constexpr std::int64_t ReferenceSteps = 200000;

// Project Euler's first grid (problem 96) and its one solution.
const std::string EulerPuzzle
    = "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
// Row by row like the puzzle, so index 15 is row 1, column 6.
const std::string EulerSolution
    = "483921657967345821251876493548132976729564138136798245372689514814253769695417382";
// In that solution 8 and 6 take each other's place in rows 0 and 1, columns 1 and 6, without
// leaving their boxes: the other 77 digits have exactly two solutions.
const std::vector<std::pair<int, int>> SwappableCells { { 0, 1 }, { 0, 6 }, { 1, 1 }, { 1, 6 } };

// 24 * 60 + 24: column 24, row 24. Both are multiples of 3, so the frame lies on the raster, and
// there is room around it for frames shifted by a few cells.
constexpr std::int32_t ClassicFrame = 1464; // where ClassicPuzzle lays a classic grid

// Row and column count from 0 within the classic frame, not the field: row 1, column 6 is 1464 +
// 60 + 6 = 1530.
constexpr int ClassicCell(int row, int col)
{
    return ClassicFrame + row * FieldSize + col;
}

Codes EulerGivens()
{
    return testing::ClassicPuzzle(EulerPuzzle).Givens;
}

// The solution's digits as givens, but those on the cells left out.
Codes SolutionGivens(const std::vector<std::pair<int, int>>& leftOut = {})
{
    // Filled in ascending cell order, which solutionInCoveredCellOrder relies on when it compares
    // whole lists.
    Codes givens;
    for (int index = 0; index < FrameSize * FrameSize; ++index) {
        const std::pair<int, int> rowColumn { index / FrameSize, index % FrameSize };
        if (std::find(leftOut.begin(), leftOut.end(), rowColumn) == leftOut.end())
            givens.push_back(EncodePiece(
                EulerSolution[index] - '0', ClassicCell(rowColumn.first, rowColumn.second)));
    }
    return givens;
}

// Keeps duplicates and order, so that a test can give one cell twice. The first list is taken by
// value and the caller's own stays unchanged.
Codes Joined(Codes first, const Codes& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

// Qt Test runs a slot once for each row its _data slot of the same name adds. The names and types
// in QFETCH must match those columns, or the test fails at run time.
class CompleteSearchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Counts up to 2 that follow the board's rule, each checked against the plain counter too.
    void ruleAndGivensAsWritten_data()
    {
        QTest::addColumn<Codes>("frames");
        QTest::addColumn<Codes>("givens");
        QTest::addColumn<int>("count");
        const Codes classic { ClassicFrame };
        const Codes euler = EulerGivens();
        const std::int32_t five = Given(25, 24, 5); // row 0, column 1 of the classic frame

        // 2 means "at least two" here: the count stops at the limit, however many fills an empty
        // frame has.
        QTest::newRow("empty frame") << classic << Codes {} << 2;
        QTest::newRow("one solution") << classic << euler << 1;
        // Columns 1 and 7 lie in different boxes, so only the row can forbid the pair.
        QTest::newRow("same digit in a frame row")
            << classic << Codes { five, Given(32, 24, 5) } << 0;
        // Rows 0 and 8 lie in different boxes, so only the column can forbid the pair.
        QTest::newRow("same digit in a frame column")
            << classic << Codes { five, Given(25, 32, 5) } << 0;
        // Row 0, column 1 and row 2, column 2 share neither row nor column, so only the box can
        // forbid the pair.
        QTest::newRow("same digit in a box") << classic << Codes { five, Given(26, 26, 5) } << 0;
        QTest::newRow("two digits on one cell") << classic << Codes { five, Given(25, 24, 6) } << 0;
        // Repeating a given is no clash, unlike a second digit on its cell in the row above.
        QTest::newRow("one digit twice on one cell") << classic << Joined(euler, euler) << 1;
        // Both corners of the field lie outside the frame. Givens there must neither clash nor
        // change the count.
        QTest::newRow("given on an uncovered cell")
            << classic << Joined(euler, { Given(0, 0, 1), Given(59, 59, 1) }) << 1;
        // The cells 1464 and 1465 are the frame's first two and open in the puzzle, so it is the
        // digits 0 and 10 alone that disqualify those codes. Such codes are skipped and do not
        // make the position unsolvable.
        QTest::newRow("codes that are no piece")
            << classic
            << Joined(euler, { EndMark, -1, EncodePiece(0, 1464), EncodePiece(10, 1465), 3600 })
            << 1;
        // A frame at column 52 would reach column 60, one past the last. 3060 + 52 is row 51,
        // which still fits, with the same bad column. Were one of these kept, its open cells would
        // add solutions and the count would not be 1.
        QTest::newRow("frame positions outside the field")
            << Codes { -1, ClassicFrame, 52, 3060 + 52, CellCount } << euler << 1;
        // Repeating a frame adds no cells and no constraints.
        QTest::newRow("repeated frame") << Codes { ClassicFrame, ClassicFrame } << euler << 1;
        // Frames side by side share no row: a 5 in each half of row 0 stands, until a frame
        // between them holds both.
        const Codes fives { Given(6, 0, 5), Given(12, 0, 5) };
        // The frames cover columns 0..8 and 9..17, with the fives in columns 6 and 12.
        QTest::newRow("same row, no shared frame") << Codes { 0, 9 } << fives << 2;
        // The frame at 6 covers columns 6..14 and so holds both fives in one row.
        QTest::newRow("same row in a frame between them") << Codes { 0, 9, 6 } << fives << 0;
        // Columns 1..9: the boxes of columns 0..2 and 9..11 are partly covered, no unit.
        QTest::newRow("partly covered boxes") << Codes { 1 } << Codes {} << 2;
        // Columns 1 and 2 belong to the box of columns 0..2, whose column 0 is uncovered. Such a
        // box need not hold all nine digits, but still may not repeat one.
        QTest::newRow("partly covered box forbids")
            << Codes { 1 } << Codes { Given(1, 0, 5), Given(2, 2, 5) } << 0;
        // With nothing to fill, the empty solution counts as one. The given lies on an uncovered
        // cell and is ignored.
        QTest::newRow("no frames") << Codes {} << Codes { five } << 1;
    }

    void ruleAndGivensAsWritten()
    {
        QFETCH(Codes, frames);
        QFETCH(Codes, givens);
        QFETCH(int, count);
        CompleteSearch search(frames);
        const SearchResult result = search.Count(givens);
        QCOMPARE(result.Count, count);
        QVERIFY(result.Complete);
        const ReferenceCount reference = CountSolutionsPlainly(frames, givens, 2, ReferenceSteps);
        // Must come before the comparison: a counter that ran out of steps may have counted too
        // few.
        QVERIFY(reference.WithinBudget);
        QCOMPARE(reference.Count, count);
        // The solution holds one digit for each covered cell, and is empty when none was found.
        QCOMPARE(result.Solution.size(), count == 0 ? 0 : search.CoveredCells().size());
        // Differing cells need two solutions to compare, so with a count of 0 or 1 there are none.
        QCOMPARE(result.DifferingCells.empty(), count < 2);
    }

    void solutionInCoveredCellOrder()
    {
        CompleteSearch search(Codes { ClassicFrame });
        const SearchResult result = search.Count(EulerGivens());
        QCOMPARE(result.Count, 1);
        // Compares the lists in order, so this fails on a wrong digit and on pieces that do not
        // ascend by cell.
        QCOMPARE(search.SolutionPieces(result), SolutionGivens());
    }

    void cellsInWhichTwoSolutionsDiffer()
    {
        const SearchResult result
            = CountSolutions(Codes { ClassicFrame }, SolutionGivens(SwappableCells));
        QCOMPARE(result.Count, 2);
        std::vector<std::int16_t> swapped;
        for (const auto& [row, col] : SwappableCells)
            swapped.push_back(static_cast<std::int16_t>(ClassicCell(row, col)));
        // The order counts too: the swapped cells ascend as 1465, 1470, 1525, 1530. Cell numbers
        // end at 3599, so the narrowing to 16 bits loses nothing.
        QCOMPARE(result.DifferingCells, swapped);
    }

    void countsUpToTheLimit_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("count");
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2 of 2") << 2 << 2;
        QTest::newRow("all 2 below 1000") << 1000 << 2;
        // Without this lower bound, a limit of 0 could end the count before it looked for a
        // solution.
        QTest::newRow("below 1 counts as 1") << 0 << 1;
    }

    void countsUpToTheLimit()
    {
        QFETCH(int, limit);
        QFETCH(int, count);
        SearchLimits limits;
        limits.SolutionLimit = limit;
        const SearchResult result
            = CountSolutions(Codes { ClassicFrame }, SolutionGivens(SwappableCells), limits);
        QCOMPARE(result.Count, count);
        // Stopping at the solution limit still counts as complete, even with limit 1 where a
        // second solution exists. Only a guess limit or a cancellation makes a result incomplete
        // in these tests.
        QVERIFY(result.Complete);
    }

    // One compiled layout gives every set of givens the count a fresh one gives, whatever it
    // counted before: nothing of an earlier count is left behind.
    void oneLayoutCountsForManyGivens()
    {
        const std::span<const std::int32_t> samurai = templates::CornersAndCentre;
        CompleteSearch search(samurai);
        // A fixed seed makes the 40 rounds the same on every run, so that a failure can be
        // repeated.
        SplitMix64 random(1);
        SearchResult filled;
        search.RandomSolution({}, random, {}, filled);
        QCOMPARE(filled.Count, 1);
        const Codes solution = search.SolutionPieces(filled);
        // Kept across the rounds on purpose: a Count that failed to clear the result it is handed
        // would show here as well.
        SearchResult reused;
        for (int round = 0; round < 40; ++round) {
            Codes givens;
            for (const std::int32_t code : solution) {
                // Keeps about 30 in 100 pieces in round 0 and 69 in 100 in round 39, so that the
                // rounds range from loosely to tightly constrained positions.
                if (random.Below(100) < std::uint32_t(30 + round))
                    givens.push_back(code);
            }
            // The extra piece lands on the cell of the first given. Its random digit may match the
            // one there, which changes nothing, or differ, which leaves no solution.
            if (round % 4 == 3) // a clash or a second digit, now and then
                givens.push_back(EncodePiece(random.Below(DigitCount) + 1, PieceCell(givens[0])));
            search.Count(givens, {}, reused);
            const SearchResult fresh = CountSolutions(samurai, givens);
            QCOMPARE(reused.Count, fresh.Count);
            QCOMPARE(reused.Solution, fresh.Solution);
            QCOMPARE(reused.DifferingCells, fresh.DifferingCells);
        }
    }

    void randomSolutionFromItsSeed_data()
    {
        const Codes samurai(templates::CornersAndCentre.begin(), templates::CornersAndCentre.end());
        QTest::addColumn<Codes>("frames");
        QTest::addColumn<Codes>("givens");
        QTest::addColumn<EngineChoice>("engine");
        const Codes samuraiGivens { Given(20, 20, 7), Given(40, 40, 3) };
        const Codes classicGivens { Given(25, 25, 7), Given(30, 31, 3) };
        QTest::newRow("five grids, by size") << samurai << samuraiGivens << EngineChoice::BySize;
        QTest::newRow("five grids, learning search")
            << samurai << samuraiGivens << EngineChoice::Learning;
        QTest::newRow("classic grid, by size")
            << Codes { ClassicFrame } << classicGivens << EngineChoice::BySize;
        QTest::newRow("classic grid, bitset search")
            << Codes { ClassicFrame } << classicGivens << EngineChoice::BitsetDepthFirst;
    }

    void randomSolutionFromItsSeed()
    {
        QFETCH(Codes, frames);
        QFETCH(Codes, givens);
        QFETCH(EngineChoice, engine);
        CompleteSearch search(frames, engine);
        std::vector<std::vector<std::int8_t>> solutions;
        // Seed 5 twice must give the same fill, although the search has already been used in
        // between. Seed 6 must give another.
        for (const std::uint64_t seed : { 5, 5, 6 }) {
            SplitMix64 random(seed);
            SearchResult result;
            search.RandomSolution(givens, random, {}, result);
            QCOMPARE(result.Count, 1);
            // With every covered cell given, the plain counter has nothing to choose: it finds 1
            // if the fill keeps the rule and 0 if two digits clash.
            const ReferenceCount check
                = CountSolutionsPlainly(frames, search.SolutionPieces(result), 2, ReferenceSteps);
            QCOMPARE(check.Count, 1); // a solution under the rule
            // A fill that had changed a given would put two digits on one cell here, and the count
            // would drop to 0.
            QCOMPARE(CountSolutionsPlainly(
                         frames, Joined(givens, search.SolutionPieces(result)), 2, ReferenceSteps)
                         .Count,
                1); // that keeps the givens
            solutions.push_back(result.Solution);
        }
        QCOMPARE(solutions[0], solutions[1]);
        QVERIFY(solutions[0] != solutions[2]);
    }

    void noRandomSolutionWhereThereIsNone()
    {
        CompleteSearch search(Codes { ClassicFrame });
        SplitMix64 random(1);
        SearchResult result;
        // The two fives share a row and a box. Complete must still be true, since the search has
        // proved that no fill exists and did not give up.
        search.RandomSolution(Codes { Given(24, 24, 5), Given(25, 24, 5) }, random, {}, result);
        QCOMPARE(result.Count, 0);
        QVERIFY(result.Complete);
    }

    // The classic grid's own engine serves one frame on the raster alone, unless the bitset
    // search is chosen.
    void classicEngineWhereItServes_data()
    {
        QTest::addColumn<Codes>("frames");
        QTest::addColumn<EngineChoice>("engine");
        QTest::addColumn<bool>("classic");
        QTest::newRow("on the raster") << Codes { ClassicFrame } << EngineChoice::BySize << true;
        QTest::newRow("on the raster, depth-first")
            << Codes { ClassicFrame } << EngineChoice::DepthFirst << true;
        // Frames are compared after duplicates are dropped, so this still counts as one frame.
        QTest::newRow("on the raster, repeated")
            << Codes { ClassicFrame, ClassicFrame } << EngineChoice::BySize << true;
        QTest::newRow("on the raster, bitset search")
            << Codes { ClassicFrame } << EngineChoice::BitsetDepthFirst << false;
        QTest::newRow("a column off the raster")
            << Codes { ClassicFrame + 1 } << EngineChoice::BySize << false;
        QTest::newRow("a row off the raster")
            << Codes { ClassicFrame + FieldSize } << EngineChoice::DepthFirst << false;
        // Both frames are on the raster, so it is their number alone that rules the classic engine
        // out.
        QTest::newRow("two frames")
            << Codes { ClassicFrame, ClassicFrame + 3 } << EngineChoice::DepthFirst << false;
    }

    void classicEngineWhereItServes()
    {
        QFETCH(Codes, frames);
        QFETCH(EngineChoice, engine);
        QFETCH(bool, classic);
        const CompleteLayout layout(frames);
        const std::unique_ptr<SearchEngine> chosen = MakeSearchEngine(layout, engine);
        // The cast gives null for any other engine, so the rows with false also catch the classic
        // engine being chosen where it cannot serve.
        QCOMPARE(dynamic_cast<const ClassicSearch*>(chosen.get()) != nullptr, classic);
    }

    void eachEngineStopsEarly_data()
    {
        QTest::addColumn<EngineChoice>("engine");
        QTest::newRow("depth-first search") << EngineChoice::DepthFirst;
        QTest::newRow("learning search") << EngineChoice::Learning;
    }

    void eachEngineStopsEarly()
    {
        QFETCH(EngineChoice, engine);
        // Five grids, because a single frame on the raster would go to the classic engine even
        // when depth-first is asked for.
        const std::span<const std::int32_t> samurai = templates::CornersAndCentre;
        SearchLimits limits;
        limits.GuessLimit = 1;
        SearchResult result = CompleteSearch(samurai, engine).Count({}, limits);
        QVERIFY(!result.Complete);

        const std::atomic<bool> cancel { true };
        // Clears the guess limit, so that only the cancel flag can stop the second run. The limits
        // hold just a pointer to the flag, which has to outlive the count.
        limits = {};
        limits.Cancel = &cancel;
        result = CompleteSearch(samurai, engine).Count({}, limits);
        QVERIFY(!result.Complete);
        // The flag is set before the search starts, so it must be seen before a first solution is
        // counted.
        QCOMPARE(result.Count, 0);
    }

    void stopsEarlyAtTheGuessLimitOrWhenCancelled()
    {
        SearchLimits limits;
        limits.GuessLimit = 1;
        SearchResult result = CountSolutions(Codes { ClassicFrame }, {}, limits);
        QVERIFY(!result.Complete);
        // The limit is exact: one guess is made and counted, and the search stops before a second.
        QCOMPARE(result.Guesses, std::int64_t(1));

        const std::atomic<bool> cancel { true };
        limits = {};
        limits.Cancel = &cancel;
        result = CountSolutions(Codes { ClassicFrame }, {}, limits);
        QVERIFY(!result.Complete);
        QCOMPARE(result.Count, 0);
    }

    // A frame off the raster leaves partly covered boxes. Its bands imply units the rule does
    // not name, without which the search finds no solution within millions of guesses.
    void framesOffTheRasterSettleQuickly_data()
    {
        QTest::addColumn<Codes>("frames");
        // Nine positions, from the raster itself at 0, 0 to column 26, row 26 at 2, 2.
        for (int rowOffset = 0; rowOffset < BoxSize; ++rowOffset) {
            for (int columnOffset = 0; columnOffset < BoxSize; ++columnOffset) {
                const std::int32_t frame = ClassicFrame + rowOffset * FieldSize + columnOffset;
                QTest::addRow("offset %d, %d", rowOffset, columnOffset) << Codes { frame };
            }
        }
        QTest::newRow("two, a column apart") << Codes { ClassicFrame, ClassicFrame + 1 };
        QTest::newRow("two, a row apart") << Codes { ClassicFrame, ClassicFrame + FieldSize };
        // The origins are column 25, row 24, then column 30, row 27, then column 36, row 30. Only
        // the first is off the raster, and each frame overlaps the next.
        QTest::newRow("three, a step down the diagonal from the raster")
            << Codes { ClassicFrame + 1, ClassicFrame + 3 * FieldSize + 6, 1836 };
    }

    void framesOffTheRasterSettleQuickly()
    {
        QFETCH(Codes, frames);
        SearchLimits limits;
        // Turns slowness into a failure: a search that needs more guesses returns incomplete and
        // does not run on for minutes.
        limits.GuessLimit = 1000;
        CompleteSearch search(frames);
        const SearchResult result = search.Count({}, limits);
        QVERIFY(result.Complete);
        QCOMPARE(result.Count, 2);
        QCOMPARE(
            CountSolutionsPlainly(frames, search.SolutionPieces(result), 2, ReferenceSteps).Count,
            1);
    }

    // Every raster position: the largest layout, 3600 cells.
    void wholeField()
    {
        Codes frames;
        // Origins 0, 3, .. 51 each way give 18 * 18 = 324 overlapping frames. The last ones end at
        // cell 59, so the whole field is covered.
        for (int row = 0; row <= LastFrameOrigin; row += BoxSize) {
            for (int col = 0; col <= LastFrameOrigin; col += BoxSize)
                frames.push_back(CellIndexOf(col, row));
        }
        CompleteSearch search(frames);
        QCOMPARE(search.CoveredCells().size(), std::size_t(CellCount));
        const SearchResult result = search.Count({});
        QCOMPARE(result.Count, 2);
        QVERIFY(result.Complete);
        QCOMPARE(
            CountSolutionsPlainly(frames, search.SolutionPieces(result), 2, ReferenceSteps).Count,
            1);
    }
};

QTEST_GUILESS_MAIN(CompleteSearchTest)
#include "CompleteSearchTest.moc"
