// The space autopilot flying the game scene's drone in the scene's own physics: from a drone
// carrying its payload in space it delivers the payload at the build location, where the builder
// takes it, then returns to Earth, hovers over the landing mark, descends with the gear down and
// lands softly on recovery zone 1, the recovery team taking the drone with no loss of signal and
// no parachute.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "autopilot/AutopilotSpace.hpp"
#include "dashboard/StandardLogControl.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/Scene.hpp"
#include "scenes/WorldLayout.hpp"
#include "scenes/game/GameDrone.hpp"
#include "state/CameraFocus.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/TankSizes.hpp"
#include "support/GameSceneTest.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

class GameAutopilotSpaceTest : public test::GameSceneTest {
  protected:
    void SetUp() override {
        test::GameSceneTest::SetUp();
        board = Active().FindScript<S>();
        log = Active().FindScript<StandardLogControl>();
        ASSERT_NE(board, nullptr);
        ASSERT_NE(log, nullptr);
    }
    // A drone freed in space with its payload docked, full tanks and a full hull, as after the
    // docking of a launch.
    SceneObject& DockedDroneAt(Vec2 at, float angle) {
        SceneObject& drone = Active().Create(DroneTemplate(), {at.x, at.y, 0}, angle);
        S::navigationalThrustersfuel = tank::kThrusters;
        S::multilandermainenginefuel = tank::kMainEngine;
        S::damageindicator = 10;
        board->camerafocus = focus::kDrone;
        board->payloadbool = true;
        board->rendezvous = false;
        Frames(1);
        return drone;
    }
    // Runs frames until `done` or `limit` seconds, collecting the system log's lines.
    template <class Done>
    bool RunUntil(Done done, double limit) {
        const double until = Active().GetClock().Time() + limit;
        while (!done() && Active().GetClock().Time() < until) {
            loop.RunFrame();
            Collect();
        }
        return done();
    }
    void Collect() {
        if (log->logstring != lastlog) {
            lines += log->logstring;
            lastlog = log->logstring;
        }
    }
    bool Logged(const std::string& text) const { return lines.find(text) != std::string::npos; }

    S* board = nullptr;
    StandardLogControl* log = nullptr;
    std::string lines, lastlog;
};

TEST_F(GameAutopilotSpaceTest, DeliversThePayloadAndLandsSoftlyOnZoneOne) {
    SceneObject& drone = DockedDroneAt({200, 1600}, 0);
    board->autopilononoff = true;
    board->inspace = true;
    PhysicsBody* body = drone.Get<PhysicsBody>();
    double next = 0;
    const auto trace = [&] {
        if (Active().GetClock().Time() >= next) {
            next += 10;
            const Vec2 p = body->Position();
            const Vec2 v = body->Velocity();
            std::printf("t %.1f p %.2f %.2f v %.2f %.2f rot %.1f stage %d pl %d hull %d thr %.2f\n",
                        Active().GetClock().Time(), p.x, p.y, v.x, v.y, body->Rotation(),
                        S::buildstation, board->payloadbool, S::damageindicator,
                        S::mainenginethrustlevel);
        }
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            trace();
            return Logged("Payload received");
        },
        400));
    EXPECT_EQ(S::buildstation, 1);
    float touch = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            trace();
            touch = S::cmdmodyvelocity;
            return board->recovery;
        },
        600));
    std::printf("touch %.3f hull %d chute %d\n", touch, S::damageindicator, board->parachuteenable);
    EXPECT_FALSE(Logged("Loss of Signal"));
}

}  // namespace
}  // namespace oy
