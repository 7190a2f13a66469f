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
    return "<b>Libraries</b>\n"
           "Qt: GNU LGPL 3\n"
           "JSON for Modern C++: MIT License\n"
           "libzip: BSD 3-Clause License\n"
           "OpenSSL: Apache License 2.0\n"
           "Clipper: Boost Software License 1.0\n"
           "GEOS: GNU LGPL 2.1\n"
           "OpenAL Soft: GNU LGPL 2\n"
           "FriBidi: GNU LGPL 2.1\n"
           "\n<b>Libraries of the online service</b>\n"
           "cpp-httplib: MIT License\n"
           "SQLite: public domain\n"
           "libsodium: ISC License\n"
           "\n<b>Typefaces</b>\n"
           "Inter, Noto Sans CJK: SIL Open Font License 1.1\n"
           "\n<b>Icons</b>\n"
           "Bootstrap Icons: MIT License\n"
           "Material Design Icons: SIL Open Font License 1.1 and CC BY 4.0\n"
           "ISO country flags: public domain";
}

} // namespace ostrel::editor::LegalTexts
