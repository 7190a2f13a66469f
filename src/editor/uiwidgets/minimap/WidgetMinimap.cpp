/*
 * Shows a scenario's map as selectable zones, with a bar that describes the selected one and opens
 * its settings. Loading waits until the row is visible, then rebuilds the zones from the map data
 * and selects the first. Clicks and arrow keys meet in one selection routine, which updates the
 * highlight and the bar and notifies the attribute's callback. A resize first computes the frame,
 * bar and picture rectangles and then places the zones on the picture. A zone's index is the same
 * in the map data, the widget list and the scenario's settings, and the code relies on that.
 */
#include "editor/uiwidgets/minimap/WidgetMinimap.h"

#include "editor/uiwidgets/WidgetSystem.h"
#include "editor/uiwidgets/minimap/WidgetMinimapZone.h"
#include "editor/uiwidgets/minimap/ZoneIcons.h"
#include "editor/uiwidgets/minimap/ZoneInfoBar.h"
#include "foundation/logging/Log.h"
#include "geometry/meshes/MutableMesh.h"
#include "platform/graphics/Material.h"
#include "platform/math/Numbers.h"
#include "ui/input/InputEvents.h"
#include "ui/toolkit/Panel.h"

#include <QApplication>

namespace ostrel::editor {
namespace {

// Outlives the widgets, so the size last laid out can still be asked for when no map is on show.
QSize lastPicturePixels;

} // namespace

WidgetMinimap::WidgetMinimap(WidgetType type)
    : GenericWidget(type), minimapRect(new Panel(Theme::bar, Theme::cardRadius, this)),
      background(new Image({}, minimapRect)), zonesRoot(new QWidget(background)),
      iconsOverlayRoot(new QWidget(background)), bottomBar(new ZoneInfoBar(minimapRect)),
      selectionMaterial(std::make_shared<Material>())
{
    background->SetFit(Image::Fit::Stretch);
    zonesRoot->setCursor(Qt::PointingHandCursor);
    new InputEventsIgnoreGraphicRaycast(*zonesRoot);
    // The overlay lies above the zones, so without this it would catch the clicks meant for them.
    iconsOverlayRoot->setAttribute(Qt::WA_TransparentForMouseEvents);
    bottomBar->editButton->SetOnClick([this] { OnEditPressed(); });
    minimapRect->hide();
}

float WidgetMinimap::EstimateHeight(const AttributeBundle&, const WidgetSystem& column) const
{
    return HeightIn({Theme::ToCanvasUnits(column.scroller->ColumnWidth()), Theme::ToCanvasUnits(column.height())});
}

float WidgetMinimap::HeightIn(Vector2 column)
{
    constexpr float margins = 50;
    // A column 650.4 high gives 600 if the width allows it, and a lower row if width /
    // minAspectRatio is smaller. Below a height of 50 the difference is negative and the result is
    // 0.
    return std::max(std::min(std::floor(column.y - margins), column.x / minAspectRatio), 0.0f);
}

QSize WidgetMinimap::LastPicturePixels()
{
    return lastPicturePixels;
}

// The result can be wider than the row, when even the narrowest map for that height does not fit;
// LayoutIn caps it.
int WidgetMinimap::MapWidthIn(QSize row)
{
    return std::clamp(row.width(), RoundToInt(row.height() * minAspectRatio),
                      RoundToInt(row.height() * maxAspectRatio));
}

void WidgetMinimap::SetTypedAttribute()
{
    // A hidden row postpones the work to showEvent, which clears the flag so that later shows do
    // not load again.
    isLoadPending = !isVisible();
    if (!isLoadPending)
        Initialise(*attribute);
}

void WidgetMinimap::showEvent(QShowEvent*)
{
    // The window starts handing touches to colliders when it is first asked to.
    InputEvents::Of(*this);
    if (std::exchange(isLoadPending, false) && attribute)
        Initialise(*attribute);
}

void WidgetMinimap::Initialise(MinimapAttribute& property)
{
    // The delegate is kept by the attribute, which may outlive this widget, hence the guarded
    // pointer.
    property.infoUpdaterDelegate = [self = QPointer(this)] {
        if (self)
            self->UpdateMinimapInfo();
    };
    if (!property.mapData)
        return Unload();
    // The same map, compared by name, is not rebuilt while the attribute still counts as loaded,
    // which also keeps the selection. Clearing `hasLoaded` forces a rebuild.
    if (mapData && mapData->name == property.mapData->name && !zones.empty() && property.hasLoaded)
        return;

    // Must be asked before Unload, which deletes the zone that may have the focus. The flag is
    // cleared whichever side decides.
    const bool takesFocus = std::exchange(awaitsFocus, false) || isAncestorOf(QApplication::focusWidget());
    Unload();
    mapData = property.mapData;
    scenarioZones = property.zonesVariables;
    onZoneSelected = property.onZoneSelected;
    background->SetSprite(property.background);
    for (int zoneIndex = 0; zoneIndex < std::ssize(mapData->zones); ++zoneIndex)
        AddZone(zoneIndex);
    ConfigurePosition();
    minimapRect->show();

    // With an empty map this returns early and `selected` stays null, which is why it is tested
    // below.
    OnSelect(0, Sound::Silent);
    if (takesFocus && selected)
        selected->setFocus();
    Log::Debug("Loaded meshes for {0} zones", zones.size());
    property.hasLoaded = true;
}

void WidgetMinimap::Unload()
{
    minimapRect->hide();
    // Cleared before the zones go, as it points to one of them. The list is emptied first too, so
    // it holds no dangling pointers while they are being deleted.
    selected = nullptr;
    qDeleteAll(std::exchange(zones, {}));
    mapData = nullptr;
    scenarioZones = nullptr;
}

void WidgetMinimap::AddZone(int zoneIndex)
{
    const MapScenarioData::Zone& data = mapData->zones[zoneIndex];
    // Zones are added in ascending order, so this one lands at `zoneIndex`. It has to be in the
    // list before ShowSettings looks it up there.
    auto* zone = zones.emplace_back(new WidgetMinimapZone(data.ident, *zonesRoot, *iconsOverlayRoot));
    const MutableMesh mesh(data.ConvertFillToMesh());
    zone->Init(mesh, mesh, data.outline, selectionMaterial, zoneIndex);
    connect(zone, &QAbstractButton::clicked, this, [this, zoneIndex] { OnSelect(zoneIndex, Sound::Click); });
    ShowSettings(zoneIndex);
}

void WidgetMinimap::OnSelect(int zoneIndex, Sound sound)
{
    if (zoneIndex < 0 || zoneIndex >= std::ssize(zones))
        return;
    if (sound == Sound::Click)
        SoundClick();
    Log::Debug("Zone {0} selected.", mapData->zones[zoneIndex].ident);

    // Deselecting comes first, so that choosing the selected zone again leaves it selected.
    if (selected)
        selected->SetSelected(false);
    selected = zones[zoneIndex];
    selected->SetSelected(true);
    UpdateInfo(zoneIndex);
    if (onZoneSelected)
        onZoneSelected(zoneIndex);
}

void WidgetMinimap::UpdateMinimapInfo()
{
    if (selected)
        UpdateInfo(selected->GetIndex());
}

void WidgetMinimap::UpdateInfo(int zoneIndex)
{
    ShowSettings(zoneIndex);
    bottomBar->Show(mapData->zones[zoneIndex], zones[zoneIndex]->accessibleName());
    // A zone without settings has nothing to edit, so a null pointer disables the button.
    bottomBar->editButton->setEnabled(SettingsOf(zoneIndex));
}

void WidgetMinimap::ShowSettings(int zoneIndex)
{
    const ZoneVariables* settings = SettingsOf(zoneIndex);
    const bool isNamed = settings && !settings->real_zone_name.isEmpty();
    WidgetMinimapZone& zone = *zones[zoneIndex];
    // The name given in the scenario wins; without one, the map's own name is shown.
    zone.setAccessibleName(isNamed ? settings->real_zone_name : mapData->zones[zoneIndex].real_zone_name);
    zone.SetZoneControl(settings ? settings->zone_control : sources::ZoneControl::Type::Neutral);
    SetupIcons(zoneIndex);
}

void WidgetMinimap::SetupIcons(int zoneIndex)
{
    const ZoneVariables* settings = SettingsOf(zoneIndex);
    zones[zoneIndex]->ToggleIcons(settings ? IconsOf(*settings) : QStringList());
}

// Null when there are no scenario zones or the lookup fails. Callers then show a neutral zone
// without icons. The pointer is borrowed, and none of them keeps it.
const ZoneVariables* WidgetMinimap::SettingsOf(int zoneIndex) const
{
    return scenarioZones ? scenarioZones->GetZoneVariables(zoneIndex).GetValueOrDefault(nullptr).get() : nullptr;
}

void WidgetMinimap::OnEditPressed()
{
    if (auto* page = attribute ? dynamic_cast<IZoneEditor*>(attribute->zoneLabObj.data()) : nullptr) {
        // Set before the page is left, so that the next Initialise that rebuilds the map gives the
        // focus back to the selected zone.
        awaitsFocus = true;
        page->EditZone();
    }
}

void WidgetMinimap::OnClick()
{
    if (selected)
        selected->setFocus(Qt::MouseFocusReason);
}

void WidgetMinimap::keyPressEvent(QKeyEvent* event)
{
    // Key presses that a focused zone does not handle arrive here as its parent. Ignoring the
    // event passes it further up.
    if (!selected || !selected->hasFocus())
        return event->ignore();

    switch (event->key()) {
    case Qt::Key_Left: return SelectTowards({-1, 0});
    case Qt::Key_Right: return SelectTowards({1, 0});
    // Up is positive because zone positions are in map units, whose y axis points upwards.
    case Qt::Key_Up: return SelectTowards({0, 1});
    case Qt::Key_Down: return SelectTowards({0, -1});
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: return bottomBar->editButton->click();
    default: return event->ignore();
    }
}

// Needs a selected zone, which keyPressEvent has checked, so `zones` is not empty either. The
// direction must have length 1 for the projection below to hold.
void WidgetMinimap::SelectTowards(Vector2 direction)
{
    constexpr float unreachable = std::numeric_limits<float>::infinity();
    // Scores a zone by its distance ahead plus 1.5 times its distance to the side. Going right, a
    // zone at (10, 4) scores 10 + 6 = 16 and beats one at (6, 8) with 6 + 12 = 18. One at (4, 10)
    // is out, since 1.5 * 4 is not more than 10. Zones behind and the selected zone itself, with 0
    // > 0, are out too.
    const auto detour = [&](const WidgetMinimapZone* zone) {
        const Vector2 way = zone->Position() - selected->Position();
        const float ahead = Dot(way, direction);
        const float aside = (way - direction * ahead).Magnitude();
        return 1.5f * ahead > aside ? ahead + 1.5f * aside : unreachable;
    };
    WidgetMinimapZone* next = std::ranges::min(zones, {}, detour);
    // If no zone lies that way, the minimum is still some zone with an infinite score, so the
    // selection must stay put.
    if (detour(next) == unreachable)
        return;
    // Qt sets this for moves made with Tab; here the focus is moved by code, so it is set by hand.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    next->setFocus(Qt::OtherFocusReason);
    OnSelect(next->GetIndex(), Sound::Click);
}

void WidgetMinimap::resizeEvent(QResizeEvent*)
{
    // Comes first, as ConfigurePosition reads the size that this gives to `zonesRoot`.
    SetupMinimapWidth();
    ConfigurePosition();
}

WidgetMinimap::Layout WidgetMinimap::LayoutIn(QSize row)
{
    // A low, wide screen has room for the bar beside the map, and none to spare below it.
    const int mapWidth = std::min(MapWidthIn(row), row.width());
    // The bar goes beside the map if the narrowest map for this height leaves it enough width.
    // With a ratio of 1.5 and a bar of 200, a row of 900 by 400 leaves 900 - 600 = 300, so it
    // does.
    const bool isBarBeside = row.width() - RoundToInt(row.height() * minAspectRatio) >= Theme::zoneBarWidth;
    const int frameWidth = isBarBeside ? std::min(mapWidth + Theme::zoneBarWidth, row.width()) : mapWidth;

    Layout layout{.frame = QRect((row.width() - frameWidth) / 2, 0, frameWidth, row.height()),
                  .isBarBeside = isBarBeside};
    // Relative to the frame, not to the row, since the bar and the picture are children of the
    // frame.
    const QRect inner = QRect(QPoint(), layout.frame.size()) - (QMargins() + Theme::smallGap);
    layout.bar = isBarBeside ? inner.adjusted(inner.width() - Theme::zoneBarWidth, 0, 0, 0)
                             : inner.adjusted(0, inner.height() - Theme::controlHeight, 0, 0);
    layout.picture = inner - (isBarBeside ? QMargins(0, 0, layout.bar.width() + Theme::smallGap, 0)
                                          : QMargins(0, 0, 0, layout.bar.height() + Theme::smallGap));
    return layout;
}

// Predicts the picture's size in device pixels without a widget, through the same HeightIn and
// LayoutIn that rows use. A layout change made elsewhere would make the prediction wrong.
QSize WidgetMinimap::PicturePixelsOnPage(QSize column, qreal pixelRatio)
{
    // The page's column has a margin of its own on either side, and the row as much height as it can take.
    const int rowWidth = column.width() - 2 * Theme::largeGap;
    const float rowHeight = HeightIn({Theme::ToCanvasUnits(rowWidth), Theme::ToCanvasUnits(column.height())});
    return LayoutIn({rowWidth, Theme::FromCanvasUnits(rowHeight)}).picture.size() * pixelRatio;
}

void WidgetMinimap::SetupMinimapWidth()
{
    const Layout layout = LayoutIn(size());
    minimapRect->setGeometry(layout.frame);
    bottomBar->SetOrientation(layout.isBarBeside ? Qt::Vertical : Qt::Horizontal);
    bottomBar->setGeometry(layout.bar);
    background->setGeometry(layout.picture);
    zonesRoot->setGeometry(background->rect());
    iconsOverlayRoot->setGeometry(background->rect());
    lastPicturePixels = background->contentsRect().size() * background->devicePixelRatioF();
}

void WidgetMinimap::ConfigurePosition()
{
    if (!mapData)
        return;
    const QSizeF area = zonesRoot->size();
    // Map points have their origin at the centre and y upwards; they are scaled first and then
    // moved. In an area of 400 by 200 with a texture of 800 by 400, (100, 100) scales to (50, -50)
    // and lands at (250, 50).
    const QTransform mapToPixels =
        QTransform::fromTranslate(area.width() / 2, area.height() / 2)
            .scale(area.width() / mapData->textureSize.x, -area.height() / mapData->textureSize.y);
    for (WidgetMinimapZone* zone : zones)
        zone->Place(mapToPixels);
}

} // namespace ostrel::editor
