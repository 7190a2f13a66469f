#include "FieldFixture.h"

#include <QAccessible>

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using FieldComposition = FieldFixture;

TEST_F(FieldComposition, IsShownAtTheCaretButJoinsTheTextOnlyWhenCommitted)
{
    Edit("abc", 1);
    Compose("にほ");
    // Ignored while composing: the caret stays behind the two composed characters, at 1 + 2 = 3.
    field.SetCaretPosition(0);
    EXPECT_EQ(label.Text(), "aにほbc");
    EXPECT_EQ(field.CaretPosition(), 3);
    EXPECT_THAT(events, IsEmpty());

    Compose({}, "日本");
    EXPECT_THAT(events, ElementsAre("a日本bc"));
    EXPECT_EQ(field.CaretPosition(), 3);
}

TEST_F(FieldComposition, KoreanSyllablesReplaceTheSelectionAndCommitAsTheNextBegins)
{
    Edit("old");
    field.SelectAll();
    // Starting to compose removes the selected text, which is the first change announced. The
    // stored text is empty now, but the placeholder must not show through the composition.
    Compose("ㅎ");
    EXPECT_FALSE(field.Placeholder()->isVisible());
    Compose("한");
    // One event both commits the finished syllable and begins the next.
    Compose("ㄱ", "한");
    Compose({}, "글");
    EXPECT_THAT(events, ElementsAre("", "한", "한글"));
}

TEST_F(FieldComposition, DeletingWhileComposingUsesTheStoredText)
{
    Edit("ab");
    Compose("xyz");
    // The caret is at the end of the stored "ab", so Delete finds nothing and Backspace removes
    // the "b". The composition itself is untouched and follows the "a".
    Press(Qt::Key_Delete);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(field.Text(), "a");
    EXPECT_EQ(label.Text(), "axyz");
}

TEST_F(FieldComposition, ACorrectionReplacesTextBeforeTheCaret)
{
    Edit("a teh");
    QInputMethodEvent correction;
    // Starts three characters before the caret and replaces three, so "teh" becomes "the" in a
    // single change.
    correction.setCommitString("the", -3, 3);
    QApplication::sendEvent(&field, &correction);
    EXPECT_THAT(events, ElementsAre("a the"));
}

TEST_F(FieldComposition, LosingFocusCommitsItThroughLimitAndFilter)
{
    field.SetCharacterLimit(5);
    field.SetOnValidateInput([](const QString&, int, QChar ch) { return ch == u'{' ? QChar() : ch; });
    Edit("abc", 1);
    Compose("{x");
    // Switching to another program commits the composition but does not end editing. The filter
    // drops the brace, and the "x" makes four characters.
    QFocusEvent toAnotherProgram(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&field, &toAnotherProgram);
    EXPECT_TRUE(field.IsFocused());

    // The limit of 5 leaves room for one more character, so only the "y" is kept.
    Compose("yz");
    other.setFocus();
    EXPECT_THAT(events, ElementsAre("axbc", "axybc", "end axybc"));
}

TEST_F(FieldComposition, AidsReadAndEditTheTextButNeverSeeAPassword)
{
    field.SetTextWithoutNotify("secret");
    QAccessibleInterface& aid = *QAccessible::queryAccessibleInterface(&field);
    // An edit by an aid is announced like one by the user.
    aid.editableTextInterface()->replaceText(0, 1, "S");
    EXPECT_THAT(events, ElementsAre("Secret"));
    EXPECT_EQ(aid.textInterface()->text(0, 3), "Sec");

    field.SetContentType(ContentType::Password);
    // Reading a password gives as many stars as there are characters, both in part and as a whole.
    EXPECT_EQ(aid.textInterface()->text(0, 3), "***");
    EXPECT_EQ(aid.text(QAccessible::Value), "******");
    EXPECT_TRUE(aid.state().passwordEdit);
}

/// A keyboard with an input box of its own.
class BoxKeyboard : public OnScreenKeyboard
{
public:
    using OnScreenKeyboard::OnScreenKeyboard;

    // Tells the field that typing happens in the keyboard's box and not in the field itself.
    bool AllowsInPlaceEditing() const override { return false; }
    Status CurrentStatus() const override { return status; }
    bool IsActive() const override { return isShown; }
    void SetActive(bool isActive) override { isShown = isActive; }

    Status status = Status::Visible;
    bool isShown = false;
};

// The opener is shared by all fields, so it is set before a test starts editing and cleared
// afterwards; otherwise later tests would open this keyboard too.
class FieldOnAPhone : public FieldFixture
{
protected:
    FieldOnAPhone()
    {
        OnScreenKeyboard::SetOpener([](const auto& options) { return std::make_unique<BoxKeyboard>(options); });
    }

    ~FieldOnAPhone() override { OnScreenKeyboard::SetOpener({}); }

    // Only for use while the field has a keyboard, as the pointer is not checked.
    BoxKeyboard& Keyboard() const { return dynamic_cast<BoxKeyboard&>(*field.Keyboard()); }

    void Enter(const QString& text, BoxKeyboard::Status status = BoxKeyboard::Status::Visible)
    {
        // Text and status have to be in place before the signal, because the field reads them when
        // it is told of a change.
        Keyboard().text = text;
        Keyboard().status = status;
        emit Keyboard().Changed();
        QApplication::processEvents();
    }
};

TEST_F(FieldOnAPhone, TheKeyboardOwnsTheTextAndIsCorrectedByTheFilter)
{
    field.SetContentType(ContentType::Pin);
    field.SetCharacterLimit(3);
    Edit("1");
    EXPECT_TRUE(Keyboard().options.secure);
    // A key sent to the field itself is ignored, as the keyboard owns the text.
    Type("9");
    // Here the filter comes before the limit: without the "a" there are "1234", of which three are
    // kept and written back to the keyboard.
    Enter("1a234");
    EXPECT_EQ(Keyboard().text, "123");

    Keyboard().isShown = false;
    // Activating the field again brings back the keyboard it already has.
    field.ActivateInputField();
    EXPECT_TRUE(Keyboard().isShown);
    // Cancelling restores the "1" from before editing and lets go of the keyboard.
    Enter("123", BoxKeyboard::Status::Canceled);
    EXPECT_THAT(events, ElementsAre("123", "1", "end 1"));
    EXPECT_FALSE(field.Keyboard());
}

TEST_F(FieldOnAPhone, ALineFeedSubmitsWhatCameBeforeIt)
{
    UseSeveralLines(LineType::MultiLineSubmit);
    Edit("a");
    // Everything from the line break on is dropped, and editing ends as if Return had been
    // pressed.
    Enter("ab\rc");
    EXPECT_THAT(events, ElementsAre("ab", "end ab"));
}

} // namespace
} // namespace ostrel
