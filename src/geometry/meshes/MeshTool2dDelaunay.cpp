// The only use of GEOS has this file to itself, so that a program which never calls it does not load the library.

#include "geometry/meshes/MeshTool2d.h"

#include "foundation/logging/Log.h"
#include "geometry/polygons/Clipping.h"

#define GEOS_USE_ONLY_R_API
#include <geos_c.h>

#include <numeric>

namespace ostrel {
namespace {

using Ring = std::vector<MeshTool2d::PolygonPoint>;

// The ring must not be empty, as its size is the divisor below. GEOS wants a closed ring, so the
// first point is written again at the end: four corners give five coordinates, and index 4 wraps
// to 0. The new ring takes over the sequence.
GEOSGeometry* MakeRing(GEOSContextHandle_t geos, const Ring& ring)
{
    GEOSCoordSequence* points = GEOSCoordSeq_create_r(geos, ring.size() + 1, 2);
    for (size_t i = 0; i <= ring.size(); ++i)
        GEOSCoordSeq_setXY_r(geos, points, i, ring[i % ring.size()].x, ring[i % ring.size()].y);
    return GEOSGeom_createLinearRing_r(geos, points);
}

/// Three corners for each triangle of the area between two rings; none when GEOS cannot make sense of them.
std::vector<Vector3> TriangulateBetween(const Ring& outer, const Ring& hole)
{
    if (outer.size() < 3 || hole.size() < 3)
        return {};

    // Declared before the geometries so that it is destroyed after them; their deleter still needs
    // the context.
    const std::unique_ptr<GEOSContextHandle_HS, decltype(&GEOS_finish_r)> context(GEOS_init_r(), GEOS_finish_r);
    GEOSContextHandle_t geos = context.get();
    const auto report = [](const char* message, void*) { Log::Error("Could not triangulate a band: {0}", message); };
    GEOSContext_setErrorMessageHandler_r(geos, report, nullptr);
    const auto destroy = [geos](GEOSGeometry* geometry) { GEOSGeom_destroy_r(geos, geometry); };
    using Geometry = std::unique_ptr<GEOSGeometry, decltype(destroy)>;

    GEOSGeometry* holeRing = MakeRing(geos, hole);
    // The polygon takes ownership of both rings, so neither is destroyed separately.
    const Geometry band(GEOSGeom_createPolygon_r(geos, MakeRing(geos, outer), &holeRing, 1), destroy);
    // A null band skips the call, and a null result leads to the empty return below.
    const Geometry triangles(band ? GEOSConstrainedDelaunayTriangulation_r(geos, band.get()) : nullptr, destroy);
    if (!triangles)
        return {};

    std::vector<Vector3> corners;
    for (int i = 0; i < GEOSGetNumGeometries_r(geos, triangles.get()); ++i) {
        const GEOSGeometry* rim = GEOSGetExteriorRing_r(geos, GEOSGetGeometryN_r(geos, triangles.get(), i));
        // Each triangle comes back as a polygon whose closed ring has four coordinates, the last
        // repeating the first, so three are read.
        for (unsigned corner = 0; corner < 3; ++corner) {
            MeshTool2d::PolygonPoint point{};
            GEOSCoordSeq_getXY_r(geos, GEOSGeom_getCoordSeq_r(geos, rim), corner, &point.x, &point.y);
            corners.push_back({static_cast<float>(point.x), static_cast<float>(point.y), 0});
        }
    }
    return corners;
}

} // namespace

Mesh MeshTool2d::GenerateOutlineExpensiveAndBroken(float thickness, Outline outlineSide) const
{
    std::vector<Vector2> outline;
    outline.reserve(coordinates.size());
    // Adding `position` here is what puts the result in world units.
    for (const Vector3 corner : coordinates)
        outline.push_back(corner.XY() + position);

    const bool isOutside = outlineSide == Outline::Outside;
    // For a thickness of 2, an outside band offsets by 2 and an inside one by -2. The offset loop
    // then serves as the outer ring or as the hole, and the outline as the other.
    const auto pieces = Clipping::Offset(outline, isOutside ? thickness : -thickness);
    if (pieces.empty())
        return {};
    const Ring outer = ToPolygonPoint(isOutside ? pieces.front() : outline);
    const Ring hole = ToPolygonPoint(isOutside ? outline : pieces.front());

    Mesh mesh{.vertices = TriangulateBetween(outer, hole)};
    mesh.triangles.resize(mesh.vertices.size());
    // The corners already come in threes, so the indices just count up: 0, 1, 2, 3 and so on. If
    // triangulation failed, both lists are empty.
    std::iota(mesh.triangles.begin(), mesh.triangles.end(), 0);
    mesh.RecalculateBounds();
    return mesh;
}

} // namespace ostrel
