#include "dashboard/DashboardMissionImageScroller.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/GameLoop.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/ui/Slider.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using Scroller = DashboardMissionImageScroller;

// The strip as the dashboard has it: a kinematic body under a parent that stands still, away
// from the world's origin so that local and world x differ, and its slider.
class MissionStripTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        director.Register("Strip", [](Scene& scene) {
            SceneObject& rail = scene.CreateObject("Rail");
            rail.transform.SetPosition({400, -250, 0});
            Slider& slider = scene.CreateObject("Slider").Add<Slider>(-36, 36, 0);
            SceneObject& strip = scene.CreateObject("Strip", &rail);
            strip.Add<PhysicsBody>(BodyType::Kinematic);
            strip.Add<Scroller>().missionslider = &slider;
        });
        ASSERT_TRUE(director.LoadNow("Strip"));
        loop.RunFrame();
    }

    Scroller& Strip() { return *director.Active()->FindScript<Scroller>(); }
    Slider& TheSlider() { return *director.Active()->FindByName("Slider")->Get<Slider>(); }
    Transform& StripTransform() { return Strip().Owner().transform; }
    float X() { return StripTransform().LocalPosition().x; }
    void PlaceAt(float x) { StripTransform().SetLocalPosition({x, 1.85f, 10}); }
    void RunSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * Clock::kFramesPerSecond)); ++i)
            loop.RunFrame();
    }

    SceneDirector director;
    GameLoop loop{director};
};

TEST_F(MissionStripTest, StartsStandingJustInsideTheRightStop) {
    const Vec3 at = StripTransform().LocalPosition();
    EXPECT_FLOAT_EQ(at.x, 19.5f);
    EXPECT_FLOAT_EQ(at.y, 1.85f);
    EXPECT_FLOAT_EQ(at.z, 10);
    EXPECT_FLOAT_EQ(TheSlider().Value(), 0);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(X(), 19.5f);
}

// Where the strip goes in half a second from a place with a slider value, at a build stage.
struct Case {
    int stage;
    float startX;
    float slider;
    float expectedMove;  // in half a second: slider speed times direction, or 0
};

TEST_F(MissionStripTest, VelocityRuleBetweenTheStops) {
    constexpr Case kCases[] = {
        // Outside the stops, pushed further out: the strip stands.
        {0, 25, -0.5f, 0},
        {0, -170, 0.5f, 0},
        // Between them it moves at the slider's speed: below 0 to the right, above 0 left.
        {0, 0, -0.5f, 0.25f},
        {0, 0, 4, -2},
        {5, -100, -4, 2},
        // Centred, it stands; beyond a stop it is brought back in.
        {0, 0, 0, 0},
        {0, 25, 4, -2},
        {0, -170, -4, 2},
        // All built: the slider acts the other way round and the stops do not hold.
        {13, 0, -4, -2},
        {13, 0, 4, 2},
        {13, -170, -4, -2},
        {13, 25, -4, 0},
    };
    for (const Case& c : kCases) {
        StaticsnVariables::buildstation = c.stage;
        PlaceAt(c.startX);
        TheSlider().SetValue(c.slider);
        RunSeconds(0.5);
        EXPECT_NEAR(X() - c.startX, c.expectedMove, 1e-3f)
            << "stage " << c.stage << ", from x " << c.startX << " with slider " << c.slider;
        EXPECT_FLOAT_EQ(Strip().velocity, std::fabs(c.slider));
    }
}

TEST_F(MissionStripTest, StopsAtEachStopWithinOneTick) {
    TheSlider().SetValue(36);
    RunSeconds(6);  // 180 units at 36 a second, and some
    EXPECT_LE(X(), Scroller::kLeftStop);
    EXPECT_GT(X(), Scroller::kLeftStop - 36 * Clock::kPhysicsDelta - 1e-3f);
    TheSlider().SetValue(-36);
    RunSeconds(6);
    EXPECT_GE(X(), Scroller::kRightStop);
    EXPECT_LT(X(), Scroller::kRightStop + 36 * Clock::kPhysicsDelta + 1e-3f);
    RunSeconds(1);
    EXPECT_EQ(Strip().Owner().Get<PhysicsBody>()->Velocity().x, 0);
}

TEST_F(MissionStripTest, ActivationAndDefaultLeftReturnTheStripToItsStart) {
    for (const bool byActivation : {true, false}) {
        TheSlider().SetValue(30);
        RunSeconds(1);
        ASSERT_LT(X(), 0);
        if (byActivation) {
            Strip().Owner().SetActive(false);
            Strip().Owner().SetActive(true);
        } else {
            Strip().DefaultLeft();
        }
        EXPECT_FLOAT_EQ(TheSlider().Value(), 0);
        EXPECT_EQ(Strip().Owner().Get<PhysicsBody>()->Velocity().x, 0);
        const Vec3 at = StripTransform().LocalPosition();
        EXPECT_FLOAT_EQ(at.x, 19.5f);
        EXPECT_FLOAT_EQ(at.y, 1.85f);
        EXPECT_FLOAT_EQ(at.z, 10);
        RunSeconds(0.5);
        EXPECT_NEAR(X(), 19.5f, 1e-4f) << (byActivation ? "activation" : "DefaultLeft");
    }
}

}  // namespace
}  // namespace oy
