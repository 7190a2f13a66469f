#pragma once

#include "editor/controller/Lab.h"

namespace ostrel::editor {

/// How a page is made, and how the scene presents it.
struct LabTemplate
{
    /// The name of the page's object.
    const char* name = nullptr;
    std::function<Lab*(DudiveroDovorid&)> make;
    /// The pages with the layout `Lab` are the numbered ones that the chooser lists.
    Lab::TopBarLayout state = Lab::TopBarLayout::SubMenu;
    QString icon;
    QString background;
};

/// Makes the pages and owns them for as long as the controller lives.
class Labs : public QObject
{
    // The pages below are made in the order of their declaration, and enter these as they are made.
    DudiveroDovorid& controller;
    std::vector<Lab*> allLabs;
    int visualLabCount = 0;

public:
    struct Templates
    {
        LabTemplate overviewLab, civilianLab, militaryLab, insurgentLab, regionLab, zoneLab, initiativeLab;
        LabTemplate mainMenuLab, infoLab, loadLab, settingsLab;
    };

    Labs(DudiveroDovorid& controller, const Templates& templates);

    const std::vector<Lab*>& GetAllLabs() const { return allLabs; }
    std::vector<Lab*> GetUnsavedScenarioLabs() const;
    ErrorOr<Lab*> FindByName(const QString& name) const;

    /// The number of a numbered page, from 1; for any other page -1.
    int GetVisualLabIndex(const Lab* lab) const;
    int GetVisualLabCount() const { return visualLabCount; }

    Lab* const overviewLab;
    Lab* const civilianLab;
    Lab* const militaryLab;
    Lab* const insurgentLab;
    Lab* const regionLab;
    Lab* const zoneLab;
    Lab* const initiativeLab;
    Lab* const mainMenuLab;
    Lab* const infoLab;
    Lab* const loadLab;
    Lab* const settingsLab;

protected:
    Lab* CreateLab(const LabTemplate& from);
};

/// The pages of the mobile layout, which has accounts.
class Labs2d : public Labs
{
public:
    struct AccountTemplates
    {
        LabTemplate kyvexSignupLab, kyvexLoginLab, kyvexResetLab, kyvexResendLab;
    };

    Labs2d(DudiveroDovorid& controller, const Templates& templates, const AccountTemplates& accounts);

    Lab* const kyvexSignupLab;
    Lab* const kyvexLoginLab;
    Lab* const kyvexResetLab;
    Lab* const kyvexResendLab;
};

} // namespace ostrel::editor
