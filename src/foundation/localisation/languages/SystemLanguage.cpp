/*
 * Maps a Qt locale to the program's own list of languages, and asks the system which interface
 * language the user prefers.
 */
#include "foundation/localisation/languages/SystemLanguage.h"

namespace ostrel {

SystemLanguage SystemLanguageOf(const QLocale& locale)
{
    using enum SystemLanguage;
    switch (locale.language()) {
    case QLocale::Chinese:
        // Qt has one language value for Chinese, so the script decides: zh_TW has the traditional
        // script and gives ChineseTraditional, while zh_CN gives ChineseSimplified.
        return locale.script() == QLocale::TraditionalHanScript ? ChineseTraditional : ChineseSimplified;
    case QLocale::English: return English;
    case QLocale::German: return German;
    case QLocale::French: return French;
    case QLocale::Spanish: return Spanish;
    case QLocale::Italian: return Italian;
    case QLocale::Portuguese: return Portuguese;
    case QLocale::Japanese: return Japanese;
    case QLocale::Korean: return Korean;
    case QLocale::Russian: return Russian;
    case QLocale::Turkish: return Turkish;
    case QLocale::Dutch: return Dutch;
    case QLocale::Ukrainian: return Ukrainian;
    case QLocale::Polish: return Polish;
    case QLocale::Czech: return Czech;
    case QLocale::Hungarian: return Hungarian;
    case QLocale::Thai: return Thai;
    default: return Unknown;
    }
}

SystemLanguage DeviceSystemLanguage()
{
    // An empty list is no problem here, because value(0) then yields an empty string, where
    // first() would be out of range.
    return SystemLanguageOf(QLocale(QLocale::system().uiLanguages().value(0)));
}

} // namespace ostrel
