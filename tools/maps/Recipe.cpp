/*
 * Reads a region's recipe from JSON and turns its lines into pixels. The field tables, each built
 * once on first use, list the members that JSON can name. Read starts from the defaults, lets the
 * file overwrite them and hands back every failure as an error value.
 */
#include "Recipe.h"

#include "platform/json/Json.h"

#include <QFileInfo>

namespace ostrel::maps {

const FieldTable<Feature>& Feature::Fields()
{
    static const FieldTable<Feature> fields{FIELD(size), FIELD(strength), FIELD(path)};
    return fields;
}

Path Feature::Points() const
{
    Path points;
    // Takes the numbers in pairs and drops an odd one at the end: {10, 20, 30} gives the single
    // point (96, 192).
    for (size_t i = 0; i + 1 < path.size(); i += 2)
        points.push_back(Vector2{path[i], path[i + 1]} * pixelsPerUnit);
    return points;
}

const FieldTable<View>& View::Fields()
{
    static const FieldTable<View> fields{FIELD(name), FIELD(left), FIELD(top), FIELD(width)};
    return fields;
}

const FieldTable<Palette>& Palette::Fields()
{
    static const FieldTable<Palette> fields{FIELD(dry),  FIELD(lush),   FIELD(rock), FIELD(peak), FIELD(water),
                                            FIELD(tree), FIELD(border), FIELD(road), FIELD(crops)};
    return fields;
}

const FieldTable<Recipe>& Recipe::Fields()
{
    static const FieldTable<Recipe> fields{
        FIELD(seed),  FIELD(minimap), FIELD(views),  FIELD(palette),   FIELD(openTerrain), FIELD(moisture),
        FIELD(hills), FIELD(farming), FIELD(ridges), FIELD(volcanoes), FIELD(dunes),       FIELD(woods),
        FIELD(lakes), FIELD(rivers),  FIELD(lava),   FIELD(dams),      FIELD(trails),      FIELD(caves),
        FIELD(wells), FIELD(places),  FIELD(cities),
    };
    return fields;
}

ErrorOr<Recipe> Recipe::Read(const QString& file)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return Error(source.errorString());

    // The name is not in the field table; it is the file's name up to the first dot.
    Recipe recipe{.name = QFileInfo(file).baseName()};
    if (const auto failure = Json::Overwrite(source.readAll(), recipe))
        return Error(*failure);
    // Fields pick a random crop colour and each zone takes its name from the places, so neither
    // list may be empty.
    if (recipe.places.isEmpty() || recipe.palette.crops.isEmpty())
        return Error("A recipe needs places and the colours of its crops.");
    return recipe;
}

} // namespace ostrel::maps
