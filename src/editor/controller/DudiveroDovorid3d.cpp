/*
 * Asks the user of the desktop layout to sign the Steam Workshop agreement when told that it is
 * still open, and opens the agreement's page on request.
 */
#include "editor/controller/DudiveroDovorid3d.h"

#include "editor/dialogs/Dialogs.h"
#include "editor/settings/Links.h"
#include "foundation/localisation/Locale.h"
#include "scenarios/localisation/Tags.h"

namespace ostrel::editor {

void DudiveroDovorid3d::OnWorkshopLegalAgreement(bool userNeedsToAcceptWorkshopLegalAgreement)
{
    // With nothing left to accept no popup appears, so a caller can pass the flag on without
    // testing it first.
    if (!userNeedsToAcceptWorkshopLegalAgreement)
        return;
    Dialogs::Show(
        {.title = Locale::Text<Tags::PopupTitle>("Steam Subscriber Agreement"),
         .description = Locale::Text<Tags::PopupDescription>(
             "It appears that you need to sign the Steam Subscriber Agreement. Without signing it your scenarios will not appear for others to enjoy - do you wish to do this now?"),
         .positive = {Locale::Text<Tags::Button>("Go to Agreement"),
                      [] { Dialogs::OpenLink(Links::WorkshopLegalAgreement()); }},
         .hasCloseButton = true});
}

} // namespace ostrel::editor
