/*
 * Walks the loop once and adds, for each edge from the previous vertex to the current one, a quad
 * across the band and any skirts.
 */
#include "geometry/borders/BorderTool3d.h"

#include "geometry/polygons/Planar.h"

namespace ostrel {

MeshBuilder BorderTool3d::Generate(float inside, float outside, float slabHeight) const
{
    // The second coordinate flips, so it runs from 0 to 1 down the outer skirt and from 1 to 0
    // down the inner one.
    const auto skirtOf = [&](const Vertex& edge) {
        return Vertex(edge.position + Vector3{0, 0, slabHeight}, {edge.uv1.x, 1 - edge.uv1.y});
    };

    MeshBuilder builder;
    // Starts at the last vertex, whose edge to the first comes first: edges of lengths 3 and 4
    // span 0 to 3, then 3 to 7.
    float u0 = 0;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const BorderVertex& previous = vertices[PreviousInLoop(i, vertices.size())];
        const BorderVertex& current = vertices[i];
        const float u1 = u0 + Distance(previous.position(), current.position());

        const Vertex outerFrom(previous.position() - previous.bisector * outside, {u0, 0});
        const Vertex outerTo(current.position() - current.bisector * outside, {u1, 0});
        const Vertex innerTo(current.position() + current.bisector * inside, {u1, 1});
        const Vertex innerFrom(previous.position() + previous.bisector * inside, {u0, 1});
        builder.AddQuad(innerFrom, innerTo, outerTo, outerFrom);
        if (slabHeight != 0) {
            // Each skirt runs along the shared edge against the band's quad, which keeps the
            // winding consistent.
            builder.AddQuad(outerTo, skirtOf(outerTo), skirtOf(outerFrom), outerFrom);
            builder.AddQuad(innerTo, innerFrom, skirtOf(innerFrom), skirtOf(innerTo));
        }
        u0 = u1;
    }
    return builder;
}

} // namespace ostrel
