/*
 * Drives popups as a user would, with simulated clicks, taps and keys, and checks what is on
 * screen, what has the focus and which actions ran. A builder collects its parts first and turns
 * them into a popup at Show, and it can be shown again with the same parts. Button actions write
 * to one list in the fixture, so a test reads from it both which actions ran and in what order.
 * The answers to Enter and Escape are covered by a table in which each row runs as a separate
 * test.
 */
#include "ui/popup/PopupBuilder.h"

#include "platform/scene/Scene.h"
#include "support/ConsoleCapture.h"
#include "support/ui/User.h"
#include "ui/toolkit/Dropdown.h"
#include "ui/toolkit/NumberField.h"
#include "ui/toolkit/ScrollArea.h"

#include <QShortcut>

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopupTest : public testing::Test
{
protected:
    // The returned action keeps a pointer to the fixture, so it must not run after the test has
    // ended.
    Action Note(const QString& what)
    {
        return [this, what] { happened << what; };
    }

    // Members are destroyed in reverse order, so the list and the console capture outlive the
    // window and the builder, whose actions may still refer to them.
    QStringList happened;
    ConsoleCapture console;
    TestWindow window{{844, 390}};
    PopupBuilder builder{"popups/DefaultPopup"};
};

TEST_F(PopupTest, ShowsOnlyWhatWasAskedFor)
{
    // The path is written in another case than in the fixture's builder and must still find the
    // popup. The tags in the text count as formatting and do not show up among the texts.
    PopupBuilder::ShowWorkInProgress("POPUPS/defaultpopup", "Coming <b>soon</b>");
    EXPECT_THAT(screen::Texts(window), ElementsAre("Coming soon"));
    EXPECT_FALSE(screen::OpenPopup().isBusy);
    user::Answer("Close");
    EXPECT_FALSE(screen::OpenPopup());
    // Answering must remove the popup object from the window, not merely hide it.
    EXPECT_FALSE(window.findChild<Popup*>());
}

TEST_F(PopupTest, NegativeButtonsComeFirstAndPositiveOnesLast)
{
    // The calls mix the kinds on purpose, because the kind and not the order of calls decides the
    // side. Each further negative button goes in front of the earlier one, which puts N2 before
    // N1, while P2 goes behind P1.
    builder.AddPositiveButton("P1");
    builder.AddNegativeButton("N1");
    builder.AddNeutralButton("Middle");
    builder.AddPositiveButton("P2", "icons/check", {});
    // An icon that cannot be found must not keep the button from appearing.
    builder.AddNegativeButton("N2", "icons/no such icon", {});
    builder.Show();
    screen::Settle();
    EXPECT_THAT(screen::Texts(window), ElementsAre("N2", "N1", "Middle", "P1", "P2"));
}

TEST_F(PopupTest, AButtonActsAndThenClosesOnlyItsOwnPopup)
{
    // The action looks for an open popup while it runs. The second answer is the telling one: only
    // one popup is left by then, so "still open" can only mean that the action ran before its own
    // popup closed.
    builder.AddPositiveButton("Go", [&] { happened << (screen::OpenPopup() ? "still open" : "closed"); });
    const QPointer<Popup> first = builder.Show();
    const QPointer<Popup> second = builder.Show();
    user::Answer("Go");
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    user::Answer("Go");
    EXPECT_THAT(happened, ElementsAre("still open", "still open"));
}

TEST_F(PopupTest, EscapeNeedsACloseButtonAndRunsItsLastAction)
{
    // The lower popup has a spinning wheel and no close button. Reset drops the wheel from the
    // builder, so that the upper popup gets only what is added afterwards.
    builder.AddSpinningWheel();
    builder.Show();
    builder.Reset();
    builder.AddCloseButton(Note("first"));
    builder.AddCloseButton(Note("last"));
    builder.Show();

    // The first Escape closes the upper popup and runs the later of its two close actions. The
    // second reaches the busy popup, which has nothing to close it and stays.
    user::Press(Qt::Key_Escape);
    user::Press(Qt::Key_Escape);
    EXPECT_THAT(happened, ElementsAre("last"));
    EXPECT_TRUE(screen::OpenPopup().isBusy);
}

