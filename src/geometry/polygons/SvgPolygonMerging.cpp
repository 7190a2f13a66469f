/*
 * Grows outlines and joins them. Growing either shifts each corner by itself or hands the whole
 * outline to Clipper. Two neighbours are joined by walking both outlines away from their closest
 * corners, once in each direction, to find where the shared border ends; the remaining arcs are
 * then put together into one loop. That needs both outlines to turn the same way. Any number of
 * outlines is joined by placing them with their matrices, scaling them up to whole numbers,
 * uniting them and scaling the pieces down again.
 */
#include "geometry/polygons/SvgPolygon.h"

#include "foundation/arithmetic/Arithmetic.h"
#include "foundation/logging/Log.h"
#include "geometry/polygons/Clipping.h"
#include "geometry/polygons/Planar.h"

#include <QMatrix4x4>

namespace ostrel {
namespace {

int CornerCount(const SvgPolygon& outline)
{
    return static_cast<int>(outline.coordinates.size());
}

/// Steps from corner to corner of one outline, and keeps the distance it has covered.
struct Walker
{
    // Wraps at both ends: from corner 0 of five, a step of -1 leads to corner 4. The outline must
    // have corners.
    int NextCorner() const { return Utils::Wrap(corner + step, CornerCount(outline)); }
    LineSegment Ahead() const { return {outline.WorldCorner(corner), outline.WorldCorner(NextCorner())}; }
    float Reach() const { return walked + Ahead().Length(); }

    void Advance()
    {
        // Comes before the corner changes, because `Reach` measures the edge ahead of the current
        // one.
        walked = Reach();
        corner = NextCorner();
    }

