#include "Field.h"

#include <ranges>

namespace ostrel::maps {

void Field::Raise(const Path& line, float reach, float height)
{
    const auto nodesNear = [&](float from, float to, int count) {
        const auto index = [&](float at) { return std::clamp(static_cast<int>(at / spacing) + 1, 0, count); };
        return std::views::iota(index(std::min(from, to) - reach - spacing), index(std::max(from, to) + reach));
    };

    for (size_t i = 0; i < line.size(); ++i) {
        const Vector2 from = line[i];
        const Vector2 to = line[std::min(i + 1, line.size() - 1)];
        const float squaredLength = std::max((to - from).SqrMagnitude(), 1.0f);
        for (const int row : nodesNear(from.y, to.y, rows))
            for (const int column : nodesNear(from.x, to.x, columns)) {
                const Vector2 place = PlaceOf(column, row);
                const Vector2 nearest = Lerp(from, to, Dot(place - from, to - from) / squaredLength);
                float& value = values[row * columns + column];
                value = std::max(value, height * (1 - Distance(place, nearest) / reach));
            }
    }
}

} // namespace ostrel::maps
