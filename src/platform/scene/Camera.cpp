/*
 * Finds the main camera and maps world points to screen pixels through the camera's own space.
 */
#include "platform/scene/Camera.h"

#include "platform/scene/Scene.h"
#include "platform/system/Screen.h"

namespace ostrel {

Camera* Camera::Main()
{
    return Scene::FindFirst<Camera>(Scene::Inactive::Skip);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const
{
    const Vector3 seen = InverseTransformPoint(point);
    const Vector2 centre = Screen::Size() / 2;
    // On a screen 1080 high with the default size 5, one unit spans 540 / 5 = 108 pixels.
    return Vector3::From(centre + seen.XY() * (centre.y / orthographicSize), seen.z);
}

} // namespace ostrel
