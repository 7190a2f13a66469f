/*
 * Converts border corners from whole units to floats, hashes them, and looks after the height and
 * bisector when a clipper makes, copies or swaps points.
 */
#include "geometry/polygons/BorderVertex.h"

#include "foundation/arithmetic/Arithmetic.h"
#include "foundation/logging/Log.h"
#include "platform/math/Numbers.h"

#include <QHashFunctions>

namespace ostrel {

BorderVertex::BorderVertex(float x, float y, float z) : quantized{TruncateToInt(x), TruncateToInt(y), TruncateToInt(z)}
{}

Vector3 BorderVertex::QuantizedAsFloats() const
{
    return {static_cast<float>(quantized.x), static_cast<float>(quantized.y), static_cast<float>(quantized.z)};
}

size_t BorderVertex::GetHashCode() const
{
    // Covers the fields of `Equals`, so corners that are equal by `==` may hash differently.
    return qHashMulti(0, quantized.x, quantized.y, quantized.z, bisector.x, bisector.y, bisector.z);
}

void BorderVertex::ZFillFunction(const BorderVertex& bot1, const BorderVertex& top1, const BorderVertex& bot2,
                                 const BorderVertex& top2, BorderVertex& pt)
{
    // Heights 0, 0, 10 and 20 average 7.5 and give 7.
    pt.quantized.z =
        TruncateToInt(Utils::Average(bot1.quantized.z, bot2.quantized.z, top1.quantized.z, top2.quantized.z));
    Log::Debug("ZFillFunction called. It's not implemented.");
}

// The place in the plane stays the target's own; only the data attached to it is copied.
void BorderVertex::ZAssignFunction(const BorderVertex& source, BorderVertex& target)
{
    target.quantized.z = source.quantized.z;
    target.bisector = source.bisector;
}

void BorderVertex::ZSwapFunction(BorderVertex& a, BorderVertex& b)
{
    std::swap(a.quantized.z, b.quantized.z);
    std::swap(a.bisector, b.bisector);
}

} // namespace ostrel
