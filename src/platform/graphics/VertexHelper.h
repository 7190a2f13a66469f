#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

#include <array>
#include <vector>

namespace ostrel {

struct UIVertex
{
    Vector3 position;
    Vector3 normal;
    Vector4 tangent;
    Color32 color;
    std::array<Vector4, 4> uv{};
};

/// The triangles that a graphic hands over to be painted.
struct VertexHelper
{
    std::vector<UIVertex> vertices;
    std::vector<std::array<int, 3>> triangles;
};

} // namespace ostrel
