#include "TextReport.h"

#include "LogicReport.h"
#include "ReportFields.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace kazoru::cli {

namespace {

using CellValues = std::array<std::int8_t, CellCount>;

constexpr std::string_view HeadKeys[] { keys::Frames, keys::Pieces, keys::Error, keys::Level,
    keys::Raw, keys::Empty, keys::Status };
constexpr std::string_view SummaryKeys[] { keys::Level, keys::Error, keys::Empty, keys::Micros,
    keys::Solutions };
constexpr std::string_view StatsKeys[] { keys::SetCell, keys::Trials, keys::Eliminations,
    keys::Micros };
constexpr std::string_view CountKeys[] { keys::Solutions };

// Rows and columns [First, End) of the covered cells; empty when no cell is covered.
struct CoveredBox {
    int FirstRow = FieldSize, EndRow = 0;
    int FirstColumn = FieldSize, EndColumn = 0;

    bool Empty() const { return EndRow == 0; }
};

CoveredBox CoveredBoxOf(const CellValues& values)
{
    CoveredBox box;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (values[cell] == OutsideValue)
            continue;
        box.FirstRow = std::min(box.FirstRow, RowOf(cell));
        box.EndRow = std::max(box.EndRow, RowOf(cell) + 1);
        box.FirstColumn = std::min(box.FirstColumn, ColumnOf(cell));
        box.EndColumn = std::max(box.EndColumn, ColumnOf(cell) + 1);
    }
    return box;
}

CellValues ValuesOf(const BoardModel& model)
{
    CellValues values;
    std::transform(model.Board.begin(), model.Board.end(), values.begin(),
        [](const Cell& cell) { return cell.Value; });
    return values;
}

// The model's cells with the solution's digits on the covered ones.
CellValues SolutionValues(const BoardModel& model, const SolutionCount& count)
{
    CellValues values = ValuesOf(model);
    for (const std::int32_t code : count.Solution)
        values[PieceCell(code)] = static_cast<std::int8_t>(PieceDigit(code));
    return values;
}

char CellMark(std::int8_t value)
{
    if (value == OutsideValue)
        return '#';
    return value == 0 ? '.' : static_cast<char>('0' + value);
}

// "<title> R C H W" and the rows of the covered cells' box.
void WriteGrid(std::ostream& out, std::string_view title, const CellValues& values)
{
    const CoveredBox box = CoveredBoxOf(values);
    if (box.Empty()) {
        out << title << " 0 0 0 0\n";
        return;
    }
    out << title << ' ' << box.FirstRow << ' ' << box.FirstColumn << ' '
        << box.EndRow - box.FirstRow << ' ' << box.EndColumn - box.FirstColumn << '\n';
    for (int row = box.FirstRow; row < box.EndRow; ++row) {
        for (int col = box.FirstColumn; col < box.EndColumn; ++col)
            out << CellMark(values[CellIndexOf(col, row)]);
        out << '\n';
    }
}

void WritePieces(std::ostream& out, const BoardModel& model)
{
    out << "pieces_after " << model.PiecesTop << '\n';
    for (int slot = 1; slot < model.PiecesTop; ++slot) {
        if (slot > 1)
            out << ' ';
        if (model.Pieces[slot] == EndMark)
            out << 'E';
        else
            out << model.Pieces[slot];
    }
    out << '\n';
}

// "<key> <value>" lines.
void WriteFields(std::ostream& out, const std::vector<ReportField>& fields)
{
    for (const ReportField& field : fields)
        out << field.Key << ' ' << ValueText(field.Value) << '\n';
}

// "<name> <key> <value> ..." for the keys the puzzle has.
template <typename Puzzle>
std::string NamedLine(const Puzzle& puzzle, std::span<const std::string_view> keys)
{
    std::string line = puzzle.Name;
    for (const ReportField& field : Pick(FieldsOf(puzzle), keys))
        line += ' ' + std::string(field.Key) + ' ' + ValueText(field.Value);
    return line + '\n';
}

} // namespace

std::string FullReport(const SolvedPuzzle& puzzle, bool grade)
{
    const std::vector<ReportField> fields = FieldsOf(puzzle);
    std::ostringstream out;
    WriteFields(out, Pick(fields, HeadKeys));
    WriteGrid(out, "grid", ValuesOf(puzzle.Model));
    WritePieces(out, puzzle.Model);
    WriteFields(out, Pick(fields, CountKeys));
    if (puzzle.Count && puzzle.Count->Found > 0)
        WriteGrid(out, "solution", SolutionValues(puzzle.Model, *puzzle.Count));
    if (grade)
        out << GradeLines(*puzzle.Path);
    return out.str();
}

std::string SummaryLine(const SolvedPuzzle& puzzle, bool grade)
{
    std::string line = NamedLine(puzzle, SummaryKeys);
    if (grade)
        line.insert(line.size() - 1, GradeSuffix(*puzzle.Path));
    return line;
}

std::string CheckLine(const CheckedPuzzle& puzzle)
{
    return NamedLine(puzzle, CountKeys);
}

std::string StatsLine(const SolvedPuzzle& puzzle)
{
    return NamedLine(puzzle, StatsKeys);
}

} // namespace kazoru::cli
