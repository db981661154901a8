#include "Fixtures.h"
#include "ModelComparison.h"
#include "SolveComparison.h"
#include "TestRegistry.h"

#include <Texts.h>
#include <algorithm>
#include <iterator>
#include <vector>

using namespace kazoru;
using testing::Given;
using testing::Position;

namespace {

constexpr std::int32_t ClassicFrame = 1464; // where a classic puzzle lands on the field

// Expected outcomes, for readable rows.
constexpr bool Error = true;
constexpr bool NoError = false;
constexpr bool Filled = true;
constexpr bool PartlyFilled = false;

// Row 24 holds 1..8 beside the frame's first cell and column 24 a 9 below it: that cell, the
// first covered cell in row-major order, has no candidate left.
Position CellWithoutCandidates()
{
    Position position { { ClassicFrame }, { Given(24, 30, 9) } };
    for (int digit = 1; digit <= 8; ++digit)
        position.Givens.push_back(Given(24 + digit, 24, digit));
    return position;
}

Position CompletedGrid()
{
    const std::string file = testing::CorpusPath("classic/kaggle_1m_head.solutions.txt");
    return storage::ReadTextPuzzleFile(file, *storage::FindShape("classic")).front();
}

std::vector<int> CodesOfNewDigits(const BoardModel& before, const BoardModel& after)
{
    std::vector<int> codes;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (before.Board[cell].Value == 0 && after.Board[cell].Value != 0)
            codes.push_back(EncodePiece(after.Board[cell].Value, cell));
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

std::vector<int> SortedSlots(const BoardModel& model, int first, int last)
{
    std::vector<int> codes(model.Pieces.begin() + first, model.Pieces.begin() + last + 1);
    std::sort(codes.begin(), codes.end());
    return codes;
}

} // namespace

// What Solve leaves on the model and reports, for both solvers on the same positions.
class SolveOutcomeTest : public QObject {
    Q_OBJECT

    NullPictureSink picture_;

    BoardModel Load(const Position& position)
    {
        BoardModel model(picture_);
        storage::LoadTextPuzzle(model, position);
        return model;
    }

    // One row per solver; the solver's index leads the row.
    template <typename... Values> static void AddRows(const char* name, const Values&... values)
    {
        for (int solver = 0; solver < int(std::size(testing::Solvers)); ++solver)
            ((QTest::addRow("%s: %s", testing::Solvers[solver].Name, name) << solver)
                << ... << values);
    }

private slots:
    // The level table at its boundaries, the contradiction and the search that ends with empty
    // cells left: several solutions, or more than one level of trial needed.
    void levelAndStatus_data()
    {
        QTest::addColumn<int>("solver");
        QTest::addColumn<Position>("position");
        QTest::addColumn<int>("rawScore");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("filled");
        const auto corpus = &testing::CorpusPuzzle;

        AddRows("no frames", Position {}, 0, 0, NoError, Filled);
        AddRows("completed grid", CompletedGrid(), 0, 0, NoError, Filled);
        AddRows(
            "naked singles only", corpus("classic/kaggle_1m_head.txt", 1), 1, 0, NoError, Filled);
        AddRows("naked singles only, samurai", corpus("samurai/sudoq_samurai_easy.txt", 11), 1, 0,
            NoError, Filled);
        AddRows(
            "hidden singles", corpus("classic/sudoq_classic_medium.txt", 5), 3, 1, NoError, Filled);
        AddRows("hidden singles, samurai", corpus("samurai/yendoku_samurai_easy.txt", 10), 3, 1,
            NoError, Filled);
        AddRows("hidden singles, no naked pass placed", corpus("classic/tdoku_17_clue.txt", 2519),
            2, 1, NoError, Filled);
        AddRows("one elimination", corpus("classic/sudoq_classic_infernal.txt", 3), 7, 2, NoError,
            Filled);
        AddRows("one elimination, samurai", corpus("samurai/sudoq_samurai_infernal.txt", 9), 7, 2,
            NoError, Filled);
        AddRows("three eliminations", corpus("classic/sudoq_classic_difficult.txt", 6), 15, 2,
            NoError, Filled);
        AddRows("four eliminations", corpus("classic/sudoq_classic_difficult.txt", 11), 19, 3,
            NoError, Filled);
        AddRows("four eliminations, samurai",
            corpus("samurai/samuraisudokunet_samurai_medium.txt", 39), 19, 3, NoError, Filled);
        AddRows("a cell without candidates", CellWithoutCandidates(), 0, 0, Error, PartlyFilled);
        AddRows("several solutions", corpus("classic/tdoku_test_multiple.txt", 11), 2, 1, NoError,
            PartlyFilled);
        AddRows("several solutions, eliminations", corpus("classic/tdoku_test_multiple.txt", 1), 19,
            3, NoError, PartlyFilled);
        AddRows("no trial contradicts", corpus("classic/forum_hardest_1106.txt", 1), 3, 1, NoError,
            PartlyFilled);
        AddRows("no solution, not detected", corpus("classic/tdoku_test_nosolution.txt", 1), 19, 3,
            NoError, PartlyFilled);
    }

