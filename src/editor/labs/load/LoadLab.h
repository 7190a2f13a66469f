#pragma once

#include "editor/controller/Lab.h"
#include "editor/publishing/ScenarioPublisher.h"
#include "foundation/datastructures/Set.h"
#include "online/PublishItem.h"
#include "scenarios/ScenarioLoader.h"
#include "scenarios/rows/ScenarioAttribute.h"

#include <map>
#include <stop_token>

namespace ostrel::editor {

/// The "Load & Publish" page: the scenarios on this device as a list of cards and, in its place, the panel of one.
/// The list is in LoadLab.cpp, the panel in ...Panel.cpp, its buttons in ...Commands.cpp and ...Publishing.cpp.
class LoadLab : public Lab
{
public:
    using Card = std::shared_ptr<ScenarioAttribute>;
    using PublishState = ScenarioAttribute::PublishState;

    explicit LoadLab(DudiveroDovorid& controller);

    void OnLabWillOpen(const ScenarioPtr& scenario) override;
    void OnLabWillClose(const ScenarioPtr& scenario) override;
    /// Gives a spinning wheel, which the cards replace once the folders have been read.
    AttributesContexts GetLeftAttributes(const ScenarioPtr& scenario) override;
    using Lab::GetRightAttributes;

    /// The text of the status row, translated.
    static QString GetPublishState(PublishState state, const QString& id);

protected:
    // The list
    virtual void OnListed() {}
    void ClearScenariosandIds();
    /// Reads the folder's publication record.
    Card AddLocalScenario(const std::shared_ptr<MetaVariables>& meta);
    Card AddLocalScenario(const std::shared_ptr<MetaVariables>& meta, const std::optional<PublishItem>& record);
    /// The row of a card, which a click selects.
    BundlePtr CreateRow(const Card& card);
    Bundles GetImportableScenarioBundles() const;
    void RefreshScenariosList();
    void SetSelectedScenario(const Card& card);

    // The panel
    virtual AttributesContexts GetRightAttributes(const Card& card);
    static Bundles GetHeading(const ScenarioAttribute& card);

    // Publishing
    /// None in a layout that has no account pages.
    virtual std::optional<ScenarioPublisher::AccountPages> GetAccountPages() const { return std::nullopt; }
    void GoUnpublishScenario(const Card& card);

    /// The cards of the user's publications, whether or not they are on this device. Only `LoadLab2d` asks for them.
    Bundles remoteScenarios;
    /// Below the cards, while the publications are asked for or if they could not be: a spinning wheel, or why not.
    BundlePtr remoteStatus;
    /// Stopped when the page is left or listed anew, which makes the answers still on their way worthless.
    std::stop_source tokenSource;

private:
    /// A folder as a worker has read it for its card.
    struct Listed
    {
        std::shared_ptr<MetaVariables> meta;
        std::optional<PublishItem> record;
    };
    static ErrorOr<Listed> ReadListed(const QString& folder);
    void GetAllScenarioMeta(const ErrorOr<std::vector<ErrorOr<Listed>>>& scan);
    void ReadPublishState(ScenarioAttribute& card);
    void ShowPublishState(ScenarioAttribute& card, const std::optional<PublishItem>& record);

    AttributesContext GetScenarioInfoAttributes(const Card& card, const BundlePtr& status);
    BundlePtr GetActiveLabs(const ScenarioAttribute& card) const;
    BundlePtr GetPublishButton(const Card& card);
    void GetPublishedElements(const Card& card, AttributesContexts& contexts, const QString& id);

    bool IsOpenInEditor(const MetaVariables& meta) const;
    void GoEditScenario(const Card& card);
    void GoLoadScenario(const MetaVariables& meta, std::function<void(const ScenarioPtr&)> onLoaded);
    void GoDeleteScenario(const Card& card);
    void GoDeleteAsync(const QString& folder);
    void GoDuplicateScenario(const MetaVariables& meta);
    void GoDuplicateAsync(const MetaVariables& meta);

    void GoPublishScenario(const Card& card);
    void OnPublished(const Card& card, const MetaVariables& published);
    /// Called after the first publication.
    void ShowRateUsPopup() const;
    static void GoRateUp();
    void Unpublish(const Card& card);
    void OnUnpublished(const Card& card, const QString& id);

    const AttributesContext loadingAttributes;
    const AttributesContext emptyLeftAttributes;
    const AttributesContext emptyRightAttributes;
    /// By the path of the folder.
    std::map<QString, BundlePtr> localScenarios;
    Set<QString> localPublishIDs;

    /// Where the user left the list for a panel, so that going back finds the place again.
    struct Bookmark
    {
        QString folder;
        int scrollPosition = 0;
    };
    Bookmark bookmark;
};

} // namespace ostrel::editor
