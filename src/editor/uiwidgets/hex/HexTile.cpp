/*
 * Paints one hex of the initiative grid as a stack of layers and turns touches on it into clicks
 * or drags. InitWith chooses the layers for a tech; Dependencies then compares that tech with
 * those of the neighbours, so it has to run after the tiles concerned hold their new techs. Sizes
 * and offsets are written in grid units and become pixels through the scale that SetScale stores.
 * A drag builds a second HexTile on the grid's drag layer and hands the touch to it, while the
 * first stays dimmed until InitWith runs on it again.
 */
#include "editor/uiwidgets/hex/HexTile.h"

#include "editor/uiwidgets/IEditor.h"
#include "editor/uiwidgets/LoadFromScenario.h"
#include "foundation/logging/Log.h"
#include "foundation/strings/Texts.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "scenarios/Scenario.h"
#include "ui/input/InputEvents.h"
#include "ui/sprites/StateSprite.h"
#include "ui/theme/Painting.h"
#include "ui/theme/Theme.h"

#include <QPainter>
#include <QStyle>
#include <R.h>

namespace ostrel::editor {
namespace {

using HexLayout::tileSize;

constexpr auto emptyState = "empty";

// In the grid's units. A tile is a slab seen from a little below, so its face lies above its centre.
constexpr QPointF faceOffset{0, -1.5};
// Sizes the highlight polygon in paintEvent only. The area that takes the pointer is cut from
// HexLayout::cellRadius in SetScale.
constexpr qreal faceRadius = 43;
constexpr QSizeF builtInIconSize{48, 48};
constexpr QSizeF customIconSize{70, 70};
constexpr QPointF customIconOffset{-0.5, -0.5};
constexpr QSizeF padlockSize{28, 28};
constexpr QPointF padlockOffset{-18, 18};
constexpr QPointF shadowOffset{2, 8};
constexpr QSizeF selectionSize = 1.09 * tileSize;

// Multiplies the scale of the tile being lifted: a tile at 0.5 gets a copy at 0.56.
constexpr qreal liftedScale = 1.12;
constexpr int dragFrameRate = 60;

// The names are the keys that Enable and InitWith pass to SwitchState. Some styles share a
// picture: military_type looks like StandardHex, and governor_hex_blue like
// governor_hex_blue_half.
std::vector<StateSprite::Bundle> BackgroundStates()
{
    using Art = R::hexpreviews;
    using enum sources::HexBackground::Type;
    const auto state = [](sources::HexBackground::Type style, QLatin1String picture) {
        return StateSprite::Bundle{.ident = NameOf(style), .sprite = Resources::LoadSprite(picture)};
    };
    return {
        {.ident = emptyState, .sprite = Resources::LoadSprite(R::icons::hex_empty)},
        state(StandardHex, Art::hex_on3d),
        state(BlueHex, Art::hex_blue_on3d),
        state(HalfHex, Art::hex_half_on3d),
        state(military_type, Art::hex_on3d),
        state(governor_hex_blue_half, Art::hex_governor_half_on3d),
        state(governor_hex, Art::hex_governor_on3d),
        state(Red, Art::hex_brask_on3d),
        state(BrownHex, Art::hex_brown_on3d),
        state(GreyHex, Art::hex_grey_on3d),
        state(HazardHex, Art::hex_hazard_on3d),
        state(OrangeHex, Art::hex_orange_on3d),
        state(PinkHex, Art::hex_pink_on3d),
        state(PurpleHex, Art::hex_purple_on3d),
        state(YellowHex, Art::hex_yellow_on3d),
        state(UltramarineHex, Art::hex_ultramarine_on3d),
        state(governor_hex_blue, Art::hex_governor_half_on3d),
    };
}

StateSprite* MakeBackground(SpriteRenderer& face)
{
    auto* background = new StateSprite(face, StateSprite::Mode::SpriteRenderer);
    background->images = BackgroundStates();
    background->Awake();
    return background;
}

/// The mobile layout spares the battery with a rate at which a tile would trail the finger.
void RaiseFrameRateWhileAlive(const QObject& object)
{
    // Read before the change, so that it can be put back: with a usual rate of 30, the clock runs
    // at 60 while the object lives and then returns to 30. At 60 or more nothing is changed or
    // restored.
    const int usual = FrameClock::TargetFrameRate();
    if (usual >= dragFrameRate)
        return;
    FrameClock::SetTargetFrameRate(dragFrameRate);
    // The lambda captures the number alone, because the object is already being destroyed when it
    // runs.
    QObject::connect(&object, &QObject::destroyed, [usual] { FrameClock::SetTargetFrameRate(usual); });
}

} // namespace

// Members are initialised in the order of their declaration in the class, not of this list. There
// face has to stay ahead of background, and background ahead of fader, as each is built from the
// one before.
HexTile::HexTile(int index, IHexGrid& hexGrid, QWidget& parent)
    : Button(Kind::Invisible, &parent), index(index), hexGrid(hexGrid), face(new SpriteRenderer(this)),
      background(MakeBackground(*face)), collider(new Collider2D(*this)), fader(*background, Fader::Visible)
{
    setCursor(Qt::PointingHandCursor);
    new InputEventsIgnoreGraphicRaycast(*this);
}

void HexTile::InitWith(std::shared_ptr<TechVariables> shown)
{
    tech = std::move(shown);
    hasClonedSelf = false;
    // Enable does not run for a null or disabled tech, so the old pictures must go here.
    // hasCustomIcon may keep its old value, since PaintInitiative tests techIcon first.
    techIcon = overlay = cornerOverlay = padlock = {};
    // A disabled tech looks like an empty hex but stays in the tech member: it keeps its tool tip,
    // counts in Dependencies and can be dragged.
    if (tech && !tech->disabled)
        Enable(tech.get());
    else
        background->SwitchState(emptyState);

    const QString name = tech ? tech->name : QString();
    setAccessibleDescription(name);
    // A tool tip reads HTML, and the name may be a stranger's.
    setToolTip(name.isEmpty() ? QString() : "<nobr>" + name.toHtmlEscaped() + "</nobr>");
    update();
}

// Changes the pictures only. The tech that Dependencies, Tech and dragging rely on is set by
// InitWith.
void HexTile::Enable(const TechVariables* shown)
{
    if (!shown)
        return Log::Error("Tried to enable a null tech, this shouldn't happen");

    overlay = LoadTechImage(shown->tech_overlay);
    cornerOverlay = LoadTechImage(shown->tech_corner);
    techIcon = LoadTechImage(shown->tech_icon);
    hasCustomIcon = Scenario::IsCustomImage(shown->tech_icon);
    padlock = shown->padlock ? Resources::LoadSprite(R::icons::padlock) : Sprite();
    // A file may hold a number that is no style.
    if (!background->SwitchState(NameOf(shown->hex_style)))
        background->SwitchState(NameOf(sources::HexBackground::Type::StandardHex));
    update();
}

// Asks for the same pictures in the same sizes as PaintInitiative and drops the results. A room or
// size changed there must be changed here too, or the work goes into a size that is not shown.
void HexTile::Prepare(const TechVariables& shown)
{
    if (shown.disabled)
        return;
    const Sprite icon = LoadTechImage(shown.tech_icon);
    // PaintClippedIcon takes a custom icon at the full size of its room, without the fitting that
    // Place does.
    if (icon && Scenario::IsCustomImage(shown.tech_icon))
        std::ignore = icon.Pixmap(CustomIconRoom().size() * devicePixelRatioF());
    else
        std::ignore = Place(icon, Around(faceOffset, builtInIconSize));
    std::ignore = Place(LoadTechImage(shown.tech_overlay), Around({}, tileSize));
    std::ignore = Place(LoadTechImage(shown.tech_corner), Around({}, tileSize));
}

Sprite HexTile::LoadTechImage(const QString& field)
{
    if (field.isEmpty())
        return {};

    const IEditor* editor = Scene::FindInParents<IEditor>(this);
    if (!editor || !editor->OpenScenario()) {
        Log::Warning("Scenario creator or scenario was not found");
        return {};
    }
    const ErrorOr<Sprite> picture = LoadFromScenario::LoadSprite(editor->OpenScenario()->GetImagesDirectory(), field);
    if (picture.HasError())
        Log::Warning("Failed to load image name '{0}'", field);
    return picture.GetValue();
}

void HexTile::Dependencies()
{
    const auto before = edges;
    // The link is kept on the tile that is required: if the tech of neighbours[2] depends on this
    // one, edges[2] is set here. A new tech on one hex can therefore change the edges of its
    // neighbours as well.
    for (int side = 0; const HexTile* neighbour : neighbours)
        edges[side++] = tech && neighbour && neighbour->tech && neighbour->tech->DependsOn(*tech);
    // The parent is repainted because paintEvent of the tile does not draw the edges.
    if (edges != before)
        parentWidget()->update();
}

QString HexTile::GetState(const QString& state)
{
    face->enabled = true;
    update();
    return Utils::GetHexState("hex_style", state);
}

void HexTile::SetScale(qreal value)
{
    scale = value;
    // The resize comes first, since the hexagon is centred on the new rect(). MoveCentreTo uses
    // the size as well, so a tile is scaled before it is placed.
    resize((scale * HexLayout::cellSize).toSize());
    collider->points = HexLayout::Hexagon(QRectF(rect()).center(), scale * HexLayout::cellRadius);
    // The rectangles of neighbours overlap, and the pointer must find the hex that it is over.
    if (!isClone)
        setMask(collider->points.toPolygon());
}

void HexTile::MoveCentreTo(QPointF point)
{
    // The point is in the parent's coordinates. A tile of 100 by 80 centred on (200, 150) moves to
    // (150, 110); QRectF gives the centre (50, 40), where QRect would round it to (49, 39).
    move((point - QRectF(rect()).center()).toPoint());
}

void HexTile::SetSelected(bool value)
{
    if (std::exchange(isSelected, value) != value)
        update();
}

void HexTile::SetDropTarget(bool value)
{
    if (std::exchange(isDropTarget, value) != value)
        update();
}

IEventHandler::Outcome HexTile::TouchBegin(const TouchEvent&)
{
    return Outcome::Claim;
}

IEventHandler::Outcome HexTile::TouchMove(const TouchEvent& touch)
{
    if (isClone) {
        MoveCentreTo(touch.PositionIn(*parentWidget()));
        hexGrid.KeepDragging(*this, touch);
        return Outcome::Claim;
    }
    // hasClonedSelf keeps further moves from lifting a second copy.
    if (tech && !hasClonedSelf && (touch.HasMoved() || touch.HasLeftStart()))
        Lift(touch);
    return Outcome::Ignored;
}

void HexTile::Lift(const TouchEvent& touch)
{
    auto* copy = new HexTile(index, hexGrid, hexGrid.DragLayer());
    // Must precede SetScale, which would otherwise cut a mask, and TouchMove, which would
    // otherwise try to lift the copy instead of moving it.
    copy->isClone = true;
    copy->setAttribute(Qt::WA_TransparentForMouseEvents);
    copy->setFocusPolicy(Qt::NoFocus);
    copy->SetScale(liftedScale * scale);
    copy->InitWith(tech);
    // Places the copy under the finger before it is first shown. It needs the size from SetScale
    // to be centred.
    copy->TouchMove(touch);
    copy->show();
    RaiseFrameRateWhileAlive(*copy);
    touch.system.SwapHandler(*this, *copy);

    hasClonedSelf = true;
    parentWidget()->update();
}

void HexTile::TouchEnd(const TouchEvent& touch)
{
    if (touch.phase != TouchPhase::Canceled)
        click();
    hexGrid.StopDragging(*this, touch);
}

QRect HexTile::Around(QPointF offset, QSizeF size) const
{
    // At scale 0.5 an icon of 48 by 48 becomes 24 by 24, and the offset (0, -1.5) becomes (0,
    // -0.75), rounded to one pixel up.
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, (scale * size).toSize(), rect())
        .translated((scale * offset).toPoint());
}

