#include "TryRunner.h"

#include <algorithm>
#include <optional>

namespace kazoru::maker {

namespace {

// How often a try reports the givens left: after this many removals tried.
constexpr int RemovalsPerReport = 32;
// A random fill now and then wanders into a part of the search that takes very long; a fresh
// start with other random choices is then far quicker than going on. Each start may make this
// many guesses per covered cell.
constexpr int FillStarts = 8;
constexpr std::int64_t FillGuessesPerCell = 64;

bool IsSet(const std::atomic<bool>* flag)
{
    return flag != nullptr && flag->load(std::memory_order_relaxed);
}

std::optional<PointSymmetry> SymmetryIf(bool symmetric, std::span<const std::int32_t> frames)
{
    if (!symmetric)
        return std::nullopt;
    return PointSymmetry(frames);
}

} // namespace

TryRunner::TryRunner(std::span<const std::int32_t> frames, std::optional<int> level, bool symmetric,
    std::optional<GradeRange> grades)
    : frames_(frames.begin(), frames.end())
    , level_(level)
    , grades_(grades)
    , grader_(grades ? std::make_unique<logic::LogicSolver>(frames) : nullptr)
    , search_(frames)
    , position_(std::make_unique<BoardModel>(picture_))
{
    const std::optional<PointSymmetry> symmetry = SymmetryIf(symmetric, frames);
    orbits_ = CellOrbits(search_.CoveredCells(), symmetry ? &*symmetry : nullptr);
}

TryRunner::~TryRunner() = default;

TryOutcome TryRunner::Run(
    std::uint64_t seed, const TryStop& stop, const std::function<void(int givens)>& onGivens)
{
    stop_ = stop;
    SplitMix64 random(seed);
    TryOutcome outcome;
    if (!FillAtRandom(random, outcome.End))
        return outcome;
    order_ = orbits_;
    random.Shuffle(std::span(order_));
    if (!TakeAwayGivens(onGivens))
        return { TryEnd::Cancelled, {}, {}, {} };
    outcome.Rating = RatePosition(*position_, stop_.Cancel);
    if (grades_)
        outcome.Grade = GradeAtMostTop();
    if (outcome.Rating.Cancelled || Stopped())
        return { TryEnd::Cancelled, {}, {}, {} };
    outcome.End = Hits(outcome) ? TryEnd::Hit : TryEnd::Miss;
    outcome.Givens = GivensInRowMajorOrder();
    return outcome;
}

// The position becomes a full solution drawn at random; false, with the try's end, when none
// was found.
bool TryRunner::FillAtRandom(SplitMix64& random, TryEnd& end)
{
    const SearchLimits limits { .GuessLimit
        = FillGuessesPerCell * static_cast<std::int64_t>(search_.CoveredCells().size()),
        .Cancel = stop_.Cancel };
    for (int start = 0; start < FillStarts; ++start) {
        search_.RandomSolution({}, random, limits, result_);
        if (result_.Count != 0) {
            position_->LoadPosition(frames_, search_.SolutionPieces(result_));
            return true;
        }
        if (result_.Complete || Stopped()) {
            end = result_.Complete ? TryEnd::NoSolution : TryEnd::Cancelled;
            return false;
        }
    }
    end = TryEnd::Miss;
    return false;
}

// Rounds over the orbits still open; a round tries each one that has not been tried in the
// position as it now stands. False when stopped.
bool TryRunner::TakeAwayGivens(const std::function<void(int givens)>& onGivens)
{
    states_.assign(order_.size(), {});
    int removals = 0;
    int tried = 0;
    for (bool triedAny = true; triedAny;) {
        triedAny = false;
        for (std::size_t i = 0; i < order_.size(); ++i) {
            OrbitState& state = states_[i];
            if (!state.Open || state.TriedAt == removals)
                continue;
            triedAny = true;
            const Removal removal = TryRemoval(order_[i]);
            if (Stopped())
                return false;
            state.Open = removal == Removal::TooHard;
            removals += removal == Removal::Kept ? 1 : 0;
            state.TriedAt = removals;
            if (onGivens && ++tried % RemovalsPerReport == 0)
                onGivens(position_->PiecesTop - 1);
        }
    }
    return true;
}

TryRunner::Removal TryRunner::TryRemoval(const CellOrbit& orbit)
{
    const int cells[] { orbit.First, orbit.Second };
    const int count = orbit.Size();
    std::int32_t taken[2]; // the givens, to put back where the removal is refused
    for (int i = 0; i < count; ++i) {
        taken[i] = EncodePiece(position_->Board[cells[i]].Value, cells[i]);
        position_->SetCell(ColumnOf(cells[i]), RowOf(cells[i]), 0);
    }
    Removal removal = Removal::Kept;
    // A naked single needs no check of level or uniqueness, nor of a grade that allows naked
    // singles; under such a grade it is checked like any other.
    const bool singlesAllowed
        = !grades_ || grades_->Greatest >= logic::InfoOf(logic::Technique::NakedSingle).Least;
    const bool nakedSingles
        = std::all_of(cells, cells + count, [&](int cell) { return IsNakedSingle(cell); });
    if (!nakedSingles && !IsUnique(std::span(taken, count)))
        removal = Removal::NeedsGiven;
    else if ((!nakedSingles || !singlesAllowed) && TooHard())
        removal = Removal::TooHard;
    if (removal != Removal::Kept) {
        for (int i = 0; i < count; ++i)
            position_->SetCell(ColumnOf(cells[i]), RowOf(cells[i]), PieceDigit(taken[i]));
    }
    return removal;
}

// Above the wished level, or graded above the range.
bool TryRunner::TooHard()
{
    if (level_ && *level_ < MaxLevel
        && !IsAtMostLevel(RatePosition(*position_, stop_.Cancel), *level_))
        return true;
    return grades_ && !GradeAtMostTop();
}

std::optional<MadeGrade> TryRunner::GradeAtMostTop()
{
    grader_->SolvePath({ Givens(), {} }, path_, stop_.Cancel, grades_->Greatest);
    if (!path_.Graded())
        return std::nullopt;
    return MadeGrade { path_.Grade, path_.Hardest };
}

bool TryRunner::Hits(const TryOutcome& outcome) const
{
    if (level_ && !IsAtLevel(outcome.Rating, *level_))
        return false;
    return !grades_ || (outcome.Grade && outcome.Grade->Grade >= grades_->Least);
}

std::span<const std::int32_t> TryRunner::Givens() const
{
    return { position_->Pieces.data() + 1, static_cast<std::size_t>(position_->PiecesTop - 1) };
}

bool TryRunner::IsNakedSingle(int cell) const
{
    const auto& counters = position_->Board[cell].Counters;
    return std::count(counters.begin(), counters.end(), 0) == 1;
}

bool TryRunner::IsUnique(std::span<const std::int32_t> taken)
{
    search_.CountAfterTaking(Givens(), taken, { .Cancel = stop_.Cancel }, result_);
    return result_.Complete && result_.Count == 1;
}

bool TryRunner::Stopped() const
{
    return IsSet(stop_.Cancel) || IsSet(stop_.Abandon);
}

std::vector<std::int32_t> TryRunner::GivensInRowMajorOrder() const
{
    std::vector<std::int32_t> givens(
        position_->Pieces.begin() + 1, position_->Pieces.begin() + position_->PiecesTop);
    std::ranges::sort(givens, {}, PieceCell);
    return givens;
}

} // namespace kazoru::maker
