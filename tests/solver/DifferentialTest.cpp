#include "Fixtures.h"
#include "SolutionAgreement.h"
#include "SolveComparison.h"

#include <LargeLayouts.h>
#include <PuzzleLists.h>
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
constexpr int SharingThreads = 2;
constexpr int LargeLayoutFrames = 20; // from here on, also solve with two threads

// The outcome of the benchmark's large layouts, as the solver left them before it kept a memo
// of trials (commit b2b94a0).
struct RecordedOutcome {
    const char* Layout;
    int Level;
    int RawScore;
    int EmptyCount;
    int Eliminations;
    std::uint64_t Fingerprint;
};
constexpr RecordedOutcome RecordedOutcomes[] {
    { "overlap81", 3, 19, 2682, 241, 0x38141d2c67225c9c },
    { "disjoint36", 3, 19, 2086, 103, 0xac3b115aff803969 },
    { "raster324", 3, 19, 1217, 2727, 0xc0742bbd5e11d817 },
    { "checker41", 3, 19, 1725, 1109, 0x434dc4893c0559f8 },
    { "offraster39", 3, 19, 1117, 381, 0x37fc23364948e655 },
};

// The fast solver with a second thread scanning beside it, where the layout is large enough for
// that.
SolveReport SolveSharingScans(BoardModel& model)
{
    return Solve(model, SolveOptions { nullptr, SharingThreads });
}

// The fast solver with its memo of trials from the start and without it, whatever the layout's
// size.
SolveReport SolveWithMemo(BoardModel& model)
{
    return Solve(model, SolveOptions { nullptr, 1, TrialMemoUse::Always });
}

SolveReport SolveWithoutMemo(BoardModel& model)
{
    return Solve(model, SolveOptions { nullptr, 1, TrialMemoUse::Never });
}

// Each way of the fast solver that a test holds against the reference.
struct FastWay {
    const char* Name;
    testing::SolveFunction Solve;
};
constexpr FastWay MemoWays[] {
    { "with the memo as the layout decides", &Solve },
    { "with the memo from the start", &SolveWithMemo },
    { "without the memo", &SolveWithoutMemo },
};

// Everything a solve leaves, hashed (FNV-1a): the board's values and counters, the piece list
// with the slot at PiecesTop, the scalars and the report but for the counts of work.
std::uint64_t Fingerprint(const testing::Solved& solved)
{
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto mix = [&](long long value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash ^= (value >> (8 * byte)) & 0xFF;
            hash *= 0x100000001b3;
        }
    };
    const BoardModel& model = solved.Model;
    for (const Cell& cell : model.Board) {
        mix(cell.Value);
        for (int digit = 1; digit <= DigitCount; ++digit)
            mix(cell.Counter(digit));
    }
    for (int slot = 0; slot <= model.PiecesTop; ++slot)
        mix(model.Pieces[slot]);
    for (const long long value : { model.PiecesTop, model.EmptyCount, model.ErrorCount, model.Level,
             solved.Report.RawScore, static_cast<int>(solved.Report.Eliminations) })
        mix(value);
    for (const char c : solved.Report.StatusText)
        mix(c);
    return hash;
}

} // namespace

// The fast solver against the reference: the same outcome, down to every counter and piece
// slot, with its memo of trials and without, on the real puzzles of the corpus and on random
// layouts; on large layouts also with its scans shared between two threads.
class DifferentialTest : public QObject {
    Q_OBJECT

    NullPictureSink picture_;
    std::mt19937 random_;

