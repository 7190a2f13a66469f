/*
 * Checks sprites that are filled, faded, tinted or switched between named states. Widgets are
 * painted into a small image and judged by a few of its pixels, while sprite renderers, which are
 * not painted here, are judged by their sprite and material. The states are tested on both kinds
 * of target, and also on a fill image, where a state supplies what the image fills with.
 */
#include "ui/sprites/StateSprite.h"

#include "support/ConsoleCapture.h"

namespace ostrel {
namespace {

Sprite Solid(QColor color)
{
    QImage pixels(40, 40, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(color);
    return Sprite(pixels);
}

QImage Shot(QWidget& widget)
{
    widget.resize(40, 40);
    QImage shot(widget.size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(Qt::transparent);
    // Drawing without the window background leaves unpainted pixels transparent, so a test can
    // tell an empty widget from a painted one by its alpha.
    widget.render(&shot, {}, {}, QWidget::DrawChildren);
    return shot;
}

QColor Middle(QWidget& widget)
{
    return Shot(widget).pixelColor(20, 20);
}

/// The corners clockwise from the top left: "#" where the fill has reached.
QString FilledCorners(QWidget& widget)
{
    const QImage shot = Shot(widget);
    QString corners;
    // The points lie 5 pixels inside the edges. Only pure blue counts, so a blended pixel reads as
    // not filled.
    for (const QPoint corner : {QPoint(5, 5), QPoint(35, 5), QPoint(35, 35), QPoint(5, 35)})
        corners += shot.pixelColor(corner) == Qt::blue ? u'#' : u'.';
    return corners;
}

TEST(FillImage, EachFillTypeCoversItsPart)
{
    FillImage image;
    image.SetFromSprite(Solid(Qt::white));
    image.SetToColor({0, 0, 1});
    // A quarter of 40 pixels is a strip of 10, which covers two of the sampled corners, while a
    // radial quarter covers one. Unflipped fills start at the left, at the bottom, or at the top
    // going clockwise.
    image.SetFill(0.25f);
    const std::tuple<FillType, bool, QString> cases[] = {
        {FillType::Radial, false, ".#.."},  {FillType::Radial, true, "#..."},      {FillType::Vertical, false, "..##"},
        {FillType::Vertical, true, "##.."}, {FillType::Horizontal, false, "#..#"}, {FillType::Horizontal, true, ".##."},
    };
    for (const auto& [type, flip, corners] : cases) {
        image.SetFillType(type);
        image.SetFlip(flip);
        EXPECT_EQ(FilledCorners(image), corners);
    }
}

TEST(FillImage, CrossFadesOpaquelyAndTurnsGrey)
{
    FillImage image;
    image.SetFillType(FillType::Transparency);
    image.SetToSprite(Solid(Qt::blue));
    image.SetFromSprite(Solid(Qt::red));
    // At a quarter of the way, red is 0.75 * 255 = 191 and blue 0.25 * 255 = 64. Simply painting
    // one translucent sprite over the other would leave an alpha of about 207, hence the check for
    // 255.
    image.SetFill(0.25f);
    EXPECT_NEAR(Middle(image).red(), 191, 2);
    EXPECT_NEAR(Middle(image).blue(), 64, 2);
    EXPECT_EQ(Middle(image).alpha(), 255);
    image.SetGrayscale(true);
    EXPECT_EQ(Middle(image).saturation(), 0);
}

TEST(FillSprite, KeepsItsRenderersMaterialInStep)
{
    QObject object;
    const auto* renderer = new SpriteRenderer(&object);
    FillSprite sprite(object);
    // The reference is held throughout the test, so the sprite has to change this material in
    // place and not swap in another.
    const Material& material = *renderer->material;
    sprite.minFill = 0.25f;
    sprite.maxFill = 0.75f;
    sprite.SetFill(1);
    EXPECT_EQ(material.GetFloat("_Fill"), 0.75f);

    sprite.SetToSprite(Solid(Qt::red));
    EXPECT_TRUE(material.IsKeywordEnabled("USE_SECOND_TEXTURE"));
    // The second texture is needed only while the two sprites differ; with the same sprite on both
    // sides the keyword goes off again.
    sprite.SetFromSprite(sprite.ToSprite());
    EXPECT_FALSE(material.IsKeywordEnabled("USE_SECOND_TEXTURE"));
    EXPECT_EQ(renderer->sprite, sprite.ToSprite());

    sprite.SetToColor({0, 0, 1});
    // The result tells whether anything changed, so asking for the same state twice gives true and
    // then false.
    EXPECT_TRUE(sprite.SwapColors(true));
    EXPECT_FALSE(sprite.SwapColors(true));
    EXPECT_EQ(material.GetColor("_From"), Color(0, 0, 1));
}

TEST(StateSprite, ShowsOneStateAtATimeTimesItsOwnColour)
{
    Image image;
    StateSprite states(
        image, {{"red", Solid(Qt::red)}, {"blank"}, {.ident = "cyan", .sprite = Solid(Qt::white), .color = {0, 1, 1}}});
    EXPECT_EQ(Middle(image), Qt::red);
    // Gives the cyan state white pixels to tint, but a state without a sprite must stay empty.
    states.SetSpriteForAllStates(Solid(Qt::white));
    states.SwitchState("blank");
    EXPECT_EQ(Middle(image).alpha(), 0);
    states.SwitchState("cyan");
    // The colours are multiplied: cyan (0, 1, 1) times yellow (1, 1, 0) leaves green (0, 1, 0).
    states.SetColor({1, 1, 0});
    EXPECT_EQ(Middle(image), Qt::green);

    const ConsoleCapture console;
    EXPECT_FALSE(states.SwitchState("pink"));
    EXPECT_EQ(console.Count("statename 'pink'. Try one of these: 'red, blank, cyan'"), 1);
}

TEST(StateSprite, ASwitchBeforeTheSetUpChoosesTheInitialState)
{
    SpriteRenderer renderer;
    StateSprite states(renderer, StateSprite::Mode::SpriteRenderer);
    EXPECT_FALSE(states.SetRandomState());

    const auto shared = std::make_shared<Material>("glow");
    states.shareMaterials = false;
    states.AddState({"a", Solid(Qt::red)});
    states.AddState({"b"});
    // A state with a known name replaces the earlier one in its place, so index 1 then holds the
    // blue sprite and the material.
    states.AddState({.ident = "b", .sprite = Solid(Qt::blue), .material = shared});
    // Before Awake the switch is only remembered and the renderer stays untouched.
    states.SwitchState("b");
    EXPECT_FALSE(renderer.sprite);
    states.Awake();
    EXPECT_EQ(renderer.sprite, states.images.at(1).sprite);
    EXPECT_EQ(renderer.material->shader, "glow");
    // With sharing off, the renderer gets a material of its own with the same shader.
    EXPECT_NE(renderer.material, shared);
}

TEST(StateSprite, AStateBecomesWhatAFillImageFillsWith)
{
    FillImage image;
    image.SetFill(0.5f);
    StateSprite states(image, StateSprite::Mode::FillImage);
    states.fillImage = &image;
    states.AddState({"blue", Solid(Qt::blue)});
    states.Awake();
    // Half a fill from the left reaches the two left corners, in the colour of the state's sprite.
    EXPECT_EQ(FilledCorners(image), "#..#");
}

} // namespace
} // namespace ostrel
