#include "Borders.h"

#include "Noise.h"
#include "foundation/random/Rand.h"
#include "geometry/polygons/SvgPolygon.h"

#include <ranges>

namespace ostrel::maps {
namespace {

constexpr float shortestBorder = 26;
constexpr float cornerSpacing = 9;

const Path frame{{0, 0}, {0, mapHeight}, {mapWidth, mapHeight}, {mapWidth, 0}};

/// The part of a convex cell that is nearer to the site than to its rival.
Path CutAway(const Path& cell, Vector2 site, Vector2 rival)
{
    const auto excess = [&](Vector2 point) { return Dot(point - (site + rival) / 2, rival - site); };
    Path rest;
    for (size_t i = 0; i < cell.size(); ++i) {
        const Vector2 from = cell[i];
        const Vector2 to = cell[(i + 1) % cell.size()];
        if (excess(from) <= 0)
            rest.push_back(from);
        if ((excess(from) <= 0) != (excess(to) <= 0))
            rest.push_back(Lerp(from, to, excess(from) / (excess(from) - excess(to))));
    }
    return rest;
}

std::vector<Path> VoronoiCells(const Path& sites)
{
    std::vector<Path> cells;
    for (const Vector2 site : sites) {
        Path& cell = cells.emplace_back(frame);
        for (const Vector2 rival : sites)
            if (rival != site)
                cell = CutAway(cell, site, rival);
    }
    return cells;
}

/// Far enough apart for every zone to take a finger, and irregular enough not to look like a honeycomb.
Path ScatterSites(const Recipe& recipe)
{
    Rand rand(recipe.seed);
    Path sites(recipe.places.size());
    for (Vector2& site : sites)
        site = {rand.RandomFloat(0, mapWidth), rand.RandomFloat(0, mapHeight)};
    for (int round = 0; round < 7; ++round)
        std::ranges::transform(VoronoiCells(sites), sites.begin(),
                               [](const Path& cell) { return SvgPolygon({}, cell).ComputeCentroid(); });
    std::ranges::sort(sites, {},
                      [](Vector2 site) { return std::pair(static_cast<int>(site.y * 4 / mapHeight), site.x); });
    return sites;
}

bool IsOnRim(Vector2 point)
{
    return point.x == 0 || point.x == mapWidth || point.y == 0 || point.y == mapHeight;
}

/// Makes one junction of corners that lie close together. Those on the rim stay there.
void JoinCorners(std::vector<Path>& cells)
{
    Path junctions = frame;
    const auto junctionAt = [&](Vector2 corner) {
        const auto near =
            std::ranges::find_if(junctions, [&](Vector2 j) { return Distance(j, corner) < shortestBorder; });
        return near != junctions.end() ? *near : junctions.emplace_back(corner);
    };
    for (const Vector2 corner : cells | std::views::join | std::views::filter(IsOnRim))
        junctionAt(corner);

    for (Path& cell : cells) {
        std::ranges::transform(cell, cell.begin(), junctionAt);
        cell.erase(std::unique(cell.begin(), cell.end()), cell.end());
        if (cell.front() == cell.back())
            cell.pop_back();
    }
}

Path Roughen(const Path& cell, const Noise& noise)
{
    Path outline;
    for (size_t i = 0; i < cell.size(); ++i) {
        const Vector2 from = cell[i];
        const Vector2 to = cell[(i + 1) % cell.size()];
        const float pieces = IsOnRim((from + to) / 2) ? 1 : std::ceil(Distance(from, to) / cornerSpacing);
        outline.push_back(noise.Crumple(from, 270));
        // Written so that the neighbour, who walks this border the other way, gets the same numbers to the last bit.
        for (int piece = 1; piece < pieces; ++piece)
            outline.push_back(noise.Crumple((from * (pieces - piece) + to * float(piece)) / pieces, 270));
    }
    return outline;
}

} // namespace

std::vector<Path> DrawBorders(const Recipe& recipe)
{
    std::vector<Path> cells = VoronoiCells(ScatterSites(recipe));
    JoinCorners(cells);
    const Noise noise(recipe.seed + 1);
    for (Path& cell : cells)
        cell = Roughen(cell, noise);
    return cells;
}

} // namespace ostrel::maps
