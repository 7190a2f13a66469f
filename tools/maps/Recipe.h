#pragma once

#include "foundation/error/Error.h"
#include "platform/fields/FieldTable.h"
#include "platform/math/Vector.h"

namespace ostrel::maps {

/// Every map is this many pixels large. The tool works in those pixels, from the top left corner.
inline constexpr int mapWidth = 1920;
inline constexpr int mapHeight = 960;
/// A recipe measures in hundredths of the map's height, so its map is 200 by 100.
inline constexpr float pixelsPerUnit = mapHeight / 100.0f;

using Path = std::vector<Vector2>;

/// Something that lies at a place or runs along a line.
struct Feature
{
    static const FieldTable<Feature>& Fields();

    Path Points() const;
    float Pixels() const { return size * pixelsPerUnit; }

    /// How far it reaches to either side; of a river or a dam, its width.
    float size = 1;
    float strength = 1;
    /// x and y in turn.
    std::vector<float> path;
};

/// A strip cut from the map and saved as a picture of its own.
struct View
{
    static const FieldTable<View>& Fields();

    QString name;
    float left = 0;
    float top = 0;
    float width = 0;
};

/// Colours as "#rrggbb".
struct Palette
{
    static const FieldTable<Palette>& Fields();

    QString dry, lush, rock, peak, water, tree;
    /// They must stand out from the land, and from each other.
    QString border, road;
    QStringList crops;
};

/// What makes a region the region it is. The seed settles everything else.
struct Recipe
{
    static const FieldTable<Recipe>& Fields();
    static ErrorOr<Recipe> Read(const QString& file);

    /// The file's name.
    QString name;

    qint32 seed = 1;
    QString minimap;
    std::vector<View> views;
    Palette palette;
    /// The terrain of land that is neither mountain, forest nor meadow.
    QString openTerrain;
    /// From 0 to 1: how green the land is away from water, how hilly away from ridges, and how much of it is tilled.
    float moisture = 0, hills = 0, farming = 0;

    std::vector<Feature> ridges, volcanoes, dunes, woods, lakes;
    /// From the source to the mouth.
    std::vector<Feature> rivers, lava;
    /// Two points, with the lake on the right hand.
    std::vector<Feature> dams;
    std::vector<Feature> trails;
    /// One at each point.
    std::vector<Feature> caves, wells;

    /// There is one zone for each name.
    QStringList places;
    qint32 cities = 0;
};

} // namespace ostrel::maps
