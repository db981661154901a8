#include "Fixtures.h"
#include "SolutionAgreement.h"
#include "SolveComparison.h"

#include <QTest>
#include <ReferenceSolver.h>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

using namespace kazoru;

namespace {

constexpr int LayoutsPerRow = 4; // random positions per row of the layout table
constexpr int MaxGivenAttempts = 2000; // a crowded layout may have too few empty cells left

} // namespace

// The fast solver against the reference: the same outcome, down to every counter and piece
// slot, on the real puzzles of the corpus and on random layouts.
class DifferentialTest : public QObject {
    Q_OBJECT

    NullPictureSink picture_;
    std::mt19937 random_;

    int Uniform(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    // The reference's outcome, after checking that the fast solver's is the same.
    testing::Solved CompareSolvers(const BoardModel& position, const std::string& name)
    {
        testing::Solved reference = testing::SolveCopy(position, &ReferenceSolve);
        const std::string difference
            = testing::FirstDifference(testing::SolveCopy(position, &Solve), reference);
        if (!difference.empty())
            QTest::qFail((name + ": " + difference).c_str(), __FILE__, __LINE__);
        return reference;
    }

    // Origins step by step cells from first (in steps) on, up to range steps further.
    std::int32_t RandomFramePos(int first, int range, int step)
    {
        return CellIndexOf(step * (first + Uniform(0, range)), step * (first + Uniform(0, range)));
    }

    // Frames within a square of spread + 3 boxes, so that they overlap the more the smaller
    // the spread: on the raster, or anywhere as a puzzle file may place them. Then givens,
    // each a random candidate of a random covered cell.
    BoardModel RandomPosition(int frames, int spread, bool onRaster, int givens)
    {
        BoardModel model(picture_);
        const int firstBox = Uniform(0, LastFrameOrigin / BoxSize - spread);
        const int step = onRaster ? BoxSize : 1;
        const int boxStep = BoxSize / step;
        while (model.FramesEnd < frames)
            model.ToggleFrame(RandomFramePos(firstBox * boxStep, spread * boxStep, step));
        for (int attempt = 0; model.PiecesTop - 1 < givens && attempt < MaxGivenAttempts; ++attempt)
            PlaceRandomCandidate(model);
        return model;
    }

    // Tries the digits in turn from a random one on, so that the cell gets a candidate if it
    // is empty and has one.
    void PlaceRandomCandidate(BoardModel& model)
    {
        const std::int32_t frame = model.FrameList()[Uniform(0, model.FramesEnd - 1)];
        const int col = ColumnOf(frame) + Uniform(0, FrameSize - 1);
        const int row = RowOf(frame) + Uniform(0, FrameSize - 1);
        const int first = Uniform(1, DigitCount);
        for (int i = 0; i < DigitCount && model.CellAt(col, row).Value == 0; ++i)
            model.SetCell(col, row, (first + i - 1) % DigitCount + 1);
    }

private Q_SLOTS:
    void corpus_data()
    {
        if (!testing::CorpusPresent())
            QSKIP("no puzzle corpus at " KAZORU_PUZZLE_DIR
                  " (set the CMake cache variable KAZORU_PUZZLE_DIR)");
        QTest::addColumn<std::string>("file");
        for (const std::string& file : testing::CorpusFiles())
            QTest::addRow("%s", file.c_str()) << file;
    }

    void corpus()
    {
        QFETCH(std::string, file);
        const std::string name = std::filesystem::path(file).filename().string();
        const auto puzzles = storage::ReadTextPuzzleFile(testing::CorpusPath(file));
        const std::vector<testing::Position> solutions = testing::CorpusSolutions(file);

        for (const std::size_t index : testing::PuzzlesToSolve(puzzles.size())) {
            BoardModel position(picture_);
            storage::LoadTextPuzzle(position, puzzles[index]);
            const std::string puzzle = name + " #" + std::to_string(index + 1);
            const testing::Solved reference = CompareSolvers(position, puzzle);
            if (QTest::currentTestFailed())
                return;
            if (solutions.empty())
                continue;
            const std::string disagreement
                = testing::DisagreementWithSolution(reference.Model, solutions.at(index).Givens);
            QVERIFY2(disagreement.empty(), (puzzle + ": " + disagreement).c_str());
        }
    }

    // Few givens leave several solutions and many trials; random givens soon contradict, some
    // only after eliminations.
    void randomLayouts_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("spread");
        QTest::addColumn<bool>("onRaster");
        QTest::addColumn<int>("givens");
        QTest::newRow("one frame, sparse") << 1 << 0 << true << 18;
        QTest::newRow("one frame, dense") << 1 << 0 << true << 40;
        QTest::newRow("two frames") << 2 << 2 << true << 18;
        QTest::newRow("three frames") << 3 << 2 << true << 20;
        QTest::newRow("four frames, heavily overlapping") << 4 << 1 << true << 25;
        QTest::newRow("five frames") << 5 << 2 << true << 25;
        QTest::newRow("ten frames, loose, dense") << 10 << 8 << true << 100;
        QTest::newRow("three frames off the raster") << 3 << 2 << false << 20;
    }

    void randomLayouts()
    {
        QFETCH(int, frames);
        QFETCH(int, spread);
        QFETCH(bool, onRaster);
        QFETCH(int, givens);
        random_.seed(frames * 1000 + givens);
        for (int layout = 0; layout < LayoutsPerRow && !QTest::currentTestFailed(); ++layout) {
            const BoardModel position = RandomPosition(frames, spread, onRaster, givens);
            CompareSolvers(position, "layout " + std::to_string(layout));
        }
    }
};

QTEST_GUILESS_MAIN(DifferentialTest)
#include "DifferentialTest.moc"
