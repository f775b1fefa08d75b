/*
 * Checks that the sea's texture drifts sideways with the scene clock and that the script sets the
 * sorting order, replacing the 7 given here.
 */
#include <gtest/gtest.h>

#include "platform/render/Sprite.hpp"
#include "scenery/SceneryFixture.hpp"
#include "scenery/StandardStaticSea.hpp"

namespace oy {
namespace {

class StandardStaticSeaTest : public test::SceneryTest {};

TEST_F(StandardStaticSeaTest, DriftsOneFiftiethOfTheArtPerSecondBehindTheShore) {
    Load([](Scene& scene) {
        SceneObject& sea = scene.CreateObject("Sea");
        sea.Add<Sprite>(nullptr, 7).SetTiled(true);
        sea.Add<StandardStaticSea>();
    });
    const Sprite& sprite = *Active().FindByName("Sea")->Get<Sprite>();
    const StandardStaticSea& script = *Active().FindScript<StandardStaticSea>();
    for (const int seconds : {1, 2, 5}) {
        // The listed seconds are clock times, not durations, so only the missing frames are run:
        // 1, then 1, then 3 seconds' worth. At 5 seconds the offset is 5 / 50 = 0.1.
        RunFrames(seconds * Clock::kFramesPerSecond -
                  static_cast<int>(Active().GetClock().Frames()));
        ASSERT_NEAR(Active().GetClock().Time(), seconds, 1e-9);
        EXPECT_NEAR(sprite.TextureOffset().x, static_cast<float>(seconds) / 50.0f, 1e-6f);
        EXPECT_FLOAT_EQ(sprite.TextureOffset().y, 0);
        EXPECT_EQ(script.offset, sprite.TextureOffset());
        EXPECT_EQ(sprite.SortingOrder(), -49);
    }
}

}  // namespace
}  // namespace oy
