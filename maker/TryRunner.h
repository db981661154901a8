#pragma once

// One try of the maker on one layout: a random full solution, then its givens taken away in
// random order, each removal kept only while the solution stays unique, the rating search
// still rates the position at the wished level or an easier one (filling it completely, below
// the top level) and, when a grade is wished, the logic solver grades it at most the range's
// top; then the rating (and the grade) of what is left.
//
// A try is a function of the layout, the level, the symmetry and its seed alone.
//
// What is left is minimal for its level: every given that remains was refused at the end
// either because its removal leaves a second solution (which stays so as givens go: a position
// with fewer givens has every solution of one with more), or because without it the rating
// search, run on exactly the final position, no longer rates at the wished level or below.
// Givens refused for their rating are tried again once others have gone, until a round takes
// nothing more away.
//
// The rating search runs only when its answer is not known: a removed given whose cell is a
// naked single again (its peers hold every other digit) is filled back by the first deductions,
// which then reach exactly the position the rating search reached before, so uniqueness and
// rating stay as they were.
//
// Costs: one complete search (counting to 2) for each given whose removal is not settled that
// way, and one rating search for each unique one below the top level. The complete searches
// are checks after taking (CompleteSearch::CountAfterTaking): the position was unique before,
// so a second solution lacks a given just taken, and on a large layout the checks share one
// learning search. One object per thread.

#include "MadePuzzle.h"
#include "PointSymmetry.h"
#include "PuzzleRating.h"

#include <LogicSolver.h>

#include <CompleteSearch.h>
#include <SplitMix64.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace kazoru::maker {

enum class TryEnd {
    Hit, // at the wished level
    Miss, // at another level, or the random fill gave up
    NoSolution, // the layout has no solution at all
    Cancelled,
};

struct TryOutcome {
    TryEnd End = TryEnd::Miss;
    std::vector<std::int32_t> Givens; // piece codes in row-major order
    PuzzleRating Rating;
    std::optional<MadeGrade> Grade = std::nullopt; // when a grade is wished
};

// What stops a try: either flag once it reads true. The complete searches within the try watch
// Cancel as well; Abandon is seen between removals only.
struct TryStop {
    const std::atomic<bool>* Cancel = nullptr;
    const std::atomic<bool>* Abandon = nullptr;
};

class TryRunner {
public:
    // frames: a layout that CheckLayout accepts with this symmetry; level MinLevel..MaxLevel,
    // or none for any; grades, when wished, the range the grade must lie in.
    TryRunner(std::span<const std::int32_t> frames, std::optional<int> level, bool symmetric,
        std::optional<GradeRange> grades = std::nullopt);
    ~TryRunner();

    // Runs the try of this seed. onGivens, when given, hears the number of givens left now and
    // then.
    TryOutcome Run(std::uint64_t seed, const TryStop& stop = {},
        const std::function<void(int givens)>& onGivens = {});

private:
    enum class Removal { Kept, NeedsGiven, TooHard };
    struct OrbitState {
        bool Open = true; // neither taken away nor needed for uniqueness
        int TriedAt = -1; // the number of removals made when it was last tried
    };

    bool FillAtRandom(SplitMix64& random, TryEnd& end);
    bool TakeAwayGivens(const std::function<void(int givens)>& onGivens);
    bool Stopped() const;
    Removal TryRemoval(const CellOrbit& orbit);
    bool IsNakedSingle(int cell) const;
    // Whether the givens left are unique, taken just now from a unique position.
    bool IsUnique(std::span<const std::int32_t> taken);
    bool TooHard();
    // The grade of the givens left, up to the range's top; none above it or when stopped.
    std::optional<MadeGrade> GradeAtMostTop();
    bool Hits(const TryOutcome& outcome) const;
    std::span<const std::int32_t> Givens() const;
    std::vector<std::int32_t> GivensInRowMajorOrder() const;

    std::vector<std::int32_t> frames_;
    std::optional<int> level_;
    std::optional<GradeRange> grades_;
    std::unique_ptr<logic::LogicSolver> grader_; // when a grade is wished
    logic::LogicPath path_;
    CompleteSearch search_;
    std::vector<CellOrbit> orbits_;
    std::vector<CellOrbit> order_;
    std::vector<OrbitState> states_;
    SearchResult result_;
    TryStop stop_;
    NullPictureSink picture_;
    std::unique_ptr<BoardModel> position_; // the givens left
};

} // namespace kazoru::maker
