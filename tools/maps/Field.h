#pragma once

#include "Recipe.h"
#include "platform/math/Numbers.h"

namespace ostrel::maps {

/// A number for every place of the map, kept on a coarse grid and blended between its nodes.
class Field
{
public:
    float At(Vector2 point) const
    {
        const float x = std::clamp<float>(point.x, 0, mapWidth) / spacing;
        const float y = std::clamp<float>(point.y, 0, mapHeight) / spacing;
        const int column = static_cast<int>(x);
        const int row = static_cast<int>(y);
        const float* node = &values[row * columns + column];
        return LerpUnclamped(LerpUnclamped(node[0], node[1], x - column),
                             LerpUnclamped(node[columns], node[columns + 1], x - column), y - row);
    }

    /// Like `At`, but bends smoothly across the grid's lines, where `At` creases: for what the light falls on.
    float Smooth(Vector2 point) const;

    /// Gives each node the value `change(place, value)`.
    void Change(const auto& change)
    {
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                float& value = values[row * columns + column];
                value = change(PlaceOf(column, row), value);
            }
    }

    /// Lifts the field to at least `height` on the line, and to less and less up to `reach` from it.
    void Raise(const Path& line, float reach, float height = 1);

private:
    static constexpr int spacing = 4;
    static constexpr int columns = mapWidth / spacing + 2;
    static constexpr int rows = mapHeight / spacing + 2;

    static Vector2 PlaceOf(int column, int row) { return Vector2{float(column), float(row)} * spacing; }

    std::vector<float> values = std::vector<float>(columns * rows);
};

} // namespace ostrel::maps
