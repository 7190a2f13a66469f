/*
 * Puts together the legal texts that the information page shows in its scrolling popup. Each
 * function looks its sentences up when it is called, so the result follows the language of that
 * moment and must be fetched again after a change of language.
 */
#include "editor/labs/LegalTexts.h"

#include "foundation/localisation/Locale.h"

namespace ostrel::editor::LegalTexts {

QString TermsAndConditions()
{
    return Locale::Text(
               "The scenarios that you make are yours. Publishing one lets the online service store it and hand it to other players, together with your user name.") +
           "\n\n" +
           Locale::Text(
               "Publish only texts and pictures that you have the right to share. You can withdraw a scenario at any time; copies that were downloaded before stay where they are.");
}

// These sentences describe what the program stores and sends, so a change to either makes them
// untrue until the text and its translations change too.
QString PrivacyPolicy()
{
    return Locale::Text(
               "<b>On this device</b> the Scenario Creator stores your scenarios and their pictures, your settings and, while you are signed in, your user name, email address and session. It never stores your password.") +
           "\n\n" +
           Locale::Text(
               "<b>To the online service</b> it sends your email address, user name and password when you sign up or log in, and the scenarios that you choose to publish. Requests also name the app's version, platform and language. Nothing is sent unless you use an account.");
}

QString Licensing()
{
    // Makes one block: the heading "Icons" with three entries gives a bold first line and three
    // lines below it, with no line break at the end.
    const auto group = [](const QString& heading, const QStringList& entries) {
        return Format("<b>{0}</b>\n{1}", heading, entries.join(u'\n'));
    };
    // Looked up once and used for two entries, so both read the same in any language.
    const QString publicDomain = Locale::Text("public domain");
    const QStringList groups{
        group(Locale::Text("Libraries"),
              {"Qt: GNU LGPL 3", "JSON for Modern C++: MIT License", "libzip: BSD 3-Clause License",
               "OpenSSL: Apache License 2.0", "Clipper: Boost Software License 1.0", "GEOS: GNU LGPL 2.1",
               "OpenAL Soft: GNU LGPL 2", "FriBidi: GNU LGPL 2.1"}),
        group(Locale::Text("Libraries of the online service"),
              {"cpp-httplib: MIT License", "SQLite: " + publicDomain, "libsodium: ISC License"}),
        group(Locale::Text("Typefaces"), {"Inter, Noto Sans CJK: SIL Open Font License 1.1"}),
        group(Locale::Text("Icons"),
              {"Bootstrap Icons: MIT License", "Material Design Icons: SIL Open Font License 1.1, CC BY 4.0",
               "ISO country flags: " + publicDomain})};
    // The blank line comes from the join, so a new group needs no spacing of its own.
    return groups.join("\n\n");
}

} // namespace ostrel::editor::LegalTexts
