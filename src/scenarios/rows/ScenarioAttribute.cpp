/*
 * Builds scenario cards and sorts the rows that hold them. A local card reads its title, preview
 * and dates from the shared record, a remote one from its own copies, and the sorts use the same
 * accessors for both. Rows without a card stay in the list, so each sort has to give them a place.
 */
#include "scenarios/rows/ScenarioAttribute.h"

#include "scenarios/localisation/TextOrder.h"

namespace ostrel {
namespace {

Bundles NewestFirst(Bundles list, qint64 (ScenarioAttribute::*date)() const)
{
    // An empty optional is less than any date, so `greater` puts rows without a card last: 5,
    // none, 9 becomes 9, 5, none.
    std::ranges::stable_sort(list, std::greater(), [date](const BundlePtr& row) {
        const auto card = row->MetaAs<ScenarioAttribute>();
        return card ? std::optional(std::invoke(date, *card)) : std::nullopt;
    });
    return list;
}

} // namespace

ScenarioAttribute::ScenarioAttribute(const QString& title, QString description, QString preview, qint64 ticksCreated,
                                     qint64 ticksUpdated, QString publishId)
    : NonInputPropertyAttribute(WidgetType::Scenario, VariableLevel::Recommended, title, std::move(description),
                                Wording::Verbatim),
      publishID(std::move(publishId)), scenarioTitle(title), scenarioPreview(std::move(preview)),
      scenarioDateCreated(ticksCreated), scenarioDateUpdated(ticksUpdated)
{}

// The record must not be null, since it is read before the body runs. Once `meta` is set, the
// accessors no longer use the copies made here.
ScenarioAttribute::ScenarioAttribute(const std::shared_ptr<MetaVariables>& meta)
    : ScenarioAttribute(meta->title, meta->description, meta->preview, meta->ticksCreated, meta->ticksLastSaved, {})
{
    this->meta = meta;
}

void ScenarioAttribute::Init(const BundlePtr& bundle, std::function<void()> onClick)
{
    // Held weakly because the row owns this card; a strong pointer back would keep both alive for
    // good.
    this->bundle = bundle;
    this->onClick = std::move(onClick);
}

Bundles ScenarioAttribute::SortByName(Bundles list)
{
    // `stable_partition` returns the second group, which is the cards. The projection below relies
    // on this, as it dereferences the result of `MetaAs` without a test.
    const auto cards = std::ranges::stable_partition(
        list, [](const BundlePtr& row) { return row->MetaAs<ScenarioAttribute>() == nullptr; });
    std::ranges::stable_sort(cards, TextOrder(),
                             [](const BundlePtr& row) { return row->MetaAs<ScenarioAttribute>()->ScenarioTitle(); });
    return list;
}

Bundles ScenarioAttribute::SortByCreationDate(Bundles list)
{
    return NewestFirst(std::move(list), &ScenarioAttribute::ScenarioDateCreated);
}

Bundles ScenarioAttribute::SortByDateLastSaved(Bundles list)
{
    return NewestFirst(std::move(list), &ScenarioAttribute::ScenarioDateUpdated);
}

} // namespace ostrel
