// The recovery team as the game scene builds it: each zone under its target and on a solid
// surface, each helicopter's frame putting the hook on the drone resting on its zone, the dry
// dock's well kept clear of the sea, and the skip button sending the helicopter home.

#include <gtest/gtest.h>

#include "drone/StandardRecoveryHelicopter.hpp"
#include "drone/StandardRecoveryScript.hpp"
#include "platform/Shape.hpp"
#include "scenes/WorldLayout.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "support/GameSceneTest.hpp"

namespace oy {
namespace {

namespace rec = world::game::recovery;
using H = StandardRecoveryHelicopter;

class GameRecoveryTest : public test::GameSceneTest {
  protected:
    Vec3 At(std::string_view path) {
        SceneObject* object = Active().FindByPath(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->transform.Position() : Vec3{};
    }
};

TEST_F(GameRecoveryTest, EachZoneLiesUnderItsTargetOnTheSurfaceItsDroneStandsOn) {
    const Vec3 target1 = At(name::kEarthTarget);
    const Vec3 zone1 = At("RecoveryZone1");
    EXPECT_EQ(zone1.x, target1.x);
    EXPECT_NEAR(zone1.y - rec::kZoneTriggerHeight * 0.5f, LaunchSiteArt::kDeckY, 1e-4f);

    const Vec3 target2 = At(name::kEarthTarget2);
    const Vec3 zone2 = At("RecoveryZone2");
    const Vec3 deck = At("ShipDeck");
    EXPECT_EQ(zone2.x, target2.x);
    EXPECT_NEAR(zone2.y - rec::kZoneTriggerHeight * 0.5f, target2.y, 1e-4f);
    // The deck is solid and its top is the zone's surface, above the sea's trigger (top at 0).
    ASSERT_NE(Active().FindByPath("ShipDeck")->Get<SolidShape>(), nullptr);
    EXPECT_NEAR(deck.y + 0.25f, target2.y, 1e-4f);
    EXPECT_GT(target2.y - rec::kDroneFoot, 0.0f);
}

TEST_F(GameRecoveryTest, HookingHeightPutsTheHookOnTheRestingDrone) {
    const Vec3 frame1 = At("Helicopter1Frame");
    const Vec3 frame2 = At("Helicopter2Frame");
    EXPECT_NEAR(frame1.y + H::kHookHeight - H::kHookBelow, rec::kDrone1RestY, 1e-4f);
    EXPECT_NEAR(frame2.y + H::kHookHeight - H::kHookBelow, rec::kDrone2RestY, 1e-4f);
    // Helicopter 1 turns at local x 60, beyond the coast; helicopter 2 starts left of its zone,
    // so it flies right first.
    EXPECT_EQ(frame1.x, 0);
    EXPECT_LT(At("Helicopter2Frame/Helicopter2").x, At("RecoveryZone2").x);
    EXPECT_LT(At("Helicopter1Frame/Helicopter1").x, StandardRecoveryScript::kTurnX);
}

TEST_F(GameRecoveryTest, TheDryDocksWellIsClearOfTheSea) {
    // Helicopter 2 stops within a carry step west of x 2127; the drone hangs 1.3 behind it.
    const float wellX = rec::kDockWellX;
    for (const char* sea : {"SeaSurface", "SeaSurfaceEast"}) {
        SceneObject* strip = Active().FindByPath(sea);
        ASSERT_NE(strip, nullptr) << sea;
        const TriggerShape* shape = strip->Get<TriggerShape>();
        ASSERT_NE(shape, nullptr);
        const float from = strip->transform.Position().x - shape->Size().x * 0.5f;
        const float to = strip->transform.Position().x + shape->Size().x * 0.5f;
        EXPECT_TRUE(to < wellX - 1 || from > wellX + 1) << sea << " covers the well";
    }
}

TEST_F(GameRecoveryTest, TheSkipButtonSendsTheHelicopterHomeAndReloadsOnThePad) {
    StaticsnVariables::startselector = 1;
    SceneObject* skip = Active().FindByPath("Canvas/Dashboard/SkipRecovery1");
    ASSERT_NE(skip, nullptr);
    EXPECT_FALSE(skip->IsActiveSelf()) << "hidden until a landing";
    skip->SetActive(true);
    const int loads = director.LoadCount();
    ASSERT_TRUE(input.ClickControl(Active(), "Canvas/Dashboard/SkipRecovery1"));
    Frames(3);
    EXPECT_EQ(director.LoadCount(), loads + 1);
    EXPECT_EQ(StaticsnVariables::startselector, 0);
}

}  // namespace
}  // namespace oy
