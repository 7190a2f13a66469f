/*
 * Paints the finished map: PaintRelief supplies the lit ground as an image, and one Cartographer
 * draws everything else onto that same image. Its layers go from fields at the bottom to borders
 * on top, and each looks up the land's fields to decide where it may draw. They share one painter
 * and one random stream seeded by the recipe, so moving a layer changes both what covers what and
 * the random numbers that later layers get. Each step of PaintAll expects to find the painter with
 * no pen and no transform.
 */
#include "Picture.h"

#include "Relief.h"
#include "foundation/random/Rand.h"

#include <QPainter>
#include <QPainterPath>

namespace ostrel::maps {
namespace {

using Type = sources::CoreZoneType::Type;

constexpr QColor shadow{24, 26, 30, 95};
constexpr QColor ink{38, 32, 28};
constexpr QColor chalk{252, 246, 228};
constexpr std::array roofs{QColor(244, 236, 218), QColor(226, 212, 186), QColor(186, 98, 70), QColor(250, 248, 240),
                           QColor(160, 150, 140)};

QPointF ToQt(Vector2 point)
{
    return {point.x, point.y};
}

QPolygonF ToQt(const Path& path)
{
    QPolygonF polygon;
    for (const Vector2 point : path)
        polygon.append(ToQt(point));
    return polygon;
}

// Sets the opacity and ignores what the colour had before, so fading an already translucent colour
// does not multiply the two.
QColor Faded(QColor color, float opacity)
{
    color.setAlphaF(Clamp01(opacity));
    return color;
}

// Lightness runs from 0 to 255 and is the mean of the strongest and weakest channel: a red of 200,
// 40, 40 has 120 and so gets the pale halo.
QColor HaloFor(const QColor& line)
{
    return line.lightness() > 140 ? ink : chalk;
}

QPen RoundPen(const QColor& color, qreal width)
{
    return {color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

// Whatever is neither urban nor rural takes the last value. The results serve as radii in pixels
// and also as an opacity.
int BySize(const District& district, int city, int village, int hamlet)
{
    return district.type == Type::Urban ? city : district.type == Type::Rural ? village : hamlet;
}

/// Paints one layer after another over the relief.
class Cartographer
{
public:
    // The image must outlive this object, which paints into it directly. The seed is read through
    // the member `recipe`, so that has to stay declared before `rand`.
    Cartographer(QImage& image, const Land& land, const std::vector<District>& districts)
        : painter(&image), land(land), recipe(land.recipe), districts(districts), rand(recipe.seed)
    {
        painter.setRenderHint(QPainter::Antialiasing);
        // Discs are drawn with the painter's own pen, so without this each would get an outline.
        painter.setPen(Qt::NoPen);
        // PaintFields and PaintTrees both read the clearings, so they must be complete before
        // painting starts.
        for (const District& district : districts)
            clearings.Raise({district.seat}, BySize(district, 95, 52, 24));
    }

    // Fields and trees come first so that roads and houses lie over them. Rivers cross over the
    // roads, and the borders come last so that nothing hides them.
    void PaintAll()
    {
        for (const District& district : districts)
            PaintFields(district);
        PaintTrees();
        PaintRoads();
        for (const District& district : districts)
            PaintSettlement(district);
        PaintRivers();
        PaintLava();
        PaintLandmarks();
        PaintBorders();
    }

private:
    // The pen is passed along with the path, so the painter's own pen stays unset. Under a scaled
    // transform the line's width scales too.
    void Stroke(const Path& path, const QPen& pen)
    {
        QPainterPath line;
        line.addPolygon(ToQt(path));
        painter.strokePath(line, pen);
    }

    void Disc(QPointF centre, qreal radius, const QBrush& brush)
    {
        painter.setBrush(brush);
        painter.drawEllipse(centre, radius, radius);
    }

    void Glow(Vector2 centre, qreal radius, const QColor& color)
    {
        // The outer stop is the same colour at no opacity, so the disc ends without a visible rim.
        QRadialGradient gradient(ToQt(centre), radius);
        gradient.setStops({{0, color}, {1, Faded(color, 0)}});
        Disc(ToQt(centre), radius, gradient);
    }

    /// Calls `paint(plot, place)` for some plots of a grid that lies askew around the centre; fewer towards `reach`.
    void ForPlots(Vector2 centre, float reach, QSizeF size, const auto& paint)
    {
        // The grid's origin is the centre, turned by a random angle. `plot` is in grid
        // coordinates, ready to paint under this transform, while `place` is in map pixels, for
        // asking the land. `paint` must therefore leave the transform alone.
        const QTransform grid = QTransform::fromTranslate(centre.x, centre.y).rotate(rand.RandomFloat(0, 90));
        painter.setTransform(grid);
        for (qreal y = -reach; y < reach; y += size.height())
            for (qreal x = -reach - rand.RandomFloat(0, 6); x < reach;) {
                // Widths vary from 0.7 to 1.4 of the given size, so a field of 19 comes out
                // between 13.3 and 26.6 wide, and the walls of neighbouring rows do not line up.
                const QRectF plot(x, y, size.width() * rand.RandomFloat(0.7f, 1.4f), size.height());
                // Moves on before the plot is judged, so a rejected plot leaves a gap and the row
                // still comes to its end.
                x = plot.right();
                const QPointF middle = grid.map(plot.center());
                const Vector2 at{float(middle.x()), float(middle.y())};
                // 0 at the centre and 1 at `reach`, with noise to fray the edge. Up to 0.45 every
                // dry plot is taken, at 0.725 about half of them, and from 1 on none.
                const float outward = Distance(at, centre) / reach + 0.35f * land.noise.At(at, reach * 0.8f);
                if (rand.Chance(1 - Ramp(outward, 0.45f, 1)) && land.IsDry(at))
                    paint(plot, at);
            }
        painter.resetTransform();
    }

    void PaintFields(const District& district)
    {
        // Even without farming 0.35 of the radius remains. A city in a recipe with farming 0.5
        // gets 170 * 0.675, or about 115 pixels.
        const float reach = BySize(district, 170, 125, 50) * (0.35f + 0.65f * recipe.farming);
        const QStringList& crops = recipe.palette.crops;
        ForPlots(district.seat, reach, {19, 12}, [&](const QRectF& plot, Vector2 at) {
            // Fields want moist, low ground. Moisture 0.25 and height 0.21 are each halfway up
            // their ramps, so the yield is 0.5 * 0.5 = 0.25 and the chance 0.23.
            const float yield = Ramp(land.moisture.At(at), 0.05f, 0.45f) * (1 - Ramp(land.Height(at), 0.12f, 0.3f));
            // Forest keeps fields out, but less so near a settlement: where the clearing reaches
            // 0.5 the forest no longer counts at all.
            if (!rand.Chance(yield * 0.92f) || land.forest.At(at) * (1 - 2 * clearings.At(at)) > 0.3f)
                return;
            // The upper bound is exclusive. Recipe::Read turns away recipes without crops, so
            // there is a colour to pick.
            const QColor crop(crops[rand.RandomInt(0, crops.size())]);
            painter.fillRect(plot.adjusted(0.7, 0.7, -0.7, -0.7), Faded(crop, rand.RandomFloat(0.35f, 0.75f)));
        });
    }

    void PaintTrees()
    {
        // One candidate for each square of 8 by 8 pixels, shifted at random inside it, which keeps
        // the spread even without showing a grid.
        constexpr float step = 8;
        const QColor green(recipe.palette.tree);
        for (float y = 0; y < mapHeight; y += step)
            for (float x = 0; x < mapWidth; x += step) {
                const Vector2 at{x + rand.RandomFloat(0, step), y + rand.RandomFloat(0, step)};
                const float copses = land.moisture.At(at) * Ramp(land.noise.Layered(at, 70, 2), 0.2f, 0.6f);
                // Full forest gives a cover of 0.85. The 0.004 leaves a lone tree here and there,
                // about one in 250 candidates, where there is neither forest nor copse.
                const float cover = std::max(0.85f * land.forest.At(at), 0.5f * copses + 0.004f);
                // The chance sinks to nothing where a clearing reaches about 0.46. The height
                // limit is drawn anew for each candidate, so woods thin out uphill and do not stop
                // at a line.
                if (!rand.Chance(cover * (1 - 2.2f * clearings.At(at))) || !land.IsDry(at) ||
                    land.sand.At(at) + land.ash.At(at) > 0.4f || land.Height(at) > rand.RandomFloat(0.3f, 0.55f))
                    continue;
                const qreal radius = rand.RandomFloat(2.4f, 4.4f);
                const QColor crown = green.lighter(rand.RandomInt(85, 135));
                // Shadow to the lower right, then the crown, then a highlight to the upper left,
                // to agree with the light on the relief.
                Disc(ToQt(at) + QPointF(1.4, 1.7), radius, shadow);
                Disc(ToQt(at), radius, crown);
                Disc(ToQt(at) - QPointF(0.3, 0.3) * radius, radius * 0.5, crown.lighter(124));
            }
    }

    /// A stream widens as it runs, and is not seen in a lake.
    void PaintStreams(const std::vector<Stream>& streams, const QColor& color, float share, float bank)
    {
        // `share` scales a stream's own width and `bank` adds a fixed number of pixels. Callers
        // lay several passes over each other, each covering all the streams before the next
        // begins.
        for (const auto& [course, width] : streams) {
            const Vector2 source = course.front();
            const bool comesFromAfar = std::min({source.x, source.y, mapWidth - source.x, mapHeight - source.y}) <= 0;
            for (size_t i = 1; i < course.size(); ++i) {
                // A stream that enters from the map's edge starts at 0.7 of its width, one that
                // rises on the map at 0.2. Halfway along, the latter has 0.6 of it.
                const float grown = Lerp(comesFromAfar ? 0.7f : 0.2f, 1.0f, float(i) / course.size());
                // Depth is positive inside a lake. Passes with a bank stop short of the shore, so
                // no dark rim juts into the lake, while the others run on a little under water to
                // close the gap.
                if (land.Depth(course[i]) < (bank > 0 ? -0.04f : 0.03f))
                    Stroke({course[i - 1], course[i]}, RoundPen(color, width * grown * share + bank));
            }
        }
    }

    void PaintRivers()
    {
        const QColor water(recipe.palette.water);
        // Dark banks, then water, then a bright middle. As all banks are laid before any water, a
        // tributary's bank does not cut across the river it joins.
        PaintStreams(land.rivers, water.darker(135), 1, 2.2f);
        PaintStreams(land.rivers, water.lighter(108), 1, 0);
        PaintStreams(land.rivers, water.lighter(124), 0.45f, 0);
    }

    void PaintLava()
    {
        // Hardly visible by itself, but the pieces are stroked one at a time, and their overlaps
        // add up to a glow.
        PaintStreams(land.lava, QColor(255, 90, 20, 9), 2, 22);
        PaintStreams(land.lava, QColor(52, 26, 22), 1, 5);
        PaintStreams(land.lava, QColor(226, 72, 24), 1, 0);
        PaintStreams(land.lava, QColor(255, 196, 72), 0.35f, 0);
        for (const Feature& volcano : recipe.volcanoes)
            for (const Vector2 crater : volcano.Points()) {
                Glow(crater, volcano.Pixels() * 0.2, QColor(255, 84, 16, 210));
                Glow(crater, volcano.Pixels() * 0.075, QColor(255, 232, 120));
            }
    }

    // The mean hardship of 20 samples on the straight line, times its length. Open ground costs 1
    // a pixel and water 13. A line of 300 pixels with 5 samples in a lake costs (15 + 5 * 13) / 20
    // * 300 = 1200, too dear for PlanRoads.
    float RoadCost(Vector2 from, Vector2 to) const
    {
        constexpr int steps = 20;
        float hardship = 0;
        for (int step = 0; step < steps; ++step) {
            const Vector2 at = Lerp(from, to, float(step) / steps);
            hardship += 1 + 4 * land.mountains.At(at) + 12 * land.ash.At(at) + (land.Depth(at) > -0.1f ? 12 : 0);
        }
        return hardship / steps * Distance(from, to);
    }

    /// The cheapest network that joins the towns and villages, as far as mountains and lakes allow.
    std::vector<Path> PlanRoads() const
    {
        constexpr float dearestRoad = 750;
        Path waiting;
        for (const District& district : districts)
            if (district.type != Type::Remote)
                waiting.push_back(district.seat);

        std::vector<Path> roads;
        for (Path joined; !waiting.empty();) {
            // Grows the network by its cheapest link each round. The starting value doubles as the
            // fallback: if no link costs less than the limit, as in the first round when nothing
            // is joined, `from` equals `to`, and that seat joins without a road and may start a
            // network of its own.
            std::tuple best(dearestRoad, waiting.front(), waiting.front());
            for (const Vector2 from : joined)
                for (const Vector2 to : waiting)
                    if (const float cost = RoadCost(from, to); cost < get<0>(best))
                        best = {cost, from, to};
            const auto [cost, from, to] = best;
            if (from != to)
                roads.push_back(Winding(from, to));
            // The points are copies, so erasing from `waiting` does not disturb them. One seat at
            // least leaves the list each round, which ends the loop.
            joined.push_back(to);
            std::erase(waiting, to);
        }
        return roads;
    }

    Path Winding(Vector2 from, Vector2 to) const
    {
        // At right angles to the road and just as long, so the bend grows with the distance.
        const Vector2 aside{to.y - from.y, from.x - to.x};
        Path road;
        for (int step = 0; step <= 32; ++step) {
            const float t = step / 32.0f;
            const Vector2 at = Lerp(from, to, t);
            // t * (1 - t) is 0 at both ends, which keeps the road tied to its seats. In the middle
            // it is 0.25, so a road of 400 pixels strays at most about 55 there.
            road.push_back(at + aside * (0.55f * t * (1 - t) * land.noise.Layered(at, 170, 2)));
        }
        return road;
    }

    void PaintRoads()
    {
        const std::vector<Path> roads = PlanRoads();
        const QColor color(recipe.palette.road);
        // All halos go down before any road, or a halo would cut through the roads it meets.
        for (const QPen& pen : {RoundPen(Faded(HaloFor(color), 0.2f), 4.4), RoundPen(color, 2)})
            for (const Path& road : roads)
                Stroke(road, pen);

        for (const Feature& trail : recipe.trails) {
            const Path course = land.noise.Meander(trail.Points(), 5, 110);
            Stroke(course, RoundPen(Faded(chalk, 0.6f), trail.Pixels() + 3));
            QPen dashes = RoundPen(QColor(150, 52, 40), trail.Pixels());
            // Counted in pen widths. The round caps lengthen each dash by one width in all, so a
            // pen of 3 pixels shows gaps of 1.2 * 3 = 3.6.
            dashes.setDashPattern({2, 2.2});
            Stroke(course, dashes);
        }
    }

    void PaintSettlement(const District& district)
    {
        // People add to the radius: a city of 48000 reaches 30 + 20 = 50 pixels, a village of
        // 12000 reaches 14 + 5 = 19.
        const float reach = BySize(district, 30, 14, 10) + district.population / 2400.0f;
        Glow(district.seat, reach * 1.35, QColor(150, 136, 116, BySize(district, 255, 190, 110)));
        ForPlots(district.seat, reach, {8, 7.5}, [&](const QRectF& plot, Vector2) {
            const QRectF house = plot.adjusted(1, 1, -1, -rand.RandomFloat(0.8f, 2.4f));
            // Shares the house's top left corner and is larger, so once the house covers it only a
            // strip to the right and below is left.
            painter.fillRect(house.adjusted(0, 0, 1.6, 1.2), Faded(ink, 0.6f));
            painter.fillRect(house, roofs[rand.RandomInt(0, roofs.size())]);
        });
    }

    void PaintLandmarks()
    {
        for (const Feature& dam : recipe.dams)
            PaintDam(dam);
        for (const Feature& caves : recipe.caves)
            for (const Vector2 at : caves.Points())
                PaintCave(at, caves.Pixels());
        for (const Feature& wells : recipe.wells)
            for (const Vector2 at : wells.Points())
                PaintWell(at, wells.Pixels());
        // Caves and wells leave their scaled transform behind, and the borders are drawn in map
        // pixels.
        painter.resetTransform();
    }

    void PaintDam(const Feature& dam)
    {
        const Vector2 from = dam.Points().front();
        const Vector2 to = dam.Points().back();
        // As y points down, this is the right hand on the way from the first point to the last:
        // from (0, 0) to (10, 0) it gives (0, 1). The two points must differ for it to have a
        // direction.
        const Vector2 upstream = Vector2{from.y - to.y, to.x - from.x}.Normalized();
        const auto wall = [&](float offset, const QColor& color, float share) {
            QPainterPath arch(ToQt(from + upstream * offset));
            // A quadratic curve goes only halfway to its control point, so the wall bows 13 pixels
            // towards the lake.
            arch.quadTo(ToQt((from + to) / 2 + upstream * (offset + 26)), ToQt(to + upstream * offset));
            painter.strokePath(arch, QPen(color, dam.Pixels() * share, Qt::SolidLine, Qt::FlatCap));
        };
        Glow((from + to) / 2 - upstream * 16, 28, Faded(Qt::white, 0.85f));
        wall(-13, shadow, 1.2f);
        wall(-6, QColor(158, 158, 156), 1.2f);
        // The next stroke is narrower and leaves a rim of this ink: for a dam 10 pixels wide, 6.2
        // against 4.8, or 0.7 on each side.
        wall(1, ink, 0.62f);
        wall(1, QColor(238, 236, 228), 0.48f);
    }

    // These two are drawn in a square of -1 to 1.
    void PaintCave(Vector2 at, float size)
    {
        painter.setTransform(QTransform::fromTranslate(at.x, at.y).scale(size, size));
        painter.setBrush(QColor(150, 144, 142));
        painter.setPen(RoundPen(ink, 0.09));
        painter.drawPolygon(QPolygonF({{-1.2, 0.6}, {-0.9, -0.2}, {-0.4, -0.8}, {0.2, -0.9}, {0.8, -0.4}, {1.2, 0.6}}));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(12, 10, 14));
        // Angles are in sixteenths of a degree. The ellipse's middle is at -0.42 + 1.02 = 0.6, so
        // its upper half stands exactly on the base of the rock.
        painter.drawChord(QRectF(-0.62, -0.42, 1.24, 2.04), 0, 180 * 16);
    }

    void PaintWell(Vector2 at, float size)
    {
        // The glow is measured in map pixels, and the cave or well before this one may have left
        // its scale set.
        painter.resetTransform();
        Glow(at + Vector2{0, size * 0.8f}, size * 1.9, Faded(ink, 0.6f));
        painter.setTransform(QTransform::fromTranslate(at.x, at.y).scale(size, size));
        Disc({0.95, 0.9}, 0.36, shadow);
        Disc({0.88, 0.8}, 0.34, chalk);
        // One unbroken line: up one leg, over the top, down the other, and back to the start by
        // way of the braces.
        Stroke({{-0.5f, 1},
                {-0.08f, -1},
                {0.08f, -1},
                {0.5f, 1},
                {-0.36f, 0.35f},
                {0.24f, -0.25f},
                {-0.24f, -0.25f},
                {0.36f, 0.35f},
                {-0.5f, 1}},
               RoundPen(ink, 0.13));
        Disc({0, -1.25}, 0.17, QColor(255, 140, 30));
    }

    void PaintBorders()
    {
        const QColor color(recipe.palette.border);
        // Each border is drawn from both sides, so these come out twice as strong.
        for (const QPen& pen : {RoundPen(Faded(HaloFor(color), 0.14f), 6.5), RoundPen(Faded(color, 0.62f), 2.8)})
            for (const District& district : districts) {
                // The outline does not repeat its first point, so a copy is closed here. Without
                // that one side would stay open.
                Path loop = district.outline;
                loop.push_back(loop.front());
                Stroke(loop, pen);
            }
    }

    QPainter painter;
    const Land& land;
    const Recipe& recipe;
    const std::vector<District>& districts;
    Rand rand;
    /// The ground around the settlements, where the trees are felled.
    Field clearings;
};

} // namespace

// The Cartographer is a temporary, so its painter has let go of the image by the time the image is
// returned.
QImage PaintMap(const Land& land, const std::vector<District>& districts)
{
    QImage image = PaintRelief(land);
    Cartographer(image, land, districts).PaintAll();
    return image;
}

} // namespace ostrel::maps
