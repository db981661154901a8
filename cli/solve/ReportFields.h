#pragma once

// The values that kazoru-solve reports about a solved puzzle, read from it in this one place
// and named by the keys below: the text report, the summary, the stats line and the JSON object
// each pick theirs by key, in their own order.

#include "PuzzleSolve.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kazoru::cli {

namespace keys {
inline constexpr std::string_view Name = "name";
inline constexpr std::string_view Frames = "frames"; // number of frames
inline constexpr std::string_view Pieces = "pieces"; // pieces after the rebuild, before solving
inline constexpr std::string_view Error = "error"; // 1 if ErrorCount is non-zero after the solve
inline constexpr std::string_view Level = "level"; // the displayed level
inline constexpr std::string_view Raw = "raw"; // the raw score
inline constexpr std::string_view Empty = "empty"; // EmptyCount after the solve
inline constexpr std::string_view Status = "status"; // the status text
inline constexpr std::string_view Micros = "micros"; // the rating search's time
inline constexpr std::string_view SetCell = "setcell"; // SetCell calls of the search
inline constexpr std::string_view Trials = "trials";
inline constexpr std::string_view Eliminations = "eliminations";
inline constexpr std::string_view Solutions = "solutions"; // counted only: the exact count
// below the limit, else the limit and "+" ("2+")
} // namespace keys

using FieldValue = std::variant<std::int64_t, std::string>;

struct ReportField {
    std::string_view Key;
    FieldValue Value;
};

// Every field of the puzzle; solutions only when it was counted.
std::vector<ReportField> FieldsOf(const SolvedPuzzle& puzzle);
// The name and the solutions.
std::vector<ReportField> FieldsOf(const CheckedPuzzle& puzzle);

// The fields of these keys, in their order; keys the puzzle has no field for are left out.
std::vector<ReportField> Pick(
    const std::vector<ReportField>& fields, std::span<const std::string_view> keys);

// The value as the text report writes it.
std::string ValueText(const FieldValue& value);

} // namespace kazoru::cli
