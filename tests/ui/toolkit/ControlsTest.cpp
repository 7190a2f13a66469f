/*
 * Drives the toolkit's controls the way a person would, with clicks, taps, keys, wheel and drags
 * sent to a test window, and then checks the signals, callbacks and pixels that come out. Tests
 * share a fixture that holds the window and a record of reported dropdown values, and that puts
 * the frame clock in manual mode, so animation time passes by explicit steps. Drawing tests grab
 * the window or a control as an image and compare colours, while paint counts show what Qt
 * repaints underneath.
 */
#include "support/ConsoleCapture.h"
#include "support/Files.h"
#include "support/ui/Screen.h"
#include "support/ui/User.h"
#include "ui/toolkit/AlternateDropdownColor.h"
#include "ui/toolkit/Buttons.h"
#include "ui/toolkit/ClickSound.h"
#include "ui/toolkit/Dropdown.h"
#include "ui/toolkit/Image.h"
#include "ui/toolkit/NumberField.h"
#include "ui/toolkit/Overlay.h"
#include "ui/toolkit/SpinningWheel.h"
#include "ui/toolkit/Switch.h"

#include <QBoxLayout>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControlsTest : public testing::Test
{
protected:
    // The members, window included, are built before this body runs. With the clock set to manual,
    // the tests decide how much animation time passes by calling FrameClock::Step.
    ControlsTest() { FrameClock::SetManual(true); }

    // Gives at least three options, even if fewer are asked for. A filler takes its number from
    // the list's size before it is added, so its name matches its index: the first is "Region 3"
    // at index 3, and with 30 options the last is "Region 29".
    Dropdown& AddDropdown(int options, QPoint corner = {100, 100})
    {
        auto& dropdown = window.Add(new Dropdown, {corner, QSize(260, 48)});
        std::vector<Dropdown::Option> list{{"Mountains"}, {"Desert"}, {"Delta"}};
        while (std::ssize(list) < options)
            list.push_back({"Region " + QString::number(list.size())});
        dropdown.SetOptions(list);
        // Connected after the options are set, so nothing emitted while filling the list ends up
        // in changes.
        QObject::connect(&dropdown, &Dropdown::ValueChanged, [this](int index) { changes.push_back(index); });
        return dropdown;
    }

    // Declared before window and so destroyed after it: a dropdown's connection writes here
    // through the fixture.
    std::vector<int> changes;
    TestWindow window{{844, 390}};
};

TEST_F(ControlsTest, AButtonAnswersMouseFingerAndKeysUnlessDisabled)
{
    auto& button = window.Add(new LabelButton(Button::Kind::Primary, "Save & <b>Quit</b>"), {10, 10, 200, 48});
    int clicks = 0;
    // SetOnClick replaces the handler it had. If both were kept, the first click would fail the
    // test here.
    button.SetOnClick([] { FAIL(); });
    button.SetOnClick([&] { ++clicks; });

    user::Click(window, "Save & Quit");
    // Away from the mouse's press: Qt would pair the two as a double click, which the button weighs by their times, and
    // in a test the mouse and the finger keep two clocks, so where the mouse's stood after the tests before decided.
    user::Tap(button, QPoint(20, 24));
    // The keys name no widget, so they reach the button through the keyboard focus it already has.
    user::Press(Qt::Key_Space);
    user::Press(Qt::Key_Return);
    // One click each from the mouse, the finger, Space and Return.
    EXPECT_EQ(clicks, 4);

    button.setEnabled(false);
    user::Click(button);
    EXPECT_EQ(clicks, 4);
}

