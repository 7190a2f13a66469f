#include "maps/Land.h"

namespace ostrel::maps {
namespace {

/// A lone ridge in the north-west, like the small range of the desert map, with no valley or lake to cut it.
Recipe LoneRidge()
{
    Recipe recipe;
    recipe.seed = 5471;
    recipe.hills = 0.3f;
    recipe.ridges = {{.size = 13, .strength = 0.7f, .path = {8, 12, 30, 20}}};
    return recipe;
}

/// The largest change of slope from one pixel to the next, along rows and columns of the area around the ridge,
/// at the places that `counts`, against the steepest slope in the area.
float CreaseOf(const auto& height, const auto& counts)
{
    float crease = 0;
    float steepest = 0;
    const auto walk = [&](Vector2 from, Vector2 step, int count) {
        float slope = height(from + step) - height(from);
        for (int i = 1; i < count; ++i) {
            const Vector2 at = from + step * float(i);
            const float next = height(at + step) - height(at);
            if (counts(at))
                crease = std::max(crease, std::abs(next - slope));
            steepest = std::max(steepest, std::abs(next));
            slope = next;
        }
    };
    for (float y = 20; y < 420; y += 7)
        walk({0, y}, {1, 0}, 520);
    for (float x = 3; x < 520; x += 7)
        walk({x, 0}, {0, 1}, 420);
    return crease / steepest;
}

// The light follows the slope, so a slope that jumps draws a line: along the grid of the field, or at the mountains'
// foot, both of which ran straight around the range.
TEST(Relief, TheMountainsRiseFromThePlainWithoutACrease)
{
    const Land land(LoneRidge());
    const auto rise = [&](Vector2 point) { return land.Rise(point); };
    const float plainHeight = land.mountains.At({900, 700});
    // Where the slope bends at all, on the crest, it bends over a few pixels; a crease turns it at once.
    EXPECT_LT(CreaseOf(rise, [](Vector2) { return true; }), 0.5f);
    // At the very foot the ground has all but levelled out, so the light does not change there at once either.
    float footSlope = 0;
    float steepest = 0;
    for (float y = 20; y < 420; y += 7)
        for (float x = 0; x < 520; ++x) {
            const float slope = std::abs(rise({x + 1, y}) - rise({x, y}));
            steepest = std::max(steepest, slope);
            if (const float lift = land.mountains.At({x, y}) - plainHeight; lift > 0 && lift < 0.004f)
                footSlope = std::max(footSlope, slope);
        }
    EXPECT_LT(footSlope / steepest, 0.07f);

    // The easing only rounds the foot off: the plain and the heights stay where they are.
    const Vector2 plain{900, 700};
    const Vector2 ridge{190, 155};
    EXPECT_FLOAT_EQ(land.Rise(plain), land.mountains.At(plain));
    EXPECT_GT(land.Rise(ridge), 0.5f);
    EXPECT_NEAR(land.Rise(ridge), land.mountains.At(ridge), 0.01f);
}

} // namespace
} // namespace ostrel::maps
