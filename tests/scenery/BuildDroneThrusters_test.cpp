/*
 * Checks that the drone's flames follow its movement from frame to frame. Each test moves the
 * drone by hand, runs a frame through the game loop and then reads whether the flame plays.
 */
#include "scenery/BuildDroneThrusters.hpp"

#include <gtest/gtest.h>

#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "state/StateFixture.hpp"

namespace oy {
namespace {

// A build drone with one flame, moved by hand as the build animations move it.
class BuildDroneThrustersTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        // The scene is built when LoadNow runs this callback, so the pointers are null until then.
        director.Register("Game", [this](Scene& scene) {
            drone = &scene.CreateObject("StationDrone1");
            thrusters = &drone->Add<BuildDroneThrusters>();
            flame = &scene.CreateObject("Flame", drone).Add<ParticleEffect>(ParticleSettings{});
            thrusters->flames.push_back(flame);
        });
        ASSERT_TRUE(director.LoadNow("Game"));
        // One frame with the drone parked, so that every test starts from a drone at rest.
        loop.RunFrame();
    }
    void MoveBy(float dx) {
        Vec3 at = drone->transform.Position();
        at.x += dx;
        drone->transform.SetPosition(at);
    }

    SceneDirector director;
    GameLoop loop{director};
    SceneObject* drone = nullptr;
    BuildDroneThrusters* thrusters = nullptr;
    ParticleEffect* flame = nullptr;
};

TEST_F(BuildDroneThrustersTest, FlamesBurnOnlyInFramesInWhichTheDroneMoved) {
    EXPECT_FALSE(flame->IsPlaying()) << "a parked drone does not fire";
    MoveBy(0.3f);  // one carrying step
    loop.RunFrame();
    EXPECT_TRUE(flame->IsPlaying());
    MoveBy(0.3f);
    loop.RunFrame();
    EXPECT_TRUE(flame->IsPlaying());
    loop.RunFrame();  // held still (riding a part that waits, or at home)
    EXPECT_FALSE(flame->IsPlaying());
    EXPECT_FALSE(thrusters->Firing());
}

TEST_F(BuildDroneThrustersTest, ShownSomewhereNewItHasNotFlownThere) {
    drone->SetActive(false);
    // A jump of 40 while hidden, far more than a carrying step, must not count as flight once the
    // drone is shown again.
    MoveBy(40);
    drone->SetActive(true);
    loop.RunFrame();
    EXPECT_FALSE(flame->IsPlaying());
}

}  // namespace
}  // namespace oy
