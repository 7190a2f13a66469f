/*
 * Builds the rows of the information page and answers their buttons. GetLeftAttributes runs the
 * row builders in display order on one shared list, and two of them, RateUs and LegalInfoMobile,
 * are virtual, so InfoLab2d changes the page without repeating that order. The buttons hold static
 * functions, which either pass an address to Dialogs::OpenLink or show a legal text in a popup, so
 * none of them depends on the page object.
 */
#include "editor/labs/InfoLab.h"

#include "editor/controller/Forms.h"
#include "editor/dialogs/Dialogs.h"
#include "editor/labs/LegalTexts.h"
#include "editor/native/NativeTools.h"
#include "editor/settings/Links.h"
#include "foundation/localisation/Locale.h"
#include "foundation/localisation/Symbols.h"
#include "scenarios/localisation/Tags.h"

namespace ostrel::editor {
namespace {

// Expects both texts already translated. The button has a label but no action, so pressing it just
// closes the popup, and the scrolling template leaves room for texts longer than a screen.
void ShowLongText(const QString& title, const QString& text)
{
    Dialogs::Show({.title = title,
                   .description = text,
                   .neutral = {Locale::Text<Tags::Button>("Close")},
                   .popupTemplate = "popups/ScrollingTextPopup"});
}

} // namespace

InfoLab::InfoLab(DudiveroDovorid& controller) : Lab(controller, Locale::T<Tags::LabTitle>("Information")) {}

AttributesContexts InfoLab::GetLeftAttributes(const ScenarioPtr&)
{
    Bundles rows;
    Credits(rows);
    LegalInfoMobile(rows);
    // Adds nothing on the desktop page, because the base version of this builder is empty.
    RateUs(rows);
    ContactUs(rows);
    return {AttributesContext(std::move(rows))};
}

QString InfoLab::GetTitle() const
{
    // The placeholder is filled in by Locale::FormatString after the translated title, so
    // translators never see it.
    return Lab::GetTitle() + Locale::FormatString(" ({app_version})");
}

void InfoLab::Credits(Bundles& res)
{
    res.push_back(AttributeBundle::Create<SecondarySectionAttribute>(Locale::T("Credits")));
    // Each piece is looked up on its own and then joined. The line breaks at the start of the
    // third piece are part of its lookup text, so moving them out would change the key that
    // translations are found by.
    res.push_back(VerbatimCopy(Locale::Text("<b>Core Team:</b>") + '\n' +
                               Locale::Text("The makers of Brask Inc. Scenario Creator") +
                               Locale::Text("\n\n<b>Additional Team:</b>") + '\n' +
                               Locale::Text("The contributors to its open-source libraries, icons and typefaces")));
}

void InfoLab::ContactUs(Bundles& res)
{
    res.push_back(AttributeBundle::Create<SecondarySectionAttribute>(Locale::T("Contact Us")));
    res.push_back(MenuButton(Locale::T("Email"), "icons/email", GoContactUs));
    res.push_back(MenuButton(Locale::T("Facebook"), "icons/facebook", GoFacebook));
    res.push_back(MenuButton(Locale::T("Twitter"), "icons/twitter", GoTwitter));
    res.push_back(MenuButton(Locale::T<Tags::Button>("Discord"), "icons/discord", GoDiscord));
}

void InfoLab::LegalInfoPC(Bundles& res)
{
    res.push_back(AttributeBundle::Create<SecondarySectionAttribute>(Locale::T("Legal")));
    res.push_back(MenuButton(Locale::T("T's & C's"), {}, GoTermsAndConditions));
    res.push_back(MenuButton(Locale::T("Privacy Policy"), {}, GoPrivacyPolicy));
    res.push_back(MenuButton(Locale::T("Licensing"), {}, GoLicensing));
}

void InfoLab::GoRateApp()
{
    Dialogs::OpenLink(Links::StorePage(Links::editorPackageId));
}

void InfoLab::GoTwitter()
{
    Dialogs::OpenLink(Links::Twitter());
}

void InfoLab::GoFacebook()
{
    Dialogs::OpenLink(Links::Facebook());
}

void InfoLab::GoDiscord()
{
    Dialogs::OpenLink(Links::Discord());
}

void InfoLab::GoContactUs()
{
    Dialogs::OpenLink(Links::SupportMail());
}

void InfoLab::GoTermsAndConditions()
{
    ShowLongText(Locale::Text<Tags::PopupTitle>("Terms & Conditions"), LegalTexts::TermsAndConditions());
}

void InfoLab::GoPrivacyPolicy()
{
    ShowLongText(Locale::Text<Tags::PopupTitle>("Privacy Policy"), LegalTexts::PrivacyPolicy());
}

void InfoLab::GoLicensing()
{
    ShowLongText(Locale::Text<Tags::PopupTitle>("Licensing"), LegalTexts::Licensing());
}

QString InfoLab2d::GetTitle() const
{
    // Extends the base title instead of replacing it: with version 1.4 and build 87 the page reads
    // "Information (1.4) (87)".
    return InfoLab::GetTitle() + " (" + NativeTools::GetBuild() + ")";
}

void InfoLab2d::RateUs(Bundles& res) const
{
    res.push_back(MenuButton(Locale::T<Tags::Button>("Rate App"), "icons/rate", GoRateApp));
}

void InfoLab2d::LegalInfoMobile(Bundles& res) const
{
    // One button replaces the three rows of LegalInfoPC, since the web page it opens stands in for
    // the popups.
    res.push_back(MenuButton(Locale::T<Tags::Button>("Legal"), "icons/document", GoLegal));
}

void InfoLab2d::GoLegal()
{
    Dialogs::OpenLink(Links::Legal());
}

} // namespace ostrel::editor
