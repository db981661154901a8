#pragma once

// The puzzle maker: for a layout of frames on the raster and a wished level, puzzles with
// exactly one solution that the rating search rates at that level (filling them completely at
// levels 0..2) and that are minimal for it: taking away any one given (with symmetry: any
// pair of mirror images, or the centre) leaves a second solution or a puzzle the rating search
// no longer rates so. How one try goes: TryRunner.h.
//
// Puzzle number I of seed S is the first try, in the order 1, 2, .., settings.Tries, that hits
// the level; try t is a function of the layout, the level, the symmetry, S, I and t alone. So
// the puzzles depend on nothing else: not on the threads, the machine or timing.
//
// Threads work on several puzzles at once and, when there are fewer puzzles left than threads,
// on later tries of the same puzzle; a later try that hits is only kept when no earlier one
// does.

#include "LayoutCheck.h"
#include "MadePuzzle.h"
#include "PuzzleNumbers.h"
#include "PuzzleRating.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace kazoru::maker {

inline constexpr int DefaultTries = 1000;

struct MakeSettings {
    int Level = MinLevel; // MinLevel..MaxLevel
    bool LevelWanted = true; // false: any level, for a puzzle made to a grade alone
    // The grade the puzzle must have, when asked for: minimal then means that no given can go
    // without a second solution, a grade above the range or (when wanted) another level.
    std::optional<GradeRange> Grades = std::nullopt;
    bool Symmetric = false;
    std::uint64_t Seed = 1;
    int Tries = DefaultTries; // for each puzzle; values below 1 count as 1
};

struct MakeControl {
    int Threads = 1; // worker threads; values below 1 count as 1
    // Polled between the steps of every try; once it reads true the work stops soon.
    const std::atomic<bool>* Cancel = nullptr;
    // Called from the worker threads, one call at a time, after every try and now and then
    // within one.
    std::function<void(const MakeProgress&)> Progress;
};

// Makes the puzzles of numbers and hands each to deliver on the calling thread, in order.
// After a puzzle that ends Cancelled or NoSolution nothing more is made or delivered. frames
// must pass CheckLayout with settings.Symmetric.
void MakePuzzles(std::span<const std::int32_t> frames, const MakeSettings& settings,
    PuzzleNumbers numbers, const MakeControl& control,
    const std::function<void(const MadePuzzle&)>& deliver);

// Puzzle number 1 of settings.Seed: the puzzle for the current frames.
MadePuzzle MakePuzzle(std::span<const std::int32_t> frames, const MakeSettings& settings,
    const MakeControl& control = {});

// The seed of try tryNumber of puzzle number `puzzle` of seed.
std::uint64_t TrySeed(std::uint64_t seed, int puzzle, int tryNumber);

} // namespace kazoru::maker
