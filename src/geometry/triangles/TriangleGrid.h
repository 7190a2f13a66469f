// Library code: no program uses it yet.
#pragma once

#include "geometry/triangles/Triangle.h"

#include <optional>

namespace ostrel {

/// Finds the triangle under a point by a uniform grid. A triangle is filed in the cells that hold its corners.
/// Cells measure whole units, rounded down, so they may cover less than the nominal width and height.
class TriangleGrid
{
public:
    using CellCoordinates = std::array<int, 2>;

    /// Centred on (`posx`, `posy`). There must be at least one cell each way, and at least one unit for each cell.
    TriangleGrid(int width, int height, int numCellsX, int numCellsY, float posx, float posy);

    Vector2 position() const { return offset + HalfSize(); }
    /// The cells keep their contents.
    void SetPosition(Vector2 center) { offset = center - HalfSize(); }

    int Count() const { return count; }
    /// The number of entries in all cells.
    int RefCount() const { return refCount; }

    std::optional<CellCoordinates> GetCellCoordinatesAt(Vector2 p) const;
    /// Null, with a warning, for a cell that does not exist.
    const Triangles* GetCell(int x, int y) const;
    /// Null outside the cells.
    const Triangles* GetCellAt(Vector2 p) const;
    /// The triangle that contains the point, or null. It need not have a corner in the point's cell.
    TriangleRef GetAt(Vector2 p) const;

    /// False, and nothing is filed, when no corner lies in a cell.
    bool Add(const TriangleRef& triangle);
    /// Always true.
    bool Add(const Triangles& triangles);
    /// Whether it was filed in every cell that holds one of its corners.
    bool Remove(const TriangleRef& triangle);
    void Clear();

private:
    struct Cell
    {
        Triangles filed;
        /// Triangles that may reach over the cell without having a corner in it.
        Triangles passing;
    };

    Vector2 HalfSize() const { return {width * 0.5f, height * 0.5f}; }
    /// In cells from the lower corner, not yet rounded.
    Vector2 ToGrid(Vector2 p) const;
    size_t IndexOf(CellCoordinates at) const { return static_cast<size_t>(at[0]) * numCellsY + at[1]; }
    /// Each once.
    std::vector<size_t> CellsOfCorners(const Triangle& triangle) const;
    /// The rest of the cells under its bounding box.
    std::vector<size_t> CellsPassed(const Triangle& triangle, const std::vector<size_t>& ofCorners) const;

    int width;
    int height;
    int numCellsX;
    int numCellsY;
    Vector2 offset;
    std::vector<Cell> cells;
    int count = 0;
    int refCount = 0;
};

} // namespace ostrel
