/*
 * Holds the table of known grid layouts and answers searches in it by name, by file name and by
 * frame positions. Grid origins in the table are relative to the shape's box; FieldOrigin places
 * the box on the field, and ShapeFramePositions adds the two to get field cells. ShapeLaidOutAs
 * goes the other way by building these positions for one shape after another and comparing. The
 * pointers and references returned point into the constant table, so they stay valid and nobody
 * frees them.
 */
#include "PuzzleShapes.h"

#include <BoardTypes.h>
#include <algorithm>
#include <iterator>

namespace kazoru::storage {

namespace {

// Each pair is row, then column. The order of the grids is the order of the frame list, and
// ShapeLaidOutAs depends on it.
constexpr GridOrigin ClassicGrids[] { { 0, 0 } };
constexpr GridOrigin SamuraiGrids[] { { 0, 0 }, { 0, 12 }, { 6, 6 }, { 12, 0 }, { 12, 12 } };
constexpr GridOrigin TwinTlbrGrids[] { { 0, 0 }, { 6, 6 } };
constexpr GridOrigin TwinTrblGrids[] { { 0, 6 }, { 6, 0 } };
constexpr GridOrigin ButterflyGrids[] { { 0, 0 }, { 0, 3 }, { 3, 0 }, { 3, 3 } };
constexpr GridOrigin SoheiGrids[] { { 0, 6 }, { 6, 0 }, { 6, 12 }, { 12, 6 } };
constexpr GridOrigin WindmillGrids[] { { 0, 3 }, { 3, 12 }, { 6, 6 }, { 9, 0 }, { 12, 9 } };
constexpr GridOrigin Gattai8Grids[] { { 0, 0 }, { 0, 12 }, { 0, 24 }, { 6, 6 }, { 6, 18 },
    { 12, 0 }, { 12, 12 }, { 12, 24 } };
constexpr GridOrigin SumoGrids[] { { 0, 0 }, { 0, 12 }, { 0, 24 }, { 6, 6 }, { 6, 18 }, { 12, 0 },
    { 12, 12 }, { 12, 24 }, { 18, 6 }, { 18, 18 }, { 24, 0 }, { 24, 12 }, { 24, 24 } };
constexpr GridOrigin ShogunGrids[] { { 0, 0 }, { 0, 12 }, { 0, 24 }, { 0, 36 }, { 6, 6 }, { 6, 18 },
    { 6, 30 }, { 12, 0 }, { 12, 12 }, { 12, 24 }, { 12, 36 } };

// Rows and Columns are the largest grid origin plus 9: shogun's last grid starts at row 12, column
// 36, which makes 21 by 45. The classic shape must stay first, because ShapeForFileName falls back
// to Shapes[0].
constexpr PuzzleShape Shapes[] {
    { "classic", "ナンプレ 9×9", 9, 9, ClassicGrids, true },
    { "samurai", "サムライ", 21, 21, SamuraiGrids, false },
    { "twin-tlbr", "ツイン（左上・右下）", 15, 15, TwinTlbrGrids, false },
    { "twin-trbl", "ツイン（右上・左下）", 15, 15, TwinTrblGrids, false },
    { "butterfly", "バタフライ", 12, 12, ButterflyGrids, false },
    { "sohei", "僧兵", 21, 21, SoheiGrids, false },
    { "windmill", "風車", 21, 21, WindmillGrids, false },
    { "gattai8", "合体8", 21, 33, Gattai8Grids, false },
    { "sumo", "相撲", 33, 33, SumoGrids, false },
    { "shogun", "将軍", 21, 45, ShogunGrids, false },
};

// The box's first row (or column) on the field: centred, then up (left) to the raster.
constexpr int CentredOrigin(int extent)
{
    return BoxOrigin((FieldSize - extent) / 2);
}

} // namespace

std::span<const PuzzleShape> PuzzleShapes()
{
    return Shapes;
}

const PuzzleShape* FindShape(std::string_view name)
{
    const auto found = std::find_if(std::begin(Shapes), std::end(Shapes),
        [&](const PuzzleShape& shape) { return shape.Name == name; });
    return found == std::end(Shapes) ? nullptr : found;
}

const PuzzleShape* ShapeNamedIn(std::string_view fileName)
{
    // Cuts at the first dot, then tries the tokens between underscores from the left:
    // "janko_sumo.txt" becomes "janko_sumo", "janko" finds nothing and "sumo" matches. Names such
    // as "twin-tlbr" use a hyphen and so stay one token.
    fileName = fileName.substr(0, fileName.find('.'));
    while (!fileName.empty()) {
        const std::size_t end = std::min(fileName.find('_'), fileName.size());
        if (const PuzzleShape* shape = FindShape(fileName.substr(0, end)))
            return shape;
        // The last token has no underscore after it, so end + 1 would pass the end of the view;
        // remove_prefix must not be given more than its size.
        fileName.remove_prefix(std::min(end + 1, fileName.size()));
    }
    return nullptr;
}

const PuzzleShape& ShapeForFileName(std::string_view fileName)
{
    const PuzzleShape* shape = ShapeNamedIn(fileName);
    return shape != nullptr ? *shape : Shapes[0];
}

const PuzzleShape* ShapeLaidOutAs(std::span<const std::int32_t> frames)
{
    const auto found
        = std::find_if(std::begin(Shapes), std::end(Shapes), [&](const PuzzleShape& shape) {
              // The comparison goes by position: the same frames in another order do not match.
              return std::ranges::equal(ShapeFramePositions(shape), frames);
          });
    return found == std::end(Shapes) ? nullptr : found;
}

GridOrigin FieldOrigin(const PuzzleShape& shape)
{
    return { CentredOrigin(shape.Rows), CentredOrigin(shape.Columns) };
}

std::vector<std::int32_t> ShapeFramePositions(const PuzzleShape& shape)
{
    const GridOrigin origin = FieldOrigin(shape);
    std::vector<std::int32_t> positions;
    for (const GridOrigin& grid : shape.Grids)
        positions.push_back(CellIndexOf(origin.Column + grid.Column, origin.Row + grid.Row));
    return positions;
}

} // namespace kazoru::storage
