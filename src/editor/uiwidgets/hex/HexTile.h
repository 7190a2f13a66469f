#pragma once

#include "editor/uiwidgets/hex/HexLayout.h"
#include "platform/resources/Sprite.h"
#include "ui/input/EventHandler.h"
#include "ui/motion/Fader.h"
#include "ui/toolkit/Button.h"

#include <bitset>

namespace ostrel {
class Collider2D;
class SpriteRenderer;
class StateSprite;
struct TechVariables;
} // namespace ostrel

namespace ostrel::editor {

class HexTile;

/// What a tile needs of its grid.
class IHexGrid
{
public:
    virtual ~IHexGrid() = default;

    /// The widget over which a dragged tile floats.
    virtual QWidget& DragLayer() = 0;
    virtual void KeepDragging(const HexTile& dragged, const TouchEvent& touch) = 0;
    /// Called at the end of every touch. Only a copy has been dragged.
    virtual void StopDragging(HexTile& dragged, const TouchEvent& touch) = 0;
};

/// One hex of the initiative grid, whose board owns it. A tap clicks it. A drag lifts a copy of it, which follows the
/// finger until the grid says where it lands.
class HexTile : public Button, public EventHandler
{
public:
    HexTile(int index, IHexGrid& hexGrid, QWidget& parent);

    /// Null shows an empty hex.
    void InitWith(std::shared_ptr<TechVariables> shown);
    /// Shows the pictures of an initiative.
    void Enable(const TechVariables* shown);
    /// Draws ahead the pictures that this tile would show of an initiative, so that showing it later draws none.
    void Prepare(const TechVariables& shown);
    /// Works out the `Edges`.
    void Dependencies();
    /// Gives the state back as it is, and shows the background.
    QString GetState(const QString& state);

    const std::shared_ptr<TechVariables>& Tech() const { return tech; }
    /// For each side, whether the initiative there requires this one.
    std::bitset<HexLayout::numSides> Edges() const { return edges; }
    /// Whether a copy has taken the initiative away for a drag.
    bool IsLifted() const { return hasClonedSelf; }
    bool IsClone() const { return isClone; }

    /// In pixels for each unit of the grid.
    void SetScale(qreal value);
    void MoveCentreTo(QPointF point);
    /// Shows the selection frame.
    void SetSelected(bool value);
    /// Shows that the dragged initiative would land here.
    void SetDropTarget(bool value);

    Outcome TouchBegin(const TouchEvent& touch) override;
    Outcome TouchMove(const TouchEvent& touch) override;
    void TouchEnd(const TouchEvent& touch) override;

    /// A copy has that of the hex it was lifted from.
    const int index;
    /// In the order of `HexLayout::GetNeighbours`; null where the grid ends.
    std::array<HexTile*, HexLayout::numSides> neighbours{};

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// Absent, with a warning, if the picture cannot be loaded.
    Sprite LoadTechImage(const QString& field);
    void Lift(const TouchEvent& touch);

    QRect Around(QPointF offset, QSizeF size) const;
    QRect CustomIconRoom() const;
    /// Where a layer stands in its room, and its pixels there.
    std::pair<QRect, QPixmap> Place(const Sprite& layer, const QRect& room, const QColor& tint = Qt::white) const;
    void PaintLayer(QPainter& painter, const Sprite& layer, const QRect& room, const QColor& tint = Qt::white) const;
    void PaintInitiative(QPainter& painter) const;
    void PaintClippedIcon(QPainter& painter) const;

    IHexGrid& hexGrid;
    std::shared_ptr<TechVariables> tech;
    std::bitset<HexLayout::numSides> edges;
    qreal scale = 1;

    SpriteRenderer* const face;
    StateSprite* const background;
    Collider2D* const collider;
    Fader fader;
    // A layer that is hidden has no picture.
    Sprite techIcon;
    Sprite overlay;
    Sprite cornerOverlay;
    Sprite padlock;
    bool hasCustomIcon = false;

    bool isSelected = false;
    bool isDropTarget = false;
    bool isClone = false;
    bool hasClonedSelf = false;
};

} // namespace ostrel::editor
