/*
 * Covers what happens when things touch the station: a payload strike costs the drone damage, and
 * a resupply craft slows at a brake and frees its bay at the dock. Contacts are passed straight to
 * the handlers, while movement and removal need frames to run.
 */
#include "station/StandardStationCollider.hpp"

#include <gtest/gtest.h>

#include "station/DroneResupply.hpp"
#include "station/DroneResupplyDestroy.hpp"
#include "station/StationBaysFixture.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using Bays = test::StationBaysTest;

TEST_F(Bays, APayloadStrikeCostsByTheSlowerOrTheFasterComponent) {
    StandardStationCollider& structure =
        Active().CreateObject("Structure").Add<StandardStationCollider>();
    SceneObject& payload = Active().CreateObject("Payload");
    payload.SetTag(tag::kPayloadCollider);
    // Signs don't count. If the slower component is no more than 1 the cost is 1, however fast the
    // other is, as in -1 and -5. Otherwise the faster one decides: 3 still costs 3, while 3.01
    // costs 10.
    const struct {
        Vec2 velocity;
        int damage;
        const char* line;
    } cases[] = {{{2, 0.5f}, 1, "CommandMod# Damage detected"},
                 {{-1, -5}, 1, "CommandMod# Damage detected"},
                 {{2, 2}, 3, "CommandMod# Damage detected"},
                 {{-3, 3}, 3, "CommandMod# Damage detected"},
                 {{4, 2}, 10, "CommandMod# Catastrophic damage detected"},
                 {{1.5f, -3.01f}, 10, "CommandMod# Catastrophic damage detected"}};
    for (const auto& c : cases) {
        S::damageindicator = 10;
        S::cmdmodxvelocity = c.velocity.x;
        S::cmdmodyvelocity = c.velocity.y;
        log->said.clear();
        structure.OnTriggerContact(payload);
        EXPECT_EQ(S::damageindicator, 10 - c.damage) << c.velocity.x << "," << c.velocity.y;
        // Stops the test on an empty log, which the index below couldn't survive.
        ASSERT_EQ(log->said.size(), 1u);
        EXPECT_EQ(log->said[0], c.line);
    }
    // The drone's own box striking the structure is the collision script's business.
    SceneObject& box = *Active().FindByName("LaunchScript");
    S::damageindicator = 10;
    structure.OnTriggerContact(box);
    EXPECT_EQ(S::damageindicator, 10);
}

TEST_F(Bays, AResupplyCraftBrakesAtTheBrakeAndClearsItsBayAtTheDock) {
    SceneObject& craft = Active().CreateObject(name::ResupplyCraft(3));
    DroneResupply& resupply = craft.Add<DroneResupply>();
    SceneObject& brake = Active().CreateObject("Brake");
    brake.SetTag(tag::kResupply);
    SceneObject& station = Active().CreateObject("Dock");
    station.SetTag(tag::kStationDock);
    // The bay flag has to match the number in the craft's name, 3 here, for the dock to clear it.
    S::stated3 = 1;
    loop.RunFrame();
    const float before = craft.transform.Position().y;
    Frames(30);
    // 30 frames are one second, so the craft climbs at 1 unit a second, and at half that once the
    // brake has been touched.
    EXPECT_NEAR(craft.transform.Position().y - before, 1.0f, 0.01f);
    resupply.OnTriggerContact(brake);
    EXPECT_TRUE(resupply.collided);
    const float braked = craft.transform.Position().y;
    Frames(30);
    EXPECT_NEAR(craft.transform.Position().y - braked, 0.5f, 0.01f);
    resupply.OnTriggerContact(station);
    loop.RunFrame();
    EXPECT_EQ(S::stated3, 0);
    EXPECT_EQ(Active().FindByName(name::ResupplyCraft(3)), nullptr);
}

TEST_F(Bays, ARenamedResupplyCraftClearsNoBay) {
    SceneObject& craft = Active().CreateObject(name::ResupplyCraft(2));
    DroneResupply& resupply = craft.Add<DroneResupply>();
    craft.Add<DroneResupplyDestroy>();
    // The rename takes a frame, so it has to run before the dock contact. The craft's name then no
    // longer carries its 2, and the flag of bay 2 stays set.
    loop.RunFrame();
    EXPECT_EQ(craft.Name(), name::kResupplyCraft);
    SceneObject& station = Active().CreateObject("Dock");
    station.SetTag(tag::kStationDock);
    S::stated2 = 1;
    resupply.OnTriggerContact(station);
    EXPECT_EQ(S::stated2, 1);
}

}  // namespace
}  // namespace oy
