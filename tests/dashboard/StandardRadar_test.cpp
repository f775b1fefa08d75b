// The small radar's measurements and the large radar's picture, in one small scene: the camera
// centre at (1000, 4500), the large radar object there too.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dashboard/DashboardIndicators.hpp"
#include "dashboard/StandardLargeRadar.hpp"
#include "dashboard/StandardRadarScript.hpp"
#include "junk/StandardSatelliteControl.hpp"
#include "platform/SceneDirector.hpp"
#include "state/CameraFocus.hpp"
#include "state/SceneNames.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/TargetNumbers.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using J = StandardSatelliteControl;

// Off the origin on both axes, so the expected offsets hold only if the camera's position is
// subtracted: the station at x 4000 has to read 3000.
constexpr Vec2 kCamera{1000, 4500};

class RadarTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        // The builder runs when the scene is loaded, so the fixture's pointers into the scene can
        // be filled only after LoadNow has succeeded.
        director.Register("Radar", [](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<S>();
            scene.CreateObject("Indicators").Add<DashboardIndicators>();
            StandardRadarScript& small =
                scene.CreateObject("SmallRadar").Add<StandardRadarScript>();
            small.rotatingouter = scene.CreateObject("SmallSweep").Handle();
            SceneObject& large = scene.CreateObject("LargeRadar");
            large.transform.SetPosition({kCamera.x, kCamera.y, 0});
            StandardLargeRadar& radar = large.Add<StandardLargeRadar>();
            // The indicators are children of the large radar, so their local position is the
            // offset from the picture's centre. Slot i belongs to target number i + 1.
            for (ObjectHandle& indicator : radar.indicators) {
                indicator = scene.CreateObject("Indicator", &large).Handle();
            }
            const auto place = [&scene](std::string_view name, Vec2 at) {
                scene.CreateObject(name).transform.SetPosition({at.x, at.y, 0});
            };
            place(name::kSpaceTarget, {kCamera.x + 3000, kCamera.y});  // scaled (2, 0)
            place(name::kEarthTarget, {0, 0});
            place(name::kEarthTarget2, {2500, 0});
            // At 1500 units to one on the picture this is (-6, 2), about 6.3 from the centre and
            // so past the rim at 4.7.
            place(name::kMoonTarget, {kCamera.x - 9000, kCamera.y + 3000});
        });
        ASSERT_TRUE(director.LoadNow("Radar"));
        loaded = director.Active();
        board = loaded->FindScript<S>();
        smallRadar = loaded->FindScript<StandardRadarScript>();
        largeRadar = loaded->FindScript<StandardLargeRadar>();
        board->cameramain1xpos = kCamera.x;
        board->cameramain1ypos = kCamera.y;
    }
    // A frame is a thirtieth of a second and the count is rounded: 0.9 gives 27 frames, 0.2 gives
    // 6, 1.1 gives 33. Delayed calls run before the scripts' tick, so a call falling due already
    // counts in that frame. No physics tick is run.
    void Run(double seconds) {
        for (long i = 0; i < std::lround(seconds * 30); ++i) {
            loaded->BeginFrame();
            loaded->RunDelayedCalls();
            loaded->FrameTick();
        }
    }
    // Target numbers start at 1; a 0 would wrap round to a huge index.
    Vec3 Drawn(int number) const {
        return largeRadar->indicators[static_cast<std::size_t>(number - 1)]
            ->transform.LocalPosition();
    }
    bool Shown(int number) const {
        return largeRadar->indicators[static_cast<std::size_t>(number - 1)]->IsActive();
    }

    SceneDirector director;
    Scene* loaded = nullptr;
    S* board = nullptr;
    StandardRadarScript* smallRadar = nullptr;
    StandardLargeRadar* largeRadar = nullptr;
};

// After 27 frames the offsets are still zero; after 33 the one-second start has passed and they
// are filled.
TEST_F(RadarTest, MeasurementsStartOneSecondAfterTheSceneStarts) {
    Run(0.9);
    EXPECT_FALSE(board->startradar);
    EXPECT_FLOAT_EQ(smallRadar->OffsetOf(target::kStation).diffx, 0);
    Run(0.2);
    EXPECT_TRUE(board->startradar);
    const StandardRadarScript::Offset& station = smallRadar->OffsetOf(target::kStation);
    EXPECT_FLOAT_EQ(station.diffx, 3000);
    EXPECT_FLOAT_EQ(station.diffy, 0);
    EXPECT_FLOAT_EQ(station.diffscalex, 2);
    // Earth lies 4500 below the camera, yet 4500 / 1500 gives a positive 3: the measurement is a
    // distance without its sign.
    EXPECT_FLOAT_EQ(smallRadar->OffsetOf(target::kEarth).diffscaley, 3);
}

