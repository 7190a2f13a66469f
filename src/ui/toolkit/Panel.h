#pragma once

#include "ui/theme/Theme.h"

#include <QWidget>

namespace ostrel {

/// A rounded surface for other widgets to stand on; as made, a card.
class Panel : public QWidget
{
    Q_OBJECT

public:
    explicit Panel(const QColor& fill = Theme::card, int radius = Theme::cardRadius, QWidget* parent = nullptr);

    void SetFill(const QColor& value, const QColor& borderColor = Qt::transparent);
    int Radius() const { return radius; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill;
    QColor border = Qt::transparent;
    int radius;
};

/// Sets the colour of the labels and icons in a widget that have none of their own.
void SetTextColor(QWidget& widget, const QColor& color);

} // namespace ostrel
