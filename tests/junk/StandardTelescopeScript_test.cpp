/*
 * Checks a scene piece that drifts left, jumps back to the right past a limit, and parks while the
 * autopilot flag is on. Make loads the scene, creates the piece and runs one frame, so tests get
 * it already started. Results are read from the piece's transform and from static fields of
 * StandardSatelliteControl, which the object's name selects. Some checks call OnFrame directly to
 * see one script step without the rest of the loop.
 */
#include <gtest/gtest.h>

#include "autopilot/AUtoPilotSpaceBrief.hpp"
#include "junk/StandardSatelliteControl.hpp"
#include "junk/StandardTelescopeScript.hpp"
#include "platform/GameLoop.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/SceneDirector.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using J = StandardSatelliteControl;

constexpr Vec3 kPlace1{3000, 4955, 0};
constexpr Vec3 kPlace2{3000, 4950, 0};

// The shared state, the placement autopilot the pieces park for, the two parking places and one
// telescope under `name` at (x, 2670).
class TelescopeTest : public test::StateTest {
  protected:
    StandardTelescopeScript& Make(std::string_view name, float x) {
        director.Register("Game", [](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
            scene.CreateObject("AUtoPilotSpaceBrief").Add<AUtoPilotSpaceBrief>();
            SceneObject& places = scene.CreateObject("GameTestingPositions");
            scene.CreateObject("Telescope1", &places).transform.SetPosition(kPlace1);
            scene.CreateObject("Telescope2", &places).transform.SetPosition(kPlace2);
        });
        EXPECT_TRUE(director.LoadNow("Game"));
        const Template piece{"Telescope", [](SceneObject& root) {
                                 root.Add<PhysicsBody>().SetGravityScale(0);
                                 root.Add<StandardTelescopeScript>();
                             }};
        SceneObject& made = Active().Create(piece, {x, 2670, 0});
        // The name is set before the first frame, so that frame already runs under the name that
        // selects the published fields.
        made.SetName(name);
        loop.RunFrame();
        return *made.Get<StandardTelescopeScript>();
    }
    Scene& Active() { return *director.Active(); }
    StaticsnVariables& Board() { return *Active().FindScript<StaticsnVariables>(); }

    SceneDirector director;
    GameLoop loop{director};
};

TEST_F(TelescopeTest, ItDriftsLeftAtFifteenAndPublishesUnderItsName) {
    StandardTelescopeScript& t = Make("telescope2", 3400);
    for (int i = 0; i < 30; ++i) loop.RunFrame();
    const Vec3 at = t.Owner().transform.Position();
    // Thirty frames of 1/30 s give 15 units; the frame already run in Make can add another 0.5,
    // which the tolerance covers.
    EXPECT_NEAR(at.x, 3400 - 15, 0.6f);
    EXPECT_EQ(J::t2x, at.x);
    EXPECT_EQ(J::t2y, 2670);
    EXPECT_EQ(J::t1x, 0);
}

TEST_F(TelescopeTest, PastMinus300ItReentersAt4000AtItsStartHeight) {
    StandardTelescopeScript& t = Make("telescope1", 3200);
    t.Owner().transform.SetPosition({-300, 2600, 0});
    t.OnFrame();
    EXPECT_EQ(t.Owner().transform.Position().x, -300);  // the limit itself keeps it
    // Height 2600 and depth 4 differ from the start values, so the check shows that all three
    // coordinates are set on re-entry.
    t.Owner().transform.SetPosition({-300.01f, 2600, 4});
    t.OnFrame();
    EXPECT_EQ(t.Owner().transform.Position(), (Vec3{4000, 2670, 0}));
    EXPECT_EQ(J::t1x, 4000);
}

TEST_F(TelescopeTest, ItParksEveryTimeTheAutopilotComesOnAtItsOwnPlace) {
    StandardTelescopeScript& t = Make("telescope2", 3400);
    Board().autopilononoff = true;
    t.OnFrame();
    EXPECT_EQ(t.Owner().transform.Position(), kPlace2);
    Board().autopilononoff = false;
    // With the flag off, the drift resumes from the parking place: 3000 - 15 = 2985.
    for (int i = 0; i < 30; ++i) loop.RunFrame();
    EXPECT_NEAR(t.Owner().transform.Position().x, kPlace2.x - 15, 0.6f);
    Board().autopilononoff = true;
    t.OnFrame();
    EXPECT_EQ(t.Owner().transform.Position(), kPlace2);
    // Full frames with the flag still on must not let the drift move the parked piece.
    for (int i = 0; i < 3; ++i) loop.RunFrame();
    EXPECT_EQ(t.Owner().transform.Position(), kPlace2);
}

}  // namespace
}  // namespace oy
