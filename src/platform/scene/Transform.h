#pragma once

#include "platform/math/Rect.h"

#include <QMatrix4x4>
#include <QObject>

#include <array>

namespace ostrel {

/// A scene object with a place in the world, where y runs up. It is placed within the nearest transform above it.
class Transform : public QObject
{
public:
    using QObject::QObject;

    /// From this object's space into the world's.
    Vector3 TransformPoint(Vector3 point) const;
    /// From the world's space into this object's.
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 Position() const { return TransformPoint({}); }

    Vector3 localPosition;
    /// Counter-clockwise about the z axis, in degrees.
    float localRotation = 0;
    Vector3 localScale{1, 1, 1};

private:
    QMatrix4x4 LocalToWorld() const;
};

/// A transform with an extent.
class RectTransform : public Transform
{
public:
    using Transform::Transform;

    /// Bottom left, top left, top right and bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;

    /// In the object's own space.
    Rect rect;
};

/// A view onto taller content, which it owns and moves up and down.
class ScrollRect : public RectTransform
{
public:
    using RectTransform::RectTransform;

    RectTransform& Content() const { return *content; }

    /// 1 at the top and 0 at the bottom. Content that fits stays at the top.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

private:
    float ContentTop() const;
    float HiddenHeight() const;

    RectTransform* content = new RectTransform(this);
};

} // namespace ostrel
