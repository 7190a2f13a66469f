/*
 * Shows a small struct as form rows in the editor's left column and checks what gets stored,
 * refused or held back by a warning. Camp describes its fields in a table, Show() turns a shared
 * Camp into rows, and typing or choosing writes back to that Camp. The column reports each edit
 * through onWidgetChangedValue, which the fixture collects in `edits`, so a test can compare the
 * struct, the reports and the screen.
 */
#include "support/editor/EditorTest.h"

#include "editor/controller/Forms.h"
#include "scenarios/attributes/FormField.h"
#include "support/ConsoleCapture.h"
#include "ui/textfield/FixedInputField.h"
#include "ui/toolkit/NumberField.h"

namespace ostrel::editor {
namespace {

struct Camp
{
    using FieldBuilder = FormField;
    static const FieldTable<Camp>& Fields()
    {
        static const FieldTable<Camp> fields{
            FIELD(name).Text("Name", "Base").Length(0, 5).Help(""),
            FIELD(troops).Integer("Troops", 10).Suggest(1, 5000).Help("How many"),
            FIELD(funds).Integer("Funds", 0).Help(""),
            FIELD(rate).Float("Rate", 1).Help(""),
            FIELD(month).Dropdown<sources::Month>("Month").Help("").Warning("Really?"),
        };
        return fields;
    }

    QString name = "Base";
    qint32 troops = 10;
    // A float behind a whole-number row, so it can hold a value such as 2.5 that its control could
    // not produce.
    float funds = 0;
    float rate = 1;
    sources::Month::Type month{};
};

struct FormRows : EditorTest
{
    FormRows()
    {
        NewScenario();
        QObject::connect(editor->left, &WidgetSystem::onWidgetChangedValue, [this](const WidgetEvent& edit) {
            // Old value first, as in "January>May".
            edits << edit.previousValue.ToString() + ">" + edit.value.ToString();
        });
    }

    void Show(const std::shared_ptr<Camp>& shown)
    {
        editor->left->SetAttributes({FormOf(shown)});
        screen::Settle();
    }

    std::shared_ptr<Camp> camp = std::make_shared<Camp>();
    QStringList edits;
};

// None of the three values fits its row: 14 characters where 5 are allowed, a fraction in a
// whole-number row, and a month that is no option.
TEST_F(FormRows, ShowingValuesThatNoControlCouldMakeChangesNothing)
{
    *camp = {.name = "{Far too long}", .funds = 2.5f, .month = sources::Month::Type{99}};
    Show(camp);
    // Moving the focus through the rows gives each control a chance to write back its own version
    // of the value, which must not happen.
    for (int step = 0; step < 15; ++step)
        user::Press(Qt::Key_Tab);

    EXPECT_EQ(static_cast<FixedInputField&>(Control("Name")).Text(), "{Far too long}");
    EXPECT_THAT(edits, testing::IsEmpty());
    EXPECT_EQ(camp->funds, 2.5f);
    EXPECT_EQ(camp->month, sources::Month::Type{99});
}

TEST_F(FormRows, ATextThatIsNoNumberIsRefusedAndABlankFieldGoesBackToItsInitialValue)
{
    Show(camp);
    EXPECT_THAT(screen::Texts(*editor), testing::Contains("How many [1 to 5,000]"));

    // The digits are stored as they are typed and only the letter is refused, hence 12.
    Enter("Troops", "12a");
    EXPECT_EQ(camp->troops, 12);
    EXPECT_THAT(screen::Texts(*editor), testing::Contains("Only whole numbers are accepted"));
    user::Press(Qt::Key_Backspace);
    EXPECT_THAT(screen::Texts(*editor), testing::Not(testing::Contains("Only whole numbers are accepted")));

    // The upper bound catches "inf" and "2e99", and it fails for a NaN as well, since comparing
    // with one is false. "2,5" must not turn into 25 by losing its comma.
    for (const char* refused : {"inf", "nan", "2e99", "2,5"}) {
        Enter("Rate", refused);
        EXPECT_LE(camp->rate, 2e9f) << refused;
        EXPECT_NE(camp->rate, 25) << refused;
    }
    for (const char* name : {"Troops", "Name"}) {
        Enter(name, " ");
        user::Press(Qt::Key_Tab);
    }
    EXPECT_EQ(camp->troops, 10);
    EXPECT_EQ(camp->name, "Base");
}

TEST_F(FormRows, ARebuildLeavesAHalfTypedNumberAlone)
{
    Show(camp);
    Enter("Rate", "3.");
    // The typed text has to survive the rebuild. Written anew from the stored 3, the field would
    // take the next key as 35.
    editor->left->SetAttributes({FormOf(camp)}, Scroll::Keep);
    user::Type("5");
    EXPECT_EQ(camp->rate, 3.5f);
}

TEST_F(FormRows, AWarningStoresOnlyOnContinueAndIntoTheFieldThatWasEdited)
{
    Show(camp);
    Choose("Month", "May");
    EXPECT_EQ(screen::OpenPopup().description, "Really?");
    Answer("Cancel");
    EXPECT_THAT(screen::Texts(*editor), testing::Contains("January"));
    EXPECT_THAT(edits, testing::IsEmpty());

    Choose("Month", "May");
    const auto other = std::make_shared<Camp>();
    // The popup is still open when the column changes to another Camp, so the answer must go to
    // the one that was edited and not to the one on screen.
    Show(other);
    Answer("Continue");
    EXPECT_EQ(edits, QStringList{"January>May"});
    EXPECT_EQ(camp->month, sources::Month::Type::May);
    EXPECT_EQ(other->month, sources::Month::Type::January);
}

TEST_F(FormRows, AColumnNumbersItsRowsAcrossContextsAndDropsEmptiedOnes)
{
    const ConsoleCapture console;
    const BundlePtr twice = AttributeBundle::CreateCopy("Twice");
    WidgetSystem& column = *editor->left;
    column.SetAttributes({AttributesContext(twice), FormOf(camp)});
    column.AddAttribute(twice, Refresh::Now);
    EXPECT_EQ(column.GetAttribute(1).value().bundle->meta->title, "Name");
    EXPECT_FALSE(column.GetAttribute(7));

    // The divider was never in the column, so it does not count. Once `twice` is gone its context
    // is empty and is dropped, which leaves the five rows of Camp.
    EXPECT_EQ(column.RemoveAttributes({twice, AttributeBundle::CreateDivider()}, Refresh::Now), 1);
    EXPECT_EQ(column.CountTotalAttributes(), 5);
    EXPECT_EQ(console.Count("Removed now empty AttributesContext pairing."), 1);
}

TEST(RowHeights, AreEstimatedFromTheParagraphsOfAText)
{
    const QString twelve(12, u'x');
    // One line is 28 high, so 56 stands for two lines and 84 for three. A missing text takes no
    // room, while an empty one still takes a line.
    const std::pair<std::optional<QString>, float> cases[] = {
        {std::nullopt, 0}, {"", 28}, {QString(25, u'x'), 84}, {twelve + "\nxx", 84}, {twelve + "\nx", 56}};
    for (const auto& [text, height] : cases)
        EXPECT_EQ(Widget::EstimateHeight(text, 138.7f), height);
}

} // namespace
} // namespace ostrel::editor
