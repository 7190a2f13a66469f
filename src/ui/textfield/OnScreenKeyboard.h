#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace ostrel {

/// The keyboard of a phone or tablet, open for one text field, which owns it.
///
/// This class is the system's keyboard, which edits in place: its keys arrive as input-method events. A keyboard with
/// an input box of its own derives from it, holds the text while it is open and reports through `Changed`.
class OnScreenKeyboard : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Default, ASCIICapable, NumbersAndPunctuation, NumberPad, NamePhonePad, EmailAddress };
    enum class Status { Visible, Done, Canceled, LostFocus };

    struct Options
    {
        Qt::InputMethodHints Hints() const;

        Kind kind = Kind::Default;
        bool autocorrection = false;
        bool multiline = false;
        bool secure = false;
        bool hideInput = false;
        int characterLimit = 0;
    };

    struct Selection
    {
        friend bool operator==(Selection, Selection) = default;

        int start = 0;
        int end = 0;
    };

    using Opener = std::function<std::unique_ptr<OnScreenKeyboard>(const Options&)>;

    /// Replaces the device's keyboard; an empty function makes it a device without one.
    static void SetOpener(Opener opener);
    static bool IsSupported();
    /// Null on a device without one.
    static std::unique_ptr<OnScreenKeyboard> Open(const QString& text, const Options& options);

    explicit OnScreenKeyboard(const Options& options) : options(options) {}

    virtual bool AllowsInPlaceEditing() const { return true; }
    virtual Status CurrentStatus() const { return Status::Visible; }
    virtual bool IsActive() const;
    virtual void SetActive(bool isActive);

    /// None when the keyboard does not tell.
    virtual std::optional<Selection> CurrentSelection() const { return std::nullopt; }
    /// A keyboard that takes no selection ignores it.
    virtual void SetSelection(Selection) {}

    QString text;
    Options options;

signals:
    /// The user has changed the text, the selection or the status.
    void Changed();
};

} // namespace ostrel