TEST_F(ControlsTest, EveryStateOfAControlLooksDifferent)
{
    using enum Button::Kind;
    std::vector<Button*> controls{new Switch};
    for (const auto kind : {Primary, Neutral, Danger, Flat, Bar, Dark, Card})
        controls.push_back(new LabelButton(kind, "Test"));

    for (Button* control : controls) {
        window.Add(control, {10, 10, 200, 48});
        // An empty spot well outside the control's 200 by 48 area, so the pointer left over from
        // the previous round does not make the rest state look hovered.
        user::Click(window, QPoint(500, 300));
        QList<QImage> looks;
        // Compares with every earlier look of the same control, not just the one before, so a
        // disabled look equal to the rest look fails too. The list starts empty for each control.
        const auto expectNewLook = [&](const char* state) {
            const QImage look = control->grab().toImage();
            EXPECT_FALSE(looks.contains(look)) << state << " of kind " << static_cast<int>(control->GetKind());
            looks << look;
        };
        expectNewLook("rest");
        user::Press(Qt::Key_Tab);
        expectNewLook("focus");
        // Focus is taken away first, or the hover picture could differ merely because the focus
        // mark is still drawn.
        control->clearFocus();
        user::Hover(*control);
        expectNewLook("hover");
        control->setDown(true);
        expectNewLook("press");
        control->setEnabled(false);
        expectNewLook("disabled");
        // The next control goes in the same place, so this one has to be gone before it is added.
        delete control;
    }
}

TEST_F(ControlsTest, AButtonGrowsForALongText)
{
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    column->addWidget(new LabelIconButton(Button::Kind::Neutral, QString("Veröffentlichen ").repeated(6)));
    // The stretch takes the height left over. Without it the button would be given the whole
    // column of 390 and the text could fit without the button asking for more height.
    column->addStretch();
    window.Add(panel, {0, 0, 220, 390});
    EXPECT_THAT(screen::CutOffTexts(window), IsEmpty());
}

TEST_F(ControlsTest, TheClockRunsOnlyWhileAKnobSlidesOrAWheelIsVisible)
{
    auto& toggle = window.Add(new Switch, {10, 10, 58, 48});
    // Setting the state from code puts the knob in place at once, so the clock stays stopped; the
    // tap below makes it slide.
    toggle.setChecked(true);
    EXPECT_FALSE(FrameClock::IsRunning());
    user::Tap(toggle);
    EXPECT_FALSE(toggle.isChecked());
    EXPECT_TRUE(FrameClock::IsRunning());
    // A fifth of a second is enough for the slide to end, and the clock stops with it.
    FrameClock::Step(0.2f);
    EXPECT_FALSE(FrameClock::IsRunning());

    auto& wheel = window.Add(new SpinningWheel, {100, 10, 40, 40});
    FrameClock::Step(0.25f);
    // A quarter of a second gives -50, so the wheel turns at -200 a second.
    EXPECT_FLOAT_EQ(wheel.Rotation(), -50);
    wheel.Hide();
    // The clock is checked one step after the wheel is hidden.
    FrameClock::Step();
    EXPECT_FALSE(FrameClock::IsRunning());
}

TEST_F(ControlsTest, ANumberFieldReportsTheEndOfEditing)
{
    auto& field = window.Add(new NumberField, {10, 10, 132, 48});
    // Gives Tab another control to move to, so that focus really leaves the field.
    window.Add(new Switch, {200, 10, 58, 48});
    QStringList ended;
    QObject::connect(&field, &NumberField::EditingEnded, [&](const QString& text) { ended << text; });

    // The line break ends the first edit, and the letter stays in the reported text. Tab ends the
    // second one, whose empty text is reported as well.
    user::Replace(field, "12a\n");
    user::Replace(field, "");
    user::Press(Qt::Key_Tab);
    EXPECT_THAT(ended, ElementsAre("12a", ""));
}

TEST_F(ControlsTest, ADropdownIsChosenFromByMouseFingerAndKeyboard)
{
    Dropdown& dropdown = AddDropdown(30);
    user::Choose(dropdown, "Region 25");
    EXPECT_EQ(dropdown.CurrentText(), "Region 25");

    user::Tap(dropdown);
    user::Tap(*screen::Find(*Overlay::Topmost(), "Region 24"));

    // Space opens the list at the current row, 24, Up moves to 23 and Return takes it.
    user::Press(Qt::Key_Space);
    user::Press(Qt::Key_Up);
    user::Press(Qt::Key_Return);

    user::Press(Qt::Key_Down);
    // Two options start with d, Desert at 1 and Delta at 2. The second d moves on to Delta, and
    // the line break chooses it.
    user::Type("dd\n");

    // One entry for each choice: rows passed on the way, such as Desert, are not reported.
    EXPECT_THAT(changes, ElementsAre(25, 24, 23, 2));
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_TRUE(dropdown.hasFocus());
}