TEST_F(RadarTest, SweepsTurnClockwiseAt80DegreesASecond) {
    Run(1.0);
    // A clockwise turn lowers the angle, so 80 degrees from 0 reads as 360 - 80 = 280.
    EXPECT_NEAR(smallRadar->rotatingouter->transform.Angle(), 280, 0.01);
}

// Inside the range a target sits at its scaled offset; beyond it, on the rim in its quadrant.
TEST_F(RadarTest, InsideRangeScalesAndBeyondPinsToTheRim) {
    J::sat1x = kCamera.x + 9000;
    J::sat1y = kCamera.y - 3000;
    Run(1.1);
    EXPECT_NEAR(Drawn(target::kStation).x, 2, 1e-5);
    EXPECT_NEAR(Drawn(target::kStation).y, 0, 1e-5);
    const Vec3 rim = Drawn(target::Satellite(1));
    // Scaling alone would give (6, -2). The expected point is 4.7 times the cosine and sine of 30
    // degrees, with the target's signs.
    EXPECT_NEAR(rim.x, 4.07, 0.005);
    EXPECT_NEAR(rim.y, -2.35, 0.005);
    // The rim's radius squared, 4.7 * 4.7.
    EXPECT_NEAR(rim.x * rim.x + rim.y * rim.y, 22.09, 1e-3);
    // The moon, 9000 left and 3000 up, in the opposite quadrant.
    EXPECT_NEAR(Drawn(target::kMoon).x, -4.07, 0.005);
    EXPECT_NEAR(Drawn(target::kMoon).y, 2.35, 0.005);
}

// Both coordinates change sign, for a target in range and for one pinned to the rim alike.
TEST_F(RadarTest, LanderFocusTurnsThePictureHalfATurn) {
    J::sat1x = kCamera.x + 9000;
    J::sat1y = kCamera.y - 3000;
    board->camerafocus = focus::kLander;
    Run(1.1);
    EXPECT_NEAR(Drawn(target::kStation).x, -2, 1e-5);
    EXPECT_NEAR(Drawn(target::Satellite(1)).x, -4.07, 0.005);
    EXPECT_NEAR(Drawn(target::Satellite(1)).y, 2.35, 0.005);
}

TEST_F(RadarTest, JunkAtYExactlyZeroHasNoIndicator) {
    J::sat2x = kCamera.x;
    J::sat2y = 0;
    J::t1x = kCamera.x;
    // The smallest step off zero is enough to show an indicator, so the comparison is exact,
    // without a tolerance.
    J::t1y = 0.001f;
    Run(1.1);
    EXPECT_FALSE(Shown(target::Satellite(2)));
    EXPECT_TRUE(Shown(target::kTelescope1));
    EXPECT_FALSE(Shown(target::kMinistation));
    EXPECT_TRUE(Shown(target::kEarth));  // fixed targets always show
    // Visibility is worked out again while the radar runs, so junk that gains a height appears
    // within three frames.
    J::sat2y = 2500;
    Run(0.1);
    EXPECT_TRUE(Shown(target::Satellite(2)));
}

TEST_F(RadarTest, AfterAnAbortEarthFollowsTheSecondEarthTarget) {
    Run(1.1);
    EXPECT_FLOAT_EQ(smallRadar->retx, 0);
    loaded->FindScript<DashboardIndicators>()->aborttext = true;
    // Moved from 2500 after the radar has started, so the 2600 expected below proves that the
    // current position is read.
    loaded->FindByName(name::kEarthTarget2)->transform.SetPosition({2600, 0, 0});
    Run(0.1);
    EXPECT_FLOAT_EQ(smallRadar->retx, 2600);
    // 2600 - 1000; the first Earth target, at x 0, would give 1000.
    EXPECT_FLOAT_EQ(smallRadar->OffsetOf(target::kEarth).diffx, 1600);
}

}  // namespace
}  // namespace oy
