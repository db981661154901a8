#pragma once

// The shapes of the text puzzles: layouts of overlapping 9x9 grids inside a box of Rows x
// Columns cells, each with its grids, its name on the command line and its name in the window.
// One table serves the text reader, both tools and the window's import dialog. No Qt.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace kazoru::storage {

struct GridOrigin {
    int Row;
    int Column;
};

struct PuzzleShape {
    std::string_view Name; // on the command line and in file names: "samurai"
    std::string_view JapaneseName; // in the window: "サムライ"
    int Rows;
    int Columns;
    std::span<const GridOrigin> Grids; // top-left cells inside the box, in frame-list order
    bool OneLinePerPuzzle; // the classic format: the box's rows joined on one line
};

// classic, samurai, twin-tlbr, twin-trbl, butterfly, sohei, windmill, gattai8, sumo, shogun.
std::span<const PuzzleShape> PuzzleShapes();
// The shape called name, or nullptr.
const PuzzleShape* FindShape(std::string_view name);
// The shape that a token of the file name names ("janko_sumo.txt" is sumo), or nullptr.
const PuzzleShape* ShapeNamedIn(std::string_view fileName);
// The same, classic when none.
const PuzzleShape& ShapeForFileName(std::string_view fileName);
// The shape whose frame positions on the field are frames, in their order, or nullptr.
const PuzzleShape* ShapeLaidOutAs(std::span<const std::int32_t> frames);

// The top-left cell of the shape's box on the field: the box centred, then moved up and left
// onto the 3-cell raster.
GridOrigin FieldOrigin(const PuzzleShape& shape);
// The frame positions of the shape's grids, centred on the field.
std::vector<std::int32_t> ShapeFramePositions(const PuzzleShape& shape);

} // namespace kazoru::storage
