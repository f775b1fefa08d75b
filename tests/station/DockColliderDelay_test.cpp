/*
 * Checks that two objects, switched off at first, are switched on through their handles three
 * seconds after the scene is created, counted in frames of a thirtieth of a second.
 */
#include <gtest/gtest.h>

#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "state/StateFixture.hpp"
#include "station/DockColliderDelay.hpp"

namespace oy {
namespace {

class DockColliderDelayTest : public test::StateTest {};

TEST_F(DockColliderDelayTest, BothCollidersComeOnThreeSecondsAfterCreation) {
    SceneDirector director;
    GameLoop loop{director};
    ObjectHandle pod, station;
    director.Register("Game", [&](Scene& scene) {
        SceneObject& podObject = scene.CreateObject("PodCollider");
        SceneObject& stationObject = scene.CreateObject("StationCollider");
        // Both must start inactive, or the final checks would pass without the delay doing
        // anything.
        podObject.SetActive(false);
        stationObject.SetActive(false);
        pod = podObject.Handle();
        station = stationObject.Handle();
        DockColliderDelay& delay = scene.CreateObject("Delay").Add<DockColliderDelay>();
        delay.podcollider = pod;
        delay.stationcollider = station;
    });
    ASSERT_TRUE(director.LoadNow("Game"));
    for (int frame = 0; frame < 87; ++frame) loop.RunFrame();  // 2.9 s
    EXPECT_FALSE(pod->IsActiveSelf());
    EXPECT_FALSE(station->IsActiveSelf());
    // 87 + 6 = 93 frames make 3.1 s, so the two checks enclose the three-second mark with a few
    // frames to spare.
    for (int frame = 0; frame < 6; ++frame) loop.RunFrame();
    EXPECT_TRUE(pod->IsActiveSelf());
    EXPECT_TRUE(station->IsActiveSelf());
}

}  // namespace
}  // namespace oy
