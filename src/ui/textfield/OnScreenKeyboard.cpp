/*
 * Opens the on-screen keyboard through one replaceable factory function that the whole program
 * shares. Open asks that function for a keyboard, hands it the text and then shows it. Showing and
 * hiding go through Qt's input method unless a derived class overrides them. Without a factory,
 * IsSupported is false and Open returns null.
 */
#include "ui/textfield/OnScreenKeyboard.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace ostrel {
namespace {

OnScreenKeyboard::Opener SystemOpener()
{
    // An empty function stands for a device without a keyboard, which is what IsSupported tests
    // for.
    if (const QString platform = QGuiApplication::platformName(); platform != "android" && platform != "ios")
        return {};
    return [](const OnScreenKeyboard::Options& options) { return std::make_unique<OnScreenKeyboard>(options); };
}

OnScreenKeyboard::Opener& CurrentOpener()
{
    // Built at the first call, so the platform is asked once; SetOpener later writes over this
    // same object.
    static OnScreenKeyboard::Opener opener = SystemOpener();
    return opener;
}

Qt::InputMethodHints HintsOf(OnScreenKeyboard::Kind kind)
{
    using enum OnScreenKeyboard::Kind;
    switch (kind) {
    case Default: return Qt::ImhNone;
    case ASCIICapable: return Qt::ImhLatinOnly;
    case NumbersAndPunctuation: return Qt::ImhFormattedNumbersOnly;
    case NumberPad: return Qt::ImhDigitsOnly;
    case NamePhonePad: return Qt::ImhPreferLatin;
    case EmailAddress: return Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase;
    }
    return Qt::ImhNone;
}

} // namespace

Qt::InputMethodHints OnScreenKeyboard::Options::Hints() const
{
    Qt::InputMethodHints hints = HintsOf(kind);
    // Default options turn this flag on, because autocorrection starts out false.
    hints.setFlag(Qt::ImhNoPredictiveText, !autocorrection);
    hints.setFlag(Qt::ImhMultiLine, multiline);
    if (secure)
        hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase;
    return hints;
}

void OnScreenKeyboard::SetOpener(Opener opener)
{
    CurrentOpener() = std::move(opener);
}

bool OnScreenKeyboard::IsSupported()
{
    return CurrentOpener() != nullptr;
}

std::unique_ptr<OnScreenKeyboard> OnScreenKeyboard::Open(const QString& text, const Options& options)
{
    auto keyboard = IsSupported() ? CurrentOpener()(options) : nullptr;
    if (keyboard) {
        keyboard->text = text;
        // Comes after the text is set, so that an override of SetActive can already read it.
        keyboard->SetActive(true);
    }
    return keyboard;
}

bool OnScreenKeyboard::IsActive() const
{
    return QGuiApplication::inputMethod()->isVisible();
}

void OnScreenKeyboard::SetActive(bool isActive)
{
    QGuiApplication::inputMethod()->setVisible(isActive);
}

} // namespace ostrel
