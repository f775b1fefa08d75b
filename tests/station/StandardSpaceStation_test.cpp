/*
 * Runs the finished station's decoration in a small scene and checks its two jobs, turning the
 * centre and repeating an ambient sound. Load installs a shared mixer and builds the scene; the
 * tests then count frames at 30 a second.
 */
#include "station/StandardSpaceStation.hpp"

#include <gtest/gtest.h>

#include "platform/DebugLog.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "state/StateFixture.hpp"

namespace oy {
namespace {

class StandardSpaceStationTest : public test::StateTest {
  protected:
    void Load(const char* clip) {
        AudioMixer::InstallShared(&mixer);
        director.Register("Game", [this, clip](Scene& scene) {
            SceneObject& station = scene.CreateObject("SpaceStationFull");
            centre = &scene.CreateObject("Centre", &station);
            StandardSpaceStation& decoration = station.Add<StandardSpaceStation>();
            decoration.centre = centre->Handle();
            decoration.audiofx = clip;
        });
        ASSERT_TRUE(director.LoadNow("Game"));
    }
    void TearDown() override {
        // The mixer is a member of this fixture, so the shared pointer has to be dropped before
        // the fixture dies or it would dangle.
        AudioMixer::InstallShared(nullptr);
        StateTest::TearDown();
    }

    AudioMixer mixer;
    // Declared before the loop, which is constructed from it.
    SceneDirector director;
    GameLoop loop{director};
    SceneObject* centre = nullptr;
};

TEST_F(StandardSpaceStationTest, TheCentreTurnsClockwiseFiveDegreesASecond) {
    Load("Clunk");
    for (int frame = 0; frame < 60; ++frame) loop.RunFrame();  // 2 s
    const float angle = centre->transform.EulerAngles().z;
    // Angles above 180 are shifted down by 360, so a reading of 350 counts as -10: 2 s at 5
    // degrees.
    EXPECT_NEAR(angle < 180 ? angle : angle - 360, -10, 0.2f);
}

TEST_F(StandardSpaceStationTest, TheAmbientSoundPlaysAtStartAndEveryTenSeconds) {
    Load("Clunk");
    loop.RunFrame();
    EXPECT_EQ(mixer.OneShotCount(), 1);
    // The clip is short: by 9.9 s it has ended and no second play has begun.
    for (int frame = 0; frame < 296; ++frame) loop.RunFrame();
    EXPECT_EQ(mixer.OneShotCount(), 0);
    for (int frame = 0; frame < 6; ++frame) loop.RunFrame();  // 10.1 s
    EXPECT_EQ(mixer.OneShotCount(), 1);
}

TEST_F(StandardSpaceStationTest, WithoutAClipTheStationSaysSoOnceAndStillTurns) {
    Load("");
    // 11 s, long enough to pass the second play as well.
    for (int frame = 0; frame < 330; ++frame) loop.RunFrame();
    EXPECT_EQ(mixer.OneShotCount(), 0);
    EXPECT_TRUE(DebugLog::Contains("no audiofx in this scene"));
    EXPECT_NE(centre->transform.EulerAngles().z, 0);
}

}  // namespace
}  // namespace oy
