#include "ui/toolkit/Image.h"

#include "platform/graphics/Material.h"
#include "ui/theme/Painting.h"
#include "ui/theme/Theme.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace ostrel {
namespace {

Qt::AspectRatioMode AspectModeOf(Image::Fit fit)
{
    switch (fit) {
    case Image::Fit::Cover: return Qt::KeepAspectRatioByExpanding;
    case Image::Fit::Stretch: return Qt::IgnoreAspectRatio;
    case Image::Fit::Contain: break;
    }
    return Qt::KeepAspectRatio;
}

} // namespace

Image::Image(Sprite sprite, QWidget* parent) : QWidget(parent), sprite(std::move(sprite)) {}

Image* Image::Icon(Sprite sprite, int side, QWidget* parent)
{
    auto* icon = new Image(std::move(sprite), parent);
    icon->tint.reset();
    icon->setFixedSize(side, side);
    return icon;
}

void Image::SetSprite(Sprite value)
{
    sprite = std::move(value);
    Changed();
    emit SpriteChanged();
}

void Image::SetTint(const QColor& value)
{
    tint = value;
    Changed();
}

QColor Image::Tint() const
{
    return tint.value_or(palette().color(QPalette::WindowText));
}

void Image::SetMaterial(std::shared_ptr<Material> value)
{
    material = std::move(value);
    Changed();
}

void Image::SetDrawn(bool value)
{
    isDrawn = value;
    Changed();
}

void Image::SetFit(Fit value)
{
    fit = value;
    Changed();
}

void Image::SetCornerRadius(int value)
{
    cornerRadius = value;
    Changed();
}

void Image::SetPlate(const QColor& color, int padding)
{
    plate = color;
    platePadding = padding;
    Changed();
}

void Image::Changed()
{
    // Until a paint has covered the widget anew, what lies under it must be painted too.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    update();
}

void Image::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        Changed();
}

QSize Image::sizeHint() const
{
    // Not the picture's own size: a layout must not decode pictures that are out of view.
    return {Theme::largeIconSize, Theme::largeIconSize};
}

QRect Image::Place(const Sprite& picture, const QRect& room) const
{
    const QSize size = picture.Size().scaled(room.size(), AspectModeOf(fit));
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, room);
}

QRect Image::Room() const
{
    return contentsRect().adjusted(platePadding, platePadding, -platePadding, -platePadding);
}

QColor Image::DrawnColor() const
{
    return material ? (Color(Tint()) * material->GetColor()).ToQColor() : Tint();
}

void Image::DrawAhead() const
{
    if (!sprite || !isDrawn)
        return;
    if (const QSize pixels = Place(sprite, Room()).size() * devicePixelRatioF(); !pixels.isEmpty())
        sprite.DrawAhead(pixels);
}

void Image::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The picture may no longer cover the widget at its new size.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // It is painted at this size next, so the picture is drawn while the rest of the window is laid out.
    DrawAhead();
}

void Image::paintEvent(QPaintEvent*)
{
    if (!sprite || !isDrawn)
        return;
    QPainter painter(this);
    if (tint && !isEnabled())
        painter.setOpacity(Theme::disabledOpacity);
    Theme::PaintPanel(painter, rect(), cornerRadius, plate);

    const QRect room = Room();
    const QRect target = Place(sprite, room);
    const QPixmap pixmap = sprite.Pixmap(target.size() * devicePixelRatioF(), DrawnColor());
    if (pixmap.isNull())
        return setAttribute(Qt::WA_OpaquePaintEvent, false);

    const int radius = cornerRadius - platePadding;
    if (radius <= 0) {
        painter.setClipRect(room);
        painter.drawPixmap(target, pixmap);
        // A picture without transparency that covers the whole widget, such as a map, spares Qt painting what lies
        // under it whenever something above it changes.
        const bool covers = room == rect() && target.contains(room) && painter.opacity() == 1;
        setAttribute(Qt::WA_OpaquePaintEvent, covers && !pixmap.hasAlphaChannel());
        return;
    }
    // A clip path would leave the corners jagged; a textured brush is smoothed.
    QBrush texture(pixmap);
    const qreal scale = 1 / devicePixelRatioF();
    texture.setTransform(QTransform::fromTranslate(target.x(), target.y()).scale(scale, scale));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(texture);
    painter.drawRoundedRect(target & room, radius, radius);
}

} // namespace ostrel
