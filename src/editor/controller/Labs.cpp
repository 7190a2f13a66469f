/*
 * Makes each page from a template, lists the pages in the order in which they were made, and
 * answers lookups from that list. A page whose layout is Lab counts as numbered; its place among
 * the numbered pages and their total both rest on that one test.
 */
#include "editor/controller/Labs.h"

#include "editor/controller/DudiveroDovorid.h"
#include "platform/resources/Resources.h"

namespace ostrel::editor {
namespace {

bool IsNumbered(const Lab* lab)
{
    return lab->state == Lab::TopBarLayout::Lab;
}

} // namespace

// CreateLab runs from these initialisers and uses controller, allLabs and visualLabCount, so those
// members must stay declared ahead of the pages, or they would be used before they are
// constructed.
Labs::Labs(DudiveroDovorid& controller, const Templates& templates)
    : QObject(&controller), controller(controller), overviewLab(CreateLab(templates.overviewLab)),
      civilianLab(CreateLab(templates.civilianLab)), militaryLab(CreateLab(templates.militaryLab)),
      insurgentLab(CreateLab(templates.insurgentLab)), regionLab(CreateLab(templates.regionLab)),
      zoneLab(CreateLab(templates.zoneLab)), initiativeLab(CreateLab(templates.initiativeLab)),
      mainMenuLab(CreateLab(templates.mainMenuLab)), infoLab(CreateLab(templates.infoLab)),
      loadLab(CreateLab(templates.loadLab)), settingsLab(CreateLab(templates.settingsLab))
{
    setObjectName("Labs");
}

std::vector<Lab*> Labs::GetUnsavedScenarioLabs() const
{
    std::vector<Lab*> unsaved;
    std::ranges::copy_if(allLabs, std::back_inserter(unsaved),
                         [](const Lab* lab) { return lab->showInLabSelectMenu && lab->hasUnsavedChanges; });
    return unsaved;
}

ErrorOr<Lab*> Labs::FindByName(const QString& name) const
{
    // Compares the object name, which comes from the template, and not the English labName.
    const auto lab = std::ranges::find(allLabs, name, &Lab::objectName);
    if (lab == allLabs.end())
        return Error("Lab not found.");
    return *lab;
}

int Labs::GetVisualLabIndex(const Lab* lab) const
{
    const auto position = std::ranges::find(allLabs, lab);
    // A null page is not in the list, so the first test also keeps IsNumbered from dereferencing
    // it.
    if (position == allLabs.end() || !IsNumbered(lab))
        return -1;
    // The + 1 takes the page itself into the count, so numbers start at 1. In a list of numbered,
    // unnumbered, numbered, the last page gets 2.
    return static_cast<int>(std::count_if(allLabs.begin(), position + 1, IsNumbered));
}

Lab* Labs::CreateLab(const LabTemplate& from)
{
    Lab* lab = from.make(controller);
    lab->setParent(this);
    lab->setObjectName(from.name);
    lab->state = from.state;
    lab->showInLabSelectMenu = IsNumbered(lab);
    lab->labIcon = Resources::LoadSprite(from.icon);
    lab->labBackgroundImage = Resources::LoadSprite(from.background);

    allLabs.push_back(lab);
    visualLabCount += IsNumbered(lab);
    return lab;
}

Labs2d::Labs2d(DudiveroDovorid& controller, const Templates& templates, const AccountTemplates& accounts)
    : Labs(controller, templates), kyvexSignupLab(CreateLab(accounts.kyvexSignupLab)),
      kyvexLoginLab(CreateLab(accounts.kyvexLoginLab)), kyvexResetLab(CreateLab(accounts.kyvexResetLab)),
      kyvexResendLab(CreateLab(accounts.kyvexResendLab))
{}

} // namespace ostrel::editor
