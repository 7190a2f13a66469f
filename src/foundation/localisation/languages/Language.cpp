/*
 * Defines the known languages as constants, each built by the same constructor, which turns a
 * culture name into a QLocale. Other code points to these objects and tells them apart by address,
 * so they are not copied. They are built in the order written here, and initialisers of globals in
 * other source files cannot rely on them being ready.
 */
#include "foundation/localisation/languages/Language.h"

#include "platform/system/Console.h"
#include "platform/text/Format.h"

namespace ostrel {
namespace {

// An unknown name is reported and gives British English, the culture that EN has too. This runs
// while the constants below are built, so Console and Format are needed that early.
QLocale CultureNamed(const QString& name)
{
    const QLocale culture(name);
    // For an unknown name QLocale gives no error but becomes the C locale, so that is the sign of
    // a failed lookup.
    if (culture.language() != QLocale::C)
        return culture;

    Console::Line(Format("CultureNotFoundException: {0} - using different culture instead.", name));
    Console::ReportException(Failure(Format("There is no culture named '{0}'.", name)));
    return {QLocale::English, QLocale::UnitedKingdom};
}

} // namespace

// Seven strings, four quote marks and two flags each stand in a row, so the compiler does not
// notice when two neighbours of one type are swapped.
Language::Language(QString ident, QString column, QString localizedname, QString englishname, QString apple,
                   QString google, QString steam, SystemLanguage deviceLanguage, const QString& cultureName,
                   QString currencyFormat, QChar doubleQuoteStart, QChar doubleQuoteEnd, QChar singleQuoteStart,
                   QChar singleQuoteEnd, bool prefers_best_fit, bool rightToLeft)
    : ident(std::move(ident)), column(std::move(column)), localizedname(std::move(localizedname)),
      currencyFormat(std::move(currencyFormat)), doubleQuoteStart(doubleQuoteStart), doubleQuoteEnd(doubleQuoteEnd),
      singleQuoteStart(singleQuoteStart), singleQuoteEnd(singleQuoteEnd), englishname(std::move(englishname)),
      apple(std::move(apple)), google(std::move(google)), steam(std::move(steam)), deviceLanguage(deviceLanguage),
      culture(CultureNamed(cultureName)), prefers_best_fit(prefers_best_fit), rightToLeft(rightToLeft)
{}

namespace Locale {

using enum SystemLanguage;

// Its culture becomes Qt's default in SetupLocalizers, whatever language is chosen. A new constant
// also needs its extern declaration in Language.h, or const would keep it local to this file.
const Language EN("en", "Source Text", "English", "English", "en-US", "en-US", "english", English, "en-GB", "${0}",
                  u'"', u'"', u'\'', u'\'', true, false);
// The dollar sign follows the number here: 5 gives "5$", where EN gives "$5".
const Language DE("de", "German", "Deutsch", "German", "de-DE", "de-DE", "german", German, "de-DE", "{0}$", u'"', u'"',
                  u'„', u'“', true, false);
const Language FR("fr", "French", "Français", "French", "fr-FR", "fr-FR", "french", French, "fr-FR", "{0} $", u'«',
                  u'»', u'«', u'»', true, false);
const Language ES("es", "Spanish", "Español", "Spanish", "es-ES", "es-ES", "spanish", Spanish, "es-ES", "{0}$", u'«',
                  u'»', u'«', u'»', true, false);
const Language IT("it", "Italian", "Italiano", "Italian", "it", "it-IT", "italian", Italian, "it-IT", "{0}$", u'"',
                  u'"', u'\'', u'\'', true, false);
const Language PT("pt", "Portuguese", "Português (BR)", "Portuguese", "pt-BR", "pt-BR", "brazilian", Portuguese,
                  "pt-PT", "${0}", u'"', u'"', u'\'', u'\'', true, false);
// The first flag is false for this language and the next three: their texts do not shrink to fit a
// box.
const Language JA("ja", "Japanese", "日本語", "Japanese", "ja", "ja-JP", "japanese", Japanese, "ja-JP", "${0}", u'「',
                  u'」', u'『', u'』', false, false);
// "koreana" is Steam's own code for Korean, not a misspelling.
const Language KO("ko", "Korean", "한국어", "Korean", "ko", "ko-KR", "koreana", Korean, "ko-KR", "${0}", u'"', u'"',
                  u'\'', u'\'', false, false);
const Language ZH_HANS("zh-Hans", "Chinese Simplified", "简体中文", "Chinese Simplified", "zh-Hans", "zh-CN",
                       "schinese", ChineseSimplified, "zh-CN", "${0}", u'“', u'”', u'\'', u'\'', false, false);
const Language ZH_HANT("zh-Hant", "Chinese Traditional", "繁體中文", "Chinese Traditional", "zh-Hant", "zh-TW",
                       "tchinese", ChineseTraditional, "zh-TW", "${0}", u'"', u'"', u'\'', u'\'', false, false);
const Language RU("ru", "Russian", "Русский", "Russian", "ru", "ru-RU", "russian", Russian, "ru-RU", "{0}$", u'«', u'»',
                  u'«', u'»', true, false);
const Language TR("tr", "Turkish", "Türkçe", "Turkish", "tr", "tr-TR", "turkish", Turkish, "tr-TR", "${0}", u'"', u'"',
                  u'\'', u'\'', true, false);
// The culture is a real one, because "xxx" would make CultureNamed report a failure and fall back.
const Language XXX("xxx", "xxx", "XXX Language Test", "XXX Language Test", "xxx", "xxx", "xxx", None, "nl-NL", "${0}",
                   u'"', u'"', u'\'', u'\'', true, false);
// The names of these two are stored in display order.
const Language DA("da", "da", "\u0649\u0631\u062F", "Dari", "prs", "prs", "prs", None, "ps", "{0}$", u'"', u'"', u'\'',
                  u'\'', true, true);
// The ident "pa" and the culture "ps" may differ: the ident only has to match the stored
// preference, while the culture must be a name that QLocale knows.
const Language PA("pa", "pa", "\uFEEE\uFE98\u069A\uFB58", "Pashto", "ps", "ps", "ps", None, "ps", "{0}$", u'"', u'"',
                  u'\'', u'\'', true, true);
const Language NL("nl", "Dutch", "Nederlands", "Dutch", "nl-NL", "nl-NL", "dutch", Dutch, "nl-NL", "${0}", u'"', u'"',
                  u'\'', u'\'', true, false);
// The ident is a word and not a code, as with CS and TH. Stored preferences hold it and
// FindLanguageByIdent wants an exact match, so another spelling would lose the choice of users who
// have it stored.
const Language UKR("Ukrainian", "Ukrainian", "українська мова", "Ukrainian", "uk-UA", "uk-UA", "ukrainian", Ukrainian,
                   "uk-UA", "${0}", u'“', u'”', u'\'', u'\'', true, false);
// With no region in the culture name, QLocale takes the usual one for the language, here Poland.
const Language PL("pl", "Polish", "Polski", "Polish", "pl", "pl", "polish", Polish, "pl", "${0}", u'"', u'"', u'\'',
                  u'\'', true, false);
const Language CS("Czech", "Czech", "čeština", "Czech", "cs", "cs", "czech", Czech, "cs", "${0}", u'"', u'"', u'\'',
                  u'\'', true, false);
const Language HU("hu", "Hungarian", "Magyar", "Hungarian", "hu", "hu", "hungarian", Hungarian, "hu", "${0}", u'"',
                  u'"', u'\'', u'\'', true, false);
const Language TH("Thai", "Thai", "ภาษาไทย", "Thai", "th", "th", "thai", Thai, "th", "${0}", u'"', u'"', u'\'', u'\'',
                  true, false);

} // namespace Locale
} // namespace ostrel
