// Every puzzle file the reader accepts, kept small (at most a few frames), solved by both
// solvers and each compared with its plain reference:
//  - the rating search with the straightforward one: the same board, counters, piece list,
//    level and report;
//  - the complete search with the plain counter: the same count, the same solution where there
//    is one, and where there are several, cells that really tell two solutions apart;
//  - and where there is one solution, every digit the rating search places is that solution's.
// The references are slow on purpose, so they run under a budget; inputs beyond it (and those
// beyond the complete search's own guess limit, which frames off the raster can reach) are
// counted and passed over. The counts are printed at exit.

#include "FuzzRequire.h"

#include <CompleteSearch.h>
#include <PuzzleFormat.h>
#include <ReferenceCounter.h>
#include <ReferenceSolver.h>
#include <SolutionAgreement.h>
#include <SolveComparison.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace kazoru;
using fuzzing::Require;

constexpr std::size_t MaxFrames = 4;
constexpr std::int64_t MaxRatingTrials = 800; // the straightforward solver's budget
constexpr std::int64_t ReferenceSteps = 5000; // the plain counter's budget
constexpr std::int64_t GuessLimit = 20000; // the complete search's
constexpr int Limit = 3;

struct Tally {
    long long Files = 0; // accepted by the reader
    long long TooManyFrames = 0;
    long long RatingsCompared = 0;
    long long CountsCompared = 0;

    ~Tally()
    {
        std::fprintf(stderr,
            "solve fuzz target: %lld files accepted, %lld of them with more than %zu frames "
            "passed over; of the others, %lld rating searches and %lld counts compared, the "
            "rest beyond a budget\n",
            Files, TooManyFrames, MaxFrames, RatingsCompared, CountsCompared);
    }
} tally;

// The rating search's outcome on the position the file leaves on the board.
std::unique_ptr<testing::Solved> CheckRatingSearch(const BoardModel& position)
{
    auto fast = std::make_unique<testing::Solved>(testing::SolveCopy(position, &Solve));
    if (fast->Report.Trials > MaxRatingTrials)
        return fast;
    const auto reference
        = std::make_unique<testing::Solved>(testing::SolveCopy(position, &ReferenceSolve));
    const std::string difference = testing::FirstDifference(*fast, *reference);
    Require(difference.empty(), "rating search: " + difference);
    ++tally.RatingsCompared;
    return fast;
}

// Without the digits of the differing cells, the first solution has another completion.
void CheckDifferingCells(const storage::PuzzleLists& lists, std::vector<std::int32_t> solution,
    const std::vector<std::int16_t>& differing)
{
    Require(!differing.empty(), "several solutions, but no cell in which they differ");
    std::erase_if(solution, [&](std::int32_t code) {
        return std::find(differing.begin(), differing.end(), PieceCell(code)) != differing.end();
    });
    const ReferenceCount check = CountSolutionsPlainly(lists.Frames, solution, 2, ReferenceSteps);
    Require(!check.WithinBudget || check.Count == 2,
        "the differing cells do not tell two solutions apart");
}

void CheckCompleteSearch(const storage::PuzzleLists& lists, const BoardModel& rated)
{
    CompleteSearch search(lists.Frames);
    SearchLimits limits;
    limits.SolutionLimit = Limit;
    limits.GuessLimit = GuessLimit;
    const SearchResult result = search.Count(lists.Pieces, limits);
    const ReferenceCount reference
        = CountSolutionsPlainly(lists.Frames, lists.Pieces, Limit, ReferenceSteps);
    if (!result.Complete || !reference.WithinBudget)
        return;
    ++tally.CountsCompared;
    Require(result.Count == reference.Count,
        "complete search: " + std::to_string(result.Count) + " solutions, the plain counter "
            + std::to_string(reference.Count));
    if (result.Count == 0)
        return;
    const std::vector<std::int32_t> solution = search.SolutionPieces(result);
    if (result.Count > 1) {
        CheckDifferingCells(lists, solution, result.DifferingCells);
        return;
    }
    for (const std::int32_t code : solution)
        Require(reference.FirstSolution[PieceCell(code)] == PieceDigit(code),
            "complete search: another solution than the plain counter's");
    const std::string disagreement = testing::DisagreementWithSolution(rated, solution);
    Require(disagreement.empty(), "rating search against the one solution: " + disagreement);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<storage::PuzzleLists> lists;
    try {
        lists = storage::ParsePuzzleFile(bytes);
    } catch (const storage::PuzzleFileError&) {
        return 0; // a refused file: the reader's fuzz target covers those
    }
    if (!lists)
        return 0;
    ++tally.Files;
    if (lists->Frames.size() > MaxFrames) {
        ++tally.TooManyFrames;
        return 0;
    }
    NullPictureSink picture;
    const auto position = std::make_unique<BoardModel>(picture);
    position->LoadPosition(lists->Frames, lists->Pieces);
    const std::unique_ptr<testing::Solved> rated = CheckRatingSearch(*position);
    CheckCompleteSearch(*lists, rated->Model);
    return 0;
}
