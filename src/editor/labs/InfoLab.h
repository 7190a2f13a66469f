#pragma once

#include "editor/controller/Lab.h"

namespace ostrel::editor {

/// Credits, legal information and ways to reach the makers. The row builders append to the list they are given.
class InfoLab : public Lab
{
public:
    explicit InfoLab(DudiveroDovorid& controller);

    AttributesContexts GetLeftAttributes(const ScenarioPtr& scenario) override;
    QString GetTitle() const override;

    static void Credits(Bundles& res);
    static void ContactUs(Bundles& res);
    static void LegalInfoPC(Bundles& res);
    static void Files(Bundles&) {}
    virtual void RateUs(Bundles&) const {}
    /// The desktop page has no legal web page to open, so it shows the legal texts itself: the licences of the
    /// libraries, icons and typefaces it ships must be readable somewhere.
    virtual void LegalInfoMobile(Bundles& res) const { LegalInfoPC(res); }

    static void GoRateApp();
    static void GoTwitter();
    static void GoFacebook();
    static void GoDiscord();
    static void GoContactUs();
    static void GoTermsAndConditions();
    static void GoPrivacyPolicy();
    static void GoLicensing();
};

/// The mobile page, which names the build and links to the legal pages and to the store.
class InfoLab2d : public InfoLab
{
public:
    using InfoLab::InfoLab;

    QString GetTitle() const override;
    void RateUs(Bundles& res) const override;
    void LegalInfoMobile(Bundles& res) const override;

    static void GoLegal();
};

} // namespace ostrel::editor
