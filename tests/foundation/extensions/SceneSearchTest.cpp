/*
 * Checks that scene lookups walk the roots in the order they were added, each with its
 * descendants, and that a path joins object names from the root down.
 */
#include "foundation/extensions/SceneSearch.h"

#include <QTimer>
#include <gmock/gmock.h>

namespace ostrel::Utils {
namespace {

TEST(SceneSearch, GoesRootByRootAndSkipsWhatIsSwitchedOff)
{
    QObject first;
    QTimer second;
    QTimer child(&first);
    first.setObjectName("Canvas");
    child.setObjectName("Clock");
    Scene::AddRoot(first);
    Scene::AddRoot(second);
    Scene::SetActive(first, false);

    EXPECT_THAT(FindComponentsInScene<QTimer>(Scene::Inactive::Include), testing::ElementsAre(&child, &second));
    // The child is passed over too, because its root is switched off.
    EXPECT_EQ(FindComponentInScene<QTimer>(Scene::Inactive::Skip), &second);
    EXPECT_EQ(GetSceneObjectPath(&child), "Canvas/Clock");
    EXPECT_EQ(GetSceneObjectPath(nullptr), "null");
}

} // namespace
} // namespace ostrel::Utils
