/*
 * Follows a text through localisation: the language comes from the stored preference or the
 * device, a chain of localizers looks the text up in a CSV table, and then symbols and arguments
 * are filled in. The fixture mounts a small table and installs Services, whose static fields let a
 * test set the preference and the device language. Tests outside the fixture try a single
 * localizer, language or fallback without its table.
 */
#include "foundation/localisation/Locale.h"

#include "foundation/localisation/localizers/LocaleChain.h"
#include "foundation/localisation/localizers/Localizers.h"
#include "foundation/services/FoundationServices.h"
#include "platform/resources/Resources.h"
#include "platform/system/Application.h"
#include "support/ConsoleCapture.h"
#include "support/Files.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <clocale>
#include <thread>

namespace ostrel {
namespace {

struct Services : FoundationServices
{
    Services() : FoundationServices(true) {}

    void SaveUserPreferredlanguage(const QString& ident) override { preferred = ident; }
    std::optional<QString> GetUserPreferredLanguage() override { return preferred; }
    Optional<const Language*> GetPreferedDeviceLanguage() override { return device; }
    Languages GetAvailableLanguages() override { return {&Locale::EN, &Locale::DE, &Locale::FR}; }
    Localizers GetLocalizers(const Language& language) override
    {
        return {std::make_shared<SpreadsheetLocalizer>("texts", language),
                std::make_shared<DefaultLocalizer>(language)};
    }

    // Static, because SetupOnce is given only the type and a test holds no object to set. The
    // values outlast a fixture, so a test that expects no preference needs a process in which none
    // was stored before.
    static inline std::optional<QString> preferred;
    static inline const Language* device = &Locale::EN;
};

class LocaleTest : public testing::Test
{
protected:
    LocaleTest()
    {
        // The second Save row replaces the first. An empty cell counts as no translation, so
        // French shows the English text. In the raw string \n stays two characters, which the
        // lookup treats as a line break.
        WriteFile(resources.filePath("texts.csv"), R"("Source Text","German","French"
"Save","Retten",""
"Save","Speichern",""
"Zone {0} of {1}","{emph}Zone{/emph} {0} von {1:N0}","Zone {0} sur {1}"
"Two\nlines","Zwei\nZeilen","Deux\nlignes")");
        Resources::Mount(resources.path());
        FoundationServices::SetupOnce<Services>();
    }

