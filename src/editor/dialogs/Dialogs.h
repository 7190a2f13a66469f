#pragma once

#include "platform/frames/Routine.h"
#include "platform/resources/Sprite.h"

#include <QPointer>
#include <QString>

#include <functional>

namespace ostrel {
class Popup;
}

/// The editor's popups, described as values. All texts are given translated.
namespace ostrel::editor::Dialogs {

/// Whether an answer destroys something that the user cannot get back.
enum class Risk { Safe, Destroys };

/// Shown if it has a label. It closes the popup after its action, if it has one. An answer that destroys is drawn in
/// the danger style, and Escape never gives it.
struct Choice
{
    QString label;
    std::function<void()> action;
    Risk risk = Risk::Safe;
};

/// What is left empty is not shown.
struct Dialog
{
    QString title;
    QString description;
    Sprite image;
    Choice positive;
    Choice neutral;
    Choice negative;
    bool hasCloseButton = false;
    bool hasSpinningWheel = false;
    const char* popupTemplate = "popups/DefaultPopup";
};

Popup* Show(const Dialog& dialog);

/// Shows the dialog once no popup is open any more, so that two are never drawn over each other.
void ShowWhenFree(const Dialog& dialog);

/// Asks with "Cancel" and "Confirm".
void Confirm(const QString& title, const QString& description, std::function<void()> onConfirm, Risk risk = Risk::Safe);

/// Reports with a "Close" button.
void Fail(const QString& title, const QString& description);

/// Reports with an "OK" button.
void Acknowledge(const QString& title, const QString& description, std::function<void()> onOk = {});

/// A popup with a spinning wheel that stays until it is told to close. Copies stand for the same popup.
class [[nodiscard]] Progress
{
public:
    static Progress Titled(const QString& title);
    static Progress Described(const QString& description);

    /// Lets the user leave the wait by the close button, Escape or Back, which stops the request: it never answers.
    void Cancels(const RoutineHandle& request) const;
    void Close() const;

private:
    explicit Progress(Popup* popup);

    QPointer<QObject> popup;
};

/// Opens the address outside the editor. Where nothing on the device takes it, the user is shown the address.
void OpenLink(const QString& url);

} // namespace ostrel::editor::Dialogs
