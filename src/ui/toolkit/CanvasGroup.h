#pragma once

#include <QGraphicsOpacityEffect>

namespace ostrel {

/// Fades a widget and everything in it as one picture. The widget owns it; at full opacity it costs nothing.
class CanvasGroup : public QGraphicsOpacityEffect
{
    Q_OBJECT

public:
    /// The widget's group, which is made when it is first asked for.
    static CanvasGroup& Of(QWidget& widget);

    QWidget& Widget() const { return widget; }
    float Alpha() const { return static_cast<float>(opacity()); }
    void SetAlpha(float alpha);
    void SetInteractable(bool isInteractable);
    /// While off, clicks and touches pass through to what lies behind.
    void SetBlocksRaycasts(bool blocks);

private:
    explicit CanvasGroup(QWidget& widget);

    QWidget& widget;
};

} // namespace ostrel
