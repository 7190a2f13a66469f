#pragma once

#include "platform/resources/Sprite.h"

#include <QWidget>

namespace ostrel {
struct ZoneVariables;
}

namespace ostrel::editor {

/// The paths of the icons for what stands in a zone, the most important first.
QStringList IconsOf(const ZoneVariables& zone);

/// The icons of one zone: a short row, and below it a row of all the others. It takes no input.
class ZoneIcons : public QWidget
{
public:
    static constexpr qsizetype wrapIconsThreshold = 3;

    explicit ZoneIcons(QWidget* parent);

    /// A path that is no zone icon is left out, with a warning.
    void Show(const QStringList& paths);
    /// Centres the group on a point of the parent, as far as the parent's edges allow. `scale` is the map's.
    void Place(QPointF centre, qreal scale);

    const std::vector<Sprite>& TopIcons() const { return topIcons; }
    const std::vector<Sprite>& BottomIcons() const { return bottomIcons; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void Fit();
    int RowWidth(const std::vector<Sprite>& row) const;
    void PaintRow(QPainter& painter, const std::vector<Sprite>& row, int top) const;

    std::vector<Sprite> topIcons;
    std::vector<Sprite> bottomIcons;
    QPointF centre;
    int side = 0;
};

} // namespace ostrel::editor
