/*
 * Hands tagged objects straight to the lander's docking trigger and checks that a vehicle's
 * docking box stops the lander, takes away its gravity and hides it at once, while the other tags
 * tried here leave it alone.
 */
#include <gtest/gtest.h>

#include "moon/MoonFixture.hpp"
#include "platform/DebugLog.hpp"

namespace oy {
namespace {

using test::MoonTest;

TEST_F(MoonTest, TheLanderDocksWithAVehiclesDockingBoxAndIsRemoved) {
    landerbody->SetVelocity({0.5f, -0.5f});
    landerbody->SetGravityScale(0.05f);
    probe->OnTriggerContact(Tagged("MoonVehicleDockBox"));
    EXPECT_TRUE(DebugLog::Contains("Triggered docking"));
    EXPECT_TRUE(board->landerdocked);
    EXPECT_EQ(landerbody->Velocity().x, 0);
    EXPECT_EQ(landerbody->Velocity().y, 0);
    EXPECT_EQ(landerbody->GravityScale(), 0);
    EXPECT_FALSE(lander->Get<Sprite>()->IsEnabled());
    EXPECT_TRUE(lander->IsDestroyPending());
    // Up to here the removal is only pending; one frame must run before the lander can no longer
    // be found by name.
    Frames(1);
    EXPECT_EQ(Active().FindByName("StandardLander"), nullptr);
}

TEST_F(MoonTest, TheLanderDocksWithNothingElse) {
    for (const char* tagName : {"PayloadDockBox", "Player", "Track", "MoonLand"}) {
        probe->OnTriggerContact(Tagged(tagName));
    }
    EXPECT_FALSE(board->landerdocked);
    EXPECT_FALSE(lander->IsDestroyPending());
}

}  // namespace
}  // namespace oy
