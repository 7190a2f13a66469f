/*
 * Checks how attributes validate a candidate value, seed a field with an initial value and repair
 * a loaded one. Most tests pass a small record together with the FieldInfo of one of its fields,
 * and read the outcome from that record. Complaints are compared as localised text, while failed
 * conversions and bad indexes are counted in a ConsoleCapture, which has to exist before the call
 * that logs.
 */
#include "scenarios/attributes/InputAttributes.h"

#include "scenarios/attributes/DropdownAttribute.h"
#include "scenarios/datasources/OverviewSources.h"
#include "support/ConsoleCapture.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

struct Values
{
    static const FieldTable<Values>& Fields()
    {
        // Built on first use and kept for the whole run, so the references that Field returns stay
        // valid.
        static const FieldTable<Values> fields{FIELD(whole), FIELD(decimal), FIELD(text), FIELD(month)};
        return fields;
    }

    // Starts at neither 1 nor 2, so the conversion test can tell that the field was written.
    qint32 whole = 7;
    float decimal = 0;
    std::optional<QString> text;
    sources::Month::Type month = sources::Month::Type::December;
};

// The result of Find is dereferenced directly, so the name has to be one of the four listed in
// Fields.
const FieldInfo& Field(const char* name)
{
    return *Values::Fields().Find(name);
}

QString Complaint(const auto& attribute, const auto& candidate)
{
    // Kept in a local until the message is built, because the text names the attribute's own
    // limits, such as the 10 in "Maximum value is 10".
    const SymbolSet symbols = Locale::AddSymbolSet(attribute.GetSymbols());
    return attribute.Validate(candidate).GetLocalisedError();
}

TEST(InputAttributes, ValidationAcceptsTheLimitsAndNamesTheOneThatIsPassed)
{
    // The last two arguments, 2 and 3, do not restrict validation: 0 and 10 both pass.
    const IntegerAttribute integer("Troops", 1, 0, 10, 2, 3);
    EXPECT_EQ(Complaint(integer, 0), "");
    EXPECT_EQ(Complaint(integer, 10), "");
    EXPECT_EQ(Complaint(integer, -1), "Minimum value is 0");
    EXPECT_EQ(Complaint(integer, 11), "Maximum value is 10");

    const StringAttribute text("Name", "", 2, 4);
    EXPECT_EQ(Complaint(text, "ab"), "");
    // Length is counted in UTF-16 units, two for each emoji: this text has 4 and just fits, while
    // the one with an extra letter has 5.
    EXPECT_EQ(Complaint(text, "😀😀"), "");
    EXPECT_EQ(Complaint(text, "a"), "Type at least 2 characters");
    EXPECT_EQ(Complaint(text, "a😀😀"), "Max String length reached (4)");

    EXPECT_EQ(Complaint(ImageUploadAttribute("Icon", {}, "icons/help"), ""), "Empty string supplied");
}

TEST(InputAttributes, ValidationRefusesWhatJsonCannotHold)
{
    const FloatAttribute rate("Rate", 1);
    EXPECT_FALSE(rate.Validate(FloatAttribute::highest).HasError());
    // NaN compares false with both limits, so a range check alone would let it through.
    for (const float number : {NAN, INFINITY, -INFINITY})
        EXPECT_TRUE(rate.Validate(number).HasError()) << number;
}

TEST(InputAttributes, InitialValuesAreConvertedToTheTypeOfTheField)
{
    Values values;
    BooleanAttribute("Deploy", true).AssignInitialValue(Field("whole"), values);
    EXPECT_EQ(values.whole, 1);
    FloatAttribute("Rate", 2.5f).AssignInitialValue(Field("whole"), values);
    EXPECT_EQ(values.whole, 2);
    IntegerAttribute("Funds", 28).AssignInitialValue(Field("decimal"), values);
    EXPECT_EQ(values.decimal, 28);

    const ConsoleCapture console;
    IntegerAttribute("Funds", 28).AssignInitialValue(Field("text"), values);
    EXPECT_EQ(values.text, std::nullopt);
    EXPECT_EQ(console.Count("Failed to convert initial value to variable type."), 1);
}

