// The complete search against the plain counter: the same count, the same solution where there
// is one, and where there are several, cells that really tell two solutions apart; on random
// layouts (off the raster too, clashing givens too) and on corpus puzzles with givens taken
// away. Each engine alone as well as the choice by size, and the positions of a row counted on
// one thread and on two at once. The classic grid's own engine against the bitset search on
// whole corpus files. On the block layouts, beyond the plain counter's reach, the engines
// against each other, and their solutions against the plain counter. The check after givens
// are taken away, with its learning search kept from check to check, against counting afresh.

#include "Fixtures.h"

#include <CompleteSearch.h>
#include <LargeLayouts.h>
#include <QTest>
#include <RandomLayout.h>
#include <ReferenceCounter.h>
#include <algorithm>
#include <string>
#include <thread>
#include <vector>

using namespace kazoru;

namespace {

using Codes = std::vector<std::int32_t>;

constexpr int Limit = 3;
constexpr int PositionsPerRow = 12;
constexpr std::int64_t FillGuesses = 5000; // for the random fill that the givens come from
constexpr int Percent = 100;
// The depth-first search alone on a block layout: the guesses it may take before it counts as
// unsettled there (most settle within hundreds, some not within millions).
constexpr std::int64_t DepthFirstGuesses = 2000;
#if defined(__SANITIZE_ADDRESS__)
// The sanitized build runs about twenty times slower: the plain counter settles fewer of the
// emptied block layouts there, and the whole raster is left to the optimised build.
constexpr std::int64_t BlockReferenceSteps = 10000;
constexpr bool WholeRasterChecked = false;
#else
constexpr std::int64_t BlockReferenceSteps = 200000;
constexpr bool WholeRasterChecked = true;
#endif

// The bitset search runs on the classic grid only by choice: there it checks the grid's own
// engine, which the choice by size and the depth-first choice take.
constexpr EngineChoice Engines[] { EngineChoice::BySize, EngineChoice::DepthFirst,
    EngineChoice::BitsetDepthFirst, EngineChoice::Learning };

struct Counted {
    Codes Frames;
    Codes Givens;
    std::vector<SearchResult> Results; // one per engine of Engines
};

// Every position counted by every engine, on `threads` threads at once (each taking every
// threads-th position), each with its own compiled layouts.
void CountAll(std::vector<Counted>& positions, int threads)
{
    const auto countEvery = [&positions, threads](std::size_t first) {
        for (std::size_t i = first; i < positions.size(); i += threads) {
            Counted& position = positions[i];
            position.Results.clear();
            for (const EngineChoice engine : Engines)
                position.Results.push_back(CompleteSearch(position.Frames, engine)
                                               .Count(position.Givens, { .SolutionLimit = Limit }));
        }
    };
    std::vector<std::jthread> workers;
    for (int thread = 1; thread < threads; ++thread)
        workers.emplace_back(countEvery, thread);
    countEvery(0);
}

bool SameResults(const std::vector<SearchResult>& first, const std::vector<SearchResult>& second)
{
    return std::equal(first.begin(), first.end(), second.begin(), second.end(),
        [](const SearchResult& a, const SearchResult& b) {
            return a.Count == b.Count && a.Complete == b.Complete && a.Solution == b.Solution
                && a.DifferingCells == b.DifferingCells;
        });
}

Codes AsGivens(const ReferenceCount& count)
{
    Codes codes;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (count.FirstSolution[cell] != 0)
            codes.push_back(EncodePiece(count.FirstSolution[cell], cell));
    }
    return codes;
}

} // namespace

class CompleteSearchDifferentialTest : public QObject {
    Q_OBJECT

    SplitMix64 random_ { 0 };
    std::int64_t steps_ = 0; // the plain counter's budget for the current row
    int compared_ = 0; // positions the plain counter finished within its budget

    int Uniform(int low, int high) { return testing::Uniform(random_, low, high); }

