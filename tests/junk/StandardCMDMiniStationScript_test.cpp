/*
 * Checks the one-time breakup of the ministation, which is asked for by setting
 * `ministationbreakup` on the blackboard and carried out on the next frame. That frame removes the
 * body with its fuel pod, puts a free pod where the old one was, zeroes the published station
 * position and clears the flag. Load can leave the station out, to cover a breakup that finds
 * nothing to remove.
 */
#include <gtest/gtest.h>

#include "junk/StandardCMDMiniStationScript.hpp"
#include "junk/StandardSatelliteControl.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "state/SceneNames.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using J = StandardSatelliteControl;

// The breakup script with a bare free-pod template ("FreePod"), and a ministation body with its
// fuel pod, turned and away from the body's origin.
class MiniStationBreakupTest : public test::StateTest {
  protected:
    void Load(bool withStation = true) {
        director.Register("Game", [this, withStation](Scene& scene) {
            board = &scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
            breakup = &scene.CreateObject("Breakup").Add<StandardCMDMiniStationScript>();
            breakup->minifuelprefab = {"FreePod", [](SceneObject&) {}};
            if (withStation) MakeStation(scene);
        });
        ASSERT_TRUE(director.LoadNow("Game"));
        // Gets the script's first frame over while the flag is still clear, so that the next frame
        // shows the breakup alone.
        loop.RunFrame();
    }
    static void MakeStation(Scene& scene) {
        SceneObject& body = scene.CreateObject(name::kMiniStationBody);
        // The quarter turn tells world from local position: the pod's local (-1.25, 0) lies at
        // about (500, 3998.75) in the world. A free pod placed by the local offset, or at the
        // body's origin, would fail the check.
        body.transform.SetPose({500, 4000, 0}, 90);
        scene.CreateObject(name::kFuelPod, &body).transform.SetLocalPosition({-1.25f, 0, 0});
    }
    SceneObject* Find(std::string_view path) { return director.Active()->FindByPath(path); }

    SceneDirector director;
    GameLoop loop{director};
    StaticsnVariables* board = nullptr;
    StandardCMDMiniStationScript* breakup = nullptr;
};

TEST_F(MiniStationBreakupTest, TheLastCaptureLeavesAFreeFuelPodWhereThePodWas) {
    Load();
    // Set to non-zero values by hand, as no station script runs here to publish them; otherwise
    // the zeros expected at the end would prove nothing.
    J::xstationx = 500;
    J::xstationy = 4000;
    // Read before the breakup, because the pod is gone after it.
    const Vec3 podAt = Find(name::kMiniStationFuelPod)->transform.Position();
    board->ministationbreakup = true;
    loop.RunFrame();
    EXPECT_FALSE(board->ministationbreakup);
    EXPECT_EQ(Find(name::kMiniStationBody), nullptr);
    EXPECT_EQ(Find(name::kFuelPod), nullptr);
    const SceneObject* free = Find("FreePod");
    ASSERT_NE(free, nullptr);
    EXPECT_NEAR(free->transform.Position().x, podAt.x, 1e-3f);
    EXPECT_NEAR(free->transform.Position().y, podAt.y, 1e-3f);
    EXPECT_FLOAT_EQ(free->transform.EulerAngles().z, 90);
    EXPECT_EQ(J::xstationx, 0);
    EXPECT_EQ(J::xstationy, 0);
}

TEST_F(MiniStationBreakupTest, NothingBreaksUntilTheFlagIsSetAndOnlyOnceAfter) {
    Load();
    loop.RunFrame();
    EXPECT_NE(Find(name::kMiniStationBody), nullptr);
    board->ministationbreakup = true;
    loop.RunFrame();
    // A second ministation and the flag again: the latch is not re-armed.
    MakeStation(*director.Active());
    // The first breakup cleared the flag, so it is raised again here. The station's survival is
    // then due to `int2` still being 0, not to a missing request.
    board->ministationbreakup = true;
    loop.RunFrame();
    EXPECT_NE(Find(name::kMiniStationBody), nullptr);
    EXPECT_NE(Find(name::kMiniStationFuelPod), nullptr);
    EXPECT_EQ(breakup->int2, 0);
}

TEST_F(MiniStationBreakupTest, AMinistationAlreadyGoneLeavesNoPodAndStillClearsTheTarget) {
    Load(false);
    // Clearing the target does not depend on finding a body: 12 has to become 0 even though there
    // is nothing to break up.
    J::xstationx = 12;
    board->ministationbreakup = true;
    loop.RunFrame();
    EXPECT_FALSE(board->ministationbreakup);
    EXPECT_EQ(Find("FreePod"), nullptr);
    EXPECT_EQ(J::xstationx, 0);
}

}  // namespace
}  // namespace oy
