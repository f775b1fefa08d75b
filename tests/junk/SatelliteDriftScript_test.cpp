/*
 * Checks how a drifting satellite gets its number, moves, spins, turns back and parks, for the
 * three kinds that share SatelliteDriftScript. Make loads a scene, sets the shared `counter`,
 * creates one satellite and runs the frame in which it starts. From there a test either runs whole
 * frames, when physics has to move the body, or calls OnFrame directly, when one step of the
 * script must be seen without any drift. The statics in J carry the number and the difficulty in
 * and the published positions out.
 */
#include <gtest/gtest.h>

#include <string>

#include "autopilot/AUtoPilotSpaceBrief.hpp"
#include "junk/StandardSatelliteControl.hpp"
#include "junk/StandardSatelliteScript.hpp"
#include "junk/StandardSatelliteScript2.hpp"
#include "junk/StandardSatelliteScript3.hpp"
#include "platform/GameLoop.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/SceneDirector.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using J = StandardSatelliteControl;

// Inside the turning band of -300 to 3500, so a satellite released here keeps its direction:
// number 2 is near 3006.5 after one second.
constexpr Vec3 kPlace2{3001.5f, 4940, 0};
constexpr float kPlaceAngle = 30;

// A scene with the shared state, the placement autopilot the pieces park for, the parking place
// of satellite 2 and one satellite of the script's kind made while the junk field makes
// satellite `number`, at (x, 2200).
class SatelliteDriftTest : public test::StateTest {
  protected:
    // `Drift` picks the kind to add, while the result comes back as the shared base, so a test
    // reads the same fields whatever the kind. It refers to an object in the loaded scene; use it
    // up before the next Make, which loads the scene again.
    template <class Drift>
    SatelliteDriftScript& Make(int number, float x) {
        director.Register("Game", [](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
            scene.CreateObject("AUtoPilotSpaceBrief").Add<AUtoPilotSpaceBrief>();
            SceneObject& places = scene.CreateObject("GameTestingPositions");
            SceneObject& place = scene.CreateObject("Sat2", &places);
            place.transform.SetPosition(kPlace2);
            place.transform.SetEulerAngles({0, 0, kPlaceAngle});
        });
        EXPECT_TRUE(director.LoadNow("Game"));
        // Has to come before Create: the script takes its number while it is being created, not at
        // its start a frame later.
        J::counter = number;
        const Template piece{"Piece", [](SceneObject& root) {
                                 // Without gravity the height stays at exactly 2200, which the
                                 // test of the published position relies on.
                                 root.Add<PhysicsBody>().SetGravityScale(0);
                                 root.Add<Drift>();
                             }};
        SceneObject& made = Active().Create(piece, {x, 2200, 0});
        loop.RunFrame();  // its start
        return *made.Get<Drift>();
    }
    Scene& Active() { return *director.Active(); }
    StaticsnVariables& Board() { return *Active().FindScript<StaticsnVariables>(); }
    static Vec3 At(const SatelliteDriftScript& s) { return s.Owner().transform.Position(); }
    static void MoveTo(SatelliteDriftScript& s, Vec3 at) { s.Owner().transform.SetPosition(at); }

    SceneDirector director;
    GameLoop loop{director};
};

TEST_F(SatelliteDriftTest, TheNumberBeingMadeNamesItAndItsParitySetsTheDirection) {
    const SatelliteDriftScript& odd = Make<StandardSatelliteScript>(3, 1000);
    EXPECT_EQ(odd.Owner().Name(), "satellite3");
    EXPECT_TRUE(odd.moveleft);
    EXPECT_FALSE(odd.moveright);
    EXPECT_EQ(odd.speed, 5);
    const SatelliteDriftScript& even = Make<StandardSatelliteScript2>(10, 1000);
    EXPECT_EQ(even.Owner().Name(), "satellite10");
    EXPECT_FALSE(even.moveleft);
    EXPECT_TRUE(even.moveright);
}

TEST_F(SatelliteDriftTest, ItDriftsAtFiveUnitsASecondAndPublishesItsPosition) {
    SatelliteDriftScript& s = Make<StandardSatelliteScript3>(2, 1000);  // even: to the right
    for (int i = 0; i < 30; ++i) loop.RunFrame();
    // Thirty frames make one second, so 5 units are due. The tolerance of 0.3 is less than two
    // frames of drift (about 0.17 each).
    EXPECT_NEAR(At(s).x, 1005, 0.3f);
    EXPECT_EQ(J::sat2x, At(s).x);
    EXPECT_EQ(J::sat2y, 2200);
    EXPECT_EQ(J::sat1x, 0);  // no other entry is touched
}

TEST_F(SatelliteDriftTest, TheSpinGrowsWithTheDifficultyInThreeSteps) {
    const struct {
        int satdiff;
        // Each step begins just above its limit: 10 still gives no spin and 11 gives 0.2, 20 still
        // gives 0.2 and 21 gives 0.5, 40 still gives 0.5 and 41 gives 1.
        float spin;
    } cases[] = {{0, 0}, {10, 0}, {11, 0.2f}, {20, 0.2f}, {21, 0.5f}, {40, 0.5f}, {41, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.satdiff);
        SatelliteDriftScript& s = Make<StandardSatelliteScript>(1, 1000);  // odd: left, +spin
        J::satdiff = c.satdiff;
        const float before = s.Owner().transform.EulerAngles().z;
        // A single direct call turns the satellite by exactly one step. The spin is in degrees per
        // call and is not scaled by the frame time.
        s.OnFrame();
        EXPECT_FLOAT_EQ(s.rotationspeed, c.spin);
        EXPECT_NEAR(s.Owner().transform.EulerAngles().z, before + c.spin, 1e-4f);
    }
    // Drifting right turns the other way.
    SatelliteDriftScript& right = Make<StandardSatelliteScript>(2, 1000);
    J::satdiff = 41;
    const float before = right.Owner().transform.EulerAngles().z;
    right.OnFrame();
    EXPECT_NEAR(right.Owner().transform.EulerAngles().z, before - 1, 1e-3f);
}