TEST(InputAttributes, AFloatEditedAsAnIntegerKeepsItsFractionUnlessItIsClamped)
{
    // Sanitising changes the record in place, so each call starts from a fresh one.
    const auto repaired = [](const IntegerAttribute& attribute, float loaded) {
        Values values{.decimal = loaded};
        attribute.SanitiseCurrentValue(Field("decimal"), values);
        return values.decimal;
    };
    const IntegerAttribute narrow("Funds", 0, 0, 10);
    EXPECT_EQ(repaired(narrow, 3.25f), 3.25f);
    EXPECT_EQ(repaired(narrow, 11.5f), 10);
    EXPECT_EQ(repaired(narrow, -1e30f), 0);
    // The highest qint32, 2147483647, has no exact float; the nearest one is 2147483648.
    EXPECT_EQ(repaired(IntegerAttribute("Funds", 0), 1e30f), 2147483648.0f);
}

TEST(InputAttributes, LoadedTextsAreRepairedWithoutSplittingACharacter)
{
    const ConsoleCapture console;
    // With limits 2 and 4, unset and too short texts become the initial "new". "abc😀" has 5 units
    // and a cut at 4 would halve the emoji, so it goes entirely; in "ab😀c" the cut falls just
    // behind it.
    const std::pair<std::optional<QString>, QString> cases[]{
        {std::nullopt, "new"}, {"a", "new"}, {"abcd", "abcd"}, {"abcde", "abcd"}, {"abc😀", "abc"}, {"ab😀c", "ab😀"},
    };
    for (const auto& [loaded, repaired] : cases) {
        Values values{.text = loaded};
        StringAttribute("Name", "new", 2, 4).SanitiseCurrentValue(Field("text"), values);
        EXPECT_EQ(values.text, repaired);
    }
    // Only "a" is reported; the unset text is replaced silently.
    EXPECT_EQ(console.Count("String has fewer than the minimum required characters."), 1);
}

TEST(DropdownAttribute, StartsAtItsInitialIndexOrElseAtTheFirstOption)
{
    const ConsoleCapture console;
    Values values;
    DropdownAttribute dropdown("Month", DropdownAttribute::SourceOf<sources::Month>);
    dropdown.initialIndex = 3;
    dropdown.AssignInitialValue(Field("month"), values);
    EXPECT_EQ(values.month, sources::Month::Type::April);

    // Twelve months have indexes 0 to 11, so this is the first one out of bounds.
    dropdown.initialIndex = 12;
    dropdown.AssignInitialValue(Field("month"), values);
    EXPECT_EQ(values.month, sources::Month::Type::January);
    // The count below spans both assignments at index 12 and stays at 1, because this flag
    // silences the second.
    dropdown.ignoreIdentNotFoundError = true;
    dropdown.AssignInitialValue(Field("month"), values);
    EXPECT_EQ(console.Count("Default initial index for 'Month' is out of bounds at index 12"), 1);

    // Without options there is no first one to fall back to, so the field stays unset.
    DropdownAttribute("Empty", std::make_shared<DynamicData>()).AssignInitialValue(Field("text"), values);
    EXPECT_EQ(values.text, std::nullopt);
}

TEST(DropdownAttribute, FindsOnlyIdentsOfItsOwnSource)
{
    const DropdownAttribute dropdown("Month", DropdownAttribute::SourceOf<sources::Month>);
    EXPECT_EQ(dropdown.FindIndexForIdent(sources::Month::Type::March).GetValue(), 2);
    EXPECT_EQ(dropdown.Validate(sources::Difficulty::Type::Normal), Error("Nonexistent option"));
    EXPECT_EQ(dropdown.GetDataOptionAtIndex(11).GetValue().title, "December");
    for (const int index : {-1, 12})
        EXPECT_EQ(dropdown.GetDataOptionAtIndex(index).Demote(), Error("Index out-of-bounds"));
}

} // namespace
} // namespace ostrel
