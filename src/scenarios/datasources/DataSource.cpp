/*
 * Turns a stored option into what a dropdown draws, translating its title and asking for its
 * picture on each call, and sorts a page-filled list by title.
 */
#include "scenarios/datasources/DataSource.h"

#include "foundation/images/ImageLoader.h"
#include "foundation/localisation/Locale.h"
#include "scenarios/localisation/TextOrder.h"

namespace ostrel {

DataOption::DataOption(FieldValue ident, QString title, QString image)
    : title(std::move(title)), image(std::move(image)), ident(std::move(ident))
{}

UiOption DataOption::GetUiOption() const
{
    return {Locale::Text(title), image.isEmpty() ? Sprite() : ImageLoader::Load(image)};
}

void DynamicData::SortByTitle()
{
    // Options with equal titles keep their earlier order.
    std::ranges::stable_sort(options, TextOrder(), &DataOption::title);
}

} // namespace ostrel
