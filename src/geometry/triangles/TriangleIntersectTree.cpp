/*
 * Finds triangles by point in a tree that halves its area, by turns across x and y. Leaves collect
 * triangles until they exceed the threshold and split; a triangle with corners in both halves
 * stays at the node as overlapping. Route makes that choice for both Add and Split, and FindAt
 * follows the same structure down. A node with halves therefore has an empty `triangles` list.
 */
#include "geometry/triangles/TriangleIntersectTree.h"

#include "foundation/extensions/RandomChoice.h"
#include "foundation/logging/Log.h"

namespace ostrel {
namespace {

using Node = TriangleIntersectTree::TriangleTreeNode;
using Box = std::optional<std::array<Vector2, 2>>;

void Enclose(Box& box, Vector2 p)
{
    // An empty box starts as the single point, then grows.
    const auto [min, max] = box.value_or(std::array{p, p});
    box = {Vector2{std::min(min.x, p.x), std::min(min.y, p.y)}, Vector2{std::max(max.x, p.x), std::max(max.y, p.y)}};
}

bool IsWithin(const Box& box, Vector2 p)
{
    return box && p.x >= box->front().x && p.x <= box->back().x && p.y >= box->front().y && p.y <= box->back().y;
}

} // namespace

bool Node::Holds(Vector2 p) const
{
    // The far side belongs to the node only where `endsInside` says so, so a point on a dividing
    // line falls in the upper half alone.
    const auto isBefore = [](float value, float end, bool isInside) { return isInside ? value <= end : value < end; };
    return p.x >= area.x && p.y >= area.y && isBefore(p.x, end.x, endsInside[0]) && isBefore(p.y, end.y, endsInside[1]);
}

bool Node::IsTouchedBy(const Triangle& triangle) const
{
    return std::ranges::any_of(triangle.Corners(), [&](Vector2 corner) { return Holds(corner); });
}

Node* Node::Route(const TriangleRef& triangle, const char* warning)
{
    // Needs `halves` to be set. Returns the half to go on with, or null when the triangle was kept
    // here or no corner lies in either half.
    auto& [lower, upper] = *halves;
    const bool touchesLower = lower.IsTouchedBy(*triangle);
    const bool touchesUpper = upper.IsTouchedBy(*triangle);
    if (touchesLower != touchesUpper)
        return touchesLower ? &lower : &upper;

    if (touchesLower) {
        overlapping.push_back(triangle);
        for (const Vector2 corner : triangle->Corners())
            Enclose(overlappingBox, corner);
    } else {
        Log::Warning(warning);
    }
    return nullptr;
}

void Node::Add(const TriangleRef& triangle, TriangleIntersectTree& tree)
{
    // A node without extent takes its area from the tree when something is first added. The outer
    // sides then count as inside.
    if (area.width == 0 || area.height == 0) {
        area = tree.triangleSource;
        end = area.Max();
        endsInside = {true, true};
    }

    Node* node = this;
    while (node && node->halves)
        node = node->Route(triangle, "Triangle is outside the tree (Add)!?");
    if (!node)
        return;
    node->triangles.push_back(triangle);
    // Splitting starts with one triangle more than the threshold. The level limit stops it where
    // many triangles crowd together and would not separate.
    if (std::ssize(node->triangles) > tree.splitThreshold && node->level() < maxLevel)
        node->Split(tree);
}

void Node::Split(TriangleIntersectTree& tree)
{
    halves = std::make_unique<Children>();
    const int axis = level() % 2;
    // An area of 8 by 8 becomes two of 4 by 8 at an even level, and each of those two of 4 by 4 at
    // the next.
    const Vector2 shift = axis == 0 ? Vector2{area.width / 2, 0} : Vector2{0, area.height / 2};
    for (Vector2 corner = area.Min(); Node & half : *halves) {
        half.area = {corner.x, corner.y, area.width - shift.x, area.height - shift.y};
        half.end = end;
        half.endsInside = endsInside;
        half.above = this;
        half.numAbove = numAbove + 1;
        corner += shift;
    }
    // The lower half ends, short of it, where the upper begins.
    auto& [lower, upper] = *halves;
    if (axis == 0)
        lower.end.x = upper.area.x;
    else
        lower.end.y = upper.area.y;
    lower.endsInside[axis] = false;

    // The list is emptied before its triangles are handed out, as this node no longer keeps any of
    // its own. Adding to a half may split that half in turn.
    for (const TriangleRef& triangle : std::exchange(triangles, {}))
        if (Node* half = Route(triangle, "Triangle is outside the tree (Split)!?"))
            half->Add(triangle, tree);
    ++tree.numSplits;
}

bool Node::Remove(const TriangleRef& t)
{
    // The corners steer the search, so they must not have moved since the triangle was added.
    if (!IsTouchedBy(*t))
        return false;
    // The overlapping box does not shrink here. It may then be larger than needed, which costs
    // time in FindAt but hides no triangle.
    if (RemoveFirst(overlapping, t) || RemoveFirst(triangles, t))
        return true;
    return halves && (halves->front().Remove(t) || halves->back().Remove(t));
}

TriangleRef Node::FindAt(Vector2 p) const
{
    if (!Holds(p))
        return nullptr;
    // The box spares a search through the list. A miss here still leaves the halves to try, and an
    // overlapping hit wins over one further down.
    if (IsWithin(overlappingBox, p))
        if (TriangleRef found = FindContaining(overlapping, p))
            return found;
    if (!halves)
        return FindContaining(triangles, p);
    if (TriangleRef found = halves->front().FindAt(p))
        return found;
    return halves->back().FindAt(p);
}

void Node::Clear()
{
    // The area stays, so the node can be filled again for the same region.
    halves.reset();
    triangles.clear();
    overlapping.clear();
    overlappingBox.reset();
}

void TriangleIntersectTree::Add(const TriangleRef& triangle)
{
    ++count;
    top->Add(triangle, *this);
}

void TriangleIntersectTree::Add(const Triangles& triangles)
{
    for (const TriangleRef& triangle : triangles)
        Add(triangle);
}

void TriangleIntersectTree::Add(std::span<const int> meshTriangles, std::span<const Vector3> meshVertices)
{
    const auto corner = [&](size_t i) { return Share(Vertex(meshVertices[meshTriangles[i]])); };
    // Each corner gets a vertex of its own, even where the mesh shares an index. One or two
    // indices left over at the end are ignored.
    for (size_t i = 0; i + 2 < meshTriangles.size(); i += 3)
        Add(std::make_shared<Triangle>(corner(i), corner(i + 1), corner(i + 2)));
}

void TriangleIntersectTree::Clear()
{
    top->Clear();
    numSplits = 0;
    count = 0;
}

std::optional<Vertex> TriangleIntersectTree::SampleAt(Vector2 p) const
{
    const TriangleRef triangle = GetTriangle(p);
    return triangle ? std::optional(Vertex(p, *triangle)) : std::nullopt;
}

TriangleRef TriangleIntersectTree::GetRandomTriangle() const
{
    const Node* node = top.get();
    int steps = Rand::Int(0, depth());
    for (int step = 1; step <= steps && node->children(); ++step) {
        node = Rand::Bool() ? &node->children()->back() : &node->children()->front();
        const bool isBare = node->children() && node->GetOverlapping().empty();
        // A node with halves and nothing overlapping has no triangle to offer, so the walk goes
        // one step deeper: with depth 4, a walk of 2 steps that ends on such a node becomes one of
        // 3.
        if (step == steps && isBare && steps != depth())
            ++steps;
    }

    constexpr float chanceOfOverlapping = 0.33f;
    const bool takesOverlapping = !node->GetOverlapping().empty() && Rand::Float(0, 1) <= chanceOfOverlapping;
    // At a node with halves the second list is empty, so the result can be null although the tree
    // holds triangles.
    const Triangles& candidates = takesOverlapping ? node->GetOverlapping() : node->GetTriangles();
    return candidates.empty() ? nullptr : Extensions::Random(candidates);
}

std::optional<Vector2> TriangleIntersectTree::GetRandomPoint() const
{
    const TriangleRef triangle = GetRandomTriangle();
    return triangle ? std::optional(triangle->RandomPoint().XY()) : std::nullopt;
}

} // namespace ostrel
