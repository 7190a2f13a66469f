/*
 * Finds crossings in the plane, draws the edge and manages its two triangle slots.
 */
#include "geometry/triangles/Edge.h"

#include "foundation/plane/Lines.h"
#include "platform/graphics/Gizmos.h"

namespace ostrel {

std::optional<Vector2> Edge::Intersects(Vector2 a, Vector2 b) const
{
    return Utils::LineSegmentIntersection(p[0]->position.XY(), p[1]->position.XY(), a, b);
}

void Edge::DrawGizmos(Color color) const
{
    Gizmos::color = color;
    Gizmos::DrawLine(p[0]->position, p[1]->position);
}

// Passing null as `held` finds the first free slot; passing it as `replacement` frees one.
// Triangles are compared by identity.
bool Edge::ReplaceFirst(const TriangleRef& held, const TriangleRef& replacement)
{
    const auto slot = std::ranges::find(t, held);
    if (slot == t.end())
        return false;
    *slot = replacement;
    return true;
}

} // namespace ostrel
