/*
 * Records debug shapes under tags and paints them later. The static drawing functions build a
 * gizmo, `Record` gives it a colour and a scale, and `DrawGizmo` stores it in the shared registry
 * and emits `OnChange`. `Paint` then goes through the enabled groups in the order of their tags.
 * `Gizmos::color` serves both stages: it is the fallback colour while recording and the current
 * colour while painting.
 */
#include "geometry/debug/DebugGizmos.h"

#include "foundation/colors/Colors.h"
#include "foundation/host/Host.h"
#include "geometry/polygons/Planar.h"
#include "platform/graphics/Gizmos.h"
#include "platform/math/Numbers.h"

#include <QMetaMethod>

namespace ostrel {
namespace {

template <class T>
void Record(const QString& tag, T gizmo, DebugGizmos::OptionalColor color, float scale = 1)
{
    // The colour is settled now, so later changes to `Gizmos::color` do not reach a gizmo already
    // recorded.
    gizmo.color = color.value_or(Gizmos::color);
    gizmo.scale = scale;
    DebugGizmos::DrawGizmo(tag, std::move(gizmo));
}

} // namespace

void DebugGizmos::GizmoLine::Draw() const
{
    Gizmos::DrawLine(a, b);
}

void DebugGizmos::GizmoCube::Draw() const
{
    const float edge = scale * 0.04f;
    Gizmos::DrawCube(position, {edge, edge, edge});
}

void DebugGizmos::GizmoText::Draw() const
{
    Gizmos::color = color;
    // The fraction goes before the scale is applied: a font size of 13.75 at scale 2 gives 26, not
    // 27.5 rounded.
    Gizmos::DrawLabel(position, text,
                      RoundToInt(scale * std::trunc(Utils::ScaleWithDPI(defaultFontSize, maxFontSize))));
}

void DebugGizmos::GizmoPolygon::Draw() const
{
    poly.DrawGizmos(color, z, vertexColor, vertexSize);
}

void DebugGizmos::DrawLine(const QString& tag, Vector3 a, Vector3 b, OptionalColor color)
{
    Record(tag, GizmoLine(a, b), color);
}

void DebugGizmos::DrawLine(const QString& tag, Vector2 a, Vector2 b, OptionalColor color, float z)
{
    DrawLine(tag, Vector3::From(a, z), Vector3::From(b, z), color);
}

void DebugGizmos::DrawLine(const QString& tag, const LineSegment& line, OptionalColor color, float z)
{
    DrawLine(tag, line.a, line.b, color, z);
}

void DebugGizmos::DrawCube(const QString& tag, Vector3 position, OptionalColor color, float scale)
{
    Record(tag, GizmoCube(position), color, scale);
}

void DebugGizmos::DrawText(const QString& tag, const QString& text, Vector3 position, OptionalColor color, float scale)
{
    Record(tag, GizmoText(text, position), color, scale);
}

void DebugGizmos::DrawPolygon(const QString& tag, const SvgPolygon& poly, OptionalColor color, float z,
                              OptionalColor vertexColor, float vertexSize)
{
    // A missing vertex colour becomes transparent here, whereas a missing `color` falls back to
    // `Gizmos::color` in `Record`.
    Record(tag, GizmoPolygon(poly, z, vertexColor.value_or(Colors::Transparent), vertexSize), color);
}

void DebugGizmos::DrawList(const QString& tag, std::span<const Vector3> points, Color color, bool withLabels)
{
    for (size_t i = 0; i < points.size(); ++i) {
        // Each line labels its end point, so every point gets its own index once; the last line
        // leads back to point 0.
        const size_t next = NextInLoop(i, points.size());
        DrawLine(tag, points[i], points[next], color);
        if (withLabels)
            DrawText(tag, QString::number(next), points[next], color);
    }
}

void DebugGizmos::DrawList(const QString& tag, std::span<const Vector2> points, Color color, bool withLabels, float z)
{
    std::vector<Vector3> placed;
    for (const Vector2 point : points)
        placed.push_back(Vector3::From(point, z));
    DrawList(tag, placed, color, withLabels);
}

void DebugGizmos::DrawList(const QString& tag, std::span<const BorderVertex> vertices, Color color, bool withLabels)
{
    std::vector<Vector3> points;
    std::ranges::transform(vertices, std::back_inserter(points), &BorderVertex::QuantizedAsFloats);
    DrawList(tag, points, color, withLabels);
}

bool DebugGizmos::SetEnabled(const QString& tag, bool doEnable)
{
    // Looked up first, because `[]` would create an empty group for an unknown tag. A disabled
    // group still collects new drawings; only `Paint` skips it.
    if (!sharedInstance || !sharedInstance->gizmos.contains(tag))
        return false;
    sharedInstance->gizmos[tag].enabled = doEnable;
    emit sharedInstance->OnChange(sharedInstance);
    return true;
}

bool DebugGizmos::Clear(const QString& tag)
{
    // Erasing the group drops its `enabled` flag too, so the next drawing under a disabled tag is
    // shown again.
    if (!sharedInstance || sharedInstance->gizmos.erase(tag) == 0)
        return false;
    // Asked before the signal, as a slot may change the connections. Without a listener the result
    // is false, although the drawings are gone.
    const bool isHeard = sharedInstance->isSignalConnected(QMetaMethod::fromSignal(&DebugGizmos::OnChange));
    emit sharedInstance->OnChange(sharedInstance);
    return isHeard;
}

void DebugGizmos::Clear()
{
    if (!sharedInstance)
        return;
    sharedInstance->gizmos.clear();
    emit sharedInstance->OnChange(sharedInstance);
}

void DebugGizmos::Paint(QPainter& painter) const
{
    // Named so that it lasts until the drawing is done; an unnamed temporary would end at once.
    const Gizmos::Pass pass(painter);
    Gizmos::color = defaultColor;
    for (const auto& [tag, group] : gizmos) {
        if (!group.enabled)
            continue;
        for (const auto& gizmo : group) {
            // Set for each gizmo, since lines and cubes draw without passing a colour.
            Gizmos::color = gizmo->color;
            gizmo->Draw();
        }
    }
}

} // namespace ostrel