TEST_F(ControlsTest, ADropdownKeepsItsValueUnlessAnotherOptionIsChosen)
{
    Dropdown& dropdown = AddDropdown(30);
    // Turning the wheel over a closed dropdown must not change its value, and choosing Mountains,
    // which is already current, must not report a change.
    user::Wheel(dropdown, 3);
    user::Choose(dropdown, "Mountains");

    // Hiding the dropdown comes last because the loop has to click it to open the list, and
    // nothing shows it again.
    const std::vector<Action> dismissals{[] { user::Press(Qt::Key_Escape); },
                                         [&] { user::Click(window, QPoint(800, 20)); }, [&] { dropdown.hide(); }};
    for (const Action& dismiss : dismissals) {
        user::Click(dropdown);
        // A finger that starts on an option and moves 80 pixels scrolls the list: it neither
        // chooses Delta nor closes the list.
        user::Drag(*screen::Find(*Overlay::Topmost(), "Delta"), {50, 20}, {0, -80}, user::Pointer::Finger);
        ASSERT_TRUE(dropdown.IsOpen());
        dismiss();
        EXPECT_FALSE(Overlay::Topmost());
    }
    EXPECT_THAT(changes, IsEmpty());
}

TEST_F(ControlsTest, ADropdownsListStaysInsideTheWindow)
{
    // With a dropdown of 260 by 48 in a window of 844 by 390, the corners are the top left, the
    // middle of the right edge (170 free above, 172 below) and the bottom right (584 + 260 = 844,
    // 342 + 48 = 390).
    for (const QPoint corner : {QPoint(0, 0), QPoint(584, 170), QPoint(584, 342)}) {
        Dropdown& dropdown = AddDropdown(30, corner);
        // 99 lies past the last index, 29. The list must still open with its last option in full
        // view.
        dropdown.SetValue(99);
        user::Click(dropdown);
        const QWidget& last = *screen::Find(*Overlay::Topmost(), "Region 29");
        EXPECT_EQ(last.visibleRegion().boundingRect(), last.rect());
        // Deleted while its list is open. The check after the loop expects the overlay to have
        // gone with it.
        delete &dropdown;
    }
    EXPECT_FALSE(Overlay::Topmost());
}

TEST_F(ControlsTest, ListRowsAreStripedWhenFirstShown)
{
    auto* list = new QWidget;
    const std::array rows{new Switch(list), new Switch(list), new Switch(list)};
    // Attached while the list is still unshown; the colours are expected as soon as the window has
    // added it, with rows 0 and 2 alike.
    new AlternateDropdownColor(*list);
    window.Add(list, {0, 0, 100, 100});
    EXPECT_EQ(rows[0]->NormalColor().rgb(), qRgb(0, 0, 255));
    EXPECT_EQ(rows[1]->NormalColor().rgb(), qRgb(255, 0, 0));
    EXPECT_EQ(rows[2]->NormalColor().rgb(), qRgb(0, 0, 255));
}

TEST_F(ControlsTest, AnImageIsTintedKeepsItsShapeAndFadesWithItsGroup)
{
    QImage white(20, 10, QImage::Format_RGB32);
    white.fill(Qt::white);
    auto& image = window.Add(new Image(Sprite(white)), {0, 0, 100, 100});
    const QRgb ground = window.grab().toImage().pixel(200, 200);
    // The picture is twice as wide as high, so in 100 by 100 it is drawn 100 by 50, from y 25 to
    // 75. Row 50 lies inside it and row 10 in the empty band above.
    const auto pixel = [&](int y) { return window.grab().toImage().pixel(50, y); };

    image.SetTint(Qt::black);
    EXPECT_EQ(pixel(50), qRgb(0, 0, 0));
    EXPECT_EQ(pixel(10), ground);
    CanvasGroup::Of(image).SetAlpha(0.5f);
    // Black at half alpha leaves half of the ground's red; the tolerance of 2 allows for rounding.
    EXPECT_NEAR(qRed(pixel(50)), qRed(ground) / 2.0, 2);
}

