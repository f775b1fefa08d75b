/*
 * Checks that a cloud removes itself once the camera is far enough from where the cloud started.
 * The remover reads the camera position from the StaticsnVariables fields, which SetCamera writes,
 * and not from a camera object. Each test runs a frame with the camera near the cloud first, then
 * moves the camera and looks at whether the cloud's handle still holds.
 */
#include <gtest/gtest.h>

#include "scenery/SceneryFixture.hpp"
#include "scenery/StandardSkyClouds.hpp"
#include "scenery/StandardStandardSkyCloudDestroyer.hpp"

namespace oy {
namespace {

const Template kCloud{"Cloud", [](SceneObject& root) {
                          root.SetTag("Cloud");
                          root.Add<StandardStandardSkyCloudDestroyer>();
                      }};

class StandardStandardSkyCloudDestroyerTest : public test::SceneryTest {
  protected:
    // The base set-up has to come first, as the blackboard object is created in the scene loaded
    // after it.
    void SetUp() override {
        SceneryTest::SetUp();
        Load(
            [](Scene& scene) { scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>(); });
        blackboard = Active().FindScript<StaticsnVariables>();
        ASSERT_NE(blackboard, nullptr);
    }
    void SetCamera(float x, float y) {
        blackboard->cameramain1xpos = x;
        blackboard->cameramain1ypos = y;
    }

    StaticsnVariables* blackboard = nullptr;
};

TEST_F(StandardStandardSkyCloudDestroyerTest, RemovesTheCloudOnceTheCameraLeavesIt) {
    struct Case {
        Vec2 cloud, camera;
        bool removed;
    };
    // The limits are 100 vertically and 200 horizontally, and reaching them counts: from y 400, a
    // camera at 499 keeps the cloud and 500 removes it. The last two rows show a camera height of
    // 1100 removing a cloud only 50 below it.
    const Case cases[] = {
        {{100, 400}, {100, 400}, false},  {{100, 400}, {100, 499}, false},
        {{100, 400}, {100, 500}, true},   {{100, 400}, {100, 301}, false},
        {{100, 400}, {100, 300}, true},   {{100, 400}, {299, 400}, false},
        {{100, 400}, {300, 400}, true},   {{100, 400}, {-99, 400}, false},
        {{100, 400}, {-100, 400}, true},  {{100, 1050}, {100, 1099}, false},
        {{100, 1050}, {100, 1100}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "cloud (" << c.cloud.x << ", " << c.cloud.y << "), camera (" << c.camera.x
                     << ", " << c.camera.y << ")");
        SetCamera(c.cloud.x, c.cloud.y);
        const ObjectHandle cloud = Active().Create(kCloud, {c.cloud.x, c.cloud.y, 0}).Handle();
        RunFrames(1);
        ASSERT_TRUE(cloud) << "stays while the camera is at it";
        SetCamera(c.camera.x, c.camera.y);
        RunFrames(1);
        EXPECT_EQ(!cloud, c.removed);
        if (cloud) Active().Destroy(cloud);
        RunFrames(1);
    }
}

TEST_F(StandardStandardSkyCloudDestroyerTest, MeasuresFromWhereTheCloudStarted) {
    SetCamera(0, 600);
    SceneObject& cloud = Active().Create(kCloud, {0, 600, 0});
    // The handle can be asked after the cloud is gone, whereas the reference must not be used
    // then.
    const ObjectHandle handle = cloud.Handle();
    RunFrames(1);
    // The cloud is now 1000 away from the camera sideways and 600 vertically, yet it stays,
    // because its start at (0, 600) is what counts. The camera at 700 is then 100 from that start.
    cloud.transform.SetPosition({1000, 0, 0});
    RunFrames(3);
    ASSERT_TRUE(handle);
    SetCamera(0, 700);
    RunFrames(1);
    EXPECT_FALSE(handle);
}

TEST_F(StandardStandardSkyCloudDestroyerTest, RemovesTheSpawnersCloudsWhenTheCameraClimbsAway) {
    SceneObject& camera = Active().CreateObject("MainCamera");
    auto& spawner = Active().CreateObject("Clouds").Add<StandardSkyClouds>();
    spawner.cameramain1 = camera.Handle();
    spawner.clouds = kCloud;
    camera.transform.SetPosition({0, 0, 0});
    RunFrames(1);
    ASSERT_EQ(Active().FindAllByTag("Cloud").size(), 1u);
    camera.transform.SetPosition({0, 1200, 0});
    // The spawner follows the camera object and the remover the blackboard, and nothing in this
    // scene links the two, so both are moved. At 1200 the spawner is above its cloud heights and
    // adds no replacement.
    SetCamera(0, 1200);
    RunFrames(1);
    EXPECT_TRUE(Active().FindAllByTag("Cloud").empty());
}

}  // namespace
}  // namespace oy