    QTemporaryDir resources;
    ConsoleCapture console;
};

TEST_F(LocaleTest, TranslatesThenFillsSymbolsAndArguments)
{
    Services::preferred = "de";
    EXPECT_EQ(Locale::Text("Save"), "Speichern");
    // Symbols go in before arguments: {emph} turns into the bold tag, while the {red} that comes
    // as an argument stays as it is. N0 writes 1200 as 1,200.
    EXPECT_EQ(Locale::Text("Zone {0} of {1}", "{red}", 1200), "<b>Zone</b> {red} von 1,200");
    EXPECT_EQ(Locale::Text("Two\r\nlines"), "Zwei\nZeilen");
    // With an argument too few, the English source comes back unfilled, not the German template.
    EXPECT_EQ(Locale::Text("Zone {0} of {1}", 1), "Zone {0} of {1}");
    EXPECT_EQ(Locale::Text("stray {"), "stray {");
    EXPECT_EQ(Locale::Text(std::nullopt), "(null)");
    EXPECT_EQ(Locale::Text(""), "");
    EXPECT_TRUE(console.Lines().isEmpty());
}

TEST_F(LocaleTest, AnUnknownPreferenceGivesWayToTheDeviceLanguage)
{
    Services::preferred = "tlh";
    Services::device = &Locale::FR;
    EXPECT_EQ(&Locale::CurrentLanguage(), &Locale::FR);
    EXPECT_EQ(Services::preferred, "fr");
    EXPECT_EQ(Locale::Text("Save"), "Save");
    EXPECT_EQ(Locale::GetLanguageIndex(Locale::FR), 2);
    // A language that is not available gets index 0, the same as English.
    EXPECT_EQ(Locale::GetLanguageIndex(Locale::JA), 0);
}

TEST_F(LocaleTest, KeepsAskingForADeviceLanguage)
{
    Services::device = nullptr;
    EXPECT_EQ(Locale::Text("Save"), "Save");
    // The English fallback is not stored, so the device is asked again at a later text.
    EXPECT_FALSE(Services::preferred);

    Services::device = &Locale::DE;
    EXPECT_EQ(Locale::Text("Save"), "Speichern");
    EXPECT_EQ(console.Count("Device language detected. Switching to 'de-DE'."), 1);
}

TEST_F(LocaleTest, ASwitchReachesLivingListeners)
{
    QStringList seen;
    auto label = std::make_unique<QObject>();
    Locale::OnLanguageSwitched(*label, [&] { seen.append(Locale::Text("Save")); });
    Locale::SwitchLanguage(Locale::DE);
    // The listener ends with the object it was tied to, so the next switch adds nothing to seen.
    label.reset();
    Locale::SwitchLanguage(Locale::EN);
    EXPECT_THAT(seen, testing::ElementsAre("Speichern"));
}

TEST_F(LocaleTest, WorkersReadWhileTheMainThreadSwitches)
{
    // Done before the worker starts, so that the first setup does not happen on its thread.
    Locale::SetupLocalizers();
    // On leaving the test, the jthread's destructor asks the worker to stop and joins it, before
    // the fixture is torn down.
    const std::jthread worker([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            EXPECT_THAT(Locale::Text("Save"), testing::AnyOf("Save", "Speichern"));
            EXPECT_EQ(Locale::Text("{emph}"), "<b>");
            Log::Once("reading");
        }
    });
    for (int i = 0; i < 100; ++i) {
        const SymbolSet symbols = Locale::AddSymbolSet({{"{title}", "x"}});
        Locale::SwitchLanguage(i % 2 ? Locale::DE : Locale::EN);
        Log::Once("switching");
    }
}

TEST_F(LocaleTest, TheNewestSymbolSetWinsUntilItGoes)
{
    SymbolSet outer = Locale::AddSymbolSet({{"{title}", "outer"}});
    {
        const SymbolSet inner = Locale::AddSymbolSet({{"{title}", "inner"}});
        EXPECT_EQ(Locale::Text("{title}"), "inner");
    }
    EXPECT_EQ(Locale::Text("{title}"), "outer");
    outer.Dispose();
    outer.Dispose();
    EXPECT_EQ(console.Count("Failed to remove symbol set"), 1);
    // An unknown symbol is shown with its braces turned into spaces, and two occurrences give a
    // single warning.
    EXPECT_EQ(Locale::Text("{emph}{title}{title}"), "<b> title  title ");
    EXPECT_EQ(console.Count("Symbol '{title}' could not be formatted"), 1);
    // Numbered placeholders, with or without a format, are left for the arguments.
    EXPECT_EQ(Locale::FormatString("{0} {12} {0:N} {a1} {1a}"), "{0} {12} {0:N} {a1}  1a ");
}

TEST_F(LocaleTest, WarnsOfBareKeysAndOfTheFifthSet)
{
    int count = 0;
    Locale::AddSymbol("{count", [&] { return QString::number(++count); });
    EXPECT_EQ(console.Count("symbol '{count' does not start or end"), 1);
    // The missing brace was added, and the function runs anew for each text.
    EXPECT_EQ(Locale::Text("{count}"), "1");
    EXPECT_EQ(Locale::Text("{count}"), "2");

    for (int i = 0; i < 5; ++i)
        Locale::AddSymbol(Locale::Symbols{{"{kept}", "yes"}});
    EXPECT_EQ(console.Count("More than 5 symbol sets"), 1);
    // The warning does not turn the set away.
    EXPECT_EQ(Locale::Text("{kept}"), "yes");
}

TEST_F(LocaleTest, NumbersReadTheSameUnderAGermanSystemLocale)
{
    Locale::SwitchLanguage(Locale::DE);
    // Under this locale and the Qt default below, decimals would get a comma. The test needs
    // de_DE.UTF-8 to be installed.
    ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE.UTF-8"));
    QLocale::setDefault(QLocale::German);

    // Percent holds its decimals between 0 and 10, so -3 gives none and 25 gives ten. In Number,
    // zero takes a plus sign as the integer 0 but not as 0.0f. Only the quotation mark follows the
    // German language.
    const std::pair<QString, QString> cases[] = {
        {Locale::Number(-1234.5f, 2), "-1,234.50"},
        {Locale::Number(0.5f, 2, Locale::Sign::PlusToo), "+0.50"},
        {Locale::Number(0.0f, 2, Locale::Sign::PlusToo), "0.00"},
        {Locale::Number(1234), "1,234"},
        {Locale::Number(-1234, Locale::Sign::PlusToo), "-1234"},
        {Locale::Number(0, Locale::Sign::PlusToo), "+0"},
        {Locale::Money(1234.5f, 2), "1,234.50$"},
        {Locale::Money(1234), "1,234$"},
        {Locale::Percent(0.256f, 1), "25.6%"},
        {Locale::Percent(0, -3, Locale::Sign::PlusToo), "+0%"},
        {Locale::Percent(-0.5f, 25, Locale::Sign::PlusToo), "-50.0000000000%"},
        {Locale::SingleQuoteStart(), "„"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST_F(LocaleTest, RecognisesKeysAndFilledTemplates)
{
    Locale::SwitchLanguage(Locale::DE);
    // The key is compared without its line break.
    EXPECT_TRUE(Locale::IsEnglish("Twolines", Locale::Filled::DoesNotCount));
    EXPECT_FALSE(Locale::IsEnglish("Zone 1 of 2", Locale::Filled::DoesNotCount));
    EXPECT_TRUE(Locale::IsEnglish("Zone 1 of 2", Locale::Filled::Counts));
    EXPECT_FALSE(Locale::IsEnglish("Zone 1", Locale::Filled::Counts));
}

TEST_F(LocaleTest, OverridesSeeTheTextAtTheirPlaceInTheChain)
{
    WriteFile(Application::PersistentDataPath() + "/mod - de.csv",
              "\"original\",\"de\"\n\"Save\",\"Vorn\"\n\"Speichern\",\"Hinten\"");
    Locale::SwitchLanguage(Locale::DE);
    Locale::AppendStringOverride("mod", "de");
    // Appended, the override sees the table's Speichern and makes it Hinten; prepended, it sees
    // Save itself and makes it Vorn.
    EXPECT_EQ(Locale::Text("Save"), "Hinten");
    Locale::PrependStringOverride("mod", "de");
    EXPECT_EQ(Locale::Text("Save"), "Vorn");
    Locale::RemoveStringOverrides();
    EXPECT_EQ(Locale::Text("Save"), "Speichern");
}

TEST_F(LocaleTest, OnlyOtherLanguagesThanEnglishReadTheTable)
{
    // For English the missing sheet goes unreported, because the table is not consulted.
    EXPECT_FALSE(SpreadsheetLocalizer("missing", Locale::EN).Localize("Save"));
    EXPECT_TRUE(console.Lines().isEmpty());
    EXPECT_FALSE(SpreadsheetLocalizer("missing", Locale::DE).Localize("Save"));
    EXPECT_EQ(console.Count("Could not load localization sheet 'missing'."), 1);
}

// Not a LocaleTest, as that fixture would install the services; it also needs a process in which
// they are not yet set up.
TEST(LocaleFallback, AListenerMayAskForTextsBeforeALocatorIsInstalled)
{
    const QObject label;
    Locale::OnLanguageSwitched(label, [] { EXPECT_EQ(Locale::Text("Save"), "Save"); });
    Locale::SwitchLanguage(Locale::EN);
}

TEST(XXXLocalizer, MarksAllButTheBracedGroups)
{
    const XXXLocalizer localizer(Locale::XXX);
    EXPECT_EQ(localizer.Localize(""), " ANN ");
    EXPECT_EQ(localizer.Localize("Zone {0} is lost"), " ANN {0} ANN ");
    // Each stretch outside braces becomes one mark, even a single space, while groups that touch
    // get nothing between them.
    EXPECT_EQ(localizer.Localize("a {0} {1}{b}"), " ANN {0} ANN {1}{b}");
}

TEST(Language, AnUnknownCultureBecomesBritish)
{
    const ConsoleCapture console;
    const Language odd("", "", "", "", "", "", "", SystemLanguage::None, "qq-QQ", "", {}, {}, {}, {}, true, false);
    EXPECT_EQ(odd.culture.name(), "en_GB");
    EXPECT_EQ(console.Count("CultureNotFoundException: qq-QQ"), 1);
    // The region alone decides here: Chinese as used in Taiwan counts as traditional.
    EXPECT_EQ(SystemLanguageOf(QLocale("zh-TW")), Locale::ZH_HANT.deviceLanguage);
}

} // namespace
} // namespace ostrel
