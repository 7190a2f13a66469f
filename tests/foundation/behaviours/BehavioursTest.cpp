/*
 * Covers two scene behaviours: a singleton that adopts an instance already in the scene or else
 * creates one, and a component that scales a sprite to a size in pixels.
 */
#include "foundation/behaviours/Singleton.h"
#include "foundation/behaviours/SpriteResize.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

struct Lighthouse : Singleton<Lighthouse>
{
    static constexpr const char* fullTypeName = "coast.Lighthouse";
};

TEST(Singleton, IsFoundInTheSceneOrElseMadeOnce)
{
    auto placed = std::make_unique<Lighthouse>();
    Scene::AddRoot(*placed);
    EXPECT_EQ(&Lighthouse::sharedInstance(), placed.get());

    // Destroying the placed object must also clear the remembered instance, so that the next
    // request makes a new one and names it after its type.
    placed.reset();
    const Lighthouse& made = Lighthouse::sharedInstance();
    EXPECT_EQ(made.objectName(), "Singleton<coast.Lighthouse>");
    EXPECT_EQ(&Lighthouse::sharedInstance(), &made);
}

TEST(SpriteResize, ScalesToThePixelSizeAndKeepsAMirror)
{
    SpriteRenderer renderer;
    renderer.sprite = Sprite(QImage(100, 80, QImage::Format_RGB32));
    renderer.localScale = {-1, 1, 3};
    SpriteResize resize(&renderer);
    // Before a pixel size has been set, applying leaves the scale as it is.
    resize.ApplyScaling();
    EXPECT_EQ(renderer.localScale, (Vector3{-1, 1, 3}));

    resize.Reset();
    EXPECT_EQ(resize.pixelSize, (Vector2{100, 80}));
    // The width of 200 over 100 gives 2, and the mirrored axis keeps its minus sign; 40 over 80
    // gives 0.5. Depth stays at 3.
    resize.pixelSize = {200, 40};
    resize.SetEnabled(true);
    EXPECT_EQ(renderer.localScale, (Vector3{-2, 0.5f, 3}));
}

} // namespace
} // namespace ostrel
