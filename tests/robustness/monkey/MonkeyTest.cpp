#include "foundation/localisation/Locale.h"
#include "robustness/Rounds.h"
#include "robustness/Samples.h"
#include "robustness/monkey/LinkCatcher.h"
#include "support/editor/EditorTest.h"
#include "support/online/RunningService.h"

#include <QGuiApplication>
#include <QImage>
#include <QSet>

#include <iostream>
#include <random>

namespace ostrel::editor {
namespace {

/// A user who does anything at all, anywhere, as fast as the editor lets them: clicks and taps on whatever is shown,
/// drags, flicks, the wheel, keys, typing, Back and a change of window size.
class Monkey
{
public:
    /// The editor's window can be replaced: when it quits, the user starts it again through `restart`.
    Monkey(std::function<QWidget&()> window, std::function<void()> restart, FakeDevice& device, unsigned seed)
        : window(std::move(window)), restart(std::move(restart)), device(device), random(seed)
    {
        QImage picture(96, 64, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(pictures.filePath("picture.png"));
    }

    void Act()
    {
        AnswerPickers();
        if (!Window().isVisible())
            return restart();
        const int roll = Between(0, 99);
        if (roll < 50)
            ClickSomething(roll < 35 ? user::Pointer::Mouse : user::Pointer::Finger);
        else if (roll < 55)
            Drag();
        else if (roll < 58)
            Flick();
        else if (roll < 64)
            Wheel();
        else if (roll < 82)
            PressKey();
        else if (roll < 92)
            TypeText();
        else if (roll < 97)
            Press(Qt::Key_Escape);
        else
            Resize();
    }

private:
    QWidget& Window() const { return window(); }

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random); }

    template <class T>
    const T& OneOf(const std::vector<T>& choices)
    {
        return choices[size_t(Between(0, int(choices.size()) - 1))];
    }

    /// Half the time one of the controls, which are what a user aims at; otherwise anything that shows.
    QWidget* Target()
    {
        const bool aimsAtControl = Between(0, 1) == 0;
        std::vector<QWidget*> shown;
        for (QWidget* widget : Window().findChildren<QWidget*>())
            if (widget->isVisible() && widget->isEnabled() && !widget->visibleRegion().isEmpty() &&
                (!aimsAtControl || widget->focusPolicy() != Qt::NoFocus))
                shown.push_back(widget);
        return shown.empty() ? &Window() : OneOf(shown);
    }

    /// A point of the widget that is not hidden by its parents, in the window's coordinates. Gestures start at the
    /// window, which outlives whatever a settling layout deletes.
    QPoint PointIn(QWidget& widget)
    {
        const QRect visible = widget.visibleRegion().boundingRect();
        const QPoint point = visible.isEmpty() ? widget.rect().center()
                                               : QPoint(Between(visible.left(), visible.right()),
                                                        Between(visible.top(), visible.bottom()));
        return widget.mapTo(&Window(), point);
    }

    void ClickSomething(user::Pointer pointer)
    {
        const QPoint point = PointIn(*Target());
        if (pointer == user::Pointer::Mouse)
            user::Click(Window(), point);
        else
            user::Tap(Window(), point);
    }

    QPoint Distance() { return {Between(-400, 400), Between(-400, 400)}; }

    void Drag()
    {
        const auto pointer = Between(0, 1) ? user::Pointer::Finger : user::Pointer::Mouse;
        user::Drag(Window(), PointIn(*Target()), Distance(), pointer);
    }

    void Flick() { user::Flick(Window(), PointIn(*Target()), Distance()); }

    void Wheel() { user::Wheel(*Target(), Between(-6, 6)); }

    void PressKey()
    {
        // Tab twice, as users walk the controls more than anything else.
        static const std::vector<QKeyCombination> keys{Qt::Key_Tab,
                                                       Qt::Key_Tab,
                                                       Qt::SHIFT | Qt::Key_Backtab,
                                                       Qt::Key_Return,
                                                       Qt::Key_Enter,
                                                       Qt::Key_Space,
                                                       Qt::Key_Left,
                                                       Qt::SHIFT | Qt::Key_Left,
                                                       Qt::Key_Right,
                                                       Qt::Key_Up,
                                                       Qt::Key_Down,
                                                       Qt::Key_Home,
                                                       Qt::Key_End,
                                                       Qt::Key_PageUp,
                                                       Qt::Key_PageDown,
                                                       Qt::Key_Backspace,
                                                       Qt::Key_Delete,
                                                       Qt::CTRL | Qt::Key_A,
                                                       Qt::CTRL | Qt::Key_C,
                                                       Qt::CTRL | Qt::Key_X,
                                                       Qt::CTRL | Qt::Key_V};
        const QKeyCombination chosen = OneOf(keys);
        Press(chosen.key(), chosen.keyboardModifiers());
    }

