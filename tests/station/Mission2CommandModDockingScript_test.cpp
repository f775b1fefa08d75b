/*
 * Checks how a drone and a transporter are joined: a slow contact replaces both with one combined
 * object, a fast one leaves them in place and costs damage. Each test sets the drone body's
 * velocity, calls the contact handler by hand and runs a frame so that removals take effect.
 */
#include <gtest/gtest.h>

#include "platform/GameLoop.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/SceneDirector.hpp"
#include "state/SceneNames.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"
#include "station/Mission2CommandModDockingScript.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

// A drone with the joining script on a child, and a transporter, turned 30 degrees, whose child
// is its docking box.
class TransporterDockingTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        director.Register("Game", [this](Scene& scene) {
            drone = &scene.CreateObject("Drone0");
            body = &drone->Add<PhysicsBody>();
            body->SetGravityScale(0);
            joiner = &scene.CreateObject("Joiner", drone).Add<Mission2CommandModDockingScript>();
            // The script sits on a child, so this handle tells it which object is the drone.
            joiner->parent = drone->Handle();
            joiner->mission2transporter = {"Joined", [](SceneObject&) {}};
            transporter = &scene.CreateObject("Transporter");
            // A position and a turn away from the defaults, so the combined object can only have
            // taken them from the transporter.
            transporter->transform.SetPosition({40, 60, 0});
            transporter->transform.SetEulerAngles({0, 0, 30});
            dockbox = &scene.CreateObject("Dock", transporter);
            dockbox->SetTag(tag::kTransporterDock);
        });
        ASSERT_TRUE(director.LoadNow("Game"));
        S::damageindicator = 10;
    }

    SceneDirector director;
    GameLoop loop{director};
    SceneObject* drone = nullptr;
    PhysicsBody* body = nullptr;
    Mission2CommandModDockingScript* joiner = nullptr;
    SceneObject* transporter = nullptr;
    SceneObject* dockbox = nullptr;
};

TEST_F(TransporterDockingTest, ASlowContactReplacesBothByTheCombinedObject) {
    body->SetVelocity({0.9f, -0.9f});
    // Handles, because both raw pointers are left dangling once the frame has destroyed their
    // objects.
    const ObjectHandle flown = drone->Handle();
    const ObjectHandle carrier = transporter->Handle();
    joiner->OnTriggerContact(*dockbox);
    loop.RunFrame();
    EXPECT_FALSE(flown.Get());
    EXPECT_FALSE(carrier.Get());
    const SceneObject* joined = director.Active()->FindByName("Joined");
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->transform.Position(), (Vec3{40, 60, 0}));
    EXPECT_FLOAT_EQ(joined->transform.EulerAngles().z, 30);
    EXPECT_EQ(S::damageindicator, 10);
}

TEST_F(TransporterDockingTest, AFastContactByTheBodysOwnSpeedIsRefusedAndCostsEight) {
    // The limit of 1 is itself refused, in either direction and on either axis. {-3, 2} breaks
    // both limits but costs the same 8, so 10 becomes 2 each time.
    for (const Vec2 velocity : {Vec2{1, 0}, Vec2{0, -1}, Vec2{-3, 2}}) {
        SCOPED_TRACE(std::to_string(velocity.x) + ", " + std::to_string(velocity.y));
        // The scene is reused for each velocity, so the damage value has to be restored; without
        // this the second refusal would not start from 10.
        S::damageindicator = 10;
        S::cmdmodxvelocity = S::cmdmodyvelocity = 0;  // the published speed does not count
        body->SetVelocity(velocity);
        joiner->OnTriggerContact(*dockbox);
        loop.RunFrame();
        EXPECT_EQ(S::damageindicator, 2);
        EXPECT_NE(director.Active()->FindByName("Drone0"), nullptr);
        EXPECT_NE(director.Active()->FindByName("Transporter"), nullptr);
        EXPECT_EQ(director.Active()->FindByName("Joined"), nullptr);
    }
}

TEST_F(TransporterDockingTest, OtherTagsAreIgnored) {
    // A child of the same transporter, touched at a speed that would cost 8 at the dock: the
    // unchanged 10 shows that the tag decides before speed counts.
    SceneObject& other = director.Active()->CreateObject("Other", transporter);
    other.SetTag(tag::kPayloadDockBox);
    body->SetVelocity({5, 5});
    joiner->OnTriggerContact(other);
    loop.RunFrame();
    EXPECT_EQ(S::damageindicator, 10);
    EXPECT_NE(director.Active()->FindByName("Drone0"), nullptr);
}

}  // namespace
}  // namespace oy
