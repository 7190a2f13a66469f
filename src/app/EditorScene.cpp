/*
 * Puts the editor window together for one of two layouts. Tables of templates say which widget
 * class draws a type of row and which function makes each page; the layout picks the controller
 * class, the set of pages and the extra buttons of the top bar. The pages and menus are handed to
 * the controller in Awake, which has to come before the desktop buttons and Start, since both
 * reach the pages through the controller. Start comes last and opens the main menu.
 */
#include "app/EditorScene.h"

#include "editor/controller/DudiveroDovorid2d.h"
#include "editor/controller/DudiveroDovorid3d.h"
#include "editor/labs/InfoLab.h"
#include "editor/labs/MainMenuLab.h"
#include "editor/labs/OverviewLab.h"
#include "editor/labs/SectionLab.h"
#include "editor/labs/SettingsLab.h"
#include "editor/labs/ZoneLab.h"
#include "editor/labs/account/KyvexLinkLabs.h"
#include "editor/labs/account/KyvexLoginLab.h"
#include "editor/labs/account/KyvexSignupLab.h"
#include "editor/labs/initiative/InitiativeLab.h"
#include "editor/labs/load/LoadLab2d.h"
#include "editor/menus/EditMenu.h"
#include "editor/menus/LabSelectMenu.h"
#include "editor/menus/PollBackButton.h"
#include "editor/settings/DudiveroDovoridFoundationServices.h"
#include "editor/uiwidgets/DisplayWidgets.h"
#include "editor/uiwidgets/ValueWidgets.h"
#include "editor/uiwidgets/WidgetButton.h"
#include "editor/uiwidgets/WidgetDropdown.h"
#include "editor/uiwidgets/WidgetScenario.h"
#include "editor/uiwidgets/hex/WidgetHexGrid.h"
#include "editor/uiwidgets/images/WidgetImageUpload.h"
#include "editor/uiwidgets/minimap/WidgetMinimap.h"
#include "foundation/localisation/Locale.h"
#include "platform/resources/Resources.h"
#include "ui/toolkit/QtTranslation.h"

#include <R.h>

