#include "SolveOutput.h"

#include <algorithm>
#include <sstream>

namespace kazoru::cli {

namespace {

// Rows and columns [First, End) of the covered cells; empty when no cell is covered.
struct CoveredBox {
    int FirstRow = FieldSize, EndRow = 0;
    int FirstColumn = FieldSize, EndColumn = 0;

    bool Empty() const { return EndRow == 0; }
};

CoveredBox CoveredBoxOf(const BoardModel& model)
{
    CoveredBox box;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (model.Board[cell].Value == OutsideValue)
            continue;
        box.FirstRow = std::min(box.FirstRow, RowOf(cell));
        box.EndRow = std::max(box.EndRow, RowOf(cell) + 1);
        box.FirstColumn = std::min(box.FirstColumn, ColumnOf(cell));
        box.EndColumn = std::max(box.EndColumn, ColumnOf(cell) + 1);
    }
    return box;
}

char CellMark(const Cell& cell)
{
    if (cell.Value == OutsideValue)
        return '#';
    return cell.Value == 0 ? '.' : static_cast<char>('0' + cell.Value);
}

void WriteGrid(std::ostream& out, const BoardModel& model)
{
    const CoveredBox box = CoveredBoxOf(model);
    if (box.Empty()) {
        out << "grid 0 0 0 0\n";
        return;
    }
    out << "grid " << box.FirstRow << ' ' << box.FirstColumn << ' ' << box.EndRow - box.FirstRow
        << ' ' << box.EndColumn - box.FirstColumn << '\n';
    for (int row = box.FirstRow; row < box.EndRow; ++row) {
        for (int col = box.FirstColumn; col < box.EndColumn; ++col)
            out << CellMark(model.CellAt(col, row));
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

int ErrorFlag(const BoardModel& model)
{
    return model.ErrorCount != 0 ? 1 : 0;
}

} // namespace

std::string FullReport(const SolvedPuzzle& puzzle)
{
    const BoardModel& model = puzzle.Model;
    std::ostringstream out;
    out << "frames " << model.FramesEnd << '\n'
        << "pieces " << puzzle.PiecesBeforeSolve << '\n'
        << "error " << ErrorFlag(model) << '\n'
        << "level " << model.Level << '\n'
        << "raw " << puzzle.Report.RawScore << '\n'
        << "empty " << model.EmptyCount << '\n'
        << "status " << puzzle.Report.StatusText << '\n';
    WriteGrid(out, model);
    WritePieces(out, model);
    return out.str();
}

std::string SummaryLine(const SolvedPuzzle& puzzle)
{
    std::ostringstream out;
    out << puzzle.Name << " level " << puzzle.Model.Level << " error " << ErrorFlag(puzzle.Model)
        << " empty " << puzzle.Model.EmptyCount << " micros " << puzzle.SolveTime.count() << '\n';
    return out.str();
}

std::string StatsLine(const SolvedPuzzle& puzzle)
{
    std::ostringstream out;
    out << puzzle.Name << " setcell " << puzzle.Report.SetCellCalls << " trials "
        << puzzle.Report.Trials << " eliminations " << puzzle.Report.Eliminations << " micros "
        << puzzle.SolveTime.count() << '\n';
    return out.str();
}

} // namespace kazoru::cli