    void levelAndStatus()
    {
        QFETCH(int, solver);
        QFETCH(Position, position);
        QFETCH(int, rawScore);
        QFETCH(int, level);
        QFETCH(bool, error);
        QFETCH(bool, filled);
        BoardModel model = Load(position);

        const SolveReport report = testing::Solvers[solver].Solve(model);

        QCOMPARE(report.RawScore, rawScore);
        QCOMPARE(model.ErrorCount != 0, error);
        const std::string status = error ? std::string(texts::SolveContradiction)
                                         : texts::Format(texts::SolveLevel, std::to_string(level));
        QCOMPARE(report.StatusText, status);
        if (!error)
            QCOMPARE(model.Level, level);
        QCOMPARE(model.EmptyCount == 0, filled);
    }

    // Every candidate of every cell is tried, none contradicts, and every trial is undone.
    void oneEmptyFrameTriesEveryCandidate_data()
    {
        QTest::addColumn<int>("solver");
        AddRows("one empty frame");
    }

    void oneEmptyFrameTriesEveryCandidate()
    {
        QFETCH(int, solver);
        const BoardModel before = Load({ { ClassicFrame }, {} });
        BoardModel model = before;

        const SolveReport report = testing::Solvers[solver].Solve(model);

        const std::int64_t candidates = FrameSize * FrameSize * DigitCount;
        QCOMPARE(report.Trials, candidates);
        QCOMPARE(report.SetCellCalls, 2 * candidates); // each trial digit placed and undone
        QCOMPARE(report.Eliminations, std::int64_t(0));
        QCOMPARE(model.Level, 0);
        QCOMPARE(report.StatusText, texts::Format(texts::SolveLevel, "0"));
        QVERIFY(model.Board == before.Board);
        QVERIFY(testing::SamePieces(model, before));
    }

    // The search's pieces lie above the solve checkpoint with the last one at PiecesTop; a
    // search that placed nothing leaves the list as it was. Either way a rebuild returns to the
    // entered position.
    void piecesAfterSolve_data()
    {
        QTest::addColumn<int>("solver");
        QTest::addColumn<Position>("position");
        AddRows("placements", testing::CorpusPuzzle("classic/kaggle_1m_head.txt", 2));
        AddRows("placements and eliminations",
            testing::CorpusPuzzle("samurai/sudoq_samurai_infernal.txt", 9));
        AddRows("partly filled", testing::CorpusPuzzle("classic/tdoku_test_multiple.txt", 11));
        AddRows("no placements: no frames", Position {});
        AddRows("no placements: completed grid", CompletedGrid());
        AddRows("no placements: empty frame", Position { { ClassicFrame }, {} });
    }

    void piecesAfterSolve()
    {
        QFETCH(int, solver);
        QFETCH(Position, position);
        const BoardModel before = Load(position);
        BoardModel model = before;

        testing::Solvers[solver].Solve(model);

        const std::vector<int> placed = CodesOfNewDigits(before, model);
        QCOMPARE(model.PiecesTop, before.PiecesTop + static_cast<int>(placed.size()));
        QVERIFY(std::equal(
            before.Pieces.begin(), before.Pieces.begin() + before.PiecesTop, model.Pieces.begin()));
        QCOMPARE(model.Pieces[before.PiecesTop], EndMark);
        if (!placed.empty())
            QCOMPARE(SortedSlots(model, before.PiecesTop + 1, model.PiecesTop), placed);

        model.RebuildBoard();
        QVERIFY(testing::SameState(model, before));
    }
};

KAZORU_TEST(SolveOutcomeTest)
#include "SolveOutcomeTest.moc"