TEST_F(ControlsTest, ATintedImageIsDrawnOnAWorkerOnceLaidOut)
{
    const QTemporaryDir root;
    const QString file = root.filePath("glyph.svg");
    WriteFile(file, R"(<svg viewBox="0 0 2 2" width="20" height="20"><rect width="2" height="1" fill="#fff"/></svg>)");
    Image& icon = *Image::Icon(Sprite::FromBuiltInFile(file, "glyph"), 40, &window);
    icon.SetTint(Qt::red);
    icon.show();
    // Waits for the worker, so that the file is removed after it has been read and not during the
    // reading.
    Sprite::AwaitDrawingAhead();
    // Had the first paint been left to draw the picture, it would find no file now.
    ASSERT_TRUE(QFile::remove(file));
    // The rectangle covers the upper half of the view box, which is the upper 20 rows of a 40
    // pixel icon, so this point lies inside it.
    EXPECT_EQ(window.grab().toImage().pixelColor(20, 10), QColor(Qt::red));
}

/// Counts how often Qt asks it to paint.
class Ground : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// A zone's pulse repaints a small widget over the map many times a second: all that lies under the map was painted
// again each time, though the map hides it.
TEST_F(ControlsTest, OnlyAPictureThatHidesAllOfItsImageSparesWhatLiesUnderIt)
{
    struct Case
    {
        const char* picture;
        QImage::Format format;
        Image::Fit fit;
        int cornerRadius;
        // True if an update of the small widget on top must also repaint the ground. The picture
        // is taken as a whole: contained, it is 200 by 50 with bands of 25 above and below, and
        // the ground is painted though the small widget lies wholly over the picture.
        bool isGroundPainted;
    };
    const Case cases[] = {
        {"opaque, stretched", QImage::Format_RGB32, Image::Fit::Stretch, 0, false},
        {"opaque, covering", QImage::Format_RGB32, Image::Fit::Cover, 0, false},
        {"opaque, contained with bands beside it", QImage::Format_RGB32, Image::Fit::Contain, 0, true},
        {"opaque, rounded", QImage::Format_RGB32, Image::Fit::Stretch, 8, true},
        {"half transparent", QImage::Format_ARGB32, Image::Fit::Stretch, 0, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.picture);
        QImage picture(40, 10, test.format);
        picture.fill(test.format == QImage::Format_ARGB32 ? QColor(0, 128, 0, 128) : QColor(Qt::darkGreen));
        auto& ground = window.Add(new Ground, {0, 0, 200, 100});
        auto* image = new Image(Sprite(picture), &ground);
        image->SetFit(test.fit);
        image->SetCornerRadius(test.cornerRadius);
        image->setGeometry(ground.rect());
        image->show();
        auto* above = new QWidget(image);
        above->setGeometry(90, 40, 20, 20);
        above->show();
        screen::Settle();

        // Reset after the first full paint has settled, so that what is counted comes from the
        // update below.
        ground.paints = 0;
        above->update();
        screen::Settle();
        EXPECT_EQ(ground.paints > 0, test.isGroundPainted);
        // What the window shows after the partial paint is what a whole one draws.
        const QRect shown(80, 30, 40, 40);
        // The left side reads the pixels already on screen, the right side renders the widgets
        // afresh. The area reaches 10 pixels beyond the small widget on each side, and one common
        // format keeps the comparison to colours.
        EXPECT_EQ(window.screen()
                      ->grabWindow(window.winId(), shown.x(), shown.y(), shown.width(), shown.height())
                      .toImage()
                      .convertToFormat(QImage::Format_RGB32),
                  window.grab(shown).toImage().convertToFormat(QImage::Format_RGB32));
        delete &ground;
    }
}

TEST_F(ControlsTest, AClickSoundNeedsAButton)
{
    const ConsoleCapture console;
    new ClickSound(window.Add(new Button, {0, 0, 48, 48}));
    new ClackSound(window);
    // The sound on the button logs nothing; the one on the window logs the message, which says
    // ClickSound for a ClackSound too.
    EXPECT_EQ(console.Count("ClickSound component requires a button."), 1);
}

} // namespace
} // namespace ostrel
