/*
 * Checks how text gets into a field and out of it: typing, pasting, deleting, setting it from
 * code, and the keys that end editing. The fixture records each change and each end of editing in
 * one list, so comparing the whole list also proves that nothing else was announced. Text set by
 * the fixture's Edit is not announced and does not appear there.
 */
#include "FieldFixture.h"

#include <QShortcut>

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using FieldEditing = FieldFixture;

TEST_F(FieldEditing, ContentTypesFilterWhatIsTyped)
{
    const std::tuple<ContentType, QString, QString> cases[] = {
        {ContentType::Standard, "a\x7f\x01 ü{", "a ü{"},
        {ContentType::IntegerNumber, "-1-a2.", "-12"},
        {ContentType::DecimalNumber, "1.5,2", "1.52"},
        {ContentType::Alphanumeric, "a B-é9", "aB9"},
        {ContentType::Name, " o'brien'  mcDONALD1", "O'brien Mcdonald"},
        {ContentType::EmailAddress, "a..b +~@c@.d", "a.b+~@c.d"},
        {ContentType::Pin, "1a2", "12"},
    };
    for (const auto& [type, typed, expected] : cases) {
        field.SetContentType(type);
        // Empties the field, as the text of the previous case would otherwise affect what the
        // filter lets through.
        Edit({});
        Type(typed);
        EXPECT_EQ(field.Text(), expected);
    }
}

TEST_F(FieldEditing, NothingGoesBeforeAMinusUnlessItIsReplaced)
{
    field.SetContentType(ContentType::IntegerNumber);
    Edit("-5", 0);
    // The caret stands before the minus, where neither character may go. With everything selected
    // the old minus disappears, so the same input is accepted.
    Type("-7");
    EXPECT_EQ(field.Text(), "-5");
    field.SelectAll();
    Type("-7");
    EXPECT_EQ(field.Text(), "-7");
}

TEST_F(FieldEditing, ChangingAPresetSettingMakesTheContentTypeCustom)
{
    field.SetContentType(ContentType::Autocorrected);
    // Autocorrected leaves the line type open, so it survives this change. Choosing Pin afterwards
    // puts the field back to a single line.
    field.SetLineType(LineType::MultiLineNewline);
    EXPECT_EQ(field.GetContentType(), ContentType::Autocorrected);

    field.SetContentType(ContentType::Pin);
    field.SetCharacterValidation(FixedInputField::CharacterValidation::None);
    EXPECT_EQ(field.GetContentType(), ContentType::Custom);
    EXPECT_FALSE(field.MultiLine());
    // Becoming custom changes only the label of the type; the keyboard hints set up by Pin remain.
    const auto hints = Qt::InputMethodHints::fromInt(field.inputMethodQuery(Qt::ImHints).toInt());
    EXPECT_TRUE(hints.testFlags(Qt::ImhDigitsOnly | Qt::ImhHiddenText | Qt::ImhNoPredictiveText));
}

TEST_F(FieldEditing, SetTextCleansFiltersAndCuts)
{
    field.SetText("ab\n\tcd");
    // The line break and tab were already removed from the first text, so this sets the same text
    // again and is not announced.
    field.SetText("abcd");
    field.SetCharacterLimit(3);
    field.SetText("uvwxyz");
    // Two letters leave one place, and the emoji needs two, so it is dropped whole rather than
    // split.
    field.SetText("ab😀");
    field.SetContentType(ContentType::IntegerNumber);
    // The text is cut before it is filtered: the limit of 3 leaves "a1b", and only "1" passes.
    field.SetText("a1b2");
    // The callback takes the place of the integer filter, so letters pass now. A null character
    // means that the input is refused.
    field.SetOnValidateInput([](const QString&, int, QChar ch) { return ch == u'{' ? QChar() : ch.toUpper(); });
    field.SetText("{ab");
    EXPECT_THAT(events, ElementsAre("abcd", "uvw", "ab", "1", "AB"));
}

TEST_F(FieldEditing, TypingStopsAtTheLimits)
{
    // The field is filled to its greatest length, so one more character must be refused without an
    // announcement.
    Edit(QString(FixedInputField::k_MaxTextLength, u'x'));
    Type("a");
    EXPECT_THAT(events, IsEmpty());

    field.SetCharacterLimit(2);
    // The first letter replaces the whole selection, which makes room for one more; the third
    // letter is refused.
    field.SelectAll();
    Type("abc");
    EXPECT_THAT(events, ElementsAre("a", "ab"));
}

TEST_F(FieldEditing, APasteIsOneChangeAndBreaksNoSingleLine)
{
    Edit("[]", 1);
    // In a single line the CR LF pair becomes one space, while the tab and the control character
    // vanish.
    Paste("a\r\nb\tc\x02");
    UseSeveralLines();
    // The caret stands after the first paste, inside the brackets, so the second goes on from
    // there.
    Paste("d\ne");
    EXPECT_THAT(events, ElementsAre("[a bc]", "[a bcd\ne]"));
}

