/*
 * Checks the wave strip's motion: a small step on both axes each frame, turning round at fixed
 * bounds. Build hangs the strip below a shifted shore and gives its handle to the script on a
 * separate object. The tests step the loop and read the local position, in which the bounds are
 * expressed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "scenery/SceneryFixture.hpp"
#include "scenery/Waves.hpp"

namespace oy {
namespace {

class WavesTest : public test::SceneryTest {
  protected:
    // The strip hangs below a shore object, so its local and world positions differ.
    void Build(Vec3 localStart) {
        Load([localStart](Scene& scene) {
            SceneObject& shore = scene.CreateObject("Shore");
            shore.transform.SetPosition({-1000, 40, 0});
            SceneObject& wave = scene.CreateObject("WaveStrip", &shore);
            wave.transform.SetLocalPosition(localStart);
            scene.CreateObject("Waves").Add<Waves>().waves = wave.Handle();
        });
        strip = &Active().FindByName("WaveStrip")->transform;
    }

    Transform* strip = nullptr;
};

TEST_F(WavesTest, StartsMovingUpAndRight) {
    Build({1636, -11.2f, 0});
    EXPECT_FLOAT_EQ(Active().FindScript<Waves>()->movementspeed, 0.01f);
    RunFrames(1);
    EXPECT_NEAR(strip->LocalPosition().x, 1636.01f, 1e-3f);
    EXPECT_NEAR(strip->LocalPosition().y, -11.19f, 1e-4f);
}

TEST_F(WavesTest, BobsAndSwaysBetweenItsBounds) {
    Build({1636, -11.2f, 0});
    // Each extreme starts beyond the far side of the expected range, so the first frame replaces
    // it.
    float lowY = 0, highY = -100, lowX = 5000, highX = 0;
    int turnsY = 0, turnsX = 0, pauses = 0;
    Vec3 last = strip->LocalPosition();
    float lastDy = 0, lastDx = 0;
    for (int frame = 0; frame < 2000; ++frame) {
        RunFrames(1);
        const Vec3 now = strip->LocalPosition();
        const float dy = now.y - last.y, dx = now.x - last.x;
        // One step a frame (a frame may pause where it turns back up or right).
        ASSERT_LE(std::fabs(dy), 0.0102f) << "frame " << frame;
        // The step is 0.01; the extra 0.0002 absorbs float rounding, as neighbouring floats near
        // 1636 are about 0.00012 apart.
        ASSERT_LE(std::fabs(dx), 0.0102f) << "frame " << frame;
        if (std::fabs(dy) < 1e-4f || std::fabs(dx) < 1e-4f) ++pauses;
        if (std::fabs(dy) > 1e-4f) {
            // The last real direction is kept across a pause, so a turn with a standstill in it
            // counts once. The zero start value keeps the first movement from counting as a turn.
            if (lastDy != 0 && (dy > 0) != (lastDy > 0)) ++turnsY;
            lastDy = dy;
        }
        if (std::fabs(dx) > 1e-4f) {
            if (lastDx != 0 && (dx > 0) != (lastDx > 0)) ++turnsX;
            lastDx = dx;
        }
        lowY = std::min(lowY, now.y);
        highY = std::max(highY, now.y);
        lowX = std::min(lowX, now.x);
        highX = std::max(highX, now.x);
        last = now;
    }
    // A bound may be overshot by one step before the strip turns, hence 0.011.
    EXPECT_NEAR(lowY, -11.72f, 0.011f);
    EXPECT_NEAR(highY, -10.72f, 0.011f);
    EXPECT_NEAR(lowX, 1633.2f, 0.011f);
    EXPECT_NEAR(highX, 1639.2f, 0.011f);
    // 2000 frames: about 20 one-unit sweeps up and down, about 3 six-unit sweeps sideways.
    EXPECT_GE(turnsY, 15);
    EXPECT_GE(turnsX, 2);
    EXPECT_LE(pauses, turnsY + turnsX) << "pauses only at the turns";
}

TEST_F(WavesTest, AStripOutsideItsBoundsComesBack) {
    // Both coordinates start past a bound, 1650 against 1639.2 and -20 against -11.72, and one
    // frame must already head back.
    Build({1650, -20, 0});
    RunFrames(1);
    EXPECT_LT(strip->LocalPosition().x, 1650) << "too far right: moves left";
    EXPECT_GT(strip->LocalPosition().y, -20) << "too low: moves up";
}

}  // namespace
}  // namespace oy
