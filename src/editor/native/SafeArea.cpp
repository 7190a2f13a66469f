/*
 * Sets a panel's contents margins so that its content keeps clear of the display cut-out.
 * GetInsets evens out and scales what the device reports, GetSafeArea turns that into a rectangle,
 * and ApplySafeArea turns the rectangle into margins. An event filter on the panel repeats this
 * when the panel is shown or the window has turned.
 */
#include "editor/native/SafeArea.h"

#include "editor/native/NativeTools.h"
#include "editor/settings/GameSettings.h"
#include "foundation/logging/Log.h"
#include "platform/math/Numbers.h"
#include "platform/scene/Scene.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

namespace ostrel::editor {

// Orientation reads the panel member, so the class must go on declaring panel before
// lastOrientation.
SafeArea::SafeArea(QWidget& panel) : QObject(&panel), panel(panel), lastOrientation(Orientation())
{
    panel.installEventFilter(this);
    ApplySafeArea();
    Log::Verbose("Safe area applied to rectTransform '{0}' with parent '{1}'", panel.objectName(),
                 panel.parent() ? panel.parent()->objectName() : QString());
}

void SafeArea::SetAllApplied(bool isApplied)
{
    Log::Info(isApplied ? "Enabling safe areas" : "Disabling safe areas");
    for (QObject* root : Scene::Roots())
        for (SafeArea* area : Scene::FindBelow<SafeArea>(*root, Scene::Inactive::Include))
            isApplied ? area->ApplySafeArea() : area->UnapplySafeArea();
}

void SafeArea::ApplySafeArea()
{
    const std::optional<Rect> safe = GetSafeArea();
    // Margins from an earlier application stay as they are; UnapplySafeArea is what clears them.
    if (!safe)
        return;

    lastKnownInsets = GetInsets();
    const Vector2 near = safe->Min();
    const Vector2 far = ScreenSize() - safe->Max();
    Log::Info("Safe area: [{0:F0} {1:F0} {2:F0} {3:F0}]", near.y, far.x, far.y, near.x);
    // All areas share this value, so the last one applied wins. A top inset of 40 alone, with no
    // layout margins, gives a y of -20.
    centerOffset = Vector3::From(safe->Center() - ScreenSize() / 2);
    // The rectangle's y grows upward, so near.y is the bottom margin and far.y the top one. Qt
    // takes left, top, right, bottom.
    panel.setContentsMargins(RoundToInt(near.x), RoundToInt(far.y), RoundToInt(far.x), RoundToInt(near.y));
}

void SafeArea::UnapplySafeArea()
{
    panel.setContentsMargins({});
}

Insets SafeArea::GetInsets() const
{
    if (!GameSettings::sharedInstance().useSafeArea)
        return {};

    Insets insets = NativeTools::GetAndroidSafeArea();
    insets.left = insets.right = std::max(insets.left, insets.right);
    return insets * insetOverrideMultiplier;
}

std::optional<Rect> SafeArea::GetSafeArea() const
{
    Insets insets = GetInsets();
    if (!HasNotch(insets))
        return std::nullopt;

    const Vector2 screen = ScreenSize();
    Log::Info("Screen size: {0}x{1} with insets [{2}, {3}, {4}, {5}]", screen.x, screen.y, insets.top, insets.right,
              insets.bottom, insets.left);
    insets = insets * antiApple;

    const QMargins own = panel.layout() ? panel.layout()->contentsMargins() : QMargins();
    // Only what the layout's margin doesn't already cover is added: an inset of 85 over a margin
    // of 20 leaves 65, and one of 10 leaves 0.
    const auto beyond = [](float inset, int margin) { return std::max(inset - static_cast<float>(margin), 0.0f); };
    return Rect::MinMax({beyond(insets.left, own.left()), beyond(insets.bottom, own.bottom())},
                        screen - Vector2{beyond(insets.right, own.right()), beyond(insets.top, own.top())});
}

bool SafeArea::eventFilter(QObject*, QEvent* event)
{
    // Resizing within the same orientation is ignored. A square window counts as horizontal.
    const bool hasTurned = event->type() == QEvent::Resize && Orientation() != lastOrientation;
    if (hasTurned || event->type() == QEvent::Show) {
        ApplySafeArea();
        lastOrientation = Orientation();
    }
    return false;
}

Vector2 SafeArea::ScreenSize() const
{
    return {static_cast<float>(panel.window()->width()), static_cast<float>(panel.window()->height())};
}

Qt::Orientation SafeArea::Orientation() const
{
    return ScreenSize().x >= ScreenSize().y ? Qt::Horizontal : Qt::Vertical;
}

} // namespace ostrel::editor
