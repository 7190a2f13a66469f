/*
 * Puts a local scenario online, takes a publication down, and brings the card, the panel and the
 * folder's publish record into line with the result. Publishing goes from GoPublishScenario
 * through GoLoadScenario to the publisher and ends in OnPublished. Unpublishing goes from a
 * confirmation through Unpublish to OnUnpublished and serves local and online cards alike. The
 * card is changed in the two closing steps and not before.
 */
#include "editor/labs/load/LoadLab.h"

#include "editor/controller/DudiveroDovorid.h"
#include "editor/dialogs/Dialogs.h"
#include "editor/labs/InfoLab.h"
#include "editor/settings/GameSettings.h"
#include "online/Callbacks.h"
#include "online/PublishItem.h"
#include "scenarios/localisation/Tags.h"

namespace ostrel::editor {
namespace {

/// A local card may show the desktop store's id, which would name another scenario to the service.
QString ServiceIdOf(const ScenarioAttribute& card)
{
    const auto record = card.meta ? PublishItem::LoadLocalItem(card.meta->UniqueDir()) : std::nullopt;
    // Trimmed before the test for emptiness, so a recorded " 42 " gives "42" and a record of
    // blanks falls back to the card's own id. A card without meta takes the same fallback.
    const QString recorded = record ? record->ostrelPublishId.trimmed() : QString();
    return recorded.isEmpty() ? card.publishID : recorded;
}

} // namespace

void LoadLab::GoPublishScenario(const Card& card)
{
    const auto publish = [this, card](const ScenarioPtr& loaded) {
        // The callback keeps the loaded scenario and reads its meta only when it runs, so whatever
        // publishing changed there reaches the card.
        const auto onPublished = [this, card, loaded] { OnPublished(card, loaded->meta); };
        dudiveroDovorid.publisher.PublishScenario(loaded, server::WhileAlive(*this, onPublished), GetAccountPages());
    };
    const auto loadAndPublish = [this, card, publish] {
        GoLoadScenario(*card->meta, publish);
        dudiveroDovorid.topBar->Switch(state);
    };

    // Publishing deletes the pictures that the saved scenario does not use, and unsaved changes may use them.
    if (IsOpenInEditor(*card->meta))
        dudiveroDovorid.GuardUnsavedChanges(loadAndPublish);
    else
        loadAndPublish();
}

void LoadLab::OnPublished(const Card& card, const MetaVariables& published)
{
    if (GameSettings::sharedInstance().isFirstPublish)
        ShowRateUsPopup();

    *card->meta = published;
    // Has to stand between the new meta and the assignment below: it works on the record just
    // copied in, and if it came last its own finding would replace Published.
    ReadPublishState(*card);
    // Also for a scenario that was saved by a clock ahead of this one.
    card->publishState = PublishState::Published;
    dudiveroDovorid.right->SetAttributes(GetRightAttributes(card), Scroll::Keep);
    RefreshScenariosList();
}

void LoadLab::ShowRateUsPopup() const
{
    // The question is put only while localPublishIDs is empty.
    if (localPublishIDs.Count() == 0) {
        Dialogs::ShowWhenFree({.title = Locale::Text<Tags::PopupTitle>("Rate App"),
                               .description = Locale::Text<Tags::PopupDescription>(
                                   "Please help us by rating the scenario creator! Every rating counts :)"),
                               .positive = {Locale::Text<Tags::Button>("Rate"), GoRateUp},
                               .negative = {Locale::Text<Tags::Button>("No thanks")}});
    }
    // Cleared and saved whether or not the popup was shown, so the next publication does not come
    // back here.
    GameSettings& settings = GameSettings::sharedInstance();
    settings.isFirstPublish = false;
    settings.Save();
}

void LoadLab::GoRateUp()
{
    InfoLab::GoRateApp();
}

void LoadLab::GoUnpublishScenario(const Card& card)
{
    Dialogs::Confirm(Locale::Text<Tags::PopupTitle>("Unpublish Scenario"),
                     Locale::Text<Tags::PopupDescription>("Are you sure you want to unpublish the scenario?"),
                     [this, card] { Unpublish(card); });
}

void LoadLab::Unpublish(const Card& card)
{
    const auto progress = Dialogs::Progress::Titled(Locale::Text<Tags::PopupTitle>("Unpublishing Scenario..."));
    const auto finish = [this, card, progress](const QString& id, const Error& result) {
        progress.Close();
        // Nothing on the card or in the folder has been touched yet, so after a failure the user
        // can simply try again.
        if (result.HasError())
            return Dialogs::Fail(Locale::Text<Tags::PopupTitle>("Failed to unpublish scenario"),
                                 result.GetLocalisedError());
        OnUnpublished(card, id);
    };

    // For a local card this can differ from card->publishID, which is why the id travels on to
    // OnUnpublished as an argument of its own.
    const QString id = ServiceIdOf(*card);
    Log::Debug("Attempting to unpublish Ostrel scenario with ID: {0}", id);
    progress.Cancels(dudiveroDovorid.publisher.Delete(id, server::WhileAlive(*this, finish)));
}

void LoadLab::OnUnpublished(const Card& card, const QString& id)
{
    // Two ids are in play. This list is cleared of the card's own id, while the online rows below
    // are matched by the id that came back with the answer.
    localPublishIDs.Remove(card->publishID);
    std::erase_if(remoteScenarios,
                  [&id](const BundlePtr& row) { return row->MetaAs<ScenarioAttribute>()->publishID == id; });

    // An online card has lost its row and has no folder to fall back on, so its panel is left. A
    // local card stays, now as unpublished.
    if (card->IsRemoteScenario()) {
        dudiveroDovorid.GoBack();
    } else {
        // An empty record overwrites the old one and so removes the link. An error is held back
        // until panel and list are redrawn, and its message then takes the place of the one about
        // success.
        const Error saved = PublishItem::SaveLocalItem(card->meta->UniqueDir(), PublishItem());
        ReadPublishState(*card);
        dudiveroDovorid.right->SetAttributes(GetRightAttributes(card), Scroll::Keep);
        RefreshScenariosList();
        if (saved.HasError())
            return Dialogs::Fail(Locale::Text<Tags::PopupTitle>("Error"),
                                 Locale::Text<Tags::PopupDescription>(
                                     "The scenario was unpublished, but this could not be recorded on this device: {0}",
                                     saved.GetLocalisedError()));
    }
    Dialogs::Show({.description = Locale::Text<Tags::PopupDescription>("Scenario has been unpublished."),
                   .neutral = {Locale::Text<Tags::Button>("Close")}});
}

} // namespace ostrel::editor
