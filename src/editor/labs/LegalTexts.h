#pragma once

#include <QString>

/// The long texts of the Information page, ready to show.
namespace ostrel::editor::LegalTexts {

QString TermsAndConditions();
QString PrivacyPolicy();
/// Licence names are not translated.
QString Licensing();

} // namespace ostrel::editor::LegalTexts
