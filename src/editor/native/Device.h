#pragma once

#include "foundation/error/Error.h"

#include <QStringList>
#include <QVariant>

#include <functional>

class QWidget;

namespace ostrel::editor {

/// What a display cut-out takes from each edge of the screen, in device-independent pixels.
struct Insets
{
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    friend bool operator==(Insets, Insets) = default;
    friend Insets operator*(Insets a, Insets b)
    {
        return {a.top * b.top, a.right * b.right, a.bottom * b.bottom, a.left * b.left};
    }
};

/// How to start another application.
struct LaunchIntent
{
    QString program;
    QStringList arguments;
};

/// Everything the editor asks of the machine it runs on: on a phone, the app's own activity and the system behind it.
/// `NativeTools` holds the one in use. Answers come on the main thread, and not at all once their window is gone.
class Device
{
public:
    virtual ~Device() = default;

    /// Calls a method of the activity's class by name. The editor asks for "GetBuild".
    virtual ErrorOr<QVariant> CallStatic(const QString& method, const QVariantList& args) = 0;

    virtual ErrorOr<Insets> GetDisplayCutout() = 0;

    /// Lets the user pick one picture. The answer is its width, height and path joined by "||"; cancelling gives none.
    virtual void SelectImage(QWidget& window, const QString& prompt, std::function<void(const QString&)> onAnswer) = 0;
    /// Lets the user pick several pictures, starting in a folder. Cancelling answers with no paths.
    virtual void SelectImageFiles(QWidget& window, const QString& title, const QString& folder,
                                  std::function<void(const QStringList&)> onAnswer) = 0;

    /// Starts the game with a test archive. Gives the empty text if it started, and else what to tell the user.
    virtual ErrorOr<QString> LaunchScenario(const QString& packageId, const QString& archivePath) = 0;
    /// None when the package is not installed.
    virtual ErrorOr<std::optional<LaunchIntent>> GetLaunchIntentForPackage(const QString& packageId) = 0;
    virtual Error StartActivity(const LaunchIntent& intent) = 0;
};

} // namespace ostrel::editor
