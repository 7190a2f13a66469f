/*
 * Exercises a registry of debug drawings through static calls that reach the living instance, and
 * a generator of debug names. Drawings are filed by tag in the registry's gizmos map, where a test
 * inspects them or has them painted. The registry must exist before something is drawn, and a
 * listener must be connected before the change it is to count.
 */
#include "geometry/debug/DebugGizmos.h"
#include "foundation/colors/Colors.h"
#include "geometry/debug/DebugId.h"
#include "platform/text/Format.h"

#include "support/geometry/Shapes.h"

namespace ostrel {
namespace {

using namespace testing;

TEST(DebugGizmos, RecordOnlyWhileARegistryExists)
{
    {
        // The scope ends this registry's life, so the static calls below find none, and the cube
        // drawn in that gap is not handed to the next registry.
        const DebugGizmos gone;
    }
    DebugGizmos::DrawCube("tag", {});
    EXPECT_FALSE(DebugGizmos::SetEnabled("tag", false));

    DebugGizmos registry;
    EXPECT_FALSE(DebugGizmos::SetEnabled("tag", false));
    EXPECT_THAT(registry.gizmos, IsEmpty());
}

TEST(DebugGizmos, ClearingATagIsTrueOnlyWhenSomebodyHearsOfIt)
{
    DebugGizmos registry;
    DebugGizmos::DrawCube("tag", {});
    // The result is false because nothing is connected to OnChange yet, but the tag is emptied all
    // the same.
    EXPECT_FALSE(DebugGizmos::Clear("tag"));
    EXPECT_THAT(registry.gizmos, IsEmpty());

    int changes = 0;
    QObject::connect(&registry, &DebugGizmos::OnChange, [&] { ++changes; });
    DebugGizmos::DrawCube("tag", {});
    EXPECT_TRUE(DebugGizmos::Clear("tag"));
    EXPECT_FALSE(DebugGizmos::Clear("tag"));
    EXPECT_EQ(changes, 2);
}

TEST(DebugGizmos, AListIsAClosedLoopWithNumberedPoints)
{
    DebugGizmos registry;
    // Each x equals the point's index, so a record such as "2-0" reads as the closing edge,
    // followed by the label of the point it ends at.
    DebugGizmos::DrawList("tag", Points{{0, 0}, {1, 0}, {2, 0}}, Colors::Red, true);
    QStringList records;
    for (const auto& gizmo : registry.gizmos["tag"]) {
        if (const auto* line = dynamic_cast<DebugGizmos::GizmoLine*>(gizmo.get()))
            records << Format("{0}-{1}", line->a.x, line->b.x);
        else
            records << dynamic_cast<DebugGizmos::GizmoText&>(*gizmo).text;
    }
    EXPECT_THAT(records, ElementsAre("0-1", "1", "1-2", "2", "2-0", "0"));
}

TEST(DebugGizmos, PaintTheEnabledGroups)
{
    DebugGizmos registry;
    DebugGizmos::DrawCube("cube", {1, 1, 0}, Colors::Blue, 25);
    // At ten pixels a unit, 3.05 puts an edge on 30.5, the centre of pixel row 30, so it is drawn
    // at nearly full strength. The far corner lands on 70.5, which leaves pixel 72 outside the
    // polygon for its corner marker to colour.
    DebugGizmos::DrawPolygon("polygon", Square({3.05f, 3.05f}, 4), Colors::Red, 0, Colors::Lime, 0.5);
    DebugGizmos::DrawText("text", "88", {5, 5, 0}, Colors::Black);
    DebugGizmos::DrawCube("hidden", {9, 9, 0}, Colors::Blue, 25);
    EXPECT_TRUE(DebugGizmos::SetEnabled("hidden", false));

    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QImage blank = image.copy(40, 40, 20, 20);
    QPainter painter(&image);
    painter.scale(10, 10);
    registry.Paint(painter);

    EXPECT_EQ(image.pixelColor(6, 14), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(3, 14), QColor(Qt::white));
    EXPECT_LT(image.pixelColor(50, 30).green(), 20) << "an edge";
    EXPECT_EQ(image.pixelColor(72, 72), QColor(Qt::green));
    EXPECT_NE(image.copy(40, 40, 20, 20), blank) << "the label";
    EXPECT_EQ(image.pixelColor(90, 90), QColor(Qt::white));
}

TEST(DebugId, CountsUpAcrossPrefixes)
{
    // The number outlives the temporary that took it, so expecting 0 requires that no DebugId was
    // created earlier in the process.
    EXPECT_EQ(DebugId("mesh").ToString(), "mesh_0");
    EXPECT_EQ(DebugId("zone").ToString(), "zone_1");
}

} // namespace
} // namespace ostrel
