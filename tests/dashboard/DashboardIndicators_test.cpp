#include <gtest/gtest.h>

#include "dashboard/DashboardIndicators.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/ui/Slider.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

class DashboardIndicatorsTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        // Without a blackboard object, whose own start also sets the damage value.
        director.Register("IndicatorsOnly", [](Scene& scene) {
            scene.CreateObject("Indicators").Add<DashboardIndicators>();
        });
        director.Register("Game", [](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<S>();
            scene.CreateObject("Indicators").Add<DashboardIndicators>();
        });
    }
    SceneDirector director;
};

TEST_F(DashboardIndicatorsTest, CreationMarksTheVehicleIntactAndNoAbort) {
    S::damageindicator = 3;
    ASSERT_TRUE(director.LoadNow("IndicatorsOnly"));
    DashboardIndicators& indicators = *director.Active()->FindScript<DashboardIndicators>();
    EXPECT_EQ(S::damageindicator, 10);
    EXPECT_FALSE(indicators.aborttext);
}

TEST_F(DashboardIndicatorsTest, TheBlackboardFindsThemAndAFreshSceneClearsTheAbort) {
    ASSERT_TRUE(director.LoadNow("Game"));
    DashboardIndicators* indicators = director.Active()->FindScript<DashboardIndicators>();
    EXPECT_EQ(director.Active()->FindScript<S>()->dashboardindicators.Get(), indicators);
    indicators->aborttext = true;

    ASSERT_TRUE(director.LoadNow("Game"));
    EXPECT_FALSE(director.Active()->FindScript<DashboardIndicators>()->aborttext);
}

// The four gauges read their tanks from full (the top of their range) down to empty.
TEST_F(DashboardIndicatorsTest, FuelGaugesShowTheBlackboardsTanksEveryFrame) {
    director.Register("Gauges", [](Scene& scene) {
        scene.CreateObject("StaticsnVariables").Add<S>();
        SceneObject& object = scene.CreateObject("Indicators");
        DashboardIndicators& indicators = object.Add<DashboardIndicators>();
        indicators.fuelstage1slider = &scene.CreateObject("Stage1").Add<Slider>(0.0f, 1.0f, 0.0f);
        indicators.fuelstage2slider = &scene.CreateObject("Stage2").Add<Slider>(0.0f, 1.0f, 0.0f);
        indicators.mainenginestage3slider =
            &scene.CreateObject("Main").Add<Slider>(0.0f, 1.0f, 0.0f);
        indicators.navigationalslider =
            &scene.CreateObject("Thrusters").Add<Slider>(0.0f, 1.0f, 0.0f);
    });
    ASSERT_TRUE(director.LoadNow("Gauges"));
    Scene& scene = *director.Active();
    DashboardIndicators& indicators = *scene.FindScript<DashboardIndicators>();
    S::rocketstage1fuel = 700;
    S::rocketstage2fuel = 1400;
    S::multilandermainenginefuel = 2500;
    S::navigationalThrustersfuel = 0;
    scene.FrameTick();
    const struct {
        Slider* slider;
        float full, value;
    } cases[] = {{indicators.fuelstage1slider.Get(), 1400, 700},
                 {indicators.fuelstage2slider.Get(), 1400, 1400},
                 {indicators.mainenginestage3slider.Get(), 10000, 2500},
                 {indicators.navigationalslider.Get(), 15000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.full);
        EXPECT_FLOAT_EQ(c.slider->Maximum(), c.full);
        EXPECT_FLOAT_EQ(c.slider->Value(), c.value);
    }
    S::rocketstage1fuel = 20;
    scene.FrameTick();
    EXPECT_FLOAT_EQ(indicators.fuelstage1slider->Value(), 20);
}

}  // namespace
}  // namespace oy
