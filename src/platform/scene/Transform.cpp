/*
 * Maps points between a transform's own space and the world by chaining the matrices of its
 * ancestors, and scrolls content by moving its local position.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/Scene.h"

namespace ostrel {
namespace {

Vector3 Apply(const QMatrix4x4& matrix, Vector3 point)
{
    const QVector3D mapped = matrix.map(QVector3D(point.x, point.y, point.z));
    return {mapped.x(), mapped.y(), mapped.z()};
}

} // namespace

Vector3 Transform::TransformPoint(Vector3 point) const
{
    return Apply(LocalToWorld(), point);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const
{
    // Qt inverts a singular matrix, such as one with a zero scale, to the identity, so the point
    // then comes back unchanged.
    return Apply(LocalToWorld().inverted(), point);
}

QMatrix4x4 Transform::LocalToWorld() const
{
    // Starts at the parent, as starting at this object would recurse for ever. Parents that are no
    // Transform are passed over.
    const auto* above = Scene::FindInParents<Transform>(parent());
    QMatrix4x4 matrix = above ? above->LocalToWorld() : QMatrix4x4();
    // Each call multiplies from the right, so a point is scaled first, then rotated in degrees
    // about z, then moved.
    matrix.translate(localPosition.x, localPosition.y, localPosition.z);
    matrix.rotate(localRotation, 0, 0, 1);
    matrix.scale(localScale.x, localScale.y, localScale.z);
    return matrix;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    const auto [left, bottom] = rect.Min();
    const auto [right, top] = rect.Max();
    // Bottom left, top left, top right, bottom right.
    return {TransformPoint({left, bottom}), TransformPoint({left, top}), TransformPoint({right, top}),
            TransformPoint({right, bottom})};
}

float ScrollRect::VerticalNormalizedPosition() const
{
    // 1 is the top and 0 the bottom. With 200 hidden and the content's top 50 above the view's,
    // this gives 1 - 50 / 200 = 0.75. Content that fits gives 1.
    return HiddenHeight() > 0 ? 1 - (ContentTop() - rect.Max().y) / HiddenHeight() : 1;
}

void ScrollRect::SetVerticalNormalizedPosition(float position)
{
    // Moves the content by the gap between where its top should be and where it is; content that
    // fits is aligned to the view's top.
    content->localPosition.y += rect.Max().y + (1 - position) * HiddenHeight() - ContentTop();
}

float ScrollRect::ContentTop() const
{
    return content->localPosition.y + content->rect.Max().y * content->localScale.y;
}

float ScrollRect::HiddenHeight() const
{
    return std::max(content->rect.height * content->localScale.y - rect.height, 0.0f);
}

} // namespace ostrel