    /// Keys go to the focused window, and there may be none for a moment.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        if (QGuiApplication::focusWindow())
            user::Press(key, modifiers);
    }

    void TypeText()
    {
        static const std::vector<QString> texts{
            "7", "-3", "0.5",  "1e9", "2147483647", "-99999999999", "NaN", "inf",  "Ridge", "{0}",     "<b>x",
            " ", "ä",  "日本", "😀",   ",",          "..",           "\n",  "a\nb", "%",     "'; DROP",
        };
        // A line break can close the window that has the focus, so each character looks for it again.
        for (const char32_t character : OneOf(texts).toUcs4())
            if (QGuiApplication::focusWindow())
                user::Type(QString::fromUcs4(&character, 1));
    }

    void Resize()
    {
        Window().resize(Between(844, 1600), Between(390, 1000));
        screen::Settle();
    }

    /// A picker that the editor opened is answered at once, by a choice or by cancelling.
    void AnswerPickers()
    {
        const QString picture = pictures.filePath("picture.png");
        if (auto answer = std::exchange(device.answerImage, {}))
            answer(Between(0, 2) ? picture : QString());
        if (auto answer = std::exchange(device.answerImageFiles, {}))
            answer(Between(0, 2) ? QStringList{picture} : QStringList());
    }

    std::function<QWidget&()> window;
    std::function<void()> restart;
    FakeDevice& device;
    std::mt19937 random;
    QTemporaryDir pictures;
};

struct MonkeyRun : EditorTest, testing::WithParamInterface<EditorLayout>
{
    /// Every popup can be ended: the busy ones end by themselves, the others by Back or by one of their buttons.
    bool ClosePopups()
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            AwaitWork();
            const screen::PopupContent popup = screen::OpenPopup();
            if (!popup)
                return true;
            if (attempt % 2 == 0 || popup.buttons.isEmpty())
                user::Press(Qt::Key_Escape);
            else
                user::Answer(popup.buttons.front());
            AnswerCancelledPickers();
        }
        return !screen::OpenPopup();
    }

    void AnswerCancelledPickers()
    {
        if (auto answer = std::exchange(device->answerImage, {}))
            answer({});
        if (auto answer = std::exchange(device->answerImageFiles, {}))
            answer({});
    }
};

TEST_P(MonkeyRun, LeavesNoPopupStuckAndAScenarioThatSavesAndLoads)
{
    const RunningService service(RunningService::Confirmation::None);
    const LinkCatcher links;
    Start(GetParam());
    NewScenario();

    Monkey monkey([this]() -> QWidget& { return *editor; }, [this] { Start(GetParam(), editor->size()); }, *device,
                  Seed());
    QSet<QString> pages;
    for (int event = 0, events = Rounds(600); event < events; ++event) {
        monkey.Act();
        pages.insert(Title());
    }
    // A monkey that stays on one page tests little.
    EXPECT_GE(pages.size(), 3) << pages.values().join(", ").toStdString();
    std::cout << "Pages seen: " << pages.values().join(", ").toStdString() << "\n";

    EXPECT_TRUE(ClosePopups()) << screen::OpenPopup().title.toStdString();
    if (!editor->isVisible())
        Start(GetParam());
    if (!editor->OpenScenario()) {
        // The texts that lead to a new scenario may be in a language that the monkey chose.
        Locale::SwitchLanguage(Locale::DefaultLanguage());
        Start(GetParam());
        NewScenario();
    }
    const auto scenario = editor->OpenScenario();
    ASSERT_TRUE(scenario);
    EXPECT_THAT(SaveScenario(scenario), testing::Each(Error::none));
    EXPECT_EQ(LoadScenario(scenario->GetDirectory()), Error::none);
}

INSTANTIATE_TEST_SUITE_P(Layouts, MonkeyRun, testing::Values(EditorLayout::Mobile, EditorLayout::Desktop),
                         [](const auto& info) { return info.index == 0 ? "Mobile" : "Desktop"; });

} // namespace
} // namespace ostrel::editor
