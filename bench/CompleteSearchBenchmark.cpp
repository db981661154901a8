// The complete search (every solution counted, here up to 2) against the rating search on the
// same puzzles of the corpus: CPU time per puzzle, and the complete search's guesses. The
// rating search solves fresh copies of the positions, loaded in blocks outside the timing; the
// complete search counts on one layout compiled for the whole set, as a puzzle maker would.
// And the complete search alone on the block layouts (LargeLayouts.h), by side: each of its 30
// layouts (6 shares of givens, 5 seeds) counted to 2 on a layout compiled outside the timing,
// with the slowest layout's time beside the mean.

#include <CompleteSearch.h>
#include <LargeLayouts.h>
#include <Solver.h>
#include <TextPuzzle.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

using namespace kazoru;

namespace {

// The slowest five-grid puzzle of the corpus for the rating search (29,473 trials).
constexpr const char* ExtremeSamurai = "samurai/yendoku_samurai_extreme.txt";
constexpr int SlowestSamuraiNumber = 15;
constexpr std::size_t PositionsPerBlock = 256; // board models loaded at a time

NullPictureSink picture;

std::vector<storage::TextPuzzle> Puzzles(const std::string& file, int number)
{
    std::vector<storage::TextPuzzle> puzzles
        = storage::ReadTextPuzzleFile(std::string(KAZORU_PUZZLE_DIR) + "/" + file);
    if (number > 0)
        return { puzzles.at(number - 1) };
    return puzzles;
}

void ReportPerPuzzle(benchmark::State& state, std::size_t puzzles)
{
    using Counter = benchmark::Counter;
    state.counters["puzzles"] = static_cast<double>(puzzles);
    state.counters["time/puzzle"] = Counter(
        static_cast<double>(puzzles), Counter::kIsIterationInvariantRate | Counter::kInvert);
}

void Rating(benchmark::State& state, const char* file, int number)
{
    const std::vector<storage::TextPuzzle> puzzles = Puzzles(file, number);
    std::vector<std::unique_ptr<BoardModel>> models;
    for (std::size_t i = 0; i < std::min(puzzles.size(), PositionsPerBlock); ++i)
        models.push_back(std::make_unique<BoardModel>(picture));
    for (auto _ : state) {
        for (std::size_t first = 0; first < puzzles.size(); first += models.size()) {
            const std::size_t count = std::min(models.size(), puzzles.size() - first);
            state.PauseTiming();
            for (std::size_t i = 0; i < count; ++i)
                storage::LoadTextPuzzle(*models[i], puzzles[first + i]);
            state.ResumeTiming();
            for (std::size_t i = 0; i < count; ++i)
                Solve(*models[i]);
        }
    }
    ReportPerPuzzle(state, puzzles.size());
}

void Complete(benchmark::State& state, const char* file, int number)
{
    const std::vector<storage::TextPuzzle> puzzles = Puzzles(file, number);
    CompleteSearch search(puzzles.front().Frames);
    SearchResult result;
    std::int64_t guesses = 0;
    for (auto _ : state) {
        for (const storage::TextPuzzle& puzzle : puzzles) {
            search.Count(puzzle.Givens, {}, result);
            guesses += result.Guesses;
        }
    }
    ReportPerPuzzle(state, puzzles.size());
    state.counters["guesses/puzzle"]
        = benchmark::Counter(static_cast<double>(guesses) / static_cast<double>(puzzles.size()),
            benchmark::Counter::kAvgIterations);
}

// CPU time of one count, in seconds.
double CountSeconds(CompleteSearch& search, const storage::PuzzleLists& lists, SearchResult& result)
{
    const std::clock_t start = std::clock();
    search.Count(lists.Pieces, {}, result);
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void Blocks(benchmark::State& state, int side)
{
    std::vector<storage::PuzzleLists> layouts;
    for (const testing::BlockLayout& layout : testing::BlockLayouts()) {
        if (layout.Side == side)
            layouts.push_back(testing::LayoutLists(layout));
    }
    CompleteSearch search(layouts.front().Frames);
    SearchResult result;
    double slowest = 0;
    for (auto _ : state) {
        for (const storage::PuzzleLists& lists : layouts) {
            const double seconds = CountSeconds(search, lists, result);
            slowest = std::max(slowest, seconds);
            if (!result.Complete)
                state.SkipWithError("a count did not finish");
        }
    }
    ReportPerPuzzle(state, layouts.size());
    state.counters["slowest_s"] = slowest;
}

} // namespace

#define KAZORU_SIDE_BY_SIDE(name, file, number, unit)                                              \
    BENCHMARK_CAPTURE(Rating, name, file, number)->Unit(unit);                                     \
    BENCHMARK_CAPTURE(Complete, name, file, number)->Unit(unit)

KAZORU_SIDE_BY_SIDE(slowest_samurai, ExtremeSamurai, SlowestSamuraiNumber, benchmark::kMillisecond);
KAZORU_SIDE_BY_SIDE(samurai_extreme, ExtremeSamurai, 0, benchmark::kMillisecond);
KAZORU_SIDE_BY_SIDE(forum_hardest_1905_11plus_first5000,
    "classic/forum_hardest_1905_11plus_first5000.txt", 0, benchmark::kMillisecond);
KAZORU_SIDE_BY_SIDE(tdoku_17_clue, "classic/tdoku_17_clue.txt", 0, benchmark::kMillisecond);

BENCHMARK_CAPTURE(Blocks, 2x2, 2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Blocks, 3x3, 3)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Blocks, 4x4, 4)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Blocks, 5x5, 5)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Blocks, 6x6, 6)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Blocks, 7x7, 7)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Blocks, 8x8, 8)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Blocks, 9x9, 9)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Blocks, raster, testing::BlockLayout::WholeRaster)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

BENCHMARK_MAIN();