namespace ostrel::editor {
namespace {

// One widget class may serve several types of row: WidgetTextInput stands for TextInput,
// LongTextInput and PasswordInput, and only the type passed to Of sets those entries apart.
std::vector<WidgetTemplate> RowTemplates()
{
    using enum WidgetType;
    return {
        WidgetTemplate::Of<WidgetTextInput>(TextInput),
        WidgetTemplate::Of<WidgetSection>(Header),
        WidgetTemplate::Of<WidgetSection>(SecondarySection),
        WidgetTemplate::Of<WidgetTextInput>(LongTextInput),
        WidgetTemplate::Of<WidgetDivider>(Divider),
        WidgetTemplate::Of<WidgetInteger>(Integer),
        WidgetTemplate::Of<WidgetToggle>(Toggle),
        WidgetTemplate::Of<WidgetOpenUrl>(Video),
        WidgetTemplate::Of<WidgetFloat>(Float),
        WidgetTemplate::Of<WidgetDropdown>(DropDown),
        WidgetTemplate::Of<WidgetImageUpload>(ImageUpload),
        WidgetTemplate::Of<WidgetButton>(Button),
        WidgetTemplate::Of<WidgetCopy>(Copy),
        WidgetTemplate::Of<WidgetScenario>(Scenario),
        WidgetTemplate::Of<WidgetSpinner>(Spinner),
        WidgetTemplate::Of<WidgetButton>(ButtonMenu),
        WidgetTemplate::Of<WidgetMapSelect>(MapSelect),
        WidgetTemplate::Of<WidgetMinimap>(Minimap),
        WidgetTemplate::Of<WidgetSection>(SubHeader),
        WidgetTemplate::Of<WidgetGrid>(Grid),
        WidgetTemplate::Of<WidgetDivider>(DividerLight),
        WidgetTemplate::Of<WidgetHexGrid>(HexGrid),
        WidgetTemplate::Of<WidgetSingleImage>(SingleImage),
        WidgetTemplate::Of<WidgetContextual>(Contextual),
        WidgetTemplate::Of<WidgetCopy>(CopyDescription),
        WidgetTemplate::Of<WidgetTextInput>(PasswordInput),
    };
}

// Gives every page class the same function signature, so that pages of unlike types fit into one
// table.
template <class Page>
Lab* Make(DudiveroDovorid& controller)
{
    return new Page(controller);
}

// The subject is a template argument and not a parameter, so that the function keeps the signature
// of Make. It must therefore be an object with static storage, whose address is known at compile
// time.
template <const SectionLab::Subject& subject>
Lab* MakeSection(DudiveroDovorid& controller)
{
    return new SectionLab(controller, subject);
}

// Within this function Lab means the layout of the top bar and not the class, because using enum
// brings the enumerator into the nearer scope. The info, load and settings pages name no
// background and leave it to its default.
Labs::Templates PageTemplates(EditorLayout layout)
{
    using Bg = R::backgrounds;
    using enum Lab::TopBarLayout;
    // Five pages have a class of their own on mobile: zone, main menu, info, load and settings.
    // The others are made alike for both layouts.
    const bool isMobile = layout == EditorLayout::Mobile;
    // clang-format off
    return {
        .overviewLab = {"OverviewLab", Make<OverviewLab>, Lab, R::icons::overview, Bg::Scenario_Creator_Bg_2},
        .civilianLab = {"CivilianLab", MakeSection<CivilianLab>, Lab, R::icons::civilian, Bg::Scenario_Creator_Bg_3},
        .militaryLab = {"MilitaryLab", MakeSection<MilitaryLab>, Lab, R::icons::military, Bg::Scenario_Creator_Bg_4},
        .insurgentLab = {"InsurgentLab", MakeSection<InsurgentLab>, Lab, R::icons::insurgent, Bg::Scenario_Creator_Bg_5},
        .regionLab = {"RegionLab", MakeSection<RegionLab>, Lab, R::icons::region, Bg::Scenario_Creator_Bg_6},
        .zoneLab = {"ZoneLab", isMobile ? Make<ZoneLab2d> : Make<ZoneLab>, Lab, R::icons::zones, Bg::Scenario_Creator_Bg_7},
        .initiativeLab = {"InitiativeLab", Make<InitiativeLab>, Lab, R::icons::initiatives, Bg::Scenario_Creator_Bg_8},
        .mainMenuLab = {"MainMenuLab", isMobile ? Make<MainMenuLab2d> : Make<MainMenuLab>, MainMenu, R::icons::zazodara, Bg::Scenario_Creator_Bg_1},
        .infoLab = {"InfoLab", isMobile ? Make<InfoLab2d> : Make<InfoLab>, SubMenu, R::icons::info},
        .loadLab = {"LoadLab", isMobile ? Make<LoadLab2d> : Make<LoadLab>, SubMenu, R::icons::publish},
        .settingsLab = {"SettingsLab", isMobile ? Make<SettingsLab2d> : Make<SettingsLab>, SubMenu, R::icons::settings_menu},
    };
    // clang-format on
}

// Only the mobile layout takes these, through Labs2d; the desktop's Labs gets the page table
// alone.
Labs2d::AccountTemplates AccountTemplates()
{
    using enum Lab::TopBarLayout;
    return {
        .kyvexSignupLab = {"KyvexSignupLab", Make<KyvexSignupLab>, SubMenu, R::icons::ostrel_kyvex},
        .kyvexLoginLab = {"KyvexLoginLab", Make<KyvexLoginLab>, SubMenu, R::icons::ostrel_kyvex},
        .kyvexResetLab = {"KyvexResetLab", Make<KyvexResetLab>, SubMenu, R::icons::ostrel_kyvex},
        .kyvexResendLab = {"KyvexResendLab", Make<KyvexResendLab>, SubMenu, R::icons::ostrel_kyvex},
    };
}

/// The desktop layout has room in its top bar for help, and for quitting from the Main Menu.
void AddDesktopButtons(DudiveroDovorid& controller)
{
    using enum Lab::TopBarLayout;
    TopBar& bar = *controller.topBar;
    // Needs the pages that Awake has stored. The cast is unchecked and holds because the desktop
    // table makes this page with Make<MainMenuLab>; on mobile it would be a MainMenuLab2d.
    auto* mainMenu = static_cast<MainMenuLab*>(controller.labs->mainMenuLab);
    bar.AddButton(R::icons::quit, Locale::T("Quit"), {MainMenu}).SetOnClick([mainMenu] { mainMenu->GoQuit(); });
    bar.AddButton(R::icons::help, Locale::T("Help"), {MainMenu, SubMenu, Lab}).SetOnClick([&controller] {
        controller.GoHelp();
    });
}

} // namespace

std::unique_ptr<DudiveroDovorid> CreateEditorScene(EditorLayout layout, QSize size)
{
    const FoundationServicesLoader services;
    // The window's icon is drawn on a worker while the pages are made.
    const Sprite icon = Resources::LoadSprite(R::icons::zazodara_app_icon);
    // One constant serves DrawAhead here and Pixmap at the end, so that the picture asked for has
    // the size that was begun.
    constexpr QSize iconPixels{64, 64};
    icon.DrawAhead(iconPixels);

    std::unique_ptr<DudiveroDovorid> controller;
    if (layout == EditorLayout::Mobile)
        controller = std::make_unique<DudiveroDovorid2d>(RowTemplates());
    else
        controller = std::make_unique<DudiveroDovorid3d>(RowTemplates());
    // The first backdrop is drawn on a worker while the pages are made.
    const Labs::Templates pages = PageTemplates(layout);
    // The size is set before the backdrop, whose drawing starts with the next call and would
    // otherwise begin while the window had another size.
    controller->resize(size);
    controller->SetBackground(Resources::LoadSprite(pages.mainMenuLab.background));

    Labs* const labs = layout == EditorLayout::Mobile ? new Labs2d(*controller, pages, AccountTemplates())
                                                      : new Labs(*controller, pages);
    // Awake keeps the addresses of these three objects, so they have to live as long as the
    // controller uses them.
    controller->Awake(*labs, *new LabSelectMenu(*controller), *new EditMenu(*controller));
    new PollBackButton(*controller);
    QtTranslation::FollowLanguage(*controller);
    if (layout == EditorLayout::Desktop)
        AddDesktopButtons(*controller);

    controller->setWindowTitle("Brask Inc. Scenario Creator");
    controller->setWindowIcon(icon.Pixmap(iconPixels));
    // Shows the first page, so the top bar's buttons and the language handling are in place before
    // it.
    controller->Start();
    return controller;
}

} // namespace ostrel::editor
