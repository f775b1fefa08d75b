#include <gtest/gtest.h>

#include "platform/render/RenderTestScene.hpp"

namespace oy {
namespace {

using SpriteDrawing = test::RenderScene;
using test::SplitArt;
using test::SquareArt;

TEST(Sprite, SequenceFollowsCreationOrder) {
    Scene scene("Sprites");
    Sprite& first = scene.CreateObject("First").Add<Sprite>(test::SquareArt(Color::White()));
    Sprite& second = scene.CreateObject("Second").Add<Sprite>(test::SquareArt(Color::White()), -4);
    EXPECT_LT(first.Sequence(), second.Sequence());
    EXPECT_EQ(second.DrawSequence(), second.Sequence());
    EXPECT_EQ(second.DrawOrder(), -4);
    EXPECT_TRUE(first.IsVisible());
    first.SetArt(nullptr);
    EXPECT_FALSE(first.IsVisible());
}

TEST_F(SpriteDrawing, ArtOriginIsTheObjectsPosition) {
    auto offset = std::make_shared<Art>("Offset");
    offset->Rect({1, 0}, {2, 1}, kWhite);  // right of and above the pivot
    Sprite& sprite = AddSprite("Offset", offset);
    Render();
    EXPECT_TRUE(IsWhite(175, 85));
    EXPECT_TRUE(IsBlack(160, 90));
    EXPECT_TRUE(IsBlack(175, 95));

    sprite.Owner().transform.SetAngle(90);  // the box turns about the pivot, to its upper left
    Render();
    EXPECT_TRUE(IsWhite(155, 75));
    EXPECT_TRUE(IsBlack(175, 85));
}

TEST_F(SpriteDrawing, ScaleStretchesThePicture) {
    Sprite& sprite = AddSprite("Square", SquareArt(kWhite));
    sprite.Owner().transform.SetLocalScale({2, 1, 1});
    Render();
    EXPECT_NEAR(BrightRun(90), 20, 1);
    EXPECT_NEAR(BrightColumn(160), 10, 1);
}

TEST_F(SpriteDrawing, ChildFollowsItsParentsPose) {
    SceneObject& parent = scene.CreateObject("Parent");
    parent.transform.SetPosition({3, 0, 0});
    parent.transform.SetAngle(90);
    parent.transform.SetLocalScale({2, 2, 1});
    SceneObject& child = scene.CreateObject("Child", &parent);
    child.transform.SetLocalPosition({2, 0, 0});  // four units up the world
    child.Add<Sprite>(SquareArt(kWhite));
    Render();
    EXPECT_TRUE(IsWhite(190, 50));
    EXPECT_NEAR(BrightRun(50), 20, 1);
}

TEST_F(SpriteDrawing, FlipXMirrorsAboutThePivot) {
    Sprite& sprite = AddSprite("Split", SplitArt(kRed, kBlue));
    Render();
    EXPECT_TRUE(IsRed(157, 90));
    EXPECT_TRUE(IsBlue(163, 90));

    sprite.SetFlipX(true);
    Render();
    EXPECT_TRUE(IsBlue(157, 90));
    EXPECT_TRUE(IsRed(163, 90));

    // Turned 90 degrees while flipped: the mirrored picture turns with the object.
    sprite.Owner().transform.SetAngle(90);
    Render();
    // The flipped picture's left (blue) turns from the left to below the pivot.
    EXPECT_TRUE(IsBlue(160, 93));
    EXPECT_TRUE(IsRed(160, 87));
}

TEST_F(SpriteDrawing, HalfTurnAboutYMirrorsLeftToRight) {
    Sprite& sprite = AddSprite("Split", SplitArt(kRed, kBlue));
    sprite.Owner().transform.SetEulerAngles({0, 180, 0});
    Render();
    EXPECT_TRUE(IsBlue(157, 90));
    EXPECT_TRUE(IsRed(163, 90));
}

TEST_F(SpriteDrawing, HalfTurnAboutXMirrorsTopToBottom) {
    auto art = std::make_shared<Art>("TopBottom");
    art->Rect({-0.5f, 0}, {0.5f, 0.5f}, kRed);    // top
    art->Rect({-0.5f, -0.5f}, {0.5f, 0}, kBlue);  // bottom
    Sprite& sprite = AddSprite("TopBottom", art);
    Render();
    EXPECT_TRUE(IsRed(160, 87));
    EXPECT_TRUE(IsBlue(160, 93));
    sprite.Owner().transform.SetEulerAngles({180, 0, 0});
    Render();
    EXPECT_TRUE(IsBlue(160, 87));
    EXPECT_TRUE(IsRed(160, 93));
}

TEST_F(SpriteDrawing, SmallOnScreenUsesASmallerCopyOfTheArt) {
    const ArtRef art = SquareArt(kWhite);
    Sprite& sprite = AddSprite("Square", art);
    Render();
    const Texture& full = context.TextureFor(art);
    const Texture& small = context.TextureFor(art, 10);
    EXPECT_LT(small.width, full.width);
    EXPECT_GE(small.pixelsPerUnit, 10);
    EXPECT_LT(small.pixelsPerUnit, 20);
    EXPECT_EQ(context.TextureFor(art, 1000).native, full.native);
    EXPECT_EQ(context.TextureCount(), 1u);
    // Still the right size and colour.
    EXPECT_NEAR(BrightRun(90), 10, 1);
    EXPECT_TRUE(IsWhite(160, 90));
    (void)sprite;
}

TEST_F(SpriteDrawing, HugeTurnedSpriteIsDrawnOnlyWhereItShows) {
    // A thousand pixels across, turned: the part on screen is cut out of the texture first.
    Sprite& sprite = AddSprite("Huge", SplitArt(kRed, kBlue));
    sprite.Owner().transform.SetLocalScale({100, 100, 1});
    sprite.Owner().transform.SetAngle(90);  // its left half (red) below the pivot
    sprite.Owner().transform.SetPosition({0.5f, 0.5f, 0});
    Render();
    EXPECT_TRUE(IsRed(160, 170));
    EXPECT_TRUE(IsRed(5, 120));
    EXPECT_TRUE(IsBlue(160, 10));
    EXPECT_TRUE(IsBlue(310, 60));
    EXPECT_EQ(context.DrawCalls(), 1);

    sprite.SetFlipX(true);
    sprite.Owner().transform.SetAngle(30);
    Render();
    // The line between the halves runs through the pivot (165, 85) at 120 degrees; flipped, red
    // lies on the side the object's x axis points to (up and to the right).
    EXPECT_TRUE(IsRed(200, 30));
    EXPECT_TRUE(IsBlue(120, 150));

    // An absurd zoom (one texel is now 1500 pixels): still a single draw of what shows, made
    // of the art's colours (the software renderer samples such a close-up coarsely).
    sprite.SetFlipX(false);
    sprite.Owner().transform.SetAngle(80);
    sprite.Owner().transform.SetLocalScale({10000, 10000, 1});
    context.ResetDrawCalls();
    Render();
    EXPECT_EQ(context.DrawCalls(), 1);
    for (int y = 0; y < kHeight; y += 20) {
        const test::Rgba p = At(160, y);
        EXPECT_EQ(p.g, 0) << y;
        EXPECT_GT(p.r + p.b, 240) << y;
    }
}

}  // namespace
}  // namespace oy