// One row of the keyboard table. With the parts "np" the buttons are named n1 and p2, and the
// expected answers below use these names.
struct KeyCase
{
    const char* popup;
    /// Kinds of button by their first letter (positive, neutral, negative, danger-negative, danger-positive), and
    /// 'x' for the close button. A button is named after its letter and its place.
    const char* parts;
    // The text of the button that has the focus when the popup opens.
    const char* focused;
    const char* onEnter;
    /// Empty where Escape leaves the popup open.
    const char* onEscape;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to name the row in its
// messages, in place of a dump of the struct's bytes.
void PrintTo(const KeyCase& keyCase, std::ostream* out)
{
    *out << keyCase.popup;
}

class PopupKeysTest : public PopupTest, public testing::WithParamInterface<KeyCase>
{
protected:
    void SetUp() override
    {
        // Gives the popup a widget to take the focus from, so that ExpectAnswer can check that the
        // focus returns there.
        before.setFocus();
        for (const QChar kind : QString(GetParam().parts))
            Record(kind, QString(kind) + QString::number(++added));
    }

    void Record(QChar kind, const QString& name)
    {
        // The close button takes no name from the table: it shows as "Close" and its action writes
        // "close".
        if (kind == 'x')
            return builder.AddCloseButton(Note("close"));
        // D is built as a negative button and R as a positive one; only the command below makes
        // them dangerous.
        const bool destroys = kind == 'D' || kind == 'R';
        if (kind == 'p' || kind == 'R')
            builder.AddPositiveButton(name, Note(name));
        else if (kind == 'o')
            builder.AddNeutralButton(name, Note(name));
        else
            builder.AddNegativeButton(name, Note(name));
        // Commands run in their place among the parts. With "Rn" the last button is therefore
        // still R1 when this runs, since n2 is added afterwards.
        if (destroys)
            builder.AddCommand([](Popup& popup) { popup.buttons.back()->SetKind(Button::Kind::Danger); });
    }

    /// An empty answer leaves the popup open.
    void ExpectAnswer(Qt::Key key, const QString& answer)
    {
        // Clearing the list makes its first entry the answer to this key. If no action ran,
        // value(0) gives an empty string instead of failing.
        happened.clear();
        // A popup left open by an earlier key is used again, otherwise a new one is shown. The
        // guarded pointer turns null when the popup is deleted, which is how closing is recognized
        // below.
        const QPointer<Popup> popup = Popup::Current() ? Popup::Current() : builder.Show().get();
        user::Press(key);
        EXPECT_EQ(happened.value(0), answer) << key;
        EXPECT_EQ(!popup, !answer.isEmpty()) << key;
        if (!popup) {
            EXPECT_TRUE(before.hasFocus()) << key;
        }
    }

