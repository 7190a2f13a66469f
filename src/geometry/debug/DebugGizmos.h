#pragma once

#include "geometry/polygons/SvgPolygon.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <memory>

class QPainter;

namespace ostrel {

/// Keeps debug drawings under tags, so that geometry code anywhere can record what it wants seen. The static functions
/// use the newest registry and do nothing without one. Its parent owns it; it belongs to the main thread.
class DebugGizmos : public QObject
{
    Q_OBJECT

public:
    /// None stands for the current `Gizmos::color`.
    using OptionalColor = std::optional<Color>;

    struct IGizmo
    {
        virtual ~IGizmo() = default;
        /// Draws through `Gizmos`.
        virtual void Draw() const = 0;

        Color color{1, 0, 0, 1};
        float scale = 1;
    };

    struct GizmoLine : IGizmo
    {
        GizmoLine(Vector3 a, Vector3 b) : a(a), b(b) {}
        void Draw() const override;

        Vector3 a;
        Vector3 b;
    };

    struct GizmoCube : IGizmo
    {
        explicit GizmoCube(Vector3 position) : position(position) {}
        void Draw() const override;

        Vector3 position;
    };

    struct GizmoText : IGizmo
    {
        static constexpr int defaultFontSize = 11;
        static constexpr int maxFontSize = 32;

        GizmoText(QString text, Vector3 position) : position(position), text(std::move(text)) {}
        void Draw() const override;

        Vector3 position;
        QString text;
    };

    struct GizmoPolygon : IGizmo
    {
        GizmoPolygon(SvgPolygon poly, float z, Color vertexColor, float vertexSize)
            : poly(std::move(poly)), z(z), vertexColor(vertexColor), vertexSize(vertexSize)
        {}
        void Draw() const override;

        SvgPolygon poly;
        float z;
        Color vertexColor;
        float vertexSize;
    };

    /// The drawings of one tag.
    struct IGizmoData : std::vector<std::unique_ptr<IGizmo>>
    {
        bool enabled = true;
    };

    explicit DebugGizmos(QObject* parent = nullptr) : QObject(parent) { sharedInstance = this; }

    template <std::derived_from<IGizmo> T>
    static void DrawGizmo(const QString& tag, T gizmo)
    {
        if (!sharedInstance)
            return;
        sharedInstance->gizmos[tag].push_back(std::make_unique<T>(std::move(gizmo)));
        emit sharedInstance->OnChange(sharedInstance);
    }

    static void DrawLine(const QString& tag, Vector3 a, Vector3 b, OptionalColor color = {});
    static void DrawLine(const QString& tag, Vector2 a, Vector2 b, OptionalColor color = {}, float z = 0);
    static void DrawLine(const QString& tag, const LineSegment& line, OptionalColor color = {}, float z = 0);
    static void DrawCube(const QString& tag, Vector3 position, OptionalColor color = {}, float scale = 1);
    static void DrawText(const QString& tag, const QString& text, Vector3 position, OptionalColor color = {},
                         float scale = 1);
    /// The corners get spheres only when they are given a colour.
    static void DrawPolygon(const QString& tag, const SvgPolygon& poly, OptionalColor color = {}, float z = 0,
                            OptionalColor vertexColor = {}, float vertexSize = 1);

    /// The points as a closed loop; the labels number them.
    static void DrawList(const QString& tag, std::span<const Vector3> points, Color color, bool withLabels = false);
    static void DrawList(const QString& tag, std::span<const Vector2> points, Color color, bool withLabels = false,
                         float z = 0);
    /// In quantised units.
    static void DrawList(const QString& tag, std::span<const BorderVertex> vertices, Color color,
                         bool withLabels = false);

    /// For shared mesh vertices, which stand above this class.
    template <class Vertex>
    static void DrawList(const QString& tag, const std::vector<std::shared_ptr<Vertex>>& vertices, Color color,
                         bool withLabels = false)
    {
        std::vector<Vector3> points;
        for (const auto& vertex : vertices)
            points.push_back(vertex->position);
        DrawList(tag, points, color, withLabels);
    }

    /// Whether the tag has drawings.
    static bool SetEnabled(const QString& tag, bool doEnable);
    /// Whether the tag had drawings and somebody was told that they are gone.
    static bool Clear(const QString& tag);
    static void Clear();

    /// Draws every enabled group. The painter's transform places the world.
    void Paint(QPainter& painter) const;

    static inline QPointer<DebugGizmos> sharedInstance;

    std::map<QString, IGizmoData> gizmos;
    Color defaultColor{1, 0, 0, 1};

signals:
    void OnChange(ostrel::DebugGizmos* registry);
};

} // namespace ostrel
