#pragma once

#include "editor/dialogs/Dialogs.h"
#include "editor/labs/load/LoadLab.h"

namespace ostrel::editor {

/// The mobile page, which also lists the user's publications that are not on this device, and imports them.
class LoadLab2d : public LoadLab
{
public:
    using LoadLab::GetRightAttributes;
    using LoadLab::LoadLab;

protected:
    void OnListed() override { RequestKyvexScenarios(); }
    AttributesContexts GetRightAttributes(const Card& card) override;
    std::optional<ScenarioPublisher::AccountPages> GetAccountPages() const override;

private:
    void RequestKyvexScenarios();
    void QueryKyvexScenarios();
    /// Leaves the publications out, and says why below the local cards.
    void ShowListingFailure(const Error& failure);
    void ShowKyvexScenarios(const std::vector<server::ScenarioServerMeta>& records);
    void CreateWorkshopScenario(const QString& title, const QString& description, qint64 ticksCreated,
                                qint64 ticksUpdated, const QString& publishID, const QString& icon);
    /// Null if no such publication is listed.
    Card GetRemoteScenario(const QString& publishID) const;
    AttributesContext CreateRemoteScenarioElements(const Card& card, const QString& picturePath);

    void GoDownloadScenario(const Card& card);
    void Import(const QString& publishID);
    Routine DownloadScenario(quint64 id, Dialogs::Progress loadingPopup);
};

} // namespace ostrel::editor
