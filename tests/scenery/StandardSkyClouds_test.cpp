/*
 * Checks when and where the cloud spawner adds clouds as the camera moves. Build loads a scene
 * with a camera and a spawner, MoveCamera and RunFrames drive it, and Clouds reads back the
 * positions of the tagged objects. The spawner counts frames between checks and compares the
 * camera with a snapshot from its last spawn, so the number of frames run before and after a move
 * is part of each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "scenery/SceneryFixture.hpp"
#include "scenery/StandardSkyClouds.hpp"

namespace oy {
namespace {

// A main camera and the cloud spawner; the clouds are plain tagged objects here (their removal
// is tested with the remover).
class StandardSkyCloudsTest : public test::SceneryTest {
  protected:
    void Build(Vec3 cameraStart) {
        Load([cameraStart](Scene& scene) {
            SceneObject& cameraObject = scene.CreateObject("MainCamera");
            cameraObject.transform.SetPosition(cameraStart);
            auto& script = scene.CreateObject("Clouds").Add<StandardSkyClouds>();
            script.cameramain1 = cameraObject.Handle();
            script.clouds = Template{"Cloud", [](SceneObject& root) { root.SetTag("Cloud"); }};
        });
        camera = Active().FindByName("MainCamera");
        spawner = Active().FindScript<StandardSkyClouds>();
    }
    // Positions come in the order in which FindAllByTag lists the clouds. The tests rely on this
    // being creation order, since they take back() as the newest.
    std::vector<Vec2> Clouds() {
        std::vector<Vec2> positions;
        for (SceneObject* cloud : Active().FindAllByTag("Cloud")) {
            const Vec3 p = cloud->transform.Position();
            positions.push_back({p.x, p.y});
        }
        return positions;
    }
    void MoveCamera(float x, float y) { camera->transform.SetPosition({x, y, 0}); }

    SceneObject* camera = nullptr;
    StandardSkyClouds* spawner = nullptr;
};

TEST_F(StandardSkyCloudsTest, StartsWithOneCloudNearTheOrigin) {
    Build({400, 300, 0});
    // The first cloud's place does not depend on the camera, which stands at (400, 300) here.
    EXPECT_EQ(Clouds(), (std::vector<Vec2>{{30, 70}}));
    EXPECT_FLOAT_EQ(spawner->camera1xstart, 400);
    EXPECT_FLOAT_EQ(spawner->camera1ystart, 300);
    EXPECT_FLOAT_EQ(spawner->max, 800);
    EXPECT_FLOAT_EQ(spawner->min, 150);
    EXPECT_EQ(spawner->counter, 90);
}

TEST_F(StandardSkyCloudsTest, ChecksAfterNinetyOneFramesThenEveryThirtyOne) {
    // The start snapshot is (0, 0), so the first check sees a climb of 500.
    Build({0, 500, 0});
    // The counter starts at 90 and the check falls on the frame after it runs out, so 90 frames
    // add nothing and the 91st spawns. Later checks need 30 + 1 frames.
    RunFrames(90);
    EXPECT_EQ(Clouds().size(), 1u);
    RunFrames(1);
    ASSERT_EQ(Clouds().size(), 2u);
    EXPECT_EQ(Clouds().back(), (Vec2{30, 570}));

    MoveCamera(0, 560);  // risen by 60 since the last spawn
    RunFrames(30);
    EXPECT_EQ(Clouds().size(), 2u);
    RunFrames(1);
    ASSERT_EQ(Clouds().size(), 3u);
    EXPECT_EQ(Clouds().back(), (Vec2{30, 630})) << "70 above and 30 right of the camera";
}

TEST_F(StandardSkyCloudsTest, SpawnsAheadOfTheCameraAtCloudHeights) {
    struct Case {
        const char* what;
        Vec2 move;
        std::vector<Vec2> expected;
    };
    // A move of at least 60 on an axis since the snapshot spawns a cloud: 30 across and 70 up or
    // down for a vertical move, 120 to the side for a horizontal one. The diagonal row puts the
    // camera at (560, 560), giving (590, 630) and (680, 560).
    const std::vector<Case> cases = {
        {"climb", {0, 60}, {{530, 630}}},
        {"descent", {0, -60}, {{470, 370}}},
        {"right", {60, 0}, {{680, 500}}},
        {"left", {-60, 0}, {{320, 500}}},
        {"diagonal, both from the same movement", {60, 60}, {{590, 630}, {680, 560}}},
        {"too little", {59, -59}, {}},
        {"up to 900, above the cloud heights", {0, 400}, {}},
        {"down to 150, below them", {0, -350}, {}},
        {"climb at x 1900, no sideways cloud", {1400, 60}, {{1930, 630}}},
        {"climb at x 1800, still sideways", {1300, 60}, {{1830, 630}, {1920, 560}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first check, at (500, 500), spawns two clouds and snapshots the camera there.
        Build({500, 500, 0});
        RunFrames(91);
        ASSERT_EQ(Clouds().size(), 3u);
        MoveCamera(500 + c.move.x, 500 + c.move.y);
        RunFrames(31);
        std::vector<Vec2> spawned = Clouds();
        // Drops the start cloud and the two from the first check, leaving those the move caused.
        spawned.erase(spawned.begin(), spawned.begin() + 3);
        EXPECT_EQ(spawned, c.expected);
    }
}

TEST_F(StandardSkyCloudsTest, AboveTheCloudHeightsTheCheckWaits) {
    Build({0, 900, 0});
    RunFrames(200);
    EXPECT_EQ(Clouds().size(), 1u);
    EXPECT_EQ(spawner->counter, 90) << "the count stands still up there";
    MoveCamera(0, 700);
    // The wait resumes with the full count, so the spawn again needs 91 frames below the limit.
    RunFrames(90);
    EXPECT_EQ(Clouds().size(), 1u);
    RunFrames(1);
    EXPECT_EQ(Clouds().size(), 2u);
}

}  // namespace
}  // namespace oy
