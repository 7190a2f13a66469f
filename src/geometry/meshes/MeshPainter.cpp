#include "geometry/meshes/MeshPainter.h"

#include <QImage>
#include <QPainter>

namespace ostrel {
namespace {

using Point = std::pair<float, float>;

double DoubleArea(QPointF a, QPointF b, QPointF c)
{
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
}

QPointF ToQt(Point point)
{
    return {point.first, point.second};
}

/// The edges that remain when all triangles turn the same way and each pair of opposite edges cancels out.
std::multimap<Point, Point> RimEdges(const VertexHelper& buffer)
{
    std::multimap<Point, Point> edges;
    const auto add = [&](Point from, Point to) {
        const auto [first, last] = edges.equal_range(to);
        const auto opposite = std::find_if(first, last, [&](const auto& edge) { return edge.second == from; });
        if (opposite != last)
            edges.erase(opposite);
        else
            edges.emplace(from, to);
    };
    const auto point = [&](int index) {
        return Point(buffer.vertices[index].position.x, buffer.vertices[index].position.y);
    };

    for (const auto& corners : buffer.triangles) {
        const Point a = point(corners[0]);
        Point b = point(corners[1]);
        Point c = point(corners[2]);
        const double area = DoubleArea(ToQt(a), ToQt(b), ToQt(c));
        if (area == 0 || !std::isfinite(area))
            continue;
        if (area < 0)
            std::swap(b, c);
        add(a, b);
        add(b, c);
        add(c, a);
    }
    return edges;
}

/// As many edges leave a point as reach it, so every walk along them ends where it began.
QPainterPath JoinIntoLoops(std::multimap<Point, Point> edges)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    while (!edges.empty()) {
        path.moveTo(ToQt(edges.begin()->first));
        for (auto edge = edges.begin(); edge != edges.end();) {
            const Point to = edges.extract(edge).mapped();
            path.lineTo(ToQt(to));
            edge = edges.find(to);
        }
    }
    return path;
}

/// Blends the corners' colours over the triangle, and over `bleed` pixels around it.
void Shade(QImage& image, const std::array<QPointF, 3>& corners, const std::array<Color, 3>& colors, double bleed)
{
    const auto [a, b, c] = corners;
    const double area = DoubleArea(a, b, c);
    if (area == 0 || !std::isfinite(area))
        return;
    // How far each corner's weight falls below zero at that distance beyond the opposite edge.
    const auto slack = [&](QPointF from, QPointF to) { return -bleed * QLineF(from, to).length() / std::abs(area); };
    const std::array least{slack(b, c), slack(c, a), slack(a, b)};

    const QRectF box = QPolygonF({a, b, c}).boundingRect().adjusted(-bleed, -bleed, bleed, bleed);
    const QRect pixels = box.intersected(image.rect()).toAlignedRect();
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QPointF p(x + 0.5, y + 0.5);
            const double wa = DoubleArea(p, b, c) / area;
            const double wb = DoubleArea(a, p, c) / area;
            const double wc = DoubleArea(a, b, p) / area;
            if (wa < least[0] || wb < least[1] || wc < least[2])
                continue;
            const Color32 color = Color32::From(colors[0] * wa + colors[1] * wb + colors[2] * wc);
            row[x] = qRgba(color.r, color.g, color.b, color.a);
        }
    }
}

} // namespace

MeshPainter::MeshPainter(const MutableMesh& mesh) : hasOwnColors(mesh.hasColors())
{
    mesh.PopulateVertexHelper(buffer);
    const auto isStray = [&](int index) { return index < 0 || index >= std::ssize(buffer.vertices); };
    std::erase_if(buffer.triangles, [&](const auto& corners) { return std::ranges::any_of(corners, isStray); });
    shape = JoinIntoLoops(RimEdges(buffer));
}

void MeshPainter::Paint(QPainter& painter, Color color, Color tint) const
{
    if (shape.isEmpty())
        return;
    const bool isShaded =
        std::ranges::adjacent_find(buffer.vertices, std::not_equal_to(), &UIVertex::color) != buffer.vertices.end();
    const QColor flat = ((hasOwnColors ? buffer.vertices.front().color.ToColor() : color) * tint).ToQColor();
    if (!isShaded && flat.alpha() == 0)
        return;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, isShaded ? ShadedBrush(painter, tint) : flat);
    painter.restore();
}

/// A painter cannot blend three colours over a triangle, so the mesh is shaded into an image of the device's pixels.
QBrush MeshPainter::ShadedBrush(const QPainter& painter, Color tint) const
{
    const QTransform toDevice = painter.deviceTransform();
    const QRectF visible = painter.worldTransform().inverted().mapRect(QRectF(painter.window()));
    const QRect pixels = toDevice.mapRect(shape.boundingRect().intersected(visible)).toAlignedRect();
    const QTransform toImage = toDevice * QTransform::fromTranslate(-pixels.x(), -pixels.y());

    QImage image(pixels.size(), QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    const auto place = [&](int i) {
        return toImage.map(QPointF(buffer.vertices[i].position.x, buffer.vertices[i].position.y));
    };
    const auto color = [&](int i) { return buffer.vertices[i].color.ToColor() * tint; };
    // The first round colours the pixels that the smooth rim covers only in part.
    for (const double bleed : {1.0, 0.0})
        for (const auto& [a, b, c] : buffer.triangles)
            Shade(image, {place(a), place(b), place(c)}, {color(a), color(b), color(c)}, bleed);

    QBrush brush(image);
    brush.setTransform(toImage.inverted());
    return brush;
}

} // namespace ostrel
