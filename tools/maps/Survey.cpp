/*
 * Divides the land into districts and settles them. Survey samples each outline drawn by
 * DrawBorders to find its seat, terrain and mean appeal. It then ranks the districts by appeal,
 * from which Classify picks their types, and Populate draws numbers to suit the type. So each
 * stage needs the one before it to be complete.
 */
#include "Survey.h"

#include "Borders.h"
#include "foundation/random/Rand.h"
#include "geometry/polygons/SvgPolygon.h"

#include <QHash>

#include <numeric>

namespace ostrel::maps {
namespace {

using Type = sources::CoreZoneType::Type;

constexpr float remoteShare = 0.3f;
constexpr float citySpacing = 340;

/// Points spread evenly over the inside of an outline, clear of its border.
Path Sample(const Path& corners)
{
    constexpr float step = 14;
    constexpr float margin = 34;
    const SvgPolygon outline({}, corners);
    Path samples;
    for (float y = outline.bounds.y; y < outline.bounds.Max().y; y += step)
        for (float x = outline.bounds.x; x < outline.bounds.Max().x; x += step) {
            // Measured to the corners and not to the edges between them, so the margin holds only
            // where corners stand close together.
            const auto isClear = [&](Vector2 corner) { return Distance(corner, {x, y}) > margin; };
            const bool isInland = std::min({x, y, mapWidth - x, mapHeight - y}) > margin;
            if (isInland && std::ranges::all_of(corners, isClear) && outline.Contains({x, y}))
                samples.push_back({x, y});
        }
    // Small or narrow outlines may have no point that is clear. Mean divides by the count and
    // Survey picks the best sample, so there must be at least one.
    if (samples.empty())
        samples.push_back(outline.ComputeCentroid());
    return samples;
}

float Mean(const Path& samples, const auto& measure)
{
    return std::transform_reduce(samples.begin(), samples.end(), 0.0f, std::plus(), measure) / samples.size();
}

QString TerrainOf(const Land& land, const Path& samples)
{
    // The first test that holds decides: a wooded mountain is a mountain, and a moist forest is a
    // forest.
    const auto mean = [&](const Field& field) { return Mean(samples, [&](Vector2 at) { return field.At(at); }); };
    if (mean(land.mountains) + mean(land.ash) > 0.36f)
        return "mountain";
    if (mean(land.forest) > 0.4f)
        return "forest";
    if (mean(land.moisture) > 0.5f)
        return "grassland";
    return mean(land.moisture) > 0.27f ? "scrubland" : land.recipe.openTerrain;
}

/// The most appealing district comes first.
void Classify(const std::vector<District*>& ranking, int cityCount)
{
    Path cities;
    for (size_t rank = 0; rank < ranking.size(); ++rank) {
        District& district = *ranking[rank];
        const auto isFar = [&](Vector2 city) { return Distance(city, district.seat) > citySpacing; };
        // With ten districts, ranks 7 to 9 are remote whatever their land is like.
        if (rank >= ranking.size() * (1 - remoteShare)) {
            // Cities are taken greedily from the top, each more than `citySpacing` from those
            // before. If too few seats lie far enough apart, there are fewer cities than the
            // recipe asks for.
            district.type = Type::Remote;
        } else if (std::ssize(cities) < cityCount && std::ranges::all_of(cities, isFar)) {
            district.type = Type::Urban;
            cities.push_back(district.seat);
        } else {
            district.type = district.terrain == "mountain" ? Type::Remote : Type::Rural;
        }
    }
}

void Populate(District& district, Rand& rand)
{
    struct Range
    {
        int least, most;
    };
    // People by the hundred, support in ten-thousandths and hostility in tenths, so that the forms show round numbers.
    const auto settle = [&](Range people, Range support, Range hostility) {
        // RandomInt leaves out its upper bound, hence the 1. A city draws 380 to 800 and so has
        // 38000 to 80000 people.
        const auto draw = [&](Range range) { return rand.RandomInt(range.least, range.most + 1); };
        district.population = draw(people) * 100;
        district.support = draw(support) / 10000.0f;
        district.hostility = draw(hostility) / 10.0f;
    };
    switch (district.type) {
    case Type::Urban: return settle({380, 800}, {14, 24}, {0, 5});
    case Type::Rural: return settle({80, 260}, {5, 13}, {4, 15});
    case Type::Remote: return settle({20, 65}, {0, 4}, {14, 30});
    }
}

} // namespace

std::vector<District> Survey(const Land& land)
{
    std::vector<District> districts;
    QHash<QString, float> appealByName;
    for (Path& outline : DrawBorders(land.recipe)) {
        const Path samples = Sample(outline);
        const Vector2 middle = SvgPolygon({}, outline).ComputeCentroid();
        // The seat should be appealing but central: 160 pixels away from the middle weigh as much
        // as one point of appeal.
        const auto asSeat = [&](Vector2 at) { return land.Appeal(at) - Distance(at, middle) / 160; };
        // The count of districts so far is the index of this one, so the name must be read before
        // the push below.
        const QString& name = land.recipe.places[std::ssize(districts)];
        appealByName[name] = Mean(samples, [&](Vector2 at) { return land.IsDry(at) ? land.Appeal(at) : 2.5f; });
        // The outline can be moved away here because the seat and the terrain are worked out from
        // the samples and the middle alone.
        districts.push_back({.name = name,
                             .outline = std::move(outline),
                             .seat = std::ranges::max(samples, {}, asSeat),
                             .terrain = TerrainOf(land, samples)});
    }

    std::vector<District*> ranking;
    ranking.reserve(districts.size());
    // These pointers are taken once the vector has stopped growing, as growth would leave them
    // dangling.
    for (District& district : districts)
        ranking.push_back(&district);
    // Stable, so districts of equal appeal keep the recipe's order and the result can be repeated.
    std::ranges::stable_sort(ranking, std::greater(), [&](District* district) { return appealByName[district->name]; });
    Classify(ranking, land.recipe.cities);

    Rand rand(land.recipe.seed);
    // Goes by the recipe's order and not by rank, as each district uses up the next numbers of the
    // seeded stream.
    for (District& district : districts)
        Populate(district, rand);
    return districts;
}

} // namespace ostrel::maps
