// Library code: no program uses it yet.
#pragma once

#include "geometry/triangles/Triangle.h"
#include "platform/math/Rect.h"

#include <optional>
#include <span>

namespace ostrel {

/// Finds the triangle under a point by halving an area again and again, across and down in turn. A triangle belongs
/// to the halves that hold its corners; one that straddles two halves stays with their parent.
class TriangleIntersectTree
{
public:
    class TriangleTreeNode
    {
    public:
        /// The lower half, then the upper.
        using Children = std::array<TriangleTreeNode, 2>;

        const Rect& rectArea() const { return area; }
        /// Null for the root.
        const TriangleTreeNode* parent() const { return above; }
        /// Null for a leaf.
        const Children* children() const { return halves.get(); }
        int level() const { return numAbove; }
        /// Only a leaf has any.
        const Triangles& GetTriangles() const { return triangles; }
        const Triangles& GetOverlapping() const { return overlapping; }

        void Add(const TriangleRef& triangle, TriangleIntersectTree& tree);
        bool Remove(const TriangleRef& t);
        TriangleRef FindAt(Vector2 p) const;
        /// Keeps the area.
        void Clear();

    private:
        /// Like the area's rectangle, but a node along the root's upper or right edge takes in that edge too: the
        /// corners of the triangles that tile the root lie on it.
        bool Holds(Vector2 p) const;
        bool IsTouchedBy(const Triangle& triangle) const;
        /// The one child that takes the triangle. Null when this node keeps it, or drops it with the warning.
        TriangleTreeNode* Route(const TriangleRef& triangle, const char* warning);
        void Split(TriangleIntersectTree& tree);

        Rect area;
        /// Where the area ends, the very value at which the next node begins, and whether that end belongs to it.
        Vector2 end;
        std::array<bool, 2> endsInside{};
        TriangleTreeNode* above = nullptr;
        std::unique_ptr<Children> halves;
        int numAbove = 0;
        Triangles triangles;
        Triangles overlapping;
        /// The corners of a box around `overlapping`. It is a thin strip along the cut, so most lookups skip the list.
        std::optional<std::array<Vector2, 2>> overlappingBox;
    };

    /// A leaf this far down keeps its triangles, however many: copies of one triangle could never be told apart.
    static constexpr int maxLevel = 32;

    /// A leaf splits when it holds more than `triangleThreshold` triangles.
    TriangleIntersectTree(const Rect& rootArea, int triangleThreshold)
        : splitThreshold(triangleThreshold), triangleSource(rootArea)
    {}

    /// One that touches neither half of a node is dropped with a warning.
    void Add(const TriangleRef& triangle);
    void Add(const Triangles& triangles);
    void Add(std::span<const int> meshTriangles, std::span<const Vector3> meshVertices);
    bool Remove(const TriangleRef& t) { return top->Remove(t); }
    void Clear();

    /// Null when no triangle contains the point.
    TriangleRef GetTriangle(Vector2 p) const { return top->FindAt(p); }
    std::optional<Vertex> SampleAt(Vector2 p) const;

    /// The end of a random descent, by the shared generator: not an even choice, and null where the descent ends at a
    /// node with nothing to give.
    TriangleRef GetRandomTriangle() const;
    std::optional<Vector2> GetRandomPoint() const;

    const TriangleTreeNode& root() const { return *top; }
    /// The number of splits so far, not the deepest level.
    int depth() const { return numSplits; }
    int nodeCount() const { return 1 + 2 * numSplits; }
    /// The number of triangles ever added since the last `Clear`.
    int Count() const { return count; }

private:
    int splitThreshold;
    Rect triangleSource;
    /// On the heap, so that its children can point to it when the tree moves.
    std::unique_ptr<TriangleTreeNode> top = std::make_unique<TriangleTreeNode>();
    int numSplits = 0;
    int count = 0;
};

} // namespace ostrel
