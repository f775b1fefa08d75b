/*
 * Checks that a terrain object is switched on and off by the camera height held in the shared
 * board. The test builds its own small scene and hands the terrain to the component by handle
 * before any frame runs.
 */
#include "moon/StandardMoonPrefab.hpp"

#include <gtest/gtest.h>

#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

class StandardMoonPrefabTest : public test::StateTest {};

TEST_F(StandardMoonPrefabTest, TheTerrainShowsExactlyWhileTheCameraIsAbove9000) {
    SceneDirector director;
    GameLoop loop{director};
    SceneObject* terrain = nullptr;
    director.Register("Game", [&](Scene& scene) {
        scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
        SceneObject& moon = scene.CreateObject("Moon");
        terrain = &scene.CreateObject("Terrain", &moon);
        moon.Add<StandardMoonPrefab>().moonterrain = terrain->Handle();
    });
    ASSERT_TRUE(director.LoadNow("Game"));
    StaticsnVariables& board = *StaticsnVariables::Instance();
    struct Case {
        float camera;
        bool shown;
    };
    // The bound is exclusive: 9000 hides the terrain and 9000.5 shows it. The heights go up and
    // down again so that switching off is tested as well as switching on.
    const Case cases[] = {{0, false},    {9000, false}, {9000.5f, true}, {10007, true},
                          {8999, false}, {12000, true}, {9000, false}};
    for (const Case& c : cases) {
        board.cameramain1ypos = c.camera;
        loop.RunFrame();
        EXPECT_EQ(terrain->IsActiveSelf(), c.shown) << "camera at " << c.camera;
    }
}

}  // namespace
}  // namespace oy