    Codes RandomFrames(int frames, int spread, bool onRaster)
    {
        return testing::RandomFrames(random_, frames, spread, onRaster);
    }

    // Givens taken from a random solution, where the search finds one, some changed to another
    // digit; else random digits on covered cells.
    Codes RandomGivens(CompleteSearch& search, int percentKept, int percentChanged)
    {
        SearchLimits limits;
        limits.GuessLimit = FillGuesses;
        SearchResult filled;
        search.RandomSolution({}, random_, limits, filled);
        Codes givens;
        for (std::size_t i = 0; i < search.CoveredCells().size(); ++i) {
            if (Uniform(1, Percent) > percentKept)
                continue;
            int digit = filled.Count == 1 ? filled.Solution[i] : Uniform(1, DigitCount);
            if (Uniform(1, Percent) <= percentChanged)
                digit = Uniform(1, DigitCount);
            givens.push_back(EncodePiece(digit, search.CoveredCells()[i]));
        }
        return givens;
    }

    // Counts the positions on one thread and on two, which must agree, and compares each
    // engine's count with the plain counter's.
    void CompareAll(std::vector<Counted>& positions)
    {
        CountAll(positions, 2);
        std::vector<std::vector<SearchResult>> twoThreads;
        for (const Counted& position : positions)
            twoThreads.push_back(position.Results);
        CountAll(positions, 1);
        for (std::size_t i = 0; i < positions.size() && !QTest::currentTestFailed(); ++i) {
            const std::string name = "position " + std::to_string(i);
            QVERIFY2(SameResults(positions[i].Results, twoThreads[i]),
                (name + ": two threads count otherwise").c_str());
            Compare(positions[i], name);
        }
    }

    // The comparison; a position that the plain counter cannot finish within its budget is
    // passed over (counted in compared_ otherwise).
    void Compare(const Counted& position, const std::string& name)
    {
        const ReferenceCount reference
            = CountSolutionsPlainly(position.Frames, position.Givens, Limit, steps_);
        if (!reference.WithinBudget)
            return;
        ++compared_;
        for (std::size_t engine = 0; engine < position.Results.size(); ++engine) {
            const SearchResult& result = position.Results[engine];
            const std::string label = name + ", engine " + std::to_string(engine);
            QVERIFY2(result.Complete && result.Count == reference.Count,
                (label + ": " + std::to_string(result.Count) + " solutions, the plain counter "
                    + std::to_string(reference.Count))
                    .c_str());
            if (result.Count == 0)
                continue;
            const Codes solution = CompleteSearch(position.Frames).SolutionPieces(result);
            if (result.Count == 1)
                QVERIFY2(solution == AsGivens(reference), (label + ": another solution").c_str());
            else
                CheckDifferingCells(position.Frames, solution, result.DifferingCells, label);
        }
    }

    // The solution's digits alone are a solution with the givens, under the rule.
    void CheckSolution(const storage::PuzzleLists& lists, Codes solution)
    {
        QCOMPARE(solution.size(), CompleteSearch(lists.Frames).CoveredCells().size());
        solution.insert(solution.end(), lists.Pieces.begin(), lists.Pieces.end());
        QCOMPARE(CountSolutionsPlainly(lists.Frames, solution, 2, steps_).Count, 1);
    }

    // As below, where the plain counter settles it within its steps.
    void CheckDifferingCellsWhereCountable(
        const Codes& frames, const Codes& solution, const std::vector<std::int16_t>& differing)
    {
        QVERIFY(!differing.empty());
        Codes kept;
        for (const std::int32_t code : solution) {
            if (!std::binary_search(differing.begin(), differing.end(), PieceCell(code)))
                kept.push_back(code);
        }
        const ReferenceCount other = CountSolutionsPlainly(frames, kept, 2, steps_);
        if (other.WithinBudget)
            QCOMPARE(other.Count, 2);
    }

