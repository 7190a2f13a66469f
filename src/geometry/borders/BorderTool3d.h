// Library code: no program uses it yet.
#pragma once

#include "geometry/meshes/MeshBuilder.h"
#include "geometry/polygons/BorderVertex.h"

#include <span>

namespace ostrel {

/// Builds a band along a closed loop of border vertices, which must outlive it.
class BorderTool3d
{
public:
    explicit BorderTool3d(std::span<const BorderVertex> vertices) : vertices(vertices) {}

    /// The band reaches along each bisector to the inside and the outside. `uv1` holds the length so far and 0 outside,
    /// 1 inside. Unless `slabHeight` is 0, both edges get a skirt that reaches that far along z.
    MeshBuilder Generate(float inside, float outside, float slabHeight) const;

private:
    std::span<const BorderVertex> vertices;
};

} // namespace ostrel
