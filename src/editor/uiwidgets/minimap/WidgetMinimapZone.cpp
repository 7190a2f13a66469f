#include "editor/uiwidgets/minimap/WidgetMinimapZone.h"

#include "editor/uiwidgets/minimap/ZoneIcons.h"
#include "ui/input/Colliders.h"
#include "ui/theme/Painting.h"
#include "ui/theme/Theme.h"
#include "ui/toolkit/UiMeshRenderer.h"

#include <QKeyEvent>
#include <QPainter>

namespace ostrel::editor {
namespace {

constexpr Color clear{1, 1, 1, 0};
constexpr int rimWidth = 3;
/// The pulse is slow and faint: more frames would show no more of it, and would keep a core busy for as long as the
/// page is open.
constexpr int pulseFramesPerSecond = 20;
/// Where the wave of the pulse reaches its peak, which it holds for the rest of each way.
constexpr float pulsePeakStart = 0.75f;

} // namespace

WidgetMinimapZone::WidgetMinimapZone(const QString& ident, QWidget& zonesRoot, QWidget& iconsOverlayRoot)
    : QAbstractButton(&zonesRoot), controlMesh(new UiMeshRenderer(this)), selectionMesh(new UiMeshRenderer(this)),
      iconsRoot(new ZoneIcons(&iconsOverlayRoot)), selectButton(new Collider2D(*this))
{
    setObjectName(ident);
    iconsRoot->setObjectName(ident + "-icons");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    selectionPulse.FadeOut();
}

WidgetMinimapZone::~WidgetMinimapZone()
{
    delete iconsRoot;
}

void WidgetMinimapZone::Init(MutableMesh selection, MutableMesh control, const SvgPolygon& polygon,
                             const std::shared_ptr<Material>& meshMaterial, int index)
{
    const auto setUp = [&](UiMeshRenderer& renderer, MutableMesh& mesh) {
        // A mesh without colours of its own takes its renderer's.
        mesh.colors.clear();
        mesh.colors32.clear();
        renderer.SetSharedMesh(std::make_shared<MutableMesh>(std::move(mesh)));
        renderer.SetMaterial(meshMaterial);
        renderer.SetColor(clear);
    };
    setUp(*selectionMesh, selection);
    setUp(*controlMesh, control);
    outline = polygon;
    position = polygon.ComputeCentroid();
    zoneIndex = index;
    show();
}

void WidgetMinimapZone::Place(const QTransform& mapToParent)
{
    QPolygonF corners;
    for (const Vector2 corner : outline.coordinates)
        corners.append({corner.x, corner.y});
    const QTransform toParent = QTransform::fromTranslate(outline.position.x, outline.position.y) * mapToParent;
    setGeometry(toParent.map(corners).boundingRect().toAlignedRect() + (QMargins() + rimWidth));

    const QTransform toSelf = toParent * QTransform::fromTranslate(-x(), -y());
    selectButton->points = toSelf.map(corners);
    drawnOutline = {};
    controlMesh->SetPlacement(toSelf);
    selectionMesh->SetPlacement(toSelf);
    iconsRoot->Place(mapToParent.map(QPointF(position.x, position.y)),
                     std::min(std::abs(mapToParent.m11()), std::abs(mapToParent.m22())));
}

void WidgetMinimapZone::SetSelected(bool select)
{
    selected = select;
    selectionMesh->SetKeepsShape(select);
    if (!select)
        drawnOutline = {};
    // The whole map is one stop for Tab; the arrow keys move within it.
    setFocusPolicy(select ? Qt::TabFocus : Qt::NoFocus);
    selectionPulse.FadeOut();
    frames = {};
    UpdateOverlay();
    if (select)
        selectionPulse.Bounce();
    RunPulse();
    update();
}

void WidgetMinimapZone::SetZoneControl(sources::ZoneControl::Type value)
{
    zoneControl = value;
    UpdateOverlay();
}

void WidgetMinimapZone::UpdateOverlay()
{
    using enum sources::ZoneControl::Type;
    controlMesh->SetColor(zoneControl == Brask ? colorBraskControl : zoneControl == Gov ? colorGovControl : clear);
}

void WidgetMinimapZone::ToggleIcons(const QStringList& iconsToShow)
{
    iconsRoot->Show(iconsToShow);
}

IEventHandler::Outcome WidgetMinimapZone::TouchBegin(const TouchEvent&)
{
    setFocus(Qt::MouseFocusReason);
    click();
    return Outcome::Claim;
}

void WidgetMinimapZone::RunPulse(float afterSeconds)
{
    if (!isVisible() || !selectionPulse.ShouldInterpolate() || frames)
        return;
    pulseTime = FrameClock::Time();
    frames = FrameClock::Subscribe([this] { StepPulse(); }, pulseFramesPerSecond, afterSeconds);
}

void WidgetMinimapZone::StepPulse()
{
    // In whole frames of the pulse, by the clock's time, because a frame may come after a rest or among faster ones.
    // So the wave is always met at the same points, none of which shows what the one before it did.
    constexpr double frame = 1.0 / pulseFramesPerSecond;
    const long steps = std::lround((FrameClock::Time() - pulseTime) / frame);
    bool isChanged = false;
    for (long step = 0; step < steps; ++step)
        isChanged |= InterpolatorExtensions::Interpolate(selectionPulse, static_cast<float>(frame));
    pulseTime += static_cast<double>(steps) * frame;
    if (isChanged)
        selectionMesh->SetColor({1, 1, 1, selectionPulse});
    if (!selectionPulse.ShouldInterpolate())
        frames = {};
    else
        RestOnPeak();
}

void WidgetMinimapZone::RestOnPeak()
{
    // No frame would show anything while the wave holds its peak, so the next comes a frame after it has left it.
    const float time = selectionPulse.Time();
    const float ahead = selectionPulse.dir > 0 ? (1 - time) + (1 - pulsePeakStart) : time - pulsePeakStart;
    if (time < pulsePeakStart || ahead <= 0)
        return;
    frames = {};
    RunPulse(ahead / selectionPulse.showSpeed + 1.0f / pulseFramesPerSecond);
}

void WidgetMinimapZone::showEvent(QShowEvent*)
{
    RunPulse();
}

void WidgetMinimapZone::hideEvent(QHideEvent*)
{
    frames = {};
}

void WidgetMinimapZone::keyPressEvent(QKeyEvent* event)
{
    // The map knows the neighbours.
    event->ignore();
}

void WidgetMinimapZone::paintEvent(QPaintEvent*)
{
    if (!selected)
        return;
    const bool showsFocus = hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
    // The pulse repaints the zone many times a second; stroking a long outline each time would cost most of that.
    if (!Theme::FitsWidget(drawnOutline, *this) || drawnOutlineShowsFocus != showsFocus) {
        drawnOutline = Theme::ClearCanvasFor(*this);
        drawnOutlineShowsFocus = showsFocus;
        QPainter painter(&drawnOutline);
        painter.setRenderHint(QPainter::Antialiasing);
        const auto stroke = [&](const QColor& color, int width) {
            painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
            painter.drawPolygon(selectButton->points);
        };
        stroke(Theme::cloak, 2 * rimWidth);
        stroke(showsFocus ? Theme::accentOnDark : Theme::field, rimWidth);
    }
    QPainter(this).drawPixmap(0, 0, drawnOutline);
}

} // namespace ostrel::editor