    // Without the digits of the differing cells, the first solution has another completion.
    void CheckDifferingCells(const Codes& frames, const Codes& solution,
        const std::vector<std::int16_t>& differing, const std::string& name)
    {
        Codes kept;
        for (const std::int32_t code : solution) {
            if (std::find(differing.begin(), differing.end(), PieceCell(code)) == differing.end())
                kept.push_back(code);
        }
        QVERIFY2(!differing.empty() && CountSolutionsPlainly(frames, kept, 2, steps_).Count == 2,
            (name + ": the differing cells do not tell two solutions apart").c_str());
    }

private Q_SLOTS:
    void randomLayouts_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("spread"); // boxes the frames' origins spread over
        QTest::addColumn<bool>("onRaster");
        QTest::addColumn<int>("percentKept"); // of a random solution's digits, as givens
        QTest::addColumn<int>("percentChanged"); // of those, to a random digit, every other time
        QTest::addColumn<int>("steps");
        QTest::newRow("one frame, few givens") << 1 << 0 << true << 25 << 0 << 100000;
        QTest::newRow("one frame, many givens") << 1 << 0 << true << 40 << 0 << 100000;
        QTest::newRow("one frame, clashing givens") << 1 << 0 << true << 40 << 8 << 100000;
        QTest::newRow("one frame, several solutions") << 1 << 0 << true << 22 << 0 << 100000;
        QTest::newRow("one frame off the raster") << 1 << 0 << false << 30 << 4 << 100000;
        QTest::newRow("two frames") << 2 << 2 << true << 35 << 0 << 100000;
        QTest::newRow("three frames off the raster") << 3 << 2 << false << 35 << 0 << 100000;
        QTest::newRow("four frames, overlapping") << 4 << 1 << true << 35 << 3 << 100000;
        QTest::newRow("five frames off the raster") << 5 << 3 << false << 40 << 2 << 100000;
        QTest::newRow("six frames") << 6 << 4 << true << 40 << 1 << 100000;
        QTest::newRow("eight frames off the raster") << 8 << 4 << false << 50 << 1 << 100000;
        QTest::newRow("eight frames, clashing givens") << 8 << 4 << true << 50 << 5 << 100000;
    }

    void randomLayouts()
    {
        QFETCH(int, frames);
        QFETCH(int, spread);
        QFETCH(bool, onRaster);
        QFETCH(int, percentKept);
        QFETCH(int, percentChanged);
        QFETCH(int, steps);
        random_ = SplitMix64(frames * Percent + percentKept + percentChanged);
        steps_ = steps;
        compared_ = 0;
        std::vector<Counted> positions;
        for (int position = 0; position < PositionsPerRow; ++position) {
            const Codes layout = RandomFrames(frames, spread, onRaster);
            CompleteSearch search(layout);
            const Codes givens
                = RandomGivens(search, percentKept, position % 2 == 0 ? 0 : percentChanged);
            positions.push_back({ layout, givens, {} });
        }
        CompareAll(positions);
        QVERIFY2(compared_ * 2 >= PositionsPerRow, "most positions beyond the plain counter");
    }

    void corpusWithGivensTakenAway_data()
    {
        if (!testing::CorpusPresent())
            QSKIP("no puzzle corpus at " KAZORU_PUZZLE_DIR);
        QTest::addColumn<std::string>("file");
        QTest::addColumn<int>("takenAway");
        for (const char* file :
            { "classic/yendoku_classic_easy.txt", "classic/sudoq_classic_infernal.txt",
                "classic/norvig_top95.txt", "samurai/janko_samurai.txt",
                "multigrid/janko_sohei.txt", "multigrid/yendoku_twin-trbl_extreme.txt" }) {
            for (const int takenAway : { 1, 4, 12 })
                QTest::addRow("%s, %d taken away", file, takenAway)
                    << std::string(file) << takenAway;
        }
    }

    void corpusWithGivensTakenAway()
    {
        QFETCH(std::string, file);
        QFETCH(int, takenAway);
        const std::vector<testing::Position> puzzles
            = storage::ReadTextPuzzleFile(testing::CorpusPath(file));
        random_ = SplitMix64(puzzles.size() * Percent + takenAway);
        steps_ = 100000;
        compared_ = 0;
        constexpr int PuzzlesPerRow = 2;
        std::vector<Counted> positions;
        for (int i = 0; i < PuzzlesPerRow; ++i) {
            const testing::Position& puzzle = puzzles[i * puzzles.size() / PuzzlesPerRow];
            Codes givens = puzzle.Givens;
            for (int k = 0; k < takenAway; ++k)
                givens.erase(givens.begin() + Uniform(0, int(givens.size()) - 1));
            positions.push_back({ puzzle.Frames, givens, {} });
        }
        CompareAll(positions);
        QVERIFY2(compared_ > 0, "every puzzle beyond the plain counter");
    }

    // The classic grid's own engine against the bitset search on whole corpus files (their
    // first puzzles in the everyday run): the same count, and the same solution where there is
    // one; where there are several, the differing cells of each tell two solutions apart.
    void classicEngineAgainstBitsetSearch_data()
    {
        if (!testing::CorpusPresent())
            QSKIP("no puzzle corpus at " KAZORU_PUZZLE_DIR);
        QTest::addColumn<std::string>("file");
        for (const char* file :
            { "classic/forum_hardest_1905_11plus_first5000.txt", "classic/tdoku_17_clue.txt",
                "classic/tdoku_test_multiple.txt", "classic/tdoku_test_nosolution.txt",
                "classic/serg_benchmark_multiple_first1000.txt" })
            QTest::addRow("%s", file) << std::string(file);
    }

    void classicEngineAgainstBitsetSearch()
    {
        QFETCH(std::string, file);
        constexpr std::size_t EverydayPuzzles = 300;
        const std::vector<testing::Position> puzzles
            = storage::ReadTextPuzzleFile(testing::CorpusPath(file));
        CompleteSearch classic(puzzles.front().Frames, EngineChoice::DepthFirst);
        CompleteSearch bitset(puzzles.front().Frames, EngineChoice::BitsetDepthFirst);
        steps_ = 100000;
        const std::size_t count
            = testing::WholeCorpus() ? puzzles.size() : std::min(puzzles.size(), EverydayPuzzles);
        SearchResult ours;
        SearchResult theirs;
        for (std::size_t i = 0; i < count && !QTest::currentTestFailed(); ++i) {
            const std::string name = file + " #" + std::to_string(i + 1);
            classic.Count(puzzles[i].Givens, { .SolutionLimit = Limit }, ours);
            bitset.Count(puzzles[i].Givens, { .SolutionLimit = Limit }, theirs);
            QVERIFY2(ours.Complete && theirs.Complete && ours.Count == theirs.Count,
                (name + ": " + std::to_string(ours.Count) + " solutions, the bitset search "
                    + std::to_string(theirs.Count))
                    .c_str());
            if (ours.Count == 1)
                QVERIFY2(ours.Solution == theirs.Solution, (name + ": another solution").c_str());
            else if (ours.Count > 1)
                CheckDifferingCellsWhereCountable(
                    puzzles[i].Frames, classic.SolutionPieces(ours), ours.DifferingCells);
        }
    }

    // As a puzzle maker takes givens away from a full solution, one or two at a time, each
    // removal kept while the givens stay unique: every check after taking against a count of
    // the same givens by a search of its own. The learning choice hands nearly every check to
    // the kept learning search, which so answers dozens of them in a row.
    void countAfterTaking_data()
    {
        QTest::addColumn<Codes>("frames");
        QTest::addColumn<EngineChoice>("engine");
        random_ = SplitMix64(1);
        const Codes block = testing::LayoutLists(testing::BlockLayout { 3, 2, 1 }).Frames;
        for (const EngineChoice engine : { EngineChoice::BySize, EngineChoice::Learning }) {
            const char* name = engine == EngineChoice::BySize ? "by size" : "learning";
            QTest::addRow("one frame, %s", name) << RandomFrames(1, 0, true) << engine;
            QTest::addRow("three frames off the raster, %s", name)
                << RandomFrames(3, 2, false) << engine;
            QTest::addRow("six frames, %s", name) << RandomFrames(6, 4, true) << engine;
            QTest::addRow("3 x 3 block, %s", name) << block << engine;
        }
    }

    void countAfterTaking()
    {
        QFETCH(Codes, frames);
        QFETCH(EngineChoice, engine);
        CompleteSearch search(frames, engine);
        CompleteSearch counter(frames);
        SearchResult result;
        search.RandomSolution({}, random_, {}, result);
        QCOMPARE(result.Count, 1);
        Codes givens = search.SolutionPieces(result);
        random_.Shuffle(std::span(givens));
        int nonUnique = 0;
        for (std::size_t next = 0; next < givens.size();) {
            const std::size_t taking = std::min<std::size_t>(givens.size() - next, 1 + next % 2);
            const Codes left = [&] {
                Codes codes(givens.begin(), givens.begin() + next);
                codes.insert(codes.end(), givens.begin() + next + taking, givens.end());
                return codes;
            }();
            const Codes taken(givens.begin() + next, givens.begin() + next + taking);
            search.CountAfterTaking(left, taken, {}, result);
            const SearchResult counted = counter.Count(left, { .SolutionLimit = 2 });
            QVERIFY(result.Complete && counted.Complete);
            QCOMPARE(result.Count, counted.Count);
            if (counted.Count == 1)
                givens = left;
            else
                next += taking; // needed: they stay
            nonUnique += counted.Count == 2 ? 1 : 0;
        }
        QVERIFY2(nonUnique > 0, "every removal kept the givens unique");
    }

    // One seed of each block layout; every seed in the long run.
    void blockLayouts_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("seed");
        for (const testing::BlockLayout& layout : testing::BlockLayouts()) {
            if (layout.Side == testing::BlockLayout::WholeRaster && !WholeRasterChecked)
                continue;
            if (testing::WholeCorpus() || layout.Seed == 1)
                QTest::newRow(layout.Name().c_str())
                    << layout.Side << layout.GivenPercent << int(layout.Seed);
        }
    }

    // The pattern is a solution of each, so there is one at least. The engines agree on the
    // count where the depth-first one settles it within its guesses (the other two always do),
    // and each reports a solution of the position that the plain counter accepts; where they
    // find two, one without the digits of the differing cells has another completion.
    void blockLayouts()
    {
        QFETCH(int, side);
        QFETCH(int, percent);
        QFETCH(int, seed);
        const storage::PuzzleLists lists
            = testing::LayoutLists(testing::BlockLayout { side, percent, std::uint64_t(seed) });
        steps_ = BlockReferenceSteps;
        int count = 0;
        for (const EngineChoice engine : Engines) {
            if (engine == EngineChoice::BitsetDepthFirst)
                continue; // the depth-first choice itself off the classic grid
            CompleteSearch search(lists.Frames, engine);
            const bool depthFirst = engine == EngineChoice::DepthFirst;
            const SearchResult result = search.Count(lists.Pieces,
                { .GuessLimit = depthFirst ? DepthFirstGuesses : SearchLimits {}.GuessLimit });
            if (depthFirst && !result.Complete)
                continue;
            QVERIFY(result.Complete);
            QVERIFY(result.Count >= 1);
            if (count != 0)
                QCOMPARE(result.Count, count);
            count = result.Count;
            CheckSolution(lists, search.SolutionPieces(result));
            if (result.Count == 2)
                CheckDifferingCellsWhereCountable(
                    lists.Frames, search.SolutionPieces(result), result.DifferingCells);
        }
    }
};

QTEST_GUILESS_MAIN(CompleteSearchDifferentialTest)
#include "CompleteSearchDifferentialTest.moc"
