/*
 * Turns a recipe into fields of water, mountains, sand, ash, moisture and woods, and answers
 * questions about single points from them. The constructor fills the fields in a fixed order:
 * water first, then mountains, which sink towards water, then plants, which depend on both.
 * Volcanoes are kept as cones and worked out point by point, while most other shapes are read from
 * the grids.
 */
#include "Land.h"

namespace ostrel::maps {
namespace {

/// How high the ground stands where the ridges' spread reaches `spread`.
float Uplift(float spread)
{
    // The ramp begins below 0, so ground without ridges already has a slight rise, which `Rise`
    // takes as its plain.
    return Ramp(spread, -0.05f, 1.1f);
}

} // namespace

Land::Land(const Recipe& recipe) : recipe(recipe), noise(recipe.seed)
{
    LayWater();
    RaiseMountains();
    Plant();
}

Field Land::Spread(const std::vector<Feature>& features) const
{
    Field smooth;
    if (features.empty())
        return smooth;
    for (const Feature& feature : features)
        smooth.Raise(noise.Meander(feature.Points(), 60, 0), feature.Pixels(), feature.strength);

    Field ragged;
    // Each node reads the smooth field at a displaced place, which frays the edge. A second field
    // is needed, since changing the first in place would mix old and new values.
    ragged.Change([&](Vector2 place, float) { return smooth.At(noise.Crumple(place, 170)); });
    return ragged;
}

void Land::LayWater()
{
    for (const Feature& river : recipe.rivers) {
        const Stream& stream = rivers.emplace_back(noise.Meander(river.Points(), 4, 150), river.Pixels());
        // A river 12 wide reaches 20, and `IsDry` wants less than 0.3 here, so dry ground starts
        // about 14 from its course.
        channels.Raise(stream.course, stream.width + 8);
        valleys.Raise(noise.Meander(river.Points(), 24, 150), (50 + 5 * stream.width) * river.strength);
    }
    for (const Feature& flow : recipe.lava)
        channels.Raise(lava.emplace_back(noise.Meander(flow.Points(), 4, 90), flow.Pixels()).course, 24);

    lakes = Spread(recipe.lakes);
    // The noise fades out with the level, so it shapes the shores without making lakes where the
    // level is 0.
    lakes.Change(
        [&](Vector2 place, float level) { return level + 0.17f * Ramp(level, 0, 0.3f) * noise.Layered(place, 70, 3); });
    for (const Feature& dam : recipe.dams) {
        const Path wall = dam.Points();
        const Vector2 along = (wall.back() - wall.front()).Normalized();
        lakes.Change([&](Vector2 place, float level) {
            // Water stays on the side of the wall's line where this product is positive and fades
            // out across 8 units. The order of the wall's points therefore chooses the side: from
            // left to right, the side of larger y keeps it.
            return level * Ramp(Dot(place - wall.front(), {-along.y, along.x}), -4, 4);
        });
    }
}

void Land::RaiseMountains()
{
    const auto lowland = [&](Vector2 place) {
        return std::max(Ramp(valleys.At(place), 0.05f, 1.05f), Ramp(lakes.At(place), 0, shoreline + 0.1f));
    };
    mountains = Spread(recipe.ridges);
    mountains.Change([&](Vector2 place, float rise) { return Uplift(rise) * (1 - lowland(place)); });
    hills.Change([&](Vector2 place, float) {
        // Lowland flattens hills by up to nine tenths, but mountains and dunes entirely.
        return recipe.hills * Ramp(noise.Layered(place, 420, 2), -0.7f, 0.6f) * (1 - 0.9f * lowland(place));
    });
    sand = Spread(recipe.dunes);
    sand.Change([&](Vector2 place, float cover) { return Ramp(cover, 0, 0.55f) * (1 - lowland(place)); });

    for (const Feature& volcano : recipe.volcanoes)
        for (const Vector2 centre : volcano.Points()) {
            cones.push_back({centre, volcano.Pixels(), volcano.strength});
            ash.Raise({centre}, volcano.Pixels());
        }
}

void Land::Plant()
{
    moisture.Change([&](Vector2 place, float) {
        // A lake level of 1 / 2.6, about 0.385, already counts as fully wet, just short of the
        // shoreline at 0.4.
        const float nearWater = std::max(valleys.At(place), Clamp01(lakes.At(place) * 2.6f));
        const float patches = noise.Layered(place + Vector2{900, 500}, 260, 5);
        return Clamp01(recipe.moisture + nearWater * (0.8f + 0.5f * patches) + 0.4f * patches - sand.At(place) -
                       ash.At(place));
    });
    forest = Spread(recipe.woods);
    forest.Change([&](Vector2 place, float cover) {
        const float glades = noise.Layered(place + Vector2{300, 1700}, 130, 3);
        // Glades count for nothing where the cover is 0, so noise alone plants no woods there.
        return Ramp(cover + 0.45f * glades * Ramp(cover, 0, 0.2f), 0.15f, 0.55f) *
               (1 - Ramp(ash.At(place), 0.2f, 0.4f));
    });
}

float Land::VolcanoHeight(Vector2 point) const
{
    constexpr float crater = 0.11f;
    float height = 0;
    for (const Cone& cone : cones) {
        const Vector2 outward = (point - cone.centre) / cone.radius;
        const float distance = outward.Magnitude();
        if (distance >= 1)
            continue;
        // Held level inside the crater's rim, where the hollow is then cut. Before gullies, a cone
        // of height 1 stands about 1.07 at the rim and 0.77 in the centre. At distance 1 the flank
        // is 0, so the cone meets the ground without a step.
        const float flank = 1 - std::max(distance, crater);
        const float hollow = 1 - Ramp(distance, crater * 0.3f, crater);
        // Noise that changes with the bearing and hardly with the distance draws gullies down the slope.
        const float gullies = noise.Crests(outward.Normalized() * 260 + point * 0.35f, 110, 4) - 0.5f;
        height += cone.height * (1.35f * flank * flank - 0.3f * hollow + 0.5f * gullies * flank * distance);
    }
    return height;
}

float Land::Rise(Vector2 point) const
{
    // The mountains' spread leaves the plain at an angle, and the light would draw that foot as a hard line.
    constexpr float foot = 0.1f;
    static const float plain = Uplift(0);
    const float rise = mountains.Smooth(point);
    const float lift = rise - plain;
    // A lift above the foot passes unchanged, and ground below the plain keeps its value.
    return lift > 0 ? plain + lift * Ramp(lift, 0, foot) : rise;
}

float Land::Height(Vector2 point) const
{
    const float rise = Rise(point);
    // Hills count less as mountains rise, and the constant leaves even flat ground a little
    // relief.
    const float ruggedness = rise * 0.85f + hills.At(point) * 0.3f * (1 - rise) + 0.012f;
    float height = 0.22f * rise + ruggedness * noise.Crests(point, 190, 6) + VolcanoHeight(point);

    if (const float cover = sand.At(point); cover > 0) {
        const float wave = (point.x + 0.55f * point.y) / 46 + 1.5f * noise.Layered(point, 120, 2) + 100;
        const float phase = wave - std::floor(wave);
        // Climbs over 0.7 of the wave and drops over the remaining 0.3, so one side is steeper.
        // Phases 0.35 and 0.85 both give 0.5.
        const float dune = std::min(phase / 0.7f, (1 - phase) / 0.3f);
        height += cover * dune * dune * (0.03f + 0.025f * noise.At(point, 75));
    }
    return height;
}

float Land::Appeal(Vector2 point) const
{
    if (!IsDry(point))
        return -1;
    // Moisture 0.5 and valley 0.5 with nothing else give 3.
    return 2 + moisture.At(point) + valleys.At(point) - 1.2f * mountains.At(point) - 1.6f * ash.At(point) -
           0.6f * sand.At(point) - 0.4f * forest.At(point);
}

} // namespace ostrel::maps
