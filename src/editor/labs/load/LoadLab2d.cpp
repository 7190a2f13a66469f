/*
 * Adds the user's online publications to the load page and turns one of them into a local scenario
 * on request. A listing goes from RequestKyvexScenarios, with a session renewal in between if the
 * account is not known yet, to QueryKyvexScenarios, and ends as rows in remoteScenarios or as a
 * message in remoteStatus; a refresh of the list follows each change. An import goes from a
 * confirmation through Import to the DownloadScenario coroutine, which fetches a folder, has
 * AdoptDownload link it to its publication and adds a card for it. The listing callbacks carry a
 * stop token, so a listing that was called off changes nothing when its answer arrives.
 */
#include "editor/labs/load/LoadLab2d.h"

#include "editor/controller/DudiveroDovorid.h"
#include "editor/controller/Forms.h"
#include "editor/labs/load/ScenarioFolders.h"
#include "editor/uiwidgets/LoadFromScenario.h"
#include "online/Callbacks.h"
#include "online/PublishItem.h"
#include "scenarios/localisation/Tags.h"

#include <QDir>

namespace ostrel::editor {
namespace {

using server::ScenarioServerMeta;

constexpr const char* kyvexIcon = "icons/ostrel_kyvex";

qint64 TicksUpdated(const ScenarioServerMeta& record)
{
    // A date that cannot be parsed is logged and replaced by the start of 1970 in UTC, so one bad
    // record still gets its card and does not hold up the others.
    const std::optional<QDateTime> date = server::ParseDateText(record.dateUpdated);
    if (!date)
        Log::Warning("Failed to parse last modified date for Kyvex scenario");
    return Ticks::FromDateTime(date.value_or(QDateTime::fromSecsSinceEpoch(0, Qt::UTC)));
}

QString ImportFailureText(const QString& reason)
{
    return Locale::Text<Tags::PopupDescription>("An error occurred while importing the scenario: {0}", reason);
}

/// A folder that already has the id's name is not linked to the publication, or there would be nothing to import.
/// It is other work of the user's, and stays.
QString ImportFolder(quint64 id)
{
    const QString usual = server::OstrelUGC::GetScenarioRoot(id);
    // The test asks only whether the path is taken, so a plain file of that name also sends the
    // import to a new path.
    return QFileInfo::exists(usual) ? ScenarioFolders::NewPath() : usual;
}

/// Checks a downloaded folder and links it to its publication. The error is the whole message for the user.
ErrorOr<std::shared_ptr<MetaVariables>> AdoptDownload(const QString& folder, quint64 id)
{
    constexpr qsizetype leastFiles = 3;
    // Only files directly in the folder are counted, hidden ones included. A download with two
    // files and a full subfolder is refused, one with three files goes on to the next check.
    if (QDir(folder).entryList(QDir::Files | QDir::Hidden).size() < leastFiles)
        return Error(Locale::Text<Tags::PopupDescription>("An error occurred while extracting the scenario."));

    auto meta = std::make_shared<MetaVariables>(folder);
    if (meta->Load(folder).HasError()) {
        Log::Error("Failed to read meta for downloaded scenario ID: {0}", id);
        return Error(Locale::Text<Tags::PopupDescription>("An error occurred while importing the scenario."));
    }
    Log::Info("Downloaded scenario: {0}", meta->title);

    // The save below writes a whole new record, so the visibility that came with the download has
    // to be read before it. Without a readable record the default of an empty PublishItem is used.
    const PublishItem::Visibility visibility = PublishItem::LoadLocalItem(folder).value_or(PublishItem()).visibility;
    const PublishItem record({}, QString::number(id), true, visibility, Ticks::UtcNow());
    // A folder that cannot be linked counts as a failed import, although its scenario was
    // readable. The caller then deletes it.
    if (const Error saved = PublishItem::SaveLocalItem(folder, record); saved.HasError())
        return Error(ImportFailureText(saved.GetLocalisedError()));
    return meta;
}

} // namespace

std::optional<ScenarioPublisher::AccountPages> LoadLab2d::GetAccountPages() const
{
    // The two account pages are reached through Labs2d. With any other set of labs the answer is
    // nullopt, and the publisher gets no pages to send the user to.
    const auto* pages = dynamic_cast<Labs2d*>(dudiveroDovorid.labs);
    if (!pages)
        return std::nullopt;
    // Makes a callback bound to one page. Nothing is shown until the publisher runs it.
    const auto show = [this](Lab* page) { return [this, page] { dudiveroDovorid.ShowLab(page); }; };
    return {{.goLogIn = show(pages->kyvexLoginLab), .goSignUp = show(pages->kyvexSignupLab)}};
}

void LoadLab2d::RequestKyvexScenarios()
{
    server::OstrelUser& user = dudiveroDovorid.user;
    if (!user.IsLoggedIn())
        return Log::Warning("Unable to get user's Kyvex scenarios are they are not logged in.");

    // The local cards are there already, and stay usable while the service takes its time.
    remoteStatus = AttributeBundle::Create<SpinnerAttribute>();
    RefreshScenariosList();
    // An id of 0 stands for an account that is not known yet. The query is keyed by this id, so it
    // can only be sent at once when there is a real one.
    if (user.UserId() != 0)
        return QueryKyvexScenarios();

    // A session restored while the service was out of reach does not know its account until it is renewed.
    const auto query = [this, listing = tokenSource.get_token()](const NetworkError& renewal) {
        // The token was taken when the request began. If a stop was asked for since, the answer
        // belongs to a listing nobody waits for and must not write to remoteStatus.
        if (listing.stop_requested())
            return;
        if (renewal.HasError())
            return ShowListingFailure(renewal);
        // By now the renewal has succeeded, so the id is read again inside this call and not
        // carried over from the time when it was 0.
        QueryKyvexScenarios();
    };
    user.ExtendSession(server::WhileAlive(*this, query));
}

void LoadLab2d::QueryKyvexScenarios()
{
    const auto finish = [this,
                         listing = tokenSource.get_token()](const ErrorOr<std::vector<ScenarioServerMeta>>& answer) {
        if (listing.stop_requested())
            return;
        if (answer.HasError())
            return ShowListingFailure(answer.Demote());
        // The spinner has to go before the rows are added, because ShowKyvexScenarios ends by
        // redrawing the list and would otherwise draw it once more.
        remoteStatus.reset();
        ShowKyvexScenarios(answer.GetValue());
    };
    dudiveroDovorid.publisher.ostrelUGC.GetUserScenarios(QString::number(dudiveroDovorid.user.UserId()),
                                                         server::WhileAlive(*this, finish));
}

void LoadLab2d::ShowListingFailure(const Error& failure)
{
    Log::Error(failure.GetLocalisedError());
    // Takes the place of the spinner, as both live in remoteStatus. The text is already in the
    // user's language at this point, hence the verbatim wording.
    remoteStatus = AttributeBundle::Create<CopyAttribute>(
        Locale::Text("Your published scenarios could not be listed: {0}", failure.GetLocalisedError()),
        VariableLevel::Recommended, WidgetType::Copy, Wording::Verbatim);
    RefreshScenariosList();
}

void LoadLab2d::ShowKyvexScenarios(const std::vector<ScenarioServerMeta>& records)
{
    Log::Debug("Retrieved {0} kyvex scenarios", std::ssize(records));
    // Rows are appended to what remoteScenarios holds, without a look for duplicates, so showing
    // the same records twice would list them twice. The creation time is passed as 0. The id is
    // kept as decimal text, the form in which GetRemoteScenario compares it and Import parses it:
    // 4821 becomes "4821" and later 4821 again.
    for (const ScenarioServerMeta& record : records)
        CreateWorkshopScenario(record.title, record.description, 0, TicksUpdated(record),
                               QString::number(record.uniqId), kyvexIcon);
    // Runs for an empty answer too, since the list must be redrawn without its spinner.
    RefreshScenariosList();
}

void LoadLab2d::CreateWorkshopScenario(const QString& title, const QString& description, qint64 ticksCreated,
                                       qint64 ticksUpdated, const QString& publishID, const QString& icon)
{
    remoteScenarios.push_back(CreateRow(
        std::make_shared<ScenarioAttribute>(title, description, icon, ticksCreated, ticksUpdated, publishID)));
}

LoadLab::Card LoadLab2d::GetRemoteScenario(const QString& publishID) const
{
    for (const BundlePtr& row : remoteScenarios)
        if (Card card = row->MetaAs<ScenarioAttribute>(); card->publishID == publishID)
            return card;
    return nullptr;
}

AttributesContexts LoadLab2d::GetRightAttributes(const Card& card)
{
    // The base class reads the scenario's folder through card->meta, so its panel is only for
    // local cards.
    if (card->IsLocalScenario())
        return LoadLab::GetRightAttributes(card);
    return {CreateRemoteScenarioElements(card, kyvexIcon)};
}

AttributesContext LoadLab2d::CreateRemoteScenarioElements(const Card& card, const QString& picturePath)
{
    const ErrorOr<Sprite> picture = LoadFromScenario::LoadSprite({}, picturePath);
    if (picture.HasError())
        Log::Error("Error loading icon with exception: {0}", picture.GetLocalisedError());

    // The button remembers the id and looks for the card when it is pressed. A publication that
    // has left remoteScenarios in the meantime, as after an unpublish, leads to a warning and not
    // to a download.
    const auto importIfListed = [this, id = card->publishID] {
        if (const Card listed = GetRemoteScenario(id))
            GoDownloadScenario(listed);
        else
            Log::Warning("Failed to retrieve workshop attribute data to import");
    };
    const auto unpublishIfListed = [this, id = card->publishID] {
        if (const Card listed = GetRemoteScenario(id))
            GoUnpublishScenario(listed);
        else
            Log::Warning("Failed to retrieve workshop attribute data to unpublish");
    };

    Bundles rows = GetHeading(*card);
    rows.insert(
        rows.end(),
        {
            AttributeBundle::Create<SingleImageAttribute>(picture.GetValue()),
            AttributeBundle::CreateCopy(Locale::T(
                "Note: This scenario is only on the Ostrel Kyvex and needs to be imported before it can be edited.")),
            MenuButton(Locale::T<Tags::Button>("Import"), "icons/edit", importIfListed),
            MenuButton(Locale::T<Tags::Button>("Unpublish"), "icons/unpublish", unpublishIfListed),
        });
    return AttributesContext(std::move(rows));
}

void LoadLab2d::GoDownloadScenario(const Card& card)
{
    Dialogs::Confirm(Locale::Text<Tags::PopupTitle>("Import Scenario"),
                     Locale::Text<Tags::PopupDescription>("Are you sure you want to import the scenario?"),
                     [this, card] { Import(card->publishID); });
}

void LoadLab2d::Import(const QString& publishID)
{
    bool isNumber = false;
    // Empty text, letters, a minus sign or a number beyond 64 bits all clear the flag, and the 0
    // that comes back with it is never used as an id.
    const quint64 id = publishID.toULongLong(&isNumber);
    if (!isNumber) {
        Log::Warning("Cannot parse ulong from '{0}', this means the scenario cannot be imported.", publishID);
        return Dialogs::Fail({}, ImportFailureText(Locale::Text("Cannot parse scenario ID")));
    }
    const auto progress = Dialogs::Progress::Described(Locale::Text<Tags::PopupDescription>("Importing"));
    // The coroutine gets its own copy of the popup to close, while the popup here is given the
    // running routine to cancel.
    progress.Cancels(StartRoutine(*this, DownloadScenario(id, progress)));
}

// Both parameters are values because a coroutine goes on after its caller has returned, when
// references to the caller's locals would dangle.
Routine LoadLab2d::DownloadScenario(quint64 id, Dialogs::Progress loadingPopup)
{
    // Chosen once and used for the download, the adoption and the clean-up. Asked again after the
    // download, ImportFolder would find the folder in place and name a different one.
    const QString folder = ImportFolder(id);
    Error download;
    // The result is stored in a local of the coroutine, which survives the suspension, and is read
    // only after the co_await below.
    const auto note = [&download](const auto& result) { download = result.Demote(); };
    Routine fetch = dudiveroDovorid.publisher.ostrelUGC.DownloadScenario(id, note, folder);
    co_await fetch;

    loadingPopup.Close();
    if (download.HasError()) {
        Log::Error("Failed to download scenario with error '{0}'", download.GetLocalisedError());
        co_return Dialogs::Fail({}, ImportFailureText(download.GetLocalisedError()));
    }

    const auto meta = AdoptDownload(folder, id);
    if (meta.HasError()) {
        // ImportFolder steers clear of an existing folder with the id's name, so that earlier work
        // is not what gets deleted here. The outcome of the deletion is dropped in favour of the
        // message about the import.
        std::ignore = ScenarioFolders::Delete(folder);
        co_return Dialogs::Fail({}, meta.GetLocalisedError());
    }
    // The card is added and the list redrawn before the selection, so the selected card has a row
    // to show.
    const Card card = AddLocalScenario(meta.GetValue());
    RefreshScenariosList();
    SetSelectedScenario(card);
}

} // namespace ostrel::editor
