#pragma once

#include "foundation/localisation/LocalisationTag.h"
#include "foundation/localisation/Symbols.h"
#include "foundation/localisation/languages/ILocalizer.h"
#include "foundation/localisation/languages/Language.h"
#include "platform/text/Format.h"

class QObject;

/// Every text that the user sees passes through here, with its English wording as the key.
/// The main thread chooses the language, at first use. Workers may ask for texts and get them in that language.
namespace ostrel::Locale {

const Language& DefaultLanguage();
const Language& CurrentLanguage();
/// The position among the offered languages; 0 for one that is not offered.
int GetLanguageIndex(const Language& language);
/// Null unless the language is offered.
const Language* FindLanguageByIdent(const QString& ident);

/// Takes the stored language, else the device's, else the default, and builds its chain of localizers.
void SetupLocalizers();
/// Stores the choice and tells everyone who listens.
void SwitchLanguage(const Language& language);
/// Calls back after every switch, for as long as the receiver lives.
void OnLanguageSwitched(const QObject& receiver, std::function<void()> callback);

/// The localizers of the current language, in the order they are asked. The next set-up replaces them.
Localizers Chain();
void SetChain(Localizers chain);

/// `Text` for arguments that are packed already.
QString TextWithArgs(const std::optional<QString>& englishFormat, FormatArgs args);

/// Translates, then fills in symbols and numbered placeholders. A faulty format comes back as it was given.
template <std::derived_from<LocalisationTag> Tag = LocalisationTag, class... Args>
QString Text(const std::optional<QString>& englishFormat, const Args&... args)
{
    return TextWithArgs(englishFormat, {FormatArg(args)...});
}

/// Marks a literal as a key that is translated later.
template <std::derived_from<LocalisationTag> Tag = LocalisationTag>
QString T(QString englishFormat)
{
    return englishFormat;
}

// Markers like `T` for the kinds of text that the game has.
// clang-format off
inline QString PC(QString englishFormat) { return englishFormat; }
inline QString PerkTitle(QString englishFormat) { return englishFormat; }
inline QString PerkDescription(QString englishFormat) { return englishFormat; }
inline QString AchievementsTitle(QString englishFormat) { return englishFormat; }
inline QString AchievementDescription(QString englishFormat) { return englishFormat; }
inline QString LevelName(QString englishFormat) { return englishFormat; }
inline QString LevelDescription(QString englishFormat) { return englishFormat; }
inline QString GovernorName(QString englishFormat) { return englishFormat; }
inline QString GovernorDescription(QString englishFormat) { return englishFormat; }
inline QString CheatDescription(QString englishFormat) { return englishFormat; }
inline QString CheatName(QString englishFormat) { return englishFormat; }
inline QString EventDescription(QString englishFormat) { return englishFormat; }
inline QString EventTitle(QString englishFormat) { return englishFormat; }
inline QString OptionFlavour(QString englishFormat) { return englishFormat; }
inline QString OptionTitle(QString englishFormat) { return englishFormat; }
inline QString OutcomeDescription(QString englishFormat) { return englishFormat; }
inline QString StaffDescription(QString englishFormat) { return englishFormat; }
inline QString StaffName(QString englishFormat) { return englishFormat; }
inline QString Tip(QString englishFormat) { return englishFormat; }

// These translate at once, like `Text`.
template <class... Args> QString News(const QString& format, const Args&... args) { return Text(format, args...); }
template <class... Args> QString Tutorial(const QString& format, const Args&... args) { return Text(format, args...); }
// clang-format on
template <class First, class... Args>
QString OptionTitle(const QString& format, const First& first, const Args&... args)
{
    return Text(format, first, args...);
}

/// Whether a number above zero shows a plus, as a change does. A whole number or a percentage shows one at zero too.
enum class Sign { MinusOnly, PlusToo };

// Numbers read the same in every language: "1,234.50".
QString Number(float num, int decimals, Sign sign = Sign::MinusOnly);
/// With a plus the number is not grouped.
QString Number(qint64 num, Sign sign = Sign::MinusOnly);
QString Money(float num, int decimals);
QString Money(int num);
/// Of a fraction: 0.25 is "25%".
QString Percent(float num, int decimals, Sign sign = Sign::MinusOnly);

QString DoubleQuoteStart();
QString DoubleQuoteEnd();
QString SingleQuoteStart();
QString SingleQuoteEnd();

} // namespace ostrel::Locale