QRect HexTile::CustomIconRoom() const
{
    return Around(faceOffset + customIconOffset, customIconSize);
}

std::pair<QRect, QPixmap> HexTile::Place(const Sprite& layer, const QRect& room, const QColor& tint) const
{
    if (!layer)
        return {};
    // A layer of 100 by 50 in a room of 48 by 48 becomes 48 by 24, centred. At a device pixel
    // ratio of 2 its pixmap has 96 by 48 pixels.
    const QSize size = layer.Size().scaled(room.size(), Qt::KeepAspectRatio);
    return {QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, room),
            layer.Pixmap(size * devicePixelRatioF(), tint)};
}

void HexTile::PaintLayer(QPainter& painter, const Sprite& layer, const QRect& room, const QColor& tint) const
{
    if (const auto [target, pixmap] = Place(layer, room, tint); !pixmap.isNull())
        painter.drawPixmap(target, pixmap);
}

void HexTile::PaintClippedIcon(QPainter& painter) const
{
    const QRect room = CustomIconRoom();
    // A clip path would leave the slanted sides jagged; a textured brush is smoothed.
    QBrush texture(techIcon.Pixmap(room.size() * devicePixelRatioF()));
    const qreal pixel = 1 / devicePixelRatioF();
    // The texture is in device pixels and would start at the widget's corner. With a ratio of 2
    // and a room at (10, 12), its pixel (20, 0) lands on (20, 12).
    texture.setTransform(QTransform::fromTranslate(room.x(), room.y()).scale(pixel, pixel));
    painter.setBrush(texture);
    painter.drawPolygon(HexLayout::Hexagon(QRectF(room).center(), room.width() / 2.0));
}

