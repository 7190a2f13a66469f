/*
 * Turns SVG text into polygon outlines in world space, with y up and the middle of the page at the
 * origin. `ParseFromXml` first reads the whole document into a `Drawing`, then builds the outlines
 * one by one, and last joins corners of different outlines that nearly meet. Only XML that is not
 * well-formed or lacks an svg element ends in an error; unreadable numbers, missing or repeated
 * ids and empty polygons are logged and worked around. Each outline keeps its corners relative to
 * its own `position`, which must be added before two outlines are compared.
 */
#include "geometry/polygons/SvgPolygon.h"

#include "foundation/logging/Log.h"
#include "foundation/strings/Texts.h"
#include "geometry/polygons/Planar.h"

#include <QXmlStreamReader>

#include <numeric>

namespace ostrel {
namespace {

// In world units. Corners closer than this are joined; at exactly 6 they stay apart.
constexpr float snapDistance = 6;
/// Far beyond any drawing, and small enough that no sum or product of coordinates overflows.
constexpr float largestCoordinate = 1e12f;

struct PolygonElement
{
    /// The number of groups around it.
    int depth;
    QXmlStreamAttributes attributes;
};

struct Drawing
{
    QString style;
    std::vector<PolygonElement> polygons;
};

/// Reads up to the end of the element that the reader has just entered.
std::vector<PolygonElement> ReadPolygonElements(QXmlStreamReader& xml)
{
    std::vector<PolygonElement> polygons;
    // The depth is 0 directly inside the svg element and falls to -1 at its end tag, which ends
    // the loop. Elements other than groups are skipped with all they hold, so a polygon within
    // defs is not found.
    for (int depth = 0; depth >= 0 && !xml.hasError();) {
        if (!xml.readNextStartElement()) {
            --depth;
        } else if (xml.qualifiedName() == u"g" || xml.qualifiedName() == u"switch") {
            ++depth;
        } else {
            if (xml.qualifiedName() == u"polygon")
                polygons.push_back({depth, xml.attributes()});
            xml.skipCurrentElement();
        }
    }
    // Depths 1, 0, 1 become 0, 1, 1, with equal depths still in document order. The order decides
    // which of two equal ids is renamed and which outline moves when corners are joined.
    std::ranges::stable_sort(polygons, {}, &PolygonElement::depth);
    return polygons;
}

ErrorOr<Drawing> ReadDrawing(const QString& text)
{
    QXmlStreamReader xml(text);
    std::optional<Drawing> drawing;
    // Reads on after the svg element has closed, so that malformed XML further down is still
    // reported. The braces evaluate from left to right, which the style needs: it must be taken
    // before the reader leaves the start tag.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && !drawing && xml.name() == u"svg")
            drawing = Drawing{xml.attributes().value("style").toString(), ReadPolygonElements(xml)};

    if (xml.hasError())
        return Error(Format("The SVG data is not well-formed in line {0}: {1}", xml.lineNumber(), xml.errorString()));
    if (!drawing)
        return Error("The data holds no svg element.");
    return std::move(*drawing);
}

std::optional<float> ParseNumber(const QString& text)
{
    bool isNumber = false;
    const float value = text.toFloat(&isNumber);
    // The comparison also turns away NaN and infinity, which `toFloat` accepts as text.
    return isNumber && std::abs(value) <= largestCoordinate ? std::optional(value) : std::nullopt;
}

/// Drawing programs note the page's corner as "enable-background:new x y width height".
Vector2 ReadPageOffset(const QString& style)
{
    const auto declarations = Utils::ParseCSS(style);
    if (!declarations.contains("enable-background"))
        return {};

    const QStringList pieces = declarations.value("enable-background").split(u' ', Qt::SkipEmptyParts);
    // In "new 10 20 300 200" the first piece that is a number is 10, so the offset becomes (10,
    // 20).
    const auto x = std::ranges::find_if(pieces, [](const QString& piece) { return ParseNumber(piece).has_value(); });
    Vector2 offset;
    if (x != pieces.end()) {
        offset.x = *ParseNumber(*x);
        if (const auto y = std::next(x); y != pieces.end()) {
            if (!ParseNumber(*y))
                Log::Error("Unable to parse 'y' offset coordinate for special SVG offset.");
            offset.y = ParseNumber(*y).value_or(0);
        }
    }
    Log::Verbose("Applying CSS offset hack to center .svg image. Offset: ({0}, {1})", offset.x, offset.y);
    return offset;
}

QString ReadIdent(const QXmlStreamAttributes& attributes, size_t numAccepted)
{
    if (attributes.hasAttribute("id"))
        return attributes.value("id").toString();
    Log::Error("A polygon inside the SVG/XML mesh file doesn't have an id.");
    return Format("someone-forgot-to-name-this-{0}", numAccepted);
}

// With a world of 100 by 80 and no page offset, the page centre is (50, 40) and "10,20" becomes
// (-40, 20); y is negated because SVG counts it downwards. A missing or unreadable coordinate
// counts as 0 on the page, and the corner stays in the list.
std::vector<Vector2> ReadWorldCorners(const QString& points, const QString& ident, Vector2 pageCenter)
{
    std::vector<Vector2> corners;
    for (const QString& piece : points.simplified().split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = piece.split(u',');
        const auto x = ParseNumber(parts.value(0));
        const auto y = ParseNumber(parts.value(1));
        if (!x)
            Log::Error("Could not read X coordinate from polygon. Raw Data: '{0}', id: '{1}'", piece, ident);
        if (!y)
            Log::Error("Could not read Y coordinate from polygon. Raw Data: '{0}', id: '{1}'", piece, ident);
        corners.push_back({x.value_or(0) - pageCenter.x, pageCenter.y - y.value_or(0)});
    }
    return corners;
}

// Needs at least one corner, since the mean divides by their number. The position lies halfway
// between the box's centre and the mean: for (0, 0), (6, 0) and (0, 6) these are (3, 3) and (2,
// 2), which gives (2.5, 2.5).
SvgPolygon MakeOutline(std::vector<Vector2> corners, Vector2 worldsize)
{
    const Rect box = SvgPolygon::ComputeBounds({}, corners);
    const Vector2 mean = std::accumulate(corners.begin(), corners.end(), Vector2{}) / corners.size();
    const Vector2 position = box.Center() + (mean - box.Center()) * 0.5f;
    for (Vector2& corner : corners)
        corner -= position;

    if (corners.size() > 1 && Coincide(corners.front(), corners.back())) {
        corners.pop_back();
        Log::Warning(
            "Polygon's last coordinate equals the first. System has removed the duplicate coordinate. Please update the SVG/XML source.");
    }

    const Rect bounds{box.x - position.x, box.y - position.y, box.width, box.height};
    SvgPolygon outline(position, std::move(corners), worldsize, bounds);
    if (const int direction = outline.ComputeLoopDirection(); direction != SvgPolygon::CorrectDirection) {
        Log::Once("SVG polygon not drawn the right way around dir: '{0}'. Flipping loop direction now.", direction);
        outline.ReverseLoopDirection();
    }
    return outline;
}

// With "a" and "b" accepted, a second "a" becomes "a-2". Each round lengthens the name, so the
// search ends.
QString MakeUnique(QString ident, const std::vector<SvgPolygon>& accepted)
{
    while (std::ranges::find(accepted, ident, &SvgPolygon::ident) != accepted.end()) {
        const QString renamed = Format("{0}-{1}", ident, accepted.size());
        Log::Error(
            "SVG/XML mesh file contains two or more polygons with id '{0}'. IDs must be unique! Renamed one of them to '{1}'",
            ident, renamed);
        ident = renamed;
    }
    return ident;
}

/// Returns the number of moves.
int SnapCorners(SvgPolygon& outline, const SvgPolygon& onto)
{
    const Rect box = onto.absBounds();
    const Vector2 margin{2 * snapDistance, 2 * snapDistance};
    // A corner outside this box is too far from every corner of `onto` to be joined, which spares
    // the inner loop.
    const Rect reach = Rect::MinMax(box.Min() - margin, box.Max() + margin);

    int moves = 0;
    for (Vector2& corner : outline.coordinates) {
        const Vector2 world = corner + outline.position;
        if (!reach.Contains(world))
            continue;
        for (const Vector2 other : onto.coordinates) {
            const Vector2 target = other + onto.position;
            // The distance is measured from where the corner stood at first, so of several targets
            // in range the last one wins.
            if (const float distance = Distance(world, target); distance < snapDistance && distance != 0) {
                corner = target - outline.position;
                ++moves;
            }
        }
    }
    return moves;
}

// Each pair is visited once and the earlier outline moves onto the later, so the last outline
// never changes.
void SnapNeighbours(std::vector<SvgPolygon>& outlines)
{
    int moves = 0;
    for (auto outline = outlines.begin(); outline != outlines.end(); ++outline)
        for (auto later = std::next(outline); later != outlines.end(); ++later)
            moves += SnapCorners(*outline, *later);
    if (moves > 0)
        Log::Verbose(
            "Shifted {0} coordinates to align with other coordinates. Ideally this would've been done in photoshop.",
            moves);
}

} // namespace

ErrorOr<std::vector<SvgPolygon>> SvgPolygon::ParseFromXml(const QString& xmldata, Vector2 worldsize)
{
    const auto drawing = ReadDrawing(xmldata);
    if (drawing.HasError())
        return drawing.Demote();
    const Vector2 pageCenter = worldsize / 2 + ReadPageOffset(drawing.GetValue().style);

    std::vector<SvgPolygon> outlines;
    for (const PolygonElement& element : drawing.GetValue().polygons) {
        const QString ident = ReadIdent(element.attributes, outlines.size());
        auto corners = ReadWorldCorners(element.attributes.value("points").toString(), ident, pageCenter);
        if (corners.empty()) {
            Log::Warning("Found SVG/XML polygon without coordinates.");
            continue;
        }
        SvgPolygon outline = MakeOutline(std::move(corners), worldsize);
        outline.ident = MakeUnique(ident, outlines);
        outlines.push_back(std::move(outline));
    }
    SnapNeighbours(outlines);
    return outlines;
}

} // namespace ostrel
