/*
 * Mounts a temporary folder as the resources, then lists, loads and draws from it by paths without
 * a suffix and in another case than on the disk.
 */
#include "platform/resources/Resources.h"

#include "support/Files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(Resources, AreFoundIgnoringCaseAndDrawnTintedAtAnySize)
{
    const QTemporaryDir root;
    WriteFile(root.filePath("shapes/Half.svg"),
              R"(<svg viewBox="0 0 2 1" width="20" height="10"><rect width="1" height="1" fill="#fff"/></svg>)");
    WriteFile(root.filePath("shapes/notes/Inc. notes.txt"), "Grüße");
    Resources::Mount(root.path());

    EXPECT_EQ(Resources::List("Shapes"), QStringList{"shapes/Half"});
    EXPECT_EQ(Resources::LoadText("shapes/notes/inc. notes"), "Grüße");
    EXPECT_FALSE(Resources::LoadSprite("shapes/notes/Inc. notes"));
    EXPECT_FALSE(Resources::LoadSprite("shapes/missing"));

    const Sprite sprite = Resources::LoadSprite("SHAPES/half");
    EXPECT_EQ(sprite.Name(), "Half");
    EXPECT_EQ(sprite.Texture().size(), QSize(20, 10));
    const QImage large = sprite.Pixmap({200, 100}, Qt::red).toImage();
    // The white rectangle fills the left half of the view box, so at a width of 200 column 99 is
    // the last tinted one and column 100 is still transparent.
    EXPECT_EQ(large.pixelColor(99, 50), QColor(Qt::red));
    EXPECT_EQ(large.pixelColor(100, 50).alpha(), 0);
}

} // namespace
} // namespace ostrel
