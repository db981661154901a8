// The puzzle maker on one thread, as each worker of kazoru-make runs it: puzzle I of seed 1 for
// I = 1..N, try after try until one hits the level. Reports puzzles per second, the share of
// tries that hit, tries and givens per puzzle and the median CPU time per puzzle, for classic
// and samurai at every level and for a free layout of eight frames. Every repetition makes the
// same puzzles.

#include <PuzzleMaker.h>
#include <TextPuzzle.h>
#include <TryRunner.h>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <ctime>
#include <vector>

using namespace kazoru;

namespace {

using Codes = std::vector<std::int32_t>;

// Puzzles per run at levels 0..3: enough for a steady figure in a few seconds each.
using LevelCounts = std::array<int, 4>;
constexpr LevelCounts ClassicPuzzles { 2000, 2000, 500, 200 };
constexpr LevelCounts SamuraiPuzzles { 100, 100, 50, 20 };
constexpr LevelCounts FreePuzzles { 40, 40, 20, 20 };
constexpr std::uint64_t Seed = 1;

Codes ShapeLayout(const char* name)
{
    return storage::ShapeFramePositions(*storage::FindShape(name));
}

// Eight frames in a chain with a branch, overlapping by one, two or three boxes (row, column):
//
//   (12,12) (12,21)
//   (18,15)       (18,27)
//   (24,12)  (24,24)
//           (30,21) (27,30)
Codes FreeLayout()
{
    return { CellIndexOf(12, 12), CellIndexOf(21, 12), CellIndexOf(27, 18), CellIndexOf(15, 18),
        CellIndexOf(24, 24), CellIndexOf(12, 24), CellIndexOf(21, 30), CellIndexOf(30, 27) };
}

double ThreadCpuMillis()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Tally {
    std::int64_t Made = 0;
    std::int64_t Tries = 0;
    std::int64_t Givens = 0;
    std::vector<double> Millis; // CPU time of each puzzle
};

// Tries of one puzzle until one hits or the default budget is spent.
void MakeOne(maker::TryRunner& runner, int number, Tally& tally)
{
    const double start = ThreadCpuMillis();
    for (int tryNumber = 1; tryNumber <= maker::DefaultTries; ++tryNumber) {
        ++tally.Tries;
        const maker::TryOutcome outcome = runner.Run(maker::TrySeed(Seed, number, tryNumber));
        if (outcome.End == maker::TryEnd::Hit) {
            ++tally.Made;
            tally.Givens += static_cast<std::int64_t>(outcome.Givens.size());
            break;
        }
    }
    tally.Millis.push_back(ThreadCpuMillis() - start);
}

double Median(std::vector<double> values)
{
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

void Make(benchmark::State& state, Codes (*layout)(), int level, int puzzles)
{
    const Codes frames = layout();
    maker::TryRunner runner(frames, level, false);
    Tally tally;
    for (auto _ : state) {
        for (int number = 1; number <= puzzles; ++number)
            MakeOne(runner, number, tally);
    }
    using Counter = benchmark::Counter;
    const auto made = static_cast<double>(tally.Made);
    state.counters["puzzles/s"] = Counter(made, Counter::kIsRate);
    state.counters["hits/try"] = made / static_cast<double>(tally.Tries);
    state.counters["tries/puzzle"] = static_cast<double>(tally.Tries) / made;
    state.counters["givens"] = static_cast<double>(tally.Givens) / made;
    state.counters["median_ms"] = Median(tally.Millis);
}

Codes Classic()
{
    return ShapeLayout("classic");
}

Codes Samurai()
{
    return ShapeLayout("samurai");
}

} // namespace

// One run each: the puzzles are the same in every run, so more runs only repeat the figure.
#define KAZORU_MAKER_LEVEL(name, layout, level, puzzles)                                           \
    BENCHMARK_CAPTURE(Make, name##_level##level, layout, level, puzzles[level])                    \
        ->Iterations(1)                                                                            \
        ->Unit(benchmark::kSecond)
#define KAZORU_MAKER_LEVELS(name, layout, puzzles)                                                 \
    KAZORU_MAKER_LEVEL(name, layout, 0, puzzles);                                                  \
    KAZORU_MAKER_LEVEL(name, layout, 1, puzzles);                                                  \
    KAZORU_MAKER_LEVEL(name, layout, 2, puzzles);                                                  \
    KAZORU_MAKER_LEVEL(name, layout, 3, puzzles)

KAZORU_MAKER_LEVELS(classic, Classic, ClassicPuzzles);
KAZORU_MAKER_LEVELS(samurai, Samurai, SamuraiPuzzles);
KAZORU_MAKER_LEVELS(free8, FreeLayout, FreePuzzles);

BENCHMARK_MAIN();
