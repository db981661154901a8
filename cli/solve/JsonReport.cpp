#include "JsonReport.h"

#include "LogicReport.h"
#include "ReportFields.h"

#include <JsonLine.h>

namespace kazoru::cli {

namespace {

constexpr std::string_view JsonKeys[] { keys::Name, keys::Frames, keys::Pieces, keys::Error,
    keys::Level, keys::Raw, keys::Empty, keys::Status, keys::Solutions };
constexpr std::string_view CheckKeys[] { keys::Name, keys::Solutions };
constexpr std::string_view SolutionKey = "solution";

std::string SolutionDigits(const SolutionCount& count)
{
    std::string digits;
    for (const std::int32_t code : count.Solution)
        digits += static_cast<char>('0' + PieceDigit(code));
    return digits;
}

// The fields of the keys, then the solution's digits when there is one.
JsonLine JsonObject(const std::vector<ReportField>& fields, std::span<const std::string_view> keys,
    const SolutionCount* count)
{
    JsonLine json;
    for (const ReportField& field : Pick(fields, keys))
        std::visit([&](const auto& value) { json.Add(field.Key, value); }, field.Value);
    if (count != nullptr && count->Found > 0)
        json.Add(SolutionKey, SolutionDigits(*count));
    return json;
}

} // namespace

std::string JsonReport(const SolvedPuzzle& puzzle, bool steps)
{
    JsonLine json = JsonObject(FieldsOf(puzzle), JsonKeys, puzzle.Count ? &*puzzle.Count : nullptr);
    if (puzzle.Path)
        AddGradeMembers(json, *puzzle.Path);
    if (puzzle.Path && steps)
        AddPathMember(json, *puzzle.Path);
    return json.Finish();
}

std::string JsonReport(const CheckedPuzzle& puzzle)
{
    return JsonObject(FieldsOf(puzzle), CheckKeys, &puzzle.Count).Finish();
}

} // namespace kazoru::cli
