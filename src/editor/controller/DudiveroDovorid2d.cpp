/*
 * Adapts the shared controller to the mobile layout. Waking up and moving the focus run the base
 * version first and then add to it, while the page background and the help link replace the base
 * behaviour outright. The popups are static and hold no controller state, so they can be shown
 * without a window at hand.
 */
#include "editor/controller/DudiveroDovorid2d.h"

#include "editor/dialogs/Dialogs.h"
#include "editor/settings/Links.h"
#include "foundation/localisation/Locale.h"
#include "platform/frames/FrameClock.h"
#include "scenarios/localisation/Tags.h"
#include "ui/popup/Popup.h"

namespace ostrel::editor {

DudiveroDovorid2d::DudiveroDovorid2d(const std::vector<WidgetTemplate>& widgets) : DudiveroDovorid(widgets)
{
    showBlackBackground = false;
}

void DudiveroDovorid2d::Awake(Labs& pages, OverlayMenu& chooser, OverlayMenu& menu)
{
    DudiveroDovorid::Awake(pages, chooser, menu);
    EngageVsync();
}

void DudiveroDovorid2d::FocusLeftColumn()
{
    DudiveroDovorid::FocusLeftColumn();
    // The scrollbar moves along with the focus, so that one column at a time shows it;
    // FocusRightColumn is the mirror image.
    right->ShowScrollbar(false);
    left->ShowScrollbar(true);
}

void DudiveroDovorid2d::FocusRightColumn()
{
    DudiveroDovorid::FocusRightColumn();
    left->ShowScrollbar(false);
    right->ShowScrollbar(true);
}

void DudiveroDovorid2d::FixLabBackground(const Lab& lab)
{
    // Pages are compared by address, and ShowLab ends here, so the choice is made afresh for the
    // page being shown.
    left->ShowScrollbarLayoutElement(&lab != labs->mainMenuLab);
}

void DudiveroDovorid2d::GoTutorialSite()
{
    // GoHelp reaches this through the virtual call in its popup's button.
    Dialogs::OpenLink(Links::MobileHelp());
}

void DudiveroDovorid2d::EngageVsync()
{
    FrameClock::SetTargetFrameRate(30);
}

void DudiveroDovorid2d::ShowBetaPopup()
{
    Dialogs::Show(
        {.title = "Welcome to the Scenario Creator",
         .description =
             "To test the Brask Inc: Scenario Creator you must <b>ALSO</b> install Brask Inc. version 1.11.\n\nWithout <b>BOTH</b> the Brask Inc: Scenario Creator and version 1.11 of Brask Inc. you will not be able to fully test your scenarios.\n\nLet us know your feedback.",
         .positive = {Locale::Text<Tags::Button>("Discord"), [] { Dialogs::OpenLink(Links::Discord()); }},
         .hasCloseButton = true})
        ->AddPositiveButton(Locale::Text<Tags::Button>("Email"), {},
                            [] { Dialogs::OpenLink(Links::BetaFeedbackMail()); });
}

void DudiveroDovorid2d::ShowZazodAraUpdatePopup()
{
    // The version is handed over as an argument for {0}, which keeps the number out of the text to
    // be translated.
    Dialogs::Show(
        {.description = Locale::Text<Tags::PopupDescription>(
             "Please make sure you have installed Brask Inc. {0} or newer. If the issue persists after updating, please contact us.",
             "1.11.0"),
         .neutral = {Locale::Text<Tags::Button>("Email"), [] { Dialogs::OpenLink(Links::SupportMail()); }},
         .hasCloseButton = true});
}

void DudiveroDovorid2d::CreateBadSessionRefreshButton()
{
    auto* button = new LabelButton(Button::Kind::Neutral, "Do bad session refresh", this);
    button->setObjectName("Session Debug");
    button->move(Theme::gap, Theme::topBarHeight + Theme::gap);
    // Qt leaves a child hidden when it is added to a window that is already visible, until it is
    // shown explicitly.
    button->show();
}

} // namespace ostrel::editor
