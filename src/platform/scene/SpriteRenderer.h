#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector.h"
#include "platform/resources/Sprite.h"

#include <QObject>

#include <memory>

namespace ostrel {

class Material;

/// A scene object that stands for a picture outside the widgets. Its children are its components.
class SpriteRenderer : public QObject
{
public:
    using QObject::QObject;

    Sprite sprite;
    Color color{1, 1, 1};
    /// A negative factor mirrors the picture.
    Vector3 localScale{1, 1, 1};
    std::shared_ptr<Material> material;
    bool enabled = true;
};

} // namespace ostrel
