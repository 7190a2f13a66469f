#pragma once

#include <QString>

/// The addresses that the editor opens. All but the store pages are settings of the installation.
namespace ostrel::editor::Links {

inline constexpr const char* gamePackageId = "ded.odoreduzezazivo.voderiri";
inline constexpr const char* editorPackageId = "daz.idaveruzodazave.zezizez";

QString StorePage(const char* packageId);

QString DesktopHelp();
QString MobileHelp();
QString Legal();
QString TermsAndConditions();
QString WorkshopLegalAgreement();

QString Facebook();
QString Twitter();
QString Discord();

QString SupportAddress();
/// A mail link whose subject names the product and its version.
QString SupportMail();
QString BetaFeedbackMail();

} // namespace ostrel::editor::Links
