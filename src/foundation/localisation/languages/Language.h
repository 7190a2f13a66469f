#pragma once

#include "foundation/localisation/languages/SystemLanguage.h"

#include <QLocale>
#include <QString>

#include <vector>

namespace ostrel {

/// One language of the interface. Each exists once, so languages are told apart by their addresses.
struct Language
{
    Language(QString ident, QString column, QString localizedname, QString englishname, QString apple, QString google,
             QString steam, SystemLanguage deviceLanguage, const QString& cultureName, QString currencyFormat,
             QChar doubleQuoteStart, QChar doubleQuoteEnd, QChar singleQuoteStart, QChar singleQuoteEnd,
             bool prefers_best_fit, bool rightToLeft);
    Q_DISABLE_COPY_MOVE(Language)

    const QString& auroch() const { return englishname; }
    friend bool operator==(const Language& left, const Language& right) { return &left == &right; }

    /// What is stored as the user's preference.
    const QString ident;
    /// The header of its column in the translation table.
    const QString column;
    const QString localizedname;
    /// An amount of money, with "{0}" for the number.
    const QString currencyFormat;
    const QChar doubleQuoteStart;
    const QChar doubleQuoteEnd;
    const QChar singleQuoteStart;
    const QChar singleQuoteEnd;
    const QString englishname;
    /// Its codes in three stores. The first is also the one that the online service is told.
    const QString apple;
    const QString google;
    const QString steam;
    const SystemLanguage deviceLanguage;
    const QLocale culture;
    /// Whether its texts may shrink to fit their box.
    const bool prefers_best_fit;
    const bool rightToLeft;
};

using Languages = std::vector<const Language*>;

namespace Locale {
/// Every known language. The service locator says which of them are offered.
extern const Language EN, DE, FR, ES, IT, PT, JA, KO, ZH_HANS, ZH_HANT, RU, TR, XXX, DA, PA, NL, UKR, PL, CS, HU, TH;
} // namespace Locale

} // namespace ostrel