    const SvgPolygon& outline;
    int corner;
    int step;
    float walked = 0;
};

/// The corners at which the two walkers part.
std::pair<int, int> WalkTogether(Walker a, Walker b, float maxDivergence)
{
    constexpr int maxSteps = 100;
    for (int i = 0; i < maxSteps; ++i) {
        // The walker whose next corner comes sooner moves first, so the two stay level even when
        // one outline has many more corners. With next corners at 10 and 12, the first walker
        // moves. `std::tie` holds references, so advancing `behind` changes `a` or `b` itself.
        const auto [behind, other] = a.Reach() <= b.Reach() ? std::tie(a, b) : std::tie(b, a);
        const Vector2 end = behind.Ahead().b;
        // Written as a negation so that a distance that is NaN ends the walk too.
        if (!(Distance(end, other.Ahead().Nearest(end)) < maxDivergence))
            break;
        behind.Advance();
    }
    return {a.corner, b.corner};
}

std::pair<int, int> ClosestCorners(const SvgPolygon& a, const SvgPolygon& b)
{
    std::pair<int, int> closest;
    float least = std::numeric_limits<float>::infinity();
    for (int i = 0; i < CornerCount(a); ++i)
        for (int j = 0; j < CornerCount(b); ++j)
            if (const float distance = (a.WorldCorner(i) - b.WorldCorner(j)).SqrMagnitude(); distance < least) {
                least = distance;
                closest = {i, j};
            }
    return closest;
}

/// The corners from `first` forward to `last`, relative to `origin`. When the two are the same, that is all of them.
std::vector<Vector2> Arc(const SvgPolygon& outline, int first, int last, Vector2 origin)
{
    const int count = CornerCount(outline);
    // From corner 4 to corner 1 of six, the wrapped difference is 3, which makes four corners: 4,
    // 5, 0 and 1.
    const int length = first == last ? count : Utils::Wrap(last - first, count) + 1;
    std::vector<Vector2> arc;
    arc.reserve(length);
    for (int i = 0; i < length; ++i)
        arc.push_back(outline.WorldCorner((first + i) % count) - origin);
    return arc;
}

void RemoveRepeatedPoints(std::vector<Vector2>& points)
{
    // Compares all pairs, not just neighbours, and keeps the earliest of equal points. Running
    // backward, an erased point shifts only those that have already been compared.
    for (auto kept = std::ssize(points) - 1; kept >= 0; --kept)
        for (auto later = std::ssize(points) - 1; later > kept; --later)
            if (Coincide(points[kept], points[later])) {
                Log::Warning(
                    "SvgPolygon contains duplicate coordinate. It has been removed. Rather this wouldn't ever happen though.");
                points.erase(points.begin() + later);
            }
}

/// Of a piece of a union, whose corners are whole numbers: only a piece that folds onto itself has none.
bool HasNoArea(const Clipping::Path& piece)
{
    double twiceArea = 0;
    for (size_t i = 0; i < piece.size(); ++i) {
        const Vector2 from = piece[i], to = piece[NextInLoop(i, piece.size())];
        twiceArea += double(from.x) * to.y - double(from.y) * to.x;
    }
    // Products of floats are exact in a double, and sums of whole numbers stay exact up to 2^53,
    // so a fold cancels to exactly zero and needs no tolerance.
    return twiceArea == 0;
}

SvgPolygon WithCorners(const SvgPolygon& original, std::vector<Vector2> corners)
{
    // This constructor computes the bounds from the new corners but takes no identifier, which is
    // therefore copied separately.
    SvgPolygon outline(original.position, std::move(corners), original.worldsize);
    outline.ident = original.ident;
    return outline;
}

} // namespace

SvgPolygon SvgPolygon::Grow(float offset) const
{
    constexpr float miterLimit = 1.87f;
    const size_t count = coordinates.size();
    std::vector<Vector2> grown;
    for (size_t i = 0; i < count; ++i) {
        const auto miter =
            Miter::At(coordinates[PreviousInLoop(i, count)], coordinates[i], coordinates[NextInLoop(i, count)]);
        // A right angle has a factor of 1.41 in size and moves in full. At 60 degrees the factor
        // is 2 and gets cut to 1.87, so the edges there move slightly less than the offset. The
        // sign tells outward from inward bends, hence the limit on both sides. A positive offset
        // grows a counter-clockwise outline and shrinks a clockwise one.
        grown.push_back(coordinates[i] +
                        miter.direction * (std::clamp(miter.factor, -miterLimit, miterLimit) * offset));
    }
    return WithCorners(*this, std::move(grown));
}

SvgPolygon SvgPolygon::GrowSlowAndAccurate(float offset) const
{
    const auto pieces = Clipping::Offset(coordinates, offset);
    if (pieces.size() != 1)
        Log::Warning(
            "Clipper lib returned {0} results when offsetting a polygon with ident '{1}'. Using result with the most points.",
            pieces.size(), ident);
    // Also the case when Clipper has failed. Without this return, the search for the largest piece
    // would dereference the end of an empty list.
    if (pieces.empty())
        return WithCorners(*this, {});
    return WithCorners(*this, *std::ranges::max_element(pieces, {}, std::ranges::size));
}

SvgPolygon::BorderDetail SvgPolygon::SharedBorder(const SvgPolygon& a, const SvgPolygon& b, float maxDivergence,
                                                  bool spam)
{
    BorderDetail border{a, b};
    if (a.coordinates.empty() || b.coordinates.empty())
        return border;

    // Neighbours that turn the same way run along their common border in opposite directions.
    const auto [onA, onB] = ClosestCorners(a, b);
    std::tie(border.offsets_a[0], border.offsets_b[0]) = WalkTogether({a, onA, 1}, {b, onB, -1}, maxDivergence);
    std::tie(border.offsets_a[1], border.offsets_b[1]) = WalkTogether({a, onA, -1}, {b, onB, 1}, maxDivergence);

    const auto [from, to] = border.offsets_a;
    // The border runs backward along `a` from its forward end. With eight corners, from 2 to 6
    // takes four steps: 1, 0, 7, 6. Equal ends give no steps, no segments and a length of 0.
    const int steps = Utils::Wrap(from - to, CornerCount(a));
    if (spam)
        Log::Debug("Border range from {0} to {1} with {2} steps.", from, to, steps);

    Walker walker{a, from, -1};
    for (int i = 0; i < steps; ++i, walker.Advance())
        border.linesegments.push_back(walker.Ahead());
    border.edgeLength = walker.walked;
    return border;
}

SvgPolygon SvgPolygon::Merge(const SvgPolygon& a, const SvgPolygon& b)
{
    constexpr float maxDivergence = 5;
    const BorderDetail border = SharedBorder(a, b, maxDivergence);
    const Vector2 center = (a.position + b.position) / 2;

    // Each arc is the part of an outline that is not shared. That of `a` ends where the backward
    // walk stopped, and that of `b` starts at the corner facing it and runs forward to the one
    // facing the start of `a`, which closes the loop. If the walks found no border, the arcs are
    // the whole outlines.
    auto points = Arc(a, border.offsets_a[0], border.offsets_a[1], center);
    const auto aroundB = Arc(b, border.offsets_b[1], border.offsets_b[0], center);
    for (const Vector2& point : aroundB) {
        const bool repeatsLast = !points.empty() && Coincide(point, points.back());
        // Recognises the last point by its address, so the loop has to go over references and not
        // copies.
        const bool closesLoop = !points.empty() && &point == &aroundB.back() && Coincide(point, points.front());
        if (!repeatsLast && !closesLoop)
            points.push_back(point);
    }
    RemoveRepeatedPoints(points);
    return {center, std::move(points), a.worldsize, Rect{}};
}

std::vector<SvgPolygon> SvgPolygon::Merge(std::span<const SvgPolygon> polygons, std::span<const QMatrix4x4> matrices)
{
    constexpr float upscale = 1000;
    if (polygons.empty())
        return {};
    // Matrix i belongs to outline i. Surplus matrices are ignored, but too few would be read past
    // their end.
    if (matrices.size() < polygons.size()) {
        Log::Error("Cannot merge {0} SvgPolygons with only {1} matrices.", polygons.size(), matrices.size());
        return {};
    }

    std::vector<Clipping::Path> paths;
    for (size_t i = 0; i < polygons.size(); ++i)
        paths.push_back(polygons[i].ToPath(upscale, matrices[i]));
    auto pieces = Clipping::Union(paths);
    if (!pieces) {
        Log::Error(
            "The clipping algorithm returned false. Unsure what that means. There are {0} (ignored) solutions and {1} SvgPolygons",
            -1, polygons.size());
        return {};
    }

    std::vector<SvgPolygon> merged;
    for (Clipping::Path& piece : *pieces) {
        // Must come before the scaling below, since the exact test for zero relies on whole
        // coordinates. Area decides, not the number of corners: a triangle with any area is kept.
        if (HasNoArea(piece)) {
            Log::Verbose(
                "Dropped dodgy SvgPolygon with only {0} vertices. Likely there's no visual impact - it's just a side effect from merging polygons.",
                piece.size());
            continue;
        }
        for (Vector2& point : piece)
            point *= 1 / upscale;
        // The corners already include position and matrix, so the new outline sits at the origin.
        // This constructor also computes its bounds.
        merged.emplace_back(Vector2{}, std::move(piece));
    }
    return merged;
}

} // namespace ostrel
