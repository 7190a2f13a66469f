/*
 * Covers texture scaling and drawing, density scaling, the debug progress bar, and the host's
 * address and system reports. Pictures are built in code and compared as a whole or at chosen
 * pixels. Tests that fake the screen share a fixture which lifts the override afterwards, so that
 * no fake density or size reaches a later test.
 */
#include "foundation/debug/DebugBar.h"
#include "foundation/host/Host.h"
#include "foundation/images/Textures.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/system/Screen.h"
#include "support/ConsoleCapture.h"

#include <QPainter>
#include <QRegularExpression>
#include <gmock/gmock.h>

namespace ostrel::Utils {
namespace {

QImage Filled(int width, int height, QColor color = Qt::red)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

class ScreenHelpers : public testing::Test
{
    void TearDown() override { Screen::Override(std::nullopt); }
};

TEST(Textures, DownscalingKeepsTheShapeAndAtLeastOnePixel)
{
    const QImage texture = Filled(100, 50);
    // An equal cacheKey means the picture came back as it was, neither copied nor redrawn.
    EXPECT_EQ(DownscaleTex2DWithLimit(texture, 200).cacheKey(), texture.cacheKey());
    EXPECT_EQ(DownscaleTex2DByScale(texture, 1.5f).cacheKey(), texture.cacheKey());
    EXPECT_EQ(DownscaleTex2DWithLimit(texture, 50), Filled(50, 25));
    // 2 * 64 / 3000 is about 0.04 of a pixel and is raised to 1.
    EXPECT_EQ(DownscaleTex2DWithLimit(Filled(2, 3000), 64), Filled(1, 64));
    EXPECT_EQ(DownscaleTex2DByScale(texture, 0), Filled(1, 1));
    EXPECT_TRUE(DownscaleTex2DByScale({}, 0.5f).isNull());
}

TEST(Textures, DownscalingSamplesAtEachPixelsLowerLeftCorner)
{
    QImage ramp = Filled(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            ramp.setPixel(x, y, qRgba(x * 60, (3 - y) * 60, 0, 128));

    const QImage half = DownscaleTex2DByScale(ramp, 0.5f);
    EXPECT_EQ(half.pixel(0, 1), qRgba(0, 0, 0, 128));
    // This pixel's lower left corner lies at 2 of 4 source pixels, midway between the centres of
    // pixels 1 and 2, so 60 and 120 give 90.
    EXPECT_EQ(half.pixel(1, 0), qRgba(90, 90, 0, 128));
}

TEST(Textures, APyramidNarrowsTowardsItsApex)
{
    const QImage up = CreatePyramidTexture(4, 4, Apex::Up);
    QString rows;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            rows += up.pixel(x, y) == emptyWhiteTexture().pixel(0, 0) ? '#' : '.';
    EXPECT_EQ(rows, "..#...#..###.###");
    EXPECT_EQ(CreatePyramidTexture(4, 4, Apex::Down), up.mirrored());
}

TEST_F(ScreenHelpers, TheScaleFollowsTheDensityOrWarnsOnce)
{
    Screen::Override({{.dpi = 192}});
    // 192 dpi is twice the usual 96; the 1.5 caps the factor, while -1 sets no limit.
    EXPECT_EQ(ScaleWithDPI(1, 1.5f), 1.5f);
    EXPECT_EQ(ScaleWithDPI(1, -1), 2);

    const ConsoleCapture console;
    Screen::Override({{.dpi = 0}});
    // Without a density the value comes back unscaled: 3 + 3 = 6.
    EXPECT_EQ(ScaleWithDPI(3, 2) + ScaleWithDPI(3, 2), 6);
    EXPECT_EQ(console.Count("density is unsupported"), 1);
}

TEST_F(ScreenHelpers, TheProgressBarEmptiesTowardsItsMaximumWhereTheCameraSeesIt)
{
    Screen::Override({{.size = {200, 100}}});
    Camera camera;
    camera.orthographicSize = 250;
    Scene::AddRoot(camera);

    QImage screen = Filled(200, 100);
    QPainter painter(&screen);
    // The view is 500 units high on 100 pixels, so 100 units up is 20 pixels above the centre row
    // 50, in row 30. Row 70 would be its mirror image and has to stay red.
    ImGUIProgressBar(painter, {0, 100}, 7.5f, 1, 0, 10);

    EXPECT_EQ(screen.pixelColor(60, 30), Qt::black);
    EXPECT_EQ(screen.pixelColor(78, 30), Qt::blue);
    EXPECT_NEAR(screen.pixelColor(83, 30).green(), 128, 1);
    EXPECT_EQ(screen.pixelColor(44, 36), Qt::white);
    EXPECT_EQ(screen.pixelColor(44, 24), Qt::red);
    EXPECT_EQ(screen.pixelColor(100, 70), Qt::red);
}

TEST(Host, ReportsAnAddressThatCouldNotBeOpened)
{
    EXPECT_FALSE(OpenUrl(""));
    EXPECT_FALSE(OpenUrl("https://["));
}

TEST(Host, DescribesTheMachineLineByLine)
{
    // The last group demands four graphics lines; only the end of the text may stand in for a
    // closing line break.
    const QRegularExpression form(
        "^PC OS - .+  \nPC CPU - .+  \nPC memory - [1-9]\\d*  \n(graphics \\w+ - .+(  \n|$)){4}");
    EXPECT_TRUE(SystemInformation().contains(form)) << qPrintable(SystemInformation());
}

} // namespace
} // namespace ostrel::Utils
