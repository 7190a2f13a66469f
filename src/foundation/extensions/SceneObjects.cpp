/*
 * Removes components, measures rectangles in another object's space, and uses that measurement to
 * scroll a view to a target.
 */
#include "foundation/extensions/SceneObjects.h"

#include "platform/math/Numbers.h"
#include "platform/scene/Transform.h"

#include <QThread>

namespace ostrel::Extensions {

void detail::Destroy(QObject& object)
{
    // A deferred delete needs a running event loop; without one the object dies here, so the
    // reference dangles on return.
    if (QThread::currentThread()->loopLevel() > 0)
        object.deleteLater();
    else
        delete &object;
}

Bounds TransformBoundsTo(const RectTransform* source, const ostrel::Transform& target)
{
    if (!source)
        return {};

    std::array<Vector3, 4> corners = source->GetWorldCorners();
    for (Vector3& corner : corners)
        corner = target.InverseTransformPoint(corner);
    return Bounds::Around(corners);
}

void ScrollTo(ScrollRect& scrollRect, const RectTransform* target, float padding)
{
    const float range = 2 * TransformBoundsTo(&scrollRect.Content(), scrollRect).extents.y - scrollRect.rect.height;
    if (range <= 0)
        return;

    const Bounds box = TransformBoundsTo(target, scrollRect);
    const float top = box.center.y + box.extents.y;
    // With content 500 high in a view of 200, the range is 300, so a top at 90 without padding
    // raises the position by 0.3.
    scrollRect.SetVerticalNormalizedPosition(
        Clamp01(scrollRect.VerticalNormalizedPosition() - (padding - top) / range));
}

} // namespace ostrel::Extensions
