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

Language::Language()
{
    const QString image = "categoryicons/realworld";
    AddOption(Type::English, "English", image);
    AddOption(Type::French, "French", image);
    AddOption(Type::Spanish, "Spanish", image);
    AddOption(Type::German, "German", image);
    AddOption(Type::Italian, "Italian", image);
    AddOption(Type::Portuguese, "Portuguese", image);
    AddOption(Type::Japanese, "Japanese", image);
    AddOption(Type::Korean, "Korean", image);
    AddOption(Type::SimplifiedChinese, "Chinese (Simplified)", image);
    AddOption(Type::TraditionalChinese, "Chinese (Traditional)", image);
    AddOption(Type::Russian, "Russian", image);
    AddOption(Type::Turkish, "Turkish", image);
}

ScenarioVisibility::ScenarioVisibility()
{
    AddOption(Type::Public, "Public", "icons/bullet");
    AddOption(Type::Friends_Only, "Friends Only", "icons/bullet");
    AddOption(Type::Private, "Private", "icons/bullet");
}

} // namespace ostrel::sources
