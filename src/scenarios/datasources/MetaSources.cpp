/*
 * Fills the dropdowns for a scenario's category, language and visibility. In all three the rows
 * cover the whole enum in the enum's own order, so GetOption finds a row for each named member.
 * Titles are English and are translated when shown.
 */
#include "scenarios/datasources/MetaSources.h"

namespace ostrel::sources {

ScenarioCategory::ScenarioCategory()
{
    AddOption(Type::None, "None", "categoryicons/none");
    AddOption(Type::RealWorld, "Real World", "categoryicons/realworld");
    AddOption(Type::AlternateReality, "Alternate Reality", "categoryicons/alternatereality");
    AddOption(Type::SciFi, "Sci-Fi", "categoryicons/scifi");
    AddOption(Type::Fantasy, "Fantasy", "categoryicons/fantasy");
    AddOption(Type::Comedy, "Comedy", "categoryicons/comedy");
    AddOption(Type::Horror, "Horror", "categoryicons/horror");
    AddOption(Type::Romance, "Romance", "categoryicons/romance");
}

// The names of the languages are translated like other titles, so they appear in the user's
// language and not each in its own.
Language::Language()
{
    // Each language is told by a flag, which a list of the same globe twelve times would not do.
    AddOption(Type::English, "English", "flags/flag_english");
    AddOption(Type::French, "French", "flags/flag_french");
    AddOption(Type::Spanish, "Spanish", "flags/flag_spanish");
    AddOption(Type::German, "German", "flags/flag_german");
    AddOption(Type::Italian, "Italian", "flags/flag_italian");
    AddOption(Type::Portuguese, "Portuguese", "flags/flag_portuguese");
    AddOption(Type::Japanese, "Japanese", "flags/flag_japanese");
    AddOption(Type::Korean, "Korean", "flags/flag_korean");
    // The two forms of Chinese are separate values, each with its own picture.
    AddOption(Type::SimplifiedChinese, "Chinese (Simplified)", "flags/flag_chinese");
    AddOption(Type::TraditionalChinese, "Chinese (Traditional)", "flags/flag_chinese_traditional");
    AddOption(Type::Russian, "Russian", "flags/flag_russian");
    AddOption(Type::Turkish, "Turkish", "flags/flag_turkish");
}

// There is no None row, so a choice from this list is one of the three levels.
ScenarioVisibility::ScenarioVisibility()
{
    AddOption(Type::Public, "Public", "icons/bullet");
    AddOption(Type::Friends_Only, "Friends Only", "icons/bullet");
    AddOption(Type::Private, "Private", "icons/bullet");
}

} // namespace ostrel::sources
