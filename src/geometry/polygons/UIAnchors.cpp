/*
 * Reduces a rectangle, a transformed one or a scene element's, to the middles of its edges and its
 * centre, and tests points against those.
 */
#include "geometry/polygons/UIAnchors.h"

#include "platform/scene/Transform.h"

namespace ostrel {

UIAnchors::UIAnchors(const Rect& rect, const Transform& transform)
    : top(transform({rect.Center().x, rect.Max().y})), right(transform({rect.Max().x, rect.Center().y})),
      bottom(transform({rect.Center().x, rect.y})), left(transform({rect.x, rect.Center().y})),
      center(transform(rect.Center()))
{}

UIAnchors::UIAnchors(const RectTransform& element) : UIAnchors(element.GetWorldCorners()) {}

UIAnchors::UIAnchors(const std::array<Vector3, 4>& worldCorners)
{
    const Vector2 bottomLeft = worldCorners[0].XY();
    const Vector2 topRight = worldCorners[2].XY();
    center = (bottomLeft + topRight) / 2;
    top = {center.x, topRight.y};
    right = {topRight.x, center.y};
    bottom = {center.x, bottomLeft.y};
    left = {bottomLeft.x, center.y};
}

// Reads just one coordinate of each edge's middle, so the area must be axis-aligned, with left
// below right and bottom below top. With x from 0 to 10, an inset of 2 accepts values between -2
// and 12.
bool UIAnchors::Contains(Vector2 uicoordinate, float inset) const
{
    const auto [x, y] = uicoordinate;
    return left.x - inset < x && x < right.x + inset && bottom.y - inset < y && y < top.y + inset;
}

} // namespace ostrel
