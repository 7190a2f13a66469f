/*
 * Reads the grid of nodes with a smooth blend and raises ridges of value along lines in it. Both
 * work on the same row-by-row array that the header's members use.
 */
#include "Field.h"

#include <ranges>

namespace ostrel::maps {

float Field::Smooth(Vector2 point) const
{
    const float x = std::clamp<float>(point.x, 0, mapWidth) / spacing;
    const float y = std::clamp<float>(point.y, 0, mapHeight) / spacing;
    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    // A cubic through the four nearest nodes on each axis, whose slope runs on from one cell into the next.
    const auto weights = [](float t) {
        // The weights add up to 1, so a flat field stays flat. At t = 0 they are 0, 1, 0, 0, and
        // at 0.5 they are -0.0625, 0.5625, 0.5625, -0.0625, so a result may go a little beyond the
        // nodes' values.
        return std::array{t * ((2 - t) * t - 1) / 2, (t * t * (3 * t - 5) + 2) / 2, t * ((4 - 3 * t) * t + 1) / 2,
                          (t - 1) * t * t / 2};
    };
    const auto across = weights(x - column);
    const auto down = weights(y - row);
    float sum = 0;
    for (int j = 0; j < 4; ++j) {
        // Beyond the grid the outermost row or column is repeated.
        const float* line = &values[std::clamp(row + j - 1, 0, rows - 1) * columns];
        for (int i = 0; i < 4; ++i)
            sum += down[j] * across[i] * line[std::clamp(column + i - 1, 0, columns - 1)];
    }
    return sum;
}

void Field::Raise(const Path& line, float reach, float height)
{
    const auto nodesNear = [&](float from, float to, int count) {
        const auto index = [&](float at) { return std::clamp(static_cast<int>(at / spacing) + 1, 0, count); };
        return std::views::iota(index(std::min(from, to) - reach - spacing), index(std::max(from, to) + reach));
    };

    for (size_t i = 0; i < line.size(); ++i) {
        const Vector2 from = line[i];
        // The last point pairs with itself, so a line of a single point raises a cone.
        const Vector2 to = line[std::min(i + 1, line.size() - 1)];
        // At least 1, which keeps that pair from dividing by zero.
        const float squaredLength = std::max((to - from).SqrMagnitude(), 1.0f);
        for (const int row : nodesNear(from.y, to.y, rows))
            for (const int column : nodesNear(from.x, to.x, columns)) {
                const Vector2 place = PlaceOf(column, row);
                const Vector2 nearest = Lerp(from, to, Dot(place - from, to - from) / squaredLength);
                float& value = values[row * columns + column];
                // Taking the larger value keeps crossing lines from adding up. With reach 20 and
                // height 1, a node 5 away gets at least 0.75.
                value = std::max(value, height * (1 - Distance(place, nearest) / reach));
            }
    }
}

} // namespace ostrel::maps
