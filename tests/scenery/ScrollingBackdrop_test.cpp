// The two space backdrops: StandardScrollingTexture follows the vehicle in focus,
// Mission2ScrollingSpace always the drone; both scale with the zoom.

#include <gtest/gtest.h>

#include "platform/render/Sprite.hpp"
#include "scenery/Mission2ScrollingSpace.hpp"
#include "scenery/SceneryFixture.hpp"
#include "scenery/StandardScrollingTexture.hpp"

namespace oy {
namespace {

// Each test builds its own scene and drives the backdrop only through the StaticsnVariables fields
// and whole frames, then reads the result from the sprite and the transform. The three pointers at
// the end are null until Build has run.
class BackdropTest : public test::SceneryTest {
  protected:
    template <class Backdrop>
    void Build() {
        Load([](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
            SceneObject& backdrop = scene.CreateObject("Space");
            backdrop.transform.SetLocalScale({1, 1, 4});
            // Sorting order 3 and depth scale 4 are deliberately not the values a backdrop would
            // leave by chance: CheckZoom expects the order to become -200 and the 4 to survive the
            // rescaling.
            backdrop.Add<Sprite>(nullptr, 3).SetTiled(true);
            backdrop.Add<Backdrop>();
        });
        blackboard = Active().FindScript<StaticsnVariables>();
        space = Active().FindByName("Space");
        sprite = space->Get<Sprite>();
    }
    // Every y is twice its x, so a script that swapped the axes or reused one for both would fail.
    // The positions are static members and are therefore written through the class.
    void Place(float lander, float rocket, float drone) {
        StaticsnVariables::landerx = lander;
        StaticsnVariables::landery = 2 * lander;
        StaticsnVariables::rocketx = rocket;
        StaticsnVariables::rockety = 2 * rocket;
        StaticsnVariables::cmdmodx = drone;
        StaticsnVariables::cmdmody = 2 * drone;
    }
    void ExpectOffset(float x, float y) {
        EXPECT_NEAR(sprite->TextureOffset().x, x, 1e-6f);
        EXPECT_NEAR(sprite->TextureOffset().y, y, 1e-6f);
    }
    // Both backdrops: the scale follows the zoom, the picture stays at the back.
    template <class Backdrop>
    void CheckZoom() {
        Build<Backdrop>();
        struct Case {
            float zoom, width, height;
        };
        // The width is 70 + 9 * zoom and the height is the width divided by 2.3333333. Zoom -5
        // gives 70 - 45 = 25 and 25 / 2.3333333 = 10.714286; zoom 3 gives 97.
        for (const Case c : {Case{-5, 25, 10.714286f}, Case{0, 70, 30},
                             Case{3, 97, 97 / 2.3333333f}, Case{-2, 52, 52 / 2.3333333f}}) {
            blackboard->nearfar = c.zoom;
            RunFrames(1);
            const Vec3 scale = space->transform.LocalScale();
            EXPECT_NEAR(scale.x, c.width, 1e-4f) << "zoom " << c.zoom;
            EXPECT_NEAR(scale.y, c.height, 1e-4f) << "zoom " << c.zoom;
            EXPECT_FLOAT_EQ(scale.z, 4) << "the depth scale is kept";
            EXPECT_EQ(sprite->SortingOrder(), -200);
        }
    }

    StaticsnVariables* blackboard = nullptr;
    SceneObject* space = nullptr;
    Sprite* sprite = nullptr;
};

using StandardScrollingTextureTest = BackdropTest;
using Mission2ScrollingSpaceTest = BackdropTest;

TEST_F(StandardScrollingTextureTest, ScalesWithTheZoom) {
    CheckZoom<StandardScrollingTexture>();
}

TEST_F(StandardScrollingTextureTest, ScrollsWithTheVehicleInFocus) {
    Build<StandardScrollingTexture>();
    const auto& script = *Active().FindScript<StandardScrollingTexture>();
    struct Case {
        int focus;
        float lander, rocket, drone;
        Vec2 offset;
    };
    // The offset is the position in focus divided by 4000: the lander at (800, 1600) gives (0.2,
    // 0.4). The rows share one scene and their order matters, because focus 2 and focus 0 must
    // keep the offset of the row before them. Their own positions would give 0.1 and 0 in x, so a
    // wrong update shows.
    const Case cases[] = {
        {4, 800, 1600, 4000, {1, 2}},        // the drone
        {2, 400, 400, 400, {1, 2}},          // the pad: the last scroll stays
        {1, 800, 1600, 4000, {0.2f, 0.4f}},  // the lander
        {3, 800, 1600, 4000, {0.4f, 0.8f}},  // the rocket
        {0, 0, 0, 0, {0.4f, 0.8f}},         {4, 800, 1600, -2000, {-0.5f, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "focus " << c.focus);
        blackboard->camerafocus = c.focus;
        Place(c.lander, c.rocket, c.drone);
        RunFrames(1);
        ExpectOffset(c.offset.x, c.offset.y);
        // The movement fields hold half the offset: a drone at x 4000 gives xmovement 0.5 and a
        // texture offset of 1.
        EXPECT_NEAR(script.xmovement, c.offset.x / 2, 1e-6f);
        EXPECT_NEAR(script.ymovement, c.offset.y / 2, 1e-6f);
        EXPECT_EQ(script.offset, sprite->TextureOffset());
    }
}

TEST_F(Mission2ScrollingSpaceTest, ScalesWithTheZoom) {
    CheckZoom<Mission2ScrollingSpace>();
}

TEST_F(Mission2ScrollingSpaceTest, AlwaysScrollsWithTheDrone) {
    Build<Mission2ScrollingSpace>();
    for (const int focus : {1, 2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << "focus " << focus);
        blackboard->camerafocus = focus;
        Place(800, 1600, 4000);
        RunFrames(1);
        ExpectOffset(1, 2);
        // Moving only the drone shows that the offset is worked out anew and from the drone alone.
        // With focus 2 it stands at 2000, so x becomes 0.5, while the lander in the same place
        // would give 0.2.
        Place(800, 1600, 1000 * static_cast<float>(focus));
        RunFrames(1);
        ExpectOffset(0.25f * static_cast<float>(focus), 0.5f * static_cast<float>(focus));
    }
}

}  // namespace
}  // namespace oy
