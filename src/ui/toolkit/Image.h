#pragma once

#include "platform/resources/Sprite.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace ostrel {

class Material;

/// Shows a sprite, sharp at any scale. Without one it shows nothing.
class Image : public QWidget
{
    Q_OBJECT

public:
    enum class Fit { Contain, Cover, Stretch };

    explicit Image(Sprite sprite = {}, QWidget* parent = nullptr);
    /// A square glyph in the text colour of the button or panel around it, until a tint is set.
    static Image* Icon(Sprite sprite, int side, QWidget* parent = nullptr);

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value);

    /// Multiplies the picture's colours; white leaves them as they are.
    void SetTint(const QColor& value);
    QColor Tint() const;

    /// Its colour multiplies the tint.
    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value);
    /// An image that is not drawn keeps its place and shows its children.
    bool IsDrawn() const { return isDrawn; }
    void SetDrawn(bool value);

    void SetFit(Fit value);
    /// Rounds the picture's corners and those of its plate.
    void SetCornerRadius(int value);
    /// A coloured ground that fills the widget, for white glyphs on a light card. The picture keeps `padding` from
    /// its edge.
    void SetPlate(const QColor& color, int padding);

    QSize sizeHint() const override;

    /// Has a worker draw the picture as the next paint will show it, so that many images in view are drawn side by
    /// side rather than one after another on the main thread. A tinted picture is drawn white and tinted in the paint.
    /// An image does so itself when it is laid out.
    void DrawAhead() const;

signals:
    void SpriteChanged();

protected:
    /// Where a picture goes in the room.
    QRect Place(const Sprite& picture, const QRect& room) const;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// Asks for a paint after a change of what it shows.
    void Changed();
    /// Where the picture may go, inside the plate's padding.
    QRect Room() const;
    /// The tint, multiplied by the material's colour.
    QColor DrawnColor() const;

    Sprite sprite;
    std::optional<QColor> tint = QColor(Qt::white);
    std::shared_ptr<Material> material;
    bool isDrawn = true;
    Fit fit = Fit::Contain;
    int cornerRadius = 0;
    QColor plate = Qt::transparent;
    int platePadding = 0;
};

} // namespace ostrel
