#include "ui/input/Colliders.h"

#include "platform/scene/Scene.h"

#include <QWidget>

#include <algorithm>
#include <ranges>

namespace ostrel {
namespace {

std::vector<Collider2D*> colliders2d;
std::vector<Collider3D*> colliders3d;

std::vector<Collider2D*> NewestFirst(const auto& isHit)
{
    std::vector<Collider2D*> hits;
    for (Collider2D* collider : std::views::reverse(colliders2d))
        if (isHit(*collider) && Scene::IsActive(*collider))
            hits.push_back(collider);
    return hits;
}

} // namespace

std::optional<Camera> Camera::main;

Collider2D::Collider2D(QObject& object, QPolygonF points) : QObject(&object), points(std::move(points))
{
    colliders2d.push_back(this);
}

Collider2D::~Collider2D()
{
    std::erase(colliders2d, this);
}

std::vector<Collider2D*> Collider2D::InWindowAt(const QWidget& window, Vector2 point)
{
    return NewestFirst([&](const Collider2D& collider) { return collider.Covers(window, {point.x, point.y}); });
}

std::vector<Collider2D*> Collider2D::InWorldAt(Vector2 point)
{
    return NewestFirst([&](const Collider2D& collider) {
        return !collider.Widget() && collider.points.containsPoint({point.x, point.y}, Qt::OddEvenFill);
    });
}

QWidget* Collider2D::Widget() const
{
    return Scene::FindInParents<QWidget>(parent());
}

bool Collider2D::Covers(const QWidget& window, QPointF point) const
{
    const QWidget* widget = Widget();
    if (!widget || !widget->isVisible() || !widget->isEnabled() || widget->window() != &window)
        return false;
    // What a parent clips away, as a scroller does, cannot be touched.
    for (const QWidget* clip = widget; clip != &window; clip = clip->parentWidget())
        if (!QRectF(clip->rect()).contains(clip->mapFrom(&window, point)))
            return false;
    return points.isEmpty() || points.containsPoint(widget->mapFrom(&window, point), Qt::OddEvenFill);
}

Collider3D::Collider3D(QObject& object, Rect face, float front) : QObject(&object), face(face), front(front)
{
    colliders3d.push_back(this);
}

Collider3D::~Collider3D()
{
    std::erase(colliders3d, this);
}

Collider3D* Collider3D::Raycast(const Camera& camera, Vector2 screen)
{
    const Vector2 point = camera.ScreenToWorldPoint(screen);
    auto hits = colliders3d | std::views::filter([&](const Collider3D* box) {
                    return box->front >= camera.position.z && box->face.Contains(point) && Scene::IsActive(*box);
                });
    return hits.empty() ? nullptr : *std::ranges::min_element(hits, {}, &Collider3D::front);
}

} // namespace ostrel
