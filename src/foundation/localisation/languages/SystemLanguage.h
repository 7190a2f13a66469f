#pragma once

#include <QLocale>

namespace ostrel {

/// A language as a device reports it. `None` is for the languages that no device reports.
enum class SystemLanguage {
    None,
    Unknown,
    English,
    German,
    French,
    Spanish,
    Italian,
    Portuguese,
    Japanese,
    Korean,
    ChineseSimplified,
    ChineseTraditional,
    Russian,
    Turkish,
    Dutch,
    Ukrainian,
    Polish,
    Czech,
    Hungarian,
    Thai
};

/// Never `None`: a language outside the list is `Unknown`.
SystemLanguage SystemLanguageOf(const QLocale& locale);
/// The language in which the user wants programs to speak.
SystemLanguage DeviceSystemLanguage();

} // namespace ostrel
