/*
 * Loads a fresh scene per height with one pod in it, runs a single frame and checks by name
 * whether MiniStationFuelPod has taken the pod out.
 */
#include <gtest/gtest.h>

#include "junk/MiniStationFuelPod.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "state/StateFixture.hpp"

namespace oy {
namespace {

class MiniStationFuelPodTest : public test::StateTest {
  protected:
    SceneDirector director;
    GameLoop loop{director};
};

TEST_F(MiniStationFuelPodTest, APodIsRemovedOnTheFirstFrameBelowHeight100) {
    // The limit itself is kept: a pod at exactly 100 stays and one at 99.9 goes, so the comparison
    // is strict.
    const struct {
        float y;
        bool removed;
    } cases[] = {{4000, false}, {100, false}, {99.9f, true}, {-50, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        director.Register("Game", [&c](Scene& scene) {
            SceneObject& pod = scene.CreateObject("Pod");
            pod.transform.SetPosition({40, c.y, 0});
            pod.Add<MiniStationFuelPod>();
        });
        ASSERT_TRUE(director.LoadNow("Game"));
        loop.RunFrame();
        EXPECT_EQ(director.Active()->FindByName("Pod") == nullptr, c.removed);
    }
}

}  // namespace
}  // namespace oy
