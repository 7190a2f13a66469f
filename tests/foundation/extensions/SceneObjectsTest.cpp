/*
 * Tries the scene helpers on small trees built in each test: a component's life on its QObject, a
 * rectangle's bounds seen from another transform, and scrolling. The expected numbers follow from
 * the positions, sizes and scales set just above them.
 */
#include "foundation/extensions/SceneObjects.h"

#include "platform/scene/Transform.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace ostrel::Extensions {
namespace {

TEST(SceneObjects, AComponentIsAddedOnceAndOutlivesItsRemovalOnlyInTheEventLoop)
{
    QObject object;
    QPointer component = &AddComponentOnce<QTimer>(object);
    EXPECT_EQ(&AddComponentOnce<QTimer>(object), component);
    EXPECT_TRUE(RemoveComponent<QTimer>(object));
    EXPECT_FALSE(RemoveComponent<QTimer>(object));

    component = &AddComponentOnce<QTimer>(object);
    QEventLoop loop;
    QObject::connect(component, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(0, &loop, [&] {
        RemoveComponent<QTimer>(object);
        // Removal only schedules the deletion, so the pointer still holds here and clears once the
        // loop runs on.
        EXPECT_TRUE(component);
    });
    loop.exec();
}

TEST(SceneObjects, BoundsAreMeasuredInTheTargetsSpace)
{
    ostrel::Transform parent;
    parent.localPosition = {10, 0, 0};
    RectTransform source(&parent);
    source.rect = {0, 0, 4, 2};
    source.localRotation = 90;
    ostrel::Transform target;
    target.localScale = {2, 2, 2};

    // The quarter turn maps the 4 by 2 rectangle to x -2..0 and y 0..4; the parent moves x to
    // 8..10, and the target's scale of 2 halves it all.
    EXPECT_EQ(TransformBoundsTo(&source, target), Bounds::MinMax({4, 0, 0}, {5, 2, 0}));
    EXPECT_EQ(TransformBoundsTo(nullptr, target), Bounds());
}

TEST(SceneObjects, ScrollingBringsTheTargetToTheTopAsFarAsTheContentAllows)
{
    ScrollRect view;
    view.rect = {0, -100, 50, 100};
    view.Content().rect = {0, -500, 50, 500};
    RectTransform row(&view.Content());
    row.rect = {0, -20, 50, 20};

    row.localPosition.y = -110;
    ScrollTo(view, &row, -10);
    EXPECT_FLOAT_EQ(row.Position().y, -10);
    // The content moved up by 100 of its 400 spare units: 1 - 100 / 400 = 0.75.
    EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 0.75f);

    row.localPosition.y = -480;
    ScrollTo(view, &row);
    EXPECT_EQ(view.VerticalNormalizedPosition(), 0);
}

} // namespace
} // namespace ostrel::Extensions
