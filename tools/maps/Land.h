#pragma once

#include "Field.h"
#include "Noise.h"

namespace ostrel::maps {

/// A river or a stream of lava, from its source.
struct Stream
{
    Path course;
    /// At the mouth.
    float width;
};

/// The country that a recipe describes. The zones' facts and the picture are both read from it, so they agree.
class Land
{
public:
    /// The recipe must outlive it.
    explicit Land(const Recipe& recipe);

    /// About 0 on the plain and 1 on the highest peaks.
    float Height(Vector2 point) const;
    /// The mountains' share of the height, which leaves the plain without a crease.
    float Rise(Vector2 point) const;
    /// Above 0 in a lake, and up to 1 in its middle.
    float Depth(Vector2 point) const { return (lakes.At(point) - shoreline) / (1 - shoreline); }
    /// Whether a house, a field or a tree could stand there.
    bool IsDry(Vector2 point) const { return Depth(point) < -0.1f && channels.At(point) < 0.3f; }
    /// How much people would like to live there; below 0 where they cannot.
    float Appeal(Vector2 point) const;

    const Recipe& recipe;
    const Noise noise;
    std::vector<Stream> rivers, lava;
    // Each from 0 to 1.
    Field mountains, ash, sand, forest, moisture;

private:
    static constexpr float shoreline = 0.4f;

    void LayWater();
    void RaiseMountains();
    void Plant();
    /// Covers the features' ground, with a ragged edge.
    Field Spread(const std::vector<Feature>& features) const;
    float VolcanoHeight(Vector2 point) const;

    Field lakes, channels, valleys, hills;
    struct Cone
    {
        Vector2 centre;
        float radius;
        float height;
    };
    std::vector<Cone> cones;
};

} // namespace ostrel::maps