    Button& before = window.Add(new LabelButton(Button::Kind::Neutral, "Before"), {0, 0, 160, 48});
    int added = 0;
};

TEST_P(PopupKeysTest, OpensOnItsDefaultButtonAndAnswersEnterAndEscape)
{
    const QPointer<Popup> popup = builder.Show();
    EXPECT_EQ(screen::Focused(), GetParam().focused);

    // Enter answers from anywhere in the popup, not only from a button.
    popup->setFocus();
    // Where Enter closes the popup, the Escape check opens a fresh one from the same builder.
    ExpectAnswer(Qt::Key_Return, GetParam().onEnter);
    ExpectAnswer(Qt::Key_Escape, GetParam().onEscape);
}

// A positive button is the default, and so is a button that stands alone. Escape prefers the close
// button, then a harmless negative one, and never picks a destructive answer: the row "D" takes
// Enter but not Escape. Test names may not contain spaces, so "First question" becomes
// "Firstquestion".
INSTANTIATE_TEST_SUITE_P(
    Popups, PopupKeysTest,
    testing::Values(KeyCase{"Confirmation", "np", "p2", "p2", "n1"}, KeyCase{"Error", "o", "o1", "o1", "o1"},
                    KeyCase{"Acknowledgement", "n", "n1", "n1", "n1"}, KeyCase{"First question", "po", "p1", "p1", ""},
                    KeyCase{"Unsaved changes", "pDx", "p1", "p1", "close"},
                    KeyCase{"Disable and reset", "Rn", "R1", "R1", "n2"},
                    KeyCase{"Only a destructive answer", "D", "D1", "D1", ""},
                    KeyCase{"Choice without a default", "on", "", "", "n2"},
                    KeyCase{"Report with only a close button", "x", "Close", "close", "close"}),
    [](const testing::TestParamInfo<KeyCase>& info) { return QString(info.param.popup).remove(' ').toStdString(); });

TEST_F(PopupTest, EnterPressesTheButtonThatHasTheFocus)
{
    builder.AddNegativeButton("Cancel", Note("Cancel"));
    builder.AddPositiveButton("Confirm", Note("Confirm"));
    builder.Show();
    // The focus starts on Confirm, the positive button, and Cancel stands to its left.
    user::Press(Qt::Key_Left);
    EXPECT_EQ(screen::Focused(), "Cancel");
    // Key_Enter is the key on the number pad; the table above uses Key_Return.
    user::Press(Qt::Key_Enter);
    EXPECT_THAT(happened, ElementsAre("Cancel"));
}

TEST_F(PopupTest, NothingBeneathTakesAClickAKeyOrTheFocus)
{
    auto& field = window.Add(new NumberField, {0, 0, 132, 48});
    auto& button = window.Add(new Button, {0, 60, 48, 48});
    button.SetOnClick(Note("button"));
    QObject::connect(new QShortcut(Qt::Key_F5, &window), &QShortcut::activated, Note("shortcut"));
    // Puts the focus in the field before the popup opens, so there is something to take away and
    // to give back.
    user::Click(field);

    builder.AddNegativeButton("No");
    builder.AddPositiveButton("Yes");
    builder.Show();
    // Tries each way past the popup in turn: mouse, touch, a direct request for the focus, typing
    // and a window shortcut.
    user::Click(button);
    user::Tap(button);
    field.setFocus();
    user::Type("1");
    user::Press(Qt::Key_F5);
    QStringList visited;
    // The focus starts on Yes. Tab wraps round to No, goes on to Yes and wraps again to No, and
    // Left wraps from there to Yes.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Left}) {
        user::Press(key);
        visited << screen::Focused();
    }
    EXPECT_THAT(visited, ElementsAre("No", "Yes", "No", "Yes"));
    EXPECT_THAT(happened, IsEmpty());

    // Return answers Yes and closes the popup. The field then holds just "2", which shows both
    // that the focus came back and that the earlier "1" never arrived.
    user::Press(Qt::Key_Return);
    user::Type("2");
    EXPECT_EQ(field.text(), "2");
}

TEST_F(PopupTest, TheFocusComesBackThroughAChainOfPopups)
{
    auto& dropdown = window.Add(new Dropdown, {0, 0, 260, 48});
    dropdown.SetOptions({{"One"}, {"Two"}});
    // Actions run before their popup closes, so the second popup opens on top of one that is about
    // to go. The focus must still find its way back to the dropdown and not to the vanished
    // button.
    builder.AddPositiveButton("Continue", [] { PopupBuilder::ShowWorkInProgress("popups/DefaultPopup", "Done"); });
    QObject::connect(&dropdown, &Dropdown::ValueChanged, [&] { builder.Show(); });

    user::Choose(dropdown, "Two");
    user::Answer("Continue");
    EXPECT_EQ(screen::OpenPopup().description, "Done");
    user::Answer("Close");
    EXPECT_TRUE(dropdown.hasFocus());

    // The click opens the dropdown's list, and showing a popup must close it.
    user::Click(dropdown);
    builder.Show();
    EXPECT_FALSE(dropdown.IsOpen());
}

TEST_F(PopupTest, LongTextsScrollAndLongButtonsStackInASmallWindow)
{
    for (const char* path : {"popups/DefaultPopup", "popups/ScrollingTextPopup"}) {
        PopupBuilder wordy(path);
        wordy.AddTitle(QString("A long title ").repeated(6));
        // 150 repeats of 20 characters make 3000 characters, far more than a window 390 pixels
        // high can show at once.
        wordy.AddDescription(QString("A long description. ").repeated(150));
        wordy.AddNegativeButton("Beenden, ohne die Änderungen zu speichern");
        wordy.AddPositiveButton("Die Änderungen speichern und dann beenden");
        wordy.AddCloseButton();
        const QPointer<Popup> popup = wordy.Show();
        // End must scroll the description although the focus is on a button; the position above
        // zero below proves it.
        user::Press(Qt::Key_End);

        EXPECT_TRUE(window.rect().contains(popup->panel->geometry()));
        EXPECT_THAT(screen::CutOffTexts(window), IsEmpty());
        EXPECT_GT(popup->scrollRect->ScrollPosition(), 0);
        // Closes this popup before the next round shows the other one in the same window.
        user::Answer("Die Änderungen speichern und dann beenden");
        EXPECT_FALSE(popup);
    }
}

