#include "CellNavigation.h"

namespace kazoru {

namespace {

struct Step {
    int Columns;
    int Rows;
};

Step StepOf(Direction direction)
{
    switch (direction) {
    case Direction::Left:
        return { -1, 0 };
    case Direction::Right:
        return { 1, 0 };
    case Direction::Up:
        return { 0, -1 };
    case Direction::Down:
        return { 0, 1 };
    }
    return { 0, 0 };
}

bool InField(int coordinate)
{
    return coordinate >= 0 && coordinate < FieldSize;
}

} // namespace

int NextCoveredCell(const BoardModel& model, int from, Direction direction)
{
    const Step step = StepOf(direction);
    int col = ColumnOf(from) + step.Columns;
    int row = RowOf(from) + step.Rows;
    for (; InField(col) && InField(row); col += step.Columns, row += step.Rows) {
        if (model.CellAt(col, row).Value != OutsideValue)
            return CellIndexOf(col, row);
    }
    return -1;
}

int FirstCoveredCell(const BoardModel& model)
{
    for (int cell = 0; cell < CellCount; ++cell) {
        if (model.Board[cell].Value != OutsideValue)
            return cell;
    }
    return -1;
}

} // namespace kazoru
