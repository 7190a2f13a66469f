#pragma once

#include "ui/toolkit/ScrollSurface.h"
#include "ui/toolkit/TabOrder.h"

namespace ostrel {

/// Scrolls one widget, which is as wide as the view and as high as it needs to be.
class ScrollArea : public ScrollSurface, public ITabScope
{
    Q_OBJECT

public:
    explicit ScrollArea(QWidget* parent = nullptr);

    /// Give it a layout and fill that. A right margin of `Theme::scrollBarWidth` keeps clear of the bar.
    QWidget& Content() const { return *content; }
    /// The height at which a view of that width would not scroll.
    int ContentHeight(int width) const;

    bool StepFocus(QWidget* from, TabDirection direction) override;

protected:
    void Arrange() override;

private:
    QWidget* const content;
    int lastContentHeight = 0;
};

} // namespace ostrel