TEST_F(PopupTest, FollowsTheWindowAndItsOwnText)
{
    builder.AddDescription("Short");
    const QPointer<Popup> popup = builder.Show();
    window.resize(1280, 720);
    // The text is changed on the popup that is already open, after the window has grown, so both
    // changes need a new layout.
    popup->AddDescription(QString("Longer. ").repeated(60));
    screen::Settle();
    EXPECT_EQ(popup->size(), window.size());
    // No scroll range means that the panel grew with its text, as the larger window has room for
    // it.
    EXPECT_EQ(popup->scrollRect->MaxScrollPosition(), 0);
    EXPECT_THAT(screen::CutOffTexts(window), IsEmpty());
}

TEST_F(PopupTest, MissingPartsAreReportedAndWorkedAround)
{
    builder.AddImage("no/such picture");
    // Without its own template the positive button falls back on the neutral one, which has lost
    // its icon and label by then. That gives the two reports about 'Button Neutral'.
    builder.AddCommand([](Popup& popup) {
        delete popup.buttonPositive;
        delete popup.buttonNeutral->icon;
        delete popup.buttonNeutral->label;
    });
    builder.AddPositiveButton("From the neutral template", "icons/check", {});
    // Now no template is left, so the last button is reported and left out, and one button
    // remains.
    builder.AddCommand([](Popup& popup) {
        delete popup.buttonNeutral;
        delete popup.buttonNegative;
    });
    builder.AddNeutralButton("Not added");
    const QPointer<Popup> popup = builder.Show();

    EXPECT_FALSE(popup->image->isVisible());
    EXPECT_EQ(popup->buttons.size(), 1u);
    for (const char* line : {"Failed to load SetImage for resource 'no/such picture'", "Popup has no buttons.",
                             "Popup button 'Button Neutral' has no Image component.",
                             "Popup button 'Button Neutral' has no Text component."})
        EXPECT_EQ(console.Count(line), 1) << line;
}

TEST(MasterCanvas, FallsBackOnTheFirstCanvasAndThenOnNone)
{
    const ConsoleCapture console;
    EXPECT_EQ(MasterCanvas::Find(), nullptr);
    QWidget canvas;
    Scene::AddRoot(canvas);
    EXPECT_EQ(MasterCanvas::Find(), &canvas);
    // Each call of Find reports once, both when it finds nothing and when it settles for the first
    // canvas.
    EXPECT_EQ(console.Count("master canvas"), 2);
}

TEST_F(PopupTest, GridCellsCountFromOneAndLeaveThePopupOpen)
{
    // The name matters more than the pixels: the answers below find a cell by the name of its
    // picture.
    const auto picture = [](const QString& name) { return Sprite(QImage(4, 4, QImage::Format_Mono), name); };
    GridPopupBuilder grid("popups/GridPopup");
    grid.AddGridCell("icons/close", Note("placeholder"));
    // The placeholder is cell 1, so starting at 2 makes each cell's name equal its number.
    for (int index = 2; index <= 40; ++index)
        grid.AddGridCell(picture(QString::number(index)), Note(QString::number(index)));
    const QPointer<GridPopup> popup = grid.Show();

    popup->SetGridImage(1, picture("loaded"));
    popup->SetGridOnClick(1, Note("loaded"));
    // One index is negative and the other lies just past the last of the 40 cells. Neither may
    // touch a cell.
    for (const int outside : {-1, 41}) {
        popup->SetGridImage(outside, picture("stray"));
        popup->SetGridOnClick(outside, Note("stray"));
    }
    // A null sprite is refused and cell 2 keeps its picture, so it can still be clicked as "2".
    // Together with index -1 this makes the two image messages expected below.
    popup->SetGridImage(2, {});
    // Three answers in a row work only because a cell, unlike a button, does not close the popup.
    for (const char* name : {"loaded", "40", "2"})
        user::Answer(name);

    EXPECT_THAT(happened, ElementsAre("loaded", "40", "2"));
    EXPECT_EQ(console.Count("Cannot set a grid image with a negative index or null sprite!"), 2);
    EXPECT_EQ(console.Count("Cannot set a grid onClick with a negative index"), 1);
}

} // namespace
} // namespace ostrel
