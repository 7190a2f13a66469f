/*
 * Checks the built-in initiatives from the raw table up to the finished tree. The CSV must match
 * the columns that TechVariables declares, each loaded initiative must pass the form that edits
 * it, and the set left for a governor and a map must form a sound tree. LoadBuiltIn() supplies the
 * list for the last two, and IsTechApplicable() narrows a copy of it before ExpectSoundTree()
 * looks at places and requirements.
 */
#include "editor/labs/initiative/Initiatives.h"
#include "editor/uiwidgets/hex/HexLayout.h"
#include "foundation/csv/CSVContainer.h"
#include "platform/resources/Resources.h"
#include "scenarios/attributes/AttributeBundleGenerator.h"
#include "scenarios/attributes/DropdownAttribute.h"
#include "scenarios/attributes/InputAttributes.h"
#include "support/ConsoleCapture.h"

#include <R.h>

#include <ranges>

namespace ostrel::editor {
namespace {

using testing::Contains;
using testing::IsEmpty;

// Does nothing when the row is not a number of type T, so a caller can try each number type on
// every row. The initial value passes even outside the suggested range: with 1 to 50 suggested and
// 0 as initial value, 0 is fine and 51 is not.
template <class T>
void ExpectSuggested(const AttributeBundle& row, const FieldValue& stored)
{
    const auto number = row.MetaAs<NumberAttribute<T>>();
    if (!number)
        return;
    const T value = stored.As<T>().value();
    EXPECT_TRUE(value == number->initial || (value >= number->suggestedMin && value <= number->suggestedMax))
        << qPrintable(row.info->Name());
}

void ExpectSoundTree(const Initiatives::Techs& techs)
{
    // These pointers are borrowed from `techs`, which outlives the map.
    QHash<QString, const TechVariables*> byIdent;
    // Hexes are kept per tab, as the same index may be in use once on each of them.
    std::map<TechVariables::Tab, QSet<int>> taken;
    for (const auto& tech : techs) {
        byIdent[tech->ident] = tech.get();
        EXPECT_FALSE(taken[tech->tab_classification].contains(tech->grid_location)) << qPrintable(tech->ident);
        taken[tech->tab_classification] << tech->grid_location;
    }
    // A tab gets an entry only through an initiative on it, so this also fails when one is left
    // without any.
    EXPECT_EQ(taken.size(), 3u);
    for (const auto& [tab, hexes] : taken)
        EXPECT_THAT(hexes.size(), testing::AllOf(testing::Ge(30), testing::Le(HexLayout::numHexes - 10)));

    for (const auto& tech : techs) {
        for (const QString& ident : tech->required_initiatives_and + tech->required_initiatives_or) {
            const TechVariables* required = byIdent.value(ident);
            // A requirement that was filtered out or misspelt gives null. The assertion leaves the
            // function before the pointer is used.
            ASSERT_TRUE(required) << qPrintable(tech->ident);
            EXPECT_EQ(required->tab_classification, tech->tab_classification);
            EXPECT_THAT(HexLayout::GetNeighbours(tech->grid_location), Contains(required->grid_location))
                << qPrintable(tech->ident);
        }
    }

    // Without a cycle, funding whatever waits for nothing ends with everything funded.
    Initiatives::Techs waiting = techs;
    const auto isReady = [&](const auto& tech) {
        return std::ranges::none_of(waiting, [&](const auto& other) { return tech->DependsOn(*other); });
    };
    // The search starts over after each removal, because erasing invalidates the iterator and may
    // make an earlier entry ready. If A needs B and B needs C, they go in the order C, B, A. If C
    // also needed A, none would ever be ready and all three would remain.
    for (auto next = waiting.begin(); (next = std::ranges::find_if(waiting, isReady)) != waiting.end();)
        waiting.erase(next);
    EXPECT_THAT(waiting, IsEmpty());
}

TEST(BuiltInInitiatives, TheTableHasTheColumnsOfASavedOneAndReadsWithoutComplaint)
{
    QStringList columns;
    for (const FieldInfo& field : TechVariables::Fields())
        if (field.Find<FromSpreadsheet>())
            columns << field.Name();

    // Capturing starts before the table is read, so complaints from opening it count as well as
    // those from its rows.
    const ConsoleCapture console;
    const auto table = CSVContainer::CreateFromAsset(R::generated::initiative_data___i4_initiatives,
                                                     {.skipRows = 1, .namedColumns = true});
    ASSERT_TRUE(table);
    EXPECT_EQ(table->ColIds(), columns);
    for (int row = 0; row < table->Count(); ++row) {
        TechVariables tech;
        const auto faults = table->Load(row, tech);
        // A row can fail as a whole or load with a list of faults, and both have to be ruled out.
        EXPECT_TRUE(faults.HasValue() && faults.GetValue().empty()) << qPrintable(tech.name);
    }
    EXPECT_THAT(console.Lines(), IsEmpty());
}

TEST(BuiltInInitiatives, EveryOneIsCompleteAndWithinWhatItsFormSuggests)
{
    const Initiatives::Techs techs = Initiatives::LoadBuiltIn();
    const Bundles form = AttributeBundleGenerator::Extract<TechVariables>();
    QSet<QString> idents;
    for (const auto& tech : techs) {
        SCOPED_TRACE(tech->ident.toStdString());
        idents << tech->ident;
        EXPECT_TRUE(HexLayout::IsHex(tech->grid_location));
        for (const QString& picture : {tech->tech_icon, tech->tech_overlay, tech->tech_corner})
            EXPECT_TRUE(Resources::LoadSprite(picture));
        for (const auto outcome : tech->special_outcomes)
            EXPECT_TRUE(sources::SpecialOutcome().GetOption(outcome));

        for (const BundlePtr& row : form) {
            // A row without field info has nothing to read, so it gets an empty value.
            const FieldValue value = row->info ? row->info->GetValue(tech) : FieldValue();
            ExpectSuggested<float>(*row, value);
            ExpectSuggested<qint32>(*row, value);
            const auto text = row->MetaAs<StringAttribute>();
            // Text must be filled in even where Validate() would accept an empty one.
            EXPECT_TRUE(!text || (!value.ToString().isEmpty() && text->Validate(value.ToString()) == Error::none));
            const auto dropdown = row->MetaAs<DropdownAttribute>();
            EXPECT_TRUE(!dropdown || dropdown->Validate(value) == Error::none);
        }
    }
    // Without a lower bound, an empty table would pass, since the loop would have checked nothing.
    EXPECT_GE(idents.size(), 90);
    // A repeated ident enters the set once and makes it smaller than the list.
    EXPECT_EQ(idents.size(), std::ssize(techs));
    EXPECT_TRUE(idents.contains("cave_combat_tactics"));
}

TEST(BuiltInInitiatives, EveryGovernorGetsASoundTreeInEveryRegion)
{
    const Initiatives::Techs all = Initiatives::LoadBuiltIn();
    const auto scenario = Scenario::CreateNew("tree");
    QSet<QString> offered;
    for (const auto& governor : EnumInfo::Of<sources::Governor::Type>().Members() | std::views::drop(1)) {
        for (const auto& map : EnumInfo::Of<sources::Map::Type>().Members() | std::views::drop(1)) {
            SCOPED_TRACE((governor.name + " in " + map.name).toStdString());
            scenario->overview.scenario_governor_selection = sources::Governor::Type(governor.number);
            scenario->overview.scenario_map_selection = sources::Map::Type(map.number);

            // Filtering works on a fresh copy for each pairing, while the one scenario is reused
            // with its two selections overwritten.
            Initiatives::Techs techs = all;
            std::erase_if(techs, [&](const auto& tech) { return !Initiatives::IsTechApplicable(*scenario, *tech); });
            ExpectSoundTree(techs);
            for (const auto& tech : techs)
                offered << tech->ident;
        }
    }
    // An initiative may be missing from some pairings, but one that no pairing offers can never be
    // reached in the editor.
    EXPECT_EQ(offered.size(), std::ssize(all)) << "A governor or a region is misspelt";
}

} // namespace
} // namespace ostrel::editor
