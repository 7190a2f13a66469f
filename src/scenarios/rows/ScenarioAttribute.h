#pragma once

#include "scenarios/attributes/AttributeBundle.h"
#include "scenarios/variables/MetaVariables.h"

#include <functional>

namespace ostrel {

/// The card of a scenario in a list: one on this device, or one on the online service.
class ScenarioAttribute : public NonInputPropertyAttribute
{
public:
    /// `Changed` means saved again since it was last published.
    NAMED_MEMBER_ENUM(PublishState, "roz.uvozirevuvederu.foundation.ScenarioAttribute.PublishState", Unpublished,
                      Published, Changed);

    /// A remote card.
    ScenarioAttribute(const QString& title, QString description, QString preview, qint64 ticksCreated,
                      qint64 ticksUpdated, QString publishId);
    /// A local card, which follows later changes of the record.
    explicit ScenarioAttribute(const std::shared_ptr<MetaVariables>& meta);

    void Init(const BundlePtr& bundle, std::function<void()> onClick);

    const QString& ScenarioTitle() const { return meta ? meta->title : scenarioTitle; }
    const QString& ScenarioPreview() const { return meta ? meta->preview : scenarioPreview; }
    qint64 ScenarioDateCreated() const { return meta ? meta->ticksCreated : scenarioDateCreated; }
    qint64 ScenarioDateUpdated() const { return meta ? meta->ticksLastSaved : scenarioDateUpdated; }

    bool IsLocalScenario() const { return meta != nullptr; }
    bool IsRemoteScenario() const { return meta == nullptr; }
    bool IsPublished() const { return !publishID.isEmpty(); }

    /// Rows that are no cards come first. Like the two orders below, it keeps equal rows as they were.
    static Bundles SortByName(Bundles list);
    /// Newest first; rows that are no cards come last.
    static Bundles SortByCreationDate(Bundles list);
    static Bundles SortByDateLastSaved(Bundles list);

    std::function<void()> onClick = [] {};
    /// Installed by the control that shows the card; empty until then.
    std::function<void()> OnDeselect;
    /// Null for a remote card.
    std::shared_ptr<MetaVariables> meta;
    PublishState publishState = PublishState::Unpublished;
    QString publishID;
    /// The row that shows this card and owns it.
    std::weak_ptr<AttributeBundle> bundle;

private:
    QString scenarioTitle;
    QString scenarioPreview;
    qint64 scenarioDateCreated;
    qint64 scenarioDateUpdated;
};

} // namespace ostrel
