// Library code: no program uses it yet.
#pragma once

#include "platform/scene/Transform.h"

namespace ostrel {

/// An orthographic view of the world that fills the screen, centred on its own position.
class Camera : public Transform
{
public:
    using Transform::Transform;

    /// The first active camera in the scene, or null.
    static Camera* Main();

    /// In pixels from the bottom left of the screen; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 point) const;

    /// Half the height of what it sees, in world units.
    float orthographicSize = 5;
};

} // namespace ostrel
