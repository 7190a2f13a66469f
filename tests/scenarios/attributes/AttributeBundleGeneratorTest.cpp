/*
 * Checks how the attributes in a field table become rows of a form, initial values and lists of
 * images. The small Form record serves where exact rows and values matter, and real scenario
 * records serve for dropdowns and images. The generator reports mistakes in a table on the
 * console, so some tests count its messages.
 */
#include "scenarios/attributes/AttributeBundleGenerator.h"

#include "scenarios/Scenario.h"
#include "scenarios/attributes/DisplayAttributes.h"
#include "scenarios/attributes/InputAttributes.h"
#include "support/ConsoleCapture.h"

#include <gmock/gmock.h>

namespace ostrel {
namespace {

using Generator = AttributeBundleGenerator;

// The members start with values other than the initial values of their controls, 0 against 5 and
// "old" against an empty text, so an assignment is visible. The untouched field has no control and
// must keep its 9.
struct Form
{
    using FieldBuilder = FormField;
    static const FieldTable<Form>& Fields()
    {
        // Built once, on the first call, and shared from then on, so references to its fields and
        // attributes stay valid.
        static const FieldTable<Form> fields{
            FIELD(troops).Integer("Troops", 5).Help("How many.").Advanced().Warning("Sure?").With<DividerAttribute>(),
            Section("Notes"),
            CopyText("Read me."),
            FIELD(untouched),
            FIELD(password).Password("Password"),
        };
        return fields;
    }

    qint32 troops = 0;
    qint32 untouched = 9;
    QString password = "old";
};

TEST(AttributeBundleGenerator, DisplayRowsStandBeforeTheControlOfTheirField)
{
    const ConsoleCapture console;
    const Bundles rows = Generator::Extract<Form>();

    std::vector<WidgetType> types;
    for (const BundlePtr& row : rows)
        types.push_back(row->meta->widgetType);
    using enum WidgetType;
    // The divider comes first although it is the last attribute of troops. The section and the
    // copy text stand before the password, and the field without attributes gives no row.
    ASSERT_THAT(types, testing::ElementsAre(Divider, Integer, SecondarySection, Copy, PasswordInput));

    // A display row belongs to no field and does not take over the Advanced level of the control
    // that follows it.
    EXPECT_EQ(rows[0]->info, nullptr);
    EXPECT_EQ(rows[0]->variableLevel, VariableLevel::Recommended);
    EXPECT_EQ(rows[1]->info->Name(), "troops");
    EXPECT_EQ(rows[1]->description, "How many.");
    EXPECT_EQ(rows[1]->variableLevel, VariableLevel::Advanced);
    EXPECT_EQ(rows[1]->warning.value_or(""), "Sure?");
    EXPECT_FALSE(rows[4]->warning.HasValue());
    // Password is the control without help and causes the single message; troops has help and adds
    // none.
    EXPECT_EQ(console.Count("Wrong constructor used"), 1);
    EXPECT_EQ(console.Count("attribute with title 'Password'"), 1);
}

TEST(AttributeBundleGenerator, InitialValuesPassOverFieldsWithoutAControl)
{
    const ConsoleCapture console;
    Form form;
    Generator::AssignInitialValues(form);
    Generator::SanitiseCurrentValues(form);
    EXPECT_EQ(std::tie(form.troops, form.untouched, form.password), std::tuple(5, 9, QString()));
    EXPECT_THAT(console.Lines(), testing::IsEmpty());
}

TEST(AttributeBundleGenerator, FormsDoNotShareTheStateOfADropdown)
{
    const auto region = [] {
        const FieldInfo& field = *OverviewVariables::Fields().Find("scenario_map_selection");
        // The control is the last bundle of its field because display rows precede it. Each call
        // builds new bundles, which is what the test relies on.
        return Generator::GetBundles(field, field.Attributes()).back()->MetaAs<MapSelectAttribute>();
    };
    const auto first = region();
    ASSERT_NE(first, nullptr);
    // Changing one form's selection must leave a newly built one at -1, meaning that nothing is
    // selected there.
    first->currentIndex = 4;
    EXPECT_EQ(region()->currentIndex, -1);
    EXPECT_NE(region()->source, first->source);
}

TEST(AttributeBundleGenerator, FindsAttributesFromAPosition)
{
    const auto& attributes = Form::Fields().Find("troops")->Attributes();
    // The start position itself is part of the search. Integer stands at 0 and the divider, added
    // fifth, at 4, so a search from 1 passes over the attributes between them. A start beyond the
    // end gives -1.
    EXPECT_EQ(Generator::GetAttributeIndex<PropertyAttribute>(attributes, 0), 0);
    EXPECT_EQ(Generator::GetAttributeIndex<PropertyAttribute>(attributes, 1), 4);
    EXPECT_EQ(Generator::GetAttributeIndex<PropertyAttribute>(attributes, 99), -1);
}

TEST(AttributeBundleGenerator, CollectsTheImagesThatAScenarioNames)
{
    const auto scenario = Scenario::CreateNew("new");
    scenario->overview.perks.emplace_back(std::make_shared<PerkVariables>())->icon = "perk.png";
    scenario->initiative.techs.emplace_back(std::make_shared<TechVariables>())->tech_corner = "corner.png";
    // Built-in names are collected along with the scenario's own files. The first and last entries
    // are defaults of a new scenario, and the order is part of the expectation.
    EXPECT_EQ(Generator::GetAllStringValuesFor<ImageUploadAttribute>(*scenario),
              QStringList({"governors/governor_civilservant", "perk.png", "corner.png", "events/unflag"}));
}

} // namespace
} // namespace ostrel