TEST_F(FieldEditing, PastedLinesKeepASpaceBetweenThemInASingleLine)
{
    // Each break becomes one space and CR LF counts as one break, so two line feeds leave two
    // spaces. Breaks at either end leave none.
    const std::pair<QString, QString> cases[]{
        {"L1 one\nL2 two", "L1 one L2 two"},
        {"one\r\ntwo\rthree", "one two three"},
        {"one\n\ntwo", "one  two"},
        {QString("one") + QChar::LineSeparator + "two" + QChar::ParagraphSeparator + "three", "one two three"},
        {"\r\nRidge\n", "Ridge"},
    };
    for (const auto& [pasted, kept] : cases) {
        Edit("", 0);
        Paste(pasted);
        EXPECT_EQ(field.Text(), kept) << pasted.toStdString();
    }
}

TEST_F(FieldEditing, DeletingKeysStopAtTheEndsAndKeepPairsWhole)
{
    Edit("😀a😀", 0);
    // The caret is at the start, so Backspace does nothing, and Delete then removes both halves of
    // the first emoji. The same is done from the other end. A lone half of a pair, typed last, is
    // refused.
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Delete);
    Press(Qt::Key_End);
    Press(Qt::Key_Delete);
    Press(Qt::Key_Backspace);
    Type(QChar(0xD83D));
    EXPECT_THAT(events, ElementsAre("a😀", "a"));
}

TEST_F(FieldEditing, CutAndCopyUseTheClipboardButNeverForAPassword)
{
    Edit("one two");
    // Selects back over the last word, so that cutting leaves "one " with its space, hence the
    // four stars below.
    Press(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "two");
    EXPECT_THAT(events, ElementsAre("one "));

    field.SetContentType(ContentType::Password);
    // Only Ctrl+A selects everything; with Shift added it must not.
    Press(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(field.HasSelection());
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "");
    EXPECT_EQ(label.Text(), "****");
    EXPECT_EQ(field.inputMethodQuery(Qt::ImSurroundingText), "****");
}

TEST_F(FieldEditing, AReadOnlyFieldOnlyCopies)
{
    field.SetReadOnly(true);
    Edit("fixed");
    field.SelectAll();
    Type("a");
    Paste("b");
    Compose("c", "d");
    Press(Qt::Key_Backspace);
    // Paste has put "b" on the clipboard, so finding "fixed" there shows that cutting still
    // copies, though it removes nothing.
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(QApplication::clipboard()->text(), "fixed");
}

TEST_F(FieldEditing, EscapeRestoresTheTextAndOnlyThenBelongsToTheWindow)
{
    const QShortcut back(Qt::Key_Escape, &window, [this] { events << "back"; });
    Edit("old");
    Type("er");
    // The first Escape restores the text from before editing, announces it and ends editing
    // without reaching the shortcut. The second finds no editing to cancel and goes to the window.
    Press(Qt::Key_Escape);
    EXPECT_TRUE(field.WasCanceled());
    Press(Qt::Key_Escape);
    EXPECT_THAT(events, ElementsAre("olde", "older", "old", "end old", "back"));
}

TEST_F(FieldEditing, ReturnEndsAndResumesEditingUnlessItBreaksTheLine)
{
    UseSeveralLines(LineType::MultiLineSubmit);
    Edit("a");
    Press(Qt::Key_Return);
    // Editing has ended, though the field still receives the keys, so these letters are ignored.
    // The next Enter starts editing again with everything selected.
    Type("lost");
    Press(Qt::Key_Enter);
    EXPECT_EQ(field.GetSelectedString(), "a");

    UseSeveralLines();
    // Drops the selection first, as Return would otherwise replace the text instead of adding a
    // line.
    Press(Qt::Key_End);
    Press(Qt::Key_Return);
    EXPECT_THAT(events, ElementsAre("end a", "a\n"));
}

TEST_F(FieldEditing, TabLeavesEvenAFieldOfSeveralLines)
{
    UseSeveralLines();
    other.SetText("next");
    Edit("a");
    Press(Qt::Key_Tab);
    // Tab ends editing instead of adding a tab, and the next field selects its text on arrival.
    EXPECT_THAT(events, ElementsAre("end a"));
    EXPECT_EQ(other.GetSelectedString(), "next");
}

TEST_F(FieldEditing, HidingEndsEditingAndDisablingDoesSoSilently)
{
    Edit("a");
    field.hide();
    field.show();
    // Activation waits for the next step of the frame clock, which then stops again because
    // nothing else needs it.
    field.ActivateInputField();
    EXPECT_FALSE(field.IsFocused());
    FrameClock::Step();
    EXPECT_TRUE(field.IsFocused() && field.hasFocus());
    EXPECT_FALSE(FrameClock::IsRunning());

    field.setEnabled(false);
    EXPECT_FALSE(field.IsFocused());
    // The one entry comes from hiding the field; disabling it added none.
    EXPECT_THAT(events, ElementsAre("end a"));
}

} // namespace
} // namespace ostrel