void HexTile::PaintInitiative(QPainter& painter) const
{
    if (techIcon && hasCustomIcon)
        PaintClippedIcon(painter);
    else
        PaintLayer(painter, techIcon, Around(faceOffset, builtInIconSize));
    PaintLayer(painter, overlay, Around({}, tileSize));
    PaintLayer(painter, cornerOverlay, Around({}, tileSize));
    PaintLayer(painter, padlock, Around(padlockOffset, padlockSize));
}

void HexTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    // The shadow is the background's own picture, tinted and shifted. It is painted first so that
    // the background covers it.
    if (isClone)
        PaintLayer(painter, face->sprite, Around(shadowOffset, tileSize), Theme::cloak);
    painter.setOpacity(hasClonedSelf ? Theme::disabledOpacity : 1);
    if (face->enabled)
        PaintLayer(painter, face->sprite, Around({}, tileSize), face->color.ToQColor());
    // A lifted tile leaves only its dimmed background, as the copy carries the rest.
    if (hasClonedSelf)
        return;
    PaintInitiative(painter);

    if (isDropTarget || (underMouse() && isEnabled())) {
        const QColor light = isDropTarget ? Theme::accentOnDark : Theme::textOnDark;
        painter.setBrush(Theme::Mix(Qt::transparent, light, Theme::pressStrength));
        painter.drawPolygon(HexLayout::Hexagon(QRectF(rect()).center(), scale * faceRadius));
    }
    if (isSelected || isDropTarget || ShowsFocus()) {
        // Selection decides the strength of the frame and focus its colour: a drop target that is
        // neither selected nor focused gets a faint accentOnDark frame.
        painter.setOpacity(isSelected ? 1 : Theme::disabledOpacity);
        PaintLayer(painter, Resources::LoadSprite(R::icons::hex_selected), Around({}, selectionSize),
                   ShowsFocus() ? Theme::textOnDark : Theme::accentOnDark);
    }
}

} // namespace ostrel::editor
