#pragma once

#include "geometry/polygons/SvgPolygon.h"
#include "platform/frames/FrameClock.h"
#include "scenarios/datasources/ZoneSources.h"
#include "ui/input/EventHandler.h"
#include "ui/motion/Interpolator.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QPointer>

namespace ostrel {
class Collider2D;
class Material;
class UiMeshRenderer;
struct MutableMesh;
} // namespace ostrel

namespace ostrel::editor {

class ZoneIcons;

/// One zone of the minimap: a button in the shape of its outline, tinted by who controls it and pulsing while it is
/// selected. The widget is the outline's bounding box; touches reach it through the collider only.
class WidgetMinimapZone : public QAbstractButton, public EventHandler
{
public:
    static constexpr Color colorGovControl{16 / 255.0f, 1, 77 / 255.0f, 90 / 255.0f};
    static constexpr Color colorBraskControl{1, 0, 79 / 255.0f, 90 / 255.0f};

    /// The icons go into a layer of their own, so that no neighbour's tint lies over them.
    WidgetMinimapZone(const QString& ident, QWidget& zonesRoot, QWidget& iconsOverlayRoot);
    ~WidgetMinimapZone() override;

    /// The meshes are relative to the polygon's position.
    void Init(MutableMesh selection, MutableMesh control, const SvgPolygon& polygon,
              const std::shared_ptr<Material>& meshMaterial, int index);
    void Place(const QTransform& mapToParent);

    int GetIndex() const { return zoneIndex; }
    /// The centroid, in map units.
    Vector2 Position() const { return position; }

    bool IsSelected() const { return selected; }
    void SetSelected(bool select);
    void SetZoneControl(sources::ZoneControl::Type value);
    void UpdateOverlay();
    void ToggleIcons(const QStringList& iconsToShow);

    Outcome TouchBegin(const TouchEvent& touch) override;

    UiMeshRenderer* const controlMesh;
    UiMeshRenderer* const selectionMesh;
    /// Null only while the whole map is being destroyed.
    const QPointer<ZoneIcons> iconsRoot;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    void RunPulse(float afterSeconds = 0);
    void StepPulse();
    void RestOnPeak();

    Collider2D* const selectButton;
    SvgPolygon outline;
    Vector2 position;
    Interpolator<float> selectionPulse{0, 0.25f, 2, EasingMode::Wave, Bouncing::Endless};
    FrameClock::Subscription frames;
    /// The clock's time of the pulse's last step.
    double pulseTime = 0;
    /// The outline of the selected zone, as last stroked.
    QPixmap drawnOutline;
    bool drawnOutlineShowsFocus = false;
    sources::ZoneControl::Type zoneControl{};
    bool selected = false;
    int zoneIndex = -1;
};

} // namespace ostrel::editor
