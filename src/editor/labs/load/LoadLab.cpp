/*
 * Lists the saved scenarios as cards and opens the panel of the one that is clicked.
 * GetLeftAttributes empties the lists, starts reading the folders and returns a spinner;
 * GetAllScenarioMeta later receives the result, creates the cards and has RefreshScenariosList
 * draw them. The stop token taken at the start of a reading decides whether its result may still
 * be shown. The bookmark carries the selected folder and the scroll position from
 * SetSelectedScenario to the next listing.
 */
#include "editor/labs/load/LoadLab.h"

#include "editor/controller/DudiveroDovorid.h"
#include "editor/controller/Forms.h"
#include "editor/dialogs/Dialogs.h"
#include "online/PublishItem.h"
#include "scenarios/ScenarioSaver.h"
#include "scenarios/localisation/Tags.h"

namespace ostrel::editor {

LoadLab::LoadLab(DudiveroDovorid& controller)
    : Lab(controller, Locale::T<Tags::LabTitle>("Load & Publish")),
      loadingAttributes(AttributeBundle::Create<SpinnerAttribute>()),
      emptyLeftAttributes(AttributeBundle::Create<SecondarySectionAttribute>(Locale::T("No Scenarios are available."))),
      emptyRightAttributes(AttributeBundle::CreateCopy(Locale::T("Select a saved Scenario")))
{}

// A stop source that has been stopped stays so. The exchange therefore stops what the previous
// listing started and also puts a fresh source in place, which GetLeftAttributes needs for its
// token.
void LoadLab::OnLabWillOpen(const ScenarioPtr&)
{
    // Going back from a panel opens the page again without closing it.
    std::exchange(tokenSource, {}).request_stop();
}

// The source stays stopped until the page opens again. Forgetting the bookmark makes the next
// visit start at the top with no card selected, unlike a return from a panel.
void LoadLab::OnLabWillClose(const ScenarioPtr&)
{
    tokenSource.request_stop();
    bookmark = {};
}

AttributesContexts LoadLab::GetLeftAttributes(const ScenarioPtr&)
{
    ClearScenariosandIds();
    const std::stop_token cancellationToken = tokenSource.get_token();
    // Holds the token of this listing instead of asking tokenSource, which may belong to a later
    // listing by the time the result arrives.
    const auto show = [this, cancellationToken](const ErrorOr<std::vector<ErrorOr<Listed>>>& scan) {
        if (!cancellationToken.stop_requested())
            GetAllScenarioMeta(scan);
    };
    ScenarioLoader(ScenarioSaver::GetScenarioSaveRoot())
        .ReadEachFolder<ErrorOr<Listed>>(this, &ReadListed, show, cancellationToken);
    return {loadingAttributes};
}

void LoadLab::ClearScenariosandIds()
{
    localScenarios.clear();
    localPublishIDs.Clear();
    remoteScenarios.clear();
    remoteStatus.reset();
}

// Static, so that the worker reading the folders touches no member of the page. A folder that
// cannot be read gives an error as its own entry, and the others are still listed.
ErrorOr<LoadLab::Listed> LoadLab::ReadListed(const QString& folder)
{
    const ErrorOr<std::shared_ptr<MetaVariables>> meta = ScenarioLoader::ReadMeta(folder);
    if (meta.HasError())
        return meta.Demote();
    return Listed{meta.GetValue(), PublishItem::LoadLocalItem(meta.GetValue()->UniqueDir())};
}

// If the whole scan fails, the spinner is cleared and a dialog tells why; no cards are drawn and
// OnListed is not called. An error in a single folder only leaves out its card and is logged.
void LoadLab::GetAllScenarioMeta(const ErrorOr<std::vector<ErrorOr<Listed>>>& scan)
{
    if (scan.HasError()) {
        dudiveroDovorid.left->Clear(Refresh::Now);
        Dialogs::Show({.title = Locale::Text<Tags::PopupTitle>("Unable to retrieve Scenarios."),
                       .description = scan.GetLocalisedError(),
                       .positive = {Locale::Text<Tags::Button>("OK")}});
        return;
    }

    for (const auto& listed : scan.GetValue()) {
        if (listed.HasValue())
            AddLocalScenario(listed.GetValue().meta, listed.GetValue().record);
        else
            Log::Warning(listed.GetLocalisedError());
    }
    // A folder that has since been deleted is not found, and then no card is selected.
    if (const auto lastSelected = localScenarios.find(bookmark.folder); lastSelected != localScenarios.end())
        lastSelected->second->selected = true;

    RefreshScenariosList();
    // Comes after the rows are set, since the spinner they replace is no list in which the old
    // position could be found.
    dudiveroDovorid.left->scroller->SetScrollPosition(bookmark.scrollPosition);
    dudiveroDovorid.right->SetAttributes({emptyRightAttributes});
    OnListed();
}

// For callers that do not have the publication record at hand; the listing passes the one already
// read by ReadListed.
LoadLab::Card LoadLab::AddLocalScenario(const std::shared_ptr<MetaVariables>& meta)
{
    return AddLocalScenario(meta, PublishItem::LoadLocalItem(meta->UniqueDir()));
}

// A second card for the same folder replaces the first row. The list on screen does not change
// until RefreshScenariosList is called.
LoadLab::Card LoadLab::AddLocalScenario(const std::shared_ptr<MetaVariables>& meta,
                                        const std::optional<PublishItem>& record)
{
    const auto card = std::make_shared<ScenarioAttribute>(meta);
    ShowPublishState(*card, record);
    localScenarios[meta->UniqueDir()] = CreateRow(card);
    return card;
}

void LoadLab::ReadPublishState(ScenarioAttribute& card)
{
    ShowPublishState(card, PublishItem::LoadLocalItem(card.meta->UniqueDir()));
}

// The publishId wins, and ostrelPublishId is used if it is blank. A scenario published at tick 100
// and saved at 250 is Changed; saved at 100 it is still Published. A card that does not count as
// published stays Unpublished, and its ID is not added to localPublishIDs.
void LoadLab::ShowPublishState(ScenarioAttribute& card, const std::optional<PublishItem>& stored)
{
    const PublishItem record = stored.value_or(PublishItem());
    card.publishID = (record.publishId.trimmed().isEmpty() ? record.ostrelPublishId : record.publishId).trimmed();
    card.publishState = PublishState::Unpublished;
    if (!card.IsPublished())
        return;

    localPublishIDs.Add(card.publishID);
    const bool isSavedSince = record.localTicksLastPublished < card.meta->ticksLastSaved;
    card.publishState = isSavedSince ? PublishState::Changed : PublishState::Published;
}

BundlePtr LoadLab::CreateRow(const Card& card)
{
    auto row = std::make_shared<AttributeBundle>(card);
    // The callback belongs to the card itself, so a shared pointer in it would keep the card alive
    // for good.
    card->Init(row, [this, clicked = std::weak_ptr(card)] { SetSelectedScenario(clicked.lock()); });
    return row;
}

// Leaves out publications that are on this device: with 11 and 12 published and 12 found locally,
// only 11 is returned. The local cards must have been added first, as they fill localPublishIDs.
Bundles LoadLab::GetImportableScenarioBundles() const
{
    Bundles importable;
    for (const BundlePtr& row : remoteScenarios) {
        const Card card = row->MetaAs<ScenarioAttribute>();
        if (localPublishIDs.Contains(card->publishID))
            continue;
        Log::Info("importable workshop scenario: {0}", card->ScenarioTitle());
        importable.push_back(row);
    }
    return importable;
}

// Local cards come first, sorted by date because the map orders them by path, then the importable
// ones, then the status row. That row alone makes the list non-empty, so the notice about no
// scenarios does not appear while publications are being asked for.
void LoadLab::RefreshScenariosList()
{
    const auto local = localScenarios | std::views::values;
    Bundles rows = ScenarioAttribute::SortByDateLastSaved({local.begin(), local.end()});
    std::ranges::move(GetImportableScenarioBundles(), std::back_inserter(rows));
    if (remoteStatus)
        rows.push_back(remoteStatus);
    dudiveroDovorid.left->SetAttributes({rows.empty() ? emptyLeftAttributes : AttributesContext(std::move(rows))},
                                        Scroll::Keep);
}

void LoadLab::SetSelectedScenario(const Card& card)
{
    // Taken while the list is still in view, before the panel gets the focus. A card without meta
    // leaves only the scroll position to return to.
    bookmark = {card->meta ? card->meta->UniqueDir() : QString(), dudiveroDovorid.left->GetScrollPosition()};
    dudiveroDovorid.right->SetAttributes(GetRightAttributes(card));
    dudiveroDovorid.FocusRightColumn();
    dudiveroDovorid.right->setFocus();

    // Skips the chosen card and those that have no handler set. Both lists are gone through,
    // because the earlier selection may be in either.
    const auto deselect = [&card](const BundlePtr& row) {
        if (const Card other = row->MetaAs<ScenarioAttribute>(); other != card && other->OnDeselect)
            other->OnDeselect();
    };
    std::ranges::for_each(localScenarios | std::views::values, deselect);
    std::ranges::for_each(remoteScenarios, deselect);

    // The panel takes the list's place, so Back must lead to this page once more.
    dudiveroDovorid.AddLabHistory(this);
}

} // namespace ostrel::editor
