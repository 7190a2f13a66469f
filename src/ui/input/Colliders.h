#pragma once

#include "platform/math/Rect.h"

#include <QObject>
#include <QPolygonF>

#include <optional>
#include <vector>

namespace ostrel {

/// Looks straight along the z axis, without perspective.
struct Camera
{
    Vector2 ScreenToWorldPoint(Vector2 screen) const { return position.XY() + (screen - center) * unitsPerPixel; }

    Vector3 position;
    /// The point of the window that shows `position`.
    Vector2 center;
    float unitsPerPixel = 1;

    /// The scene's main camera.
    static std::optional<Camera> main;
};

/// The area in which a scene object can be touched, while it is active. The object owns it.
class Collider2D : public QObject
{
    Q_OBJECT

public:
    explicit Collider2D(QObject& object, QPolygonF points = {});
    ~Collider2D() override;

    /// The colliders of a window's UI elements under a point of that window, the newest first.
    static std::vector<Collider2D*> InWindowAt(const QWidget& window, Vector2 point);
    /// The colliders outside all widgets under a point of the world, the newest first.
    static std::vector<Collider2D*> InWorldAt(Vector2 point);

    QObject& SceneObject() const { return *parent(); }
    /// The object itself or its nearest parent that is a widget; null for an object of the world.
    QWidget* Widget() const;

    /// The outline, in the coordinates of `Widget()` or else of the world. Without points it is the whole widget.
    QPolygonF points;

private:
    bool Covers(const QWidget& window, QPointF point) const;
};

/// A box in the world that a camera's ray can hit. Its object owns it.
class Collider3D : public QObject
{
    Q_OBJECT

public:
    /// `front` is the z of the face that a camera sees.
    Collider3D(QObject& object, Rect face, float front);
    ~Collider3D() override;

    /// The nearest active box in front of the camera under a point of the window, or null.
    static Collider3D* Raycast(const Camera& camera, Vector2 screen);

    QObject& SceneObject() const { return *parent(); }

    Rect face;
    float front = 0;
};

} // namespace ostrel
