#include "ReportFields.h"

#include <algorithm>

namespace kazoru::cli {

namespace {

std::string SolutionsText(const SolutionCount& count)
{
    return count.Found < count.Limit ? std::to_string(count.Found)
                                     : std::to_string(count.Limit) + "+";
}

} // namespace

std::vector<ReportField> FieldsOf(const SolvedPuzzle& puzzle)
{
    const BoardModel& model = puzzle.Model;
    const SolveReport& report = puzzle.Report;
    std::vector<ReportField> fields { { keys::Name, puzzle.Name },
        { keys::Frames, model.FramesEnd }, { keys::Pieces, puzzle.PiecesBeforeSolve },
        { keys::Error, model.ErrorCount != 0 ? 1 : 0 }, { keys::Level, model.Level },
        { keys::Raw, report.RawScore }, { keys::Empty, model.EmptyCount },
        { keys::Status, report.StatusText }, { keys::Micros, puzzle.SolveTime.count() },
        { keys::SetCell, report.SetCellCalls }, { keys::Trials, report.Trials },
        { keys::Eliminations, report.Eliminations } };
    if (puzzle.Count)
        fields.push_back({ keys::Solutions, SolutionsText(*puzzle.Count) });
    return fields;
}

std::vector<ReportField> FieldsOf(const CheckedPuzzle& puzzle)
{
    return { { keys::Name, puzzle.Name }, { keys::Solutions, SolutionsText(puzzle.Count) } };
}

std::vector<ReportField> Pick(
    const std::vector<ReportField>& fields, std::span<const std::string_view> keys)
{
    std::vector<ReportField> picked;
    for (const std::string_view key : keys) {
        const auto found = std::find_if(fields.begin(), fields.end(),
            [&](const ReportField& field) { return field.Key == key; });
        if (found != fields.end())
            picked.push_back(*found);
    }
    return picked;
}

std::string ValueText(const FieldValue& value)
{
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return std::to_string(*number);
    return std::get<std::string>(value);
}

} // namespace kazoru::cli