    int Uniform(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    // The reference's outcome, after checking that the fast solver's is the same in each way
    // of keeping its memo, on one thread and, where the layout is large, on two.
    testing::Solved CompareSolvers(const BoardModel& position, const std::string& name)
    {
        testing::Solved reference = testing::SolveCopy(position, &ReferenceSolve);
        std::string difference;
        for (const FastWay& way : MemoWays) {
            difference
                = testing::FirstDifference(testing::SolveCopy(position, way.Solve), reference);
            if (!difference.empty()) {
                difference = std::string(way.Name) + ": " + difference;
                break;
            }
        }
        const RatedPosition rated = Rate(position, SolveOptions {});
        if (difference.empty()
            && (rated.Level != reference.Model.Level
                || rated.ErrorCount != reference.Model.ErrorCount
                || rated.EmptyCount != reference.Model.EmptyCount))
            difference = "the rating alone differs from the solve's";
        if (difference.empty() && position.FramesEnd >= LargeLayoutFrames) {
            difference = testing::FirstDifference(
                testing::SolveCopy(position, &SolveSharingScans), reference);
            if (!difference.empty())
                difference = "sharing scans: " + difference;
        }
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
    // the spread: on the raster, or anywhere as a puzzle file may place them. Then givens at
    // random covered cells: random candidates, or the digits of a pattern that every raster
    // frame accepts (such puzzles have many solutions, and no early contradiction).
    BoardModel RandomPosition(int frames, int spread, bool onRaster, int givens, bool pattern)
    {
        BoardModel model(picture_);
        const int firstBox = Uniform(0, LastFrameOrigin / BoxSize - spread);
        const int step = onRaster ? BoxSize : 1;
        const int boxStep = BoxSize / step;
        while (model.FramesEnd < frames)
            model.ToggleFrame(RandomFramePos(firstBox * boxStep, spread * boxStep, step));
        for (int attempt = 0; model.PiecesTop - 1 < givens && attempt < MaxGivenAttempts; ++attempt)
            PlaceRandomGiven(model, pattern);
        return model;
    }

    // A random candidate tries the digits in turn from a random one on, so that the cell
    // gets one if it is empty and has one.
    void PlaceRandomGiven(BoardModel& model, bool pattern)
    {
        const std::int32_t frame = model.FrameList()[Uniform(0, model.FramesEnd - 1)];
        const int col = ColumnOf(frame) + Uniform(0, FrameSize - 1);
        const int row = RowOf(frame) + Uniform(0, FrameSize - 1);
        if (pattern) {
            model.SetCell(col, row, testing::PatternDigit(col, row));
            return;
        }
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
    // only after eliminations. Large layouts run many trials again after eliminations, which
    // the fast solver answers from its memo where it can.
    void randomLayouts_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("spread");
        QTest::addColumn<bool>("onRaster");
        QTest::addColumn<int>("givens");
        QTest::addColumn<bool>("pattern");
        QTest::addColumn<int>("layouts");
        QTest::newRow("one frame, sparse") << 1 << 0 << true << 18 << false << LayoutsPerRow;
        QTest::newRow("one frame, dense") << 1 << 0 << true << 40 << false << LayoutsPerRow;
        QTest::newRow("two frames") << 2 << 2 << true << 18 << false << LayoutsPerRow;
        QTest::newRow("three frames") << 3 << 2 << true << 20 << false << LayoutsPerRow;
        QTest::newRow("four frames, heavily overlapping")
            << 4 << 1 << true << 25 << false << LayoutsPerRow;
        QTest::newRow("five frames") << 5 << 2 << true << 25 << false << LayoutsPerRow;
        QTest::newRow("ten frames, loose, dense")
            << 10 << 8 << true << 100 << false << LayoutsPerRow;
        QTest::newRow("three frames off the raster")
            << 3 << 2 << false << 20 << false << LayoutsPerRow;
        QTest::newRow("twenty frames, pattern") << 20 << 6 << true << 140 << true << 1;
        QTest::newRow("twenty frames off the raster") << 20 << 6 << false << 30 << false << 2;
        QTest::newRow("sixty frames, pattern") << 60 << 15 << true << 1300 << true << 2;
        QTest::newRow("sixty frames, random givens") << 60 << 12 << true << 80 << false << 1;
        QTest::newRow("sixty frames off the raster") << 60 << 15 << false << 140 << false << 1;
    }

    void randomLayouts()
    {
        QFETCH(int, frames);
        QFETCH(int, spread);
        QFETCH(bool, onRaster);
        QFETCH(int, givens);
        QFETCH(bool, pattern);
        QFETCH(int, layouts);
        random_.seed(frames * 1000 + givens);
        for (int layout = 0; layout < layouts && !QTest::currentTestFailed(); ++layout) {
            const BoardModel position = RandomPosition(frames, spread, onRaster, givens, pattern);
            CompareSolvers(position, "layout " + std::to_string(layout));
        }
    }

    // The large layouts of the benchmark, against their outcome recorded from the solver
    // before it kept a memo (the reference takes hours on these): level, raw score, empty
    // cells, eliminations and a hash of everything the solve leaves (Fingerprint).
    void largeLayouts_data()
    {
        if (!testing::WholeCorpus())
            QSKIP("long: run with KAZORU_WHOLE_CORPUS set (ctest --preset long)");
        QTest::addColumn<std::string>("layout");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("rawScore");
        QTest::addColumn<int>("empty");
        QTest::addColumn<int>("eliminations");
        QTest::addColumn<quint64>("fingerprint");
        for (const auto& [name, level, raw, empty, eliminations, fingerprint] : RecordedOutcomes)
            QTest::addRow("%s", name) << std::string(name) << level << raw << empty << eliminations
                                      << quint64(fingerprint);
    }

    void largeLayouts()
    {
        QFETCH(std::string, layout);
        QFETCH(int, level);
        QFETCH(int, rawScore);
        QFETCH(int, empty);
        QFETCH(int, eliminations);
        QFETCH(quint64, fingerprint);
        BoardModel position(picture_);
        const storage::PuzzleLists lists = testing::LayoutLists(testing::FindLargeLayout(layout));
        position.LoadPosition(lists.Frames, lists.Pieces);
        for (const testing::SolveFunction solve :
            { testing::SolveFunction(&Solve), &SolveSharingScans }) {
            const testing::Solved solved = testing::SolveCopy(position, solve);
            QCOMPARE(solved.Model.Level, level);
            QCOMPARE(solved.Report.RawScore, rawScore);
            QCOMPARE(solved.Model.EmptyCount, empty);
            QCOMPARE(solved.Report.Eliminations, std::int64_t(eliminations));
            QCOMPARE(quint64(Fingerprint(solved)), fingerprint);
        }
    }
};

QTEST_GUILESS_MAIN(DifferentialTest)
#include "DifferentialTest.moc"
