#pragma once

#include "editor/native/Device.h"
#include "platform/math/Rect.h"

#include <QObject>

namespace ostrel::editor {

/// Keeps the content of a panel that fills the window clear of the display cut-out, while the user's setting is on.
/// The panel owns it. The margins of the panel's layout count toward the insets.
class SafeArea : public QObject
{
public:
    explicit SafeArea(QWidget& panel);

    /// Applies the safe area of every panel in the scene, or takes it away.
    static void SetAllApplied(bool isApplied);

    /// Changes nothing when there is no cut-out or the setting is off.
    void ApplySafeArea();
    void UnapplySafeArea();

    /// Both sides take the larger inset, so that the content stays centred.
    Insets GetInsets() const;
    /// With its origin at the bottom left of the screen.
    std::optional<Rect> GetSafeArea() const;
    static bool HasNotch(Insets insets) { return insets != Insets(); }

    /// Of the safe rectangle's centre from the screen's, at the last application.
    static inline Vector3 centerOffset;

    /// Factors on the insets that the device reports, before and after they are tested for a cut-out.
    Insets insetOverrideMultiplier{1, 1, 1, 1};
    Insets antiApple{1, 1, 1, 1};
    Insets lastKnownInsets;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Vector2 ScreenSize() const;
    Qt::Orientation Orientation() const;

    QWidget& panel;
    Qt::Orientation lastOrientation;
};

} // namespace ostrel::editor
