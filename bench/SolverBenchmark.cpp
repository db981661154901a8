// The fast solver against the straightforward reference on the same positions of the puzzle
// corpus: time per puzzle, SetCell calls per set and time per SetCell call. Both solve headless
// (NullPictureSink), so neither pays for glyphs.

#include <ReferenceSolver.h>
#include <Solver.h>
#include <TextPuzzle.h>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

using namespace kazoru;

namespace {

using SolveFunction = SolveReport (*)(BoardModel&);

// The slowest five-grid puzzle of the corpus for both solvers: 29,473 trials and 1.87 million
// SetCell calls.
constexpr const char* ExtremeSamurai = "samurai/yendoku_samurai_extreme.txt";
constexpr int SlowestSamuraiNumber = 15;

NullPictureSink picture;

std::vector<storage::TextPuzzle> CorpusFile(const std::string& file)
{
    return storage::ReadTextPuzzleFile(std::string(KAZORU_PUZZLE_DIR) + "/" + file);
}

std::vector<BoardModel> Positions(const std::vector<storage::TextPuzzle>& puzzles)
{
    std::vector<BoardModel> positions;
    for (const storage::TextPuzzle& puzzle : puzzles) {
        positions.emplace_back(picture);
        storage::LoadTextPuzzle(positions.back(), puzzle);
    }
    return positions;
}

// Solves fresh copies of every position in each iteration; only the solves are timed.
void SolveSet(
    benchmark::State& state, SolveFunction solve, const std::vector<BoardModel>& positions)
{
    std::vector<BoardModel> models;
    std::int64_t setCellCalls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        models = positions;
        state.ResumeTiming();
        for (BoardModel& model : models)
            setCellCalls += solve(model).SetCellCalls;
    }
    const auto puzzles = static_cast<double>(positions.size());
    const auto calls = static_cast<double>(setCellCalls);
    using Counter = benchmark::Counter;
    state.counters["puzzles"] = puzzles;
    state.counters["time/puzzle"]
        = Counter(puzzles, Counter::kIsIterationInvariantRate | Counter::kInvert);
    state.counters["SetCell"] = Counter(calls, Counter::kAvgIterations);
    state.counters["time/SetCell"] = Counter(calls, Counter::kIsRate | Counter::kInvert);
}

void SlowestSamurai(benchmark::State& state, SolveFunction solve)
{
    SolveSet(state, solve, Positions({ CorpusFile(ExtremeSamurai).at(SlowestSamuraiNumber - 1) }));
}

void WholeFile(benchmark::State& state, SolveFunction solve, const char* file)
{
    SolveSet(state, solve, Positions(CorpusFile(file)));
}

} // namespace

BENCHMARK_CAPTURE(SlowestSamurai, fast, &Solve)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SlowestSamurai, reference, &ReferenceSolve)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeFile, norvig_top95_fast, &Solve, "classic/norvig_top95.txt")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeFile, norvig_top95_reference, &ReferenceSolve, "classic/norvig_top95.txt")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeFile, samurai_extreme_fast, &Solve, ExtremeSamurai)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WholeFile, samurai_extreme_reference, &ReferenceSolve, ExtremeSamurai)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
