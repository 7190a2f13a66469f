/*
 * Looks up triangles by point through a uniform grid of cells. Add files a triangle under the
 * cells of its corners and notes it as passing in the other cells under its bounding box; GetAt
 * then needs to search only the cell of the point. Add and Remove both derive the cells from the
 * present corners and grid position, so neither may change between the two calls if Remove is to
 * find the entries.
 */
#include "geometry/triangles/TriangleGrid.h"

#include "foundation/logging/Log.h"
#include "geometry/polygons/SvgPolygon.h"
#include "platform/math/Numbers.h"

namespace ostrel {

TriangleGrid::TriangleGrid(int width, int height, int numCellsX, int numCellsY, float posx, float posy)
    : width(width), height(height), numCellsX(numCellsX), numCellsY(numCellsY),
      offset(Vector2{posx, posy} - HalfSize()), cells(static_cast<size_t>(numCellsX) * numCellsY)
{
    Q_ASSERT(numCellsX >= 1 && numCellsY >= 1 && width >= numCellsX && height >= numCellsY);
}

Vector2 TriangleGrid::ToGrid(Vector2 p) const
{
    // Whole-number division: a width of 10 in 3 cells gives cells of 3, so a point 9.5 from the
    // lower side maps to 3.17 and lies outside. The constructor's precondition keeps the divisor
    // from being zero.
    const int cellWidth = width / numCellsX;
    const int cellHeight = height / numCellsY;
    return {(p.x - offset.x) * (1.0f / cellWidth), (p.y - offset.y) * (1.0f / cellHeight)};
}

std::optional<TriangleGrid::CellCoordinates> TriangleGrid::GetCellCoordinatesAt(Vector2 p) const
{
    const auto [x, y] = ToGrid(p);
    // Checked before the conversion, which would turn -0.5 into cell 0. NaN fails the test too.
    if (x >= 0 && x < numCellsX && y >= 0 && y < numCellsY)
        return CellCoordinates{static_cast<int>(x), static_cast<int>(y)};
    return std::nullopt;
}

const Triangles* TriangleGrid::GetCell(int x, int y) const
{
    if (x >= 0 && x < numCellsX && y >= 0 && y < numCellsY)
        return &cells[IndexOf({x, y})].filed;
    Log::Warning(
        "Attempted to retrieve non-existent cell [{0}, {1}] in TriangleGrid instance. Range = [0, 0] to [{2}, {3}]", x,
        y, numCellsX, numCellsY);
    return nullptr;
}

const Triangles* TriangleGrid::GetCellAt(Vector2 p) const
{
    const auto at = GetCellCoordinatesAt(p);
    return at ? &cells[IndexOf(*at)].filed : nullptr;
}

TriangleRef TriangleGrid::GetAt(Vector2 p) const
{
    const auto at = GetCellCoordinatesAt(p);
    if (!at)
        return nullptr;
    const Cell& cell = cells[IndexOf(*at)];
    // Triangles with a corner in this cell go first; the passing ones cover a point in the middle
    // of a large triangle whose corners are all elsewhere.
    const TriangleRef filed = FindContaining(cell.filed, p);
    return filed ? filed : FindContaining(cell.passing, p);
}

std::vector<size_t> TriangleGrid::CellsOfCorners(const Triangle& triangle) const
{
    std::vector<size_t> indices;
    for (const Vector2 corner : triangle.Corners())
        if (const auto at = GetCellCoordinatesAt(corner); at && std::ranges::count(indices, IndexOf(*at)) == 0)
            indices.push_back(IndexOf(*at));
    return indices;
}

std::vector<size_t> TriangleGrid::CellsPassed(const Triangle& triangle, const std::vector<size_t>& ofCorners) const
{
    const auto nearestCell = [&](Vector2 p) {
        const auto [x, y] = ToGrid(p);
        // Limits the value before it is used as an index, so a box that sticks out of the grid is
        // cut to the border cells.
        return std::pair(std::clamp(Saturate<int>(x), 0, numCellsX - 1),
                         std::clamp(Saturate<int>(y), 0, numCellsY - 1));
    };
    const Rect box = SvgPolygon::ComputeBounds({}, triangle.Corners());
    const auto [left, bottom] = nearestCell(box.Min());
    const auto [right, top] = nearestCell(box.Max());

    std::vector<size_t> indices;
    for (int x = left; x <= right; ++x)
        for (int y = bottom; y <= top; ++y)
            if (std::ranges::count(ofCorners, IndexOf({x, y})) == 0)
                indices.push_back(IndexOf({x, y}));
    return indices;
}

bool TriangleGrid::Add(const TriangleRef& triangle)
{
    const auto ofCorners = CellsOfCorners(*triangle);
    int entries = 0;
    // Only the last entry is compared, which catches a triangle that is added twice in a row.
    for (const size_t index : ofCorners)
        if (Triangles& filed = cells[index].filed; filed.empty() || filed.back() != triangle) {
            filed.push_back(triangle);
            ++entries;
        }
    if (entries == 0)
        return false;

    for (const size_t index : CellsPassed(*triangle, ofCorners))
        cells[index].passing.push_back(triangle);
    // Counts filed entries only; the passing ones are left out, here as in Remove.
    refCount += entries;
    ++count;
    return true;
}

bool TriangleGrid::Add(const Triangles& triangles)
{
    for (const TriangleRef& triangle : triangles)
        Add(triangle);
    return true;
}

bool TriangleGrid::Remove(const TriangleRef& triangle)
{
    // The caller's reference may be one of the entries that go, so the copy is needed.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const TriangleRef leaving = triangle;
    const auto ofCorners = CellsOfCorners(*leaving);
    int entries = 0;
    for (const size_t index : ofCorners)
        entries += RemoveFirst(cells[index].filed, leaving);
    for (const size_t index : CellsPassed(*leaving, ofCorners))
        RemoveFirst(cells[index].passing, leaving);

    // A triangle wholly outside has no corner cells; without the first test, 0 == 0 would lower
    // the count.
    const bool wasFiled = entries > 0 && entries == std::ssize(ofCorners);
    refCount -= entries;
    count -= wasFiled;
    return wasFiled;
}

void TriangleGrid::Clear()
{
    // Empties the cells but keeps their number, on which IndexOf depends.
    std::ranges::fill(cells, Cell());
    count = 0;
    refCount = 0;
}

} // namespace ostrel
