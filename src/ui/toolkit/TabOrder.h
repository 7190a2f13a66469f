#pragma once

class QWidget;

namespace ostrel {

/// Tab goes forward, Shift+Tab backward.
enum class TabDirection { Forward, Backward };

/// A widget that leads the focus through its own content, because not all of that exists at once.
class ITabScope
{
public:
    virtual ~ITabScope() = default;

    /// `from` is null when the focus comes from outside. False when there is no further control in that direction.
    virtual bool StepFocus(QWidget* from, TabDirection direction) = 0;
};

/// Tab follows the order of the layouts, and stays within the topmost overlay. Qt's own chain follows the order of
/// creation, which says nothing once rows are recycled.
namespace TabOrder {

/// Takes over the Tab key for the application. Further calls do nothing.
void Install();

/// Focuses the control in `root` that comes after or before `from`; without `from`, the first or last one.
bool Step(QWidget& root, QWidget* from, TabDirection direction);
/// The same from the focused control, starting over at the other end.
void Cycle(QWidget& root, TabDirection direction);

/// True from a step until the next click or touch; focus rings show only then.
bool IsSteeringByKeyboard(const QWidget& widget);
void BeginSteeringByKeyboard(QWidget& widget);

} // namespace TabOrder
} // namespace ostrel