TEST_F(SatelliteDriftTest, ItTurnsBackOnlyBeyondTheTurningBand) {
    const struct {
        int number;  // odd drifts left, even right
        float x;
        // Exactly on the edge the direction is kept. A hundredth beyond it the satellite turns:
        // number 1 at -300.01 goes right, number 2 at 3500.01 goes left.
        bool left;
    } cases[] = {{1, -300, true}, {1, -300.01f, false}, {2, 3500, false}, {2, 3500.01f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        SatelliteDriftScript& s = Make<StandardSatelliteScript2>(c.number, 1000);
        MoveTo(s, {c.x, 2200, 0});
        // Called directly because a whole frame could also move the satellite by about 0.17, far
        // more than the 0.01 that separates these cases.
        s.OnFrame();
        EXPECT_EQ(s.moveleft, c.left);
        EXPECT_EQ(s.moveright, !c.left);
    }
}

// Autopilot on: parked; off: drifts on from the place; on again: kind 1 parks again, kinds 2
// and 3 stand where they are.
void ExpectParkings(SatelliteDriftScript& s, StaticsnVariables& board, bool parksAgain,
                    GameLoop& loop) {
    // The satellite must be number 2, the one number that has a parking place in this scene and,
    // being even, the one that drifts right as the later check expects.
    board.autopilononoff = true;
    s.OnFrame();
    EXPECT_EQ(s.Owner().transform.Position(), kPlace2);
    EXPECT_FLOAT_EQ(s.Owner().transform.EulerAngles().z, kPlaceAngle);
    // `int2` is the parking latch: 1 while a parking is due, 0 once it has been made.
    EXPECT_EQ(s.int2, 0);
    EXPECT_EQ(s.rb2d->Velocity(), (Vec2{0, 0}));
    for (int i = 0; i < 3; ++i) loop.RunFrame();
    EXPECT_EQ(s.Owner().transform.Position(), kPlace2);  // standing still

    board.autopilononoff = false;
    // This second with the autopilot off does two jobs: it lets kind 1 become due for parking
    // again, and it moves the satellite off the place so that a second parking can be told from
    // standing still.
    for (int i = 0; i < 30; ++i) loop.RunFrame();
    EXPECT_NEAR(s.Owner().transform.Position().x, kPlace2.x + 5, 0.3f);  // even: rightwards
    const Vec3 drifted = s.Owner().transform.Position();

    board.autopilononoff = true;
    s.OnFrame();
    EXPECT_EQ(s.Owner().transform.Position(), parksAgain ? kPlace2 : drifted);
}

TEST_F(SatelliteDriftTest, KindOneParksEveryTimeTheAutopilotComesOn) {
    SatelliteDriftScript& s = Make<StandardSatelliteScript>(2, 1000);
    ExpectParkings(s, Board(), true, loop);
}

TEST_F(SatelliteDriftTest, KindsTwoAndThreeParkOnceInTheirLife) {
    SatelliteDriftScript& two = Make<StandardSatelliteScript2>(2, 1000);
    ExpectParkings(two, Board(), false, loop);
    SatelliteDriftScript& three = Make<StandardSatelliteScript3>(2, 1000);
    ExpectParkings(three, Board(), false, loop);
}

// Without the placement autopilot (its object inactive) nothing uses the parking: with the
// autopilot on the satellite drifts on, to be chased; with it back, the parking is made.
TEST_F(SatelliteDriftTest, WithoutThePlacementAutopilotItDriftsOnWithTheAutopilotOn) {
    SatelliteDriftScript& s = Make<StandardSatelliteScript>(2, 1000);
    SceneObject* placement = Active().FindByName("AUtoPilotSpaceBrief");
    ASSERT_NE(placement, nullptr);
    // Switched off before the autopilot comes on; in the other order a frame between them could
    // already park the satellite and use up the latch.
    placement->SetActive(false);
    Board().autopilononoff = true;
    for (int i = 0; i < 30; ++i) loop.RunFrame();
    EXPECT_NEAR(At(s).x, 1005, 0.3f);
    EXPECT_EQ(s.int2, 1) << "the parking is still due";
    placement->SetActive(true);
    loop.RunFrame();
    EXPECT_EQ(At(s), kPlace2);
}

TEST_F(SatelliteDriftTest, TwoReplacementsInOneFrameKeepTheirOwnNumbers) {
    SatelliteDriftScript& first = Make<StandardSatelliteScript>(4, 1000);
    J::counter = 7;
    const Template piece{"Piece", [](SceneObject& root) {
                             root.Add<PhysicsBody>().SetGravityScale(0);
                             root.Add<StandardSatelliteScript2>();
                         }};
    // Both pieces are created before either has started. If the number were read at the start,
    // both would find 7 in `counter` and share a name.
    J::counter = 4;
    SceneObject& a = Active().Create(piece, {0, 2400, 0});
    J::counter = 7;
    SceneObject& b = Active().Create(piece, {0, 2700, 0});
    loop.RunFrame();
    EXPECT_EQ(first.Owner().Name(), "satellite4");
    EXPECT_EQ(a.Name(), "satellite4");
    EXPECT_EQ(b.Name(), "satellite7");
}

}  // namespace
}  // namespace oy
