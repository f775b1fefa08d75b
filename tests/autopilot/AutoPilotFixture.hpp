#pragma once
// A small game scene for the autopilot's tests: the blackboard, a recording system log, the
// launch panel and the dashboard (on an inactive object, so their own frame ticks stay still and
// only the autopilot's presses move them), the rotation slider, and the "AutoPilot" object with
// AutoPilotLaunch and AutoPilot as the game scene builds it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "autopilot/AutoPilot.hpp"
#include "autopilot/AutoPilotLaunch.hpp"
#include "dashboard/DashBoardScript.hpp"
#include "launch/DashboardLaunch.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/ui/Slider.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"
#include "support/RecordingLog.hpp"

namespace oy::test {

class AutoPilotTest : public StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        director.Register("Game", [this](Scene& scene) { Build(scene); });
    }
    void Load() { ASSERT_TRUE(director.LoadNow("Game")); }

    void Build(Scene& scene) {
        scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
        log = &scene.CreateObject("Log").Add<RecordingLog>();
        SceneObject& panels = scene.CreateObject("Panels");
        panels.Add<DashboardLaunch>();
        panels.Add<DashBoardScript>();
        panels.SetActive(false);
        slider = &scene.CreateObject("Rotation").Add<Slider>();
        slider->SetRange(-3, 3);
        SceneObject& object = scene.CreateObject("AutoPilot");
        object.Add<AutoPilotLaunch>().rocketrotationslider = slider;
        object.Add<AutoPilot>();
    }

    Scene& Active() { return *director.Active(); }
    StaticsnVariables& Board() { return *Active().FindScript<StaticsnVariables>(); }
    AutoPilot& Pilot() { return *Active().FindScript<AutoPilot>(); }
    AutoPilotLaunch& Launch() { return *Active().FindScript<AutoPilotLaunch>(); }
    DashBoardScript& Dashboard() { return *Active().FindScript<DashBoardScript>(); }
    double Now() { return Active().GetClock().Time(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }
    void Seconds(double seconds) {
        const double until = Now() + seconds;
        while (Now() < until - 1e-9) loop.RunFrame();
    }
    // Runs frames until `done` holds, at most `limit` seconds; the seconds it took, or -1.
    template <class Done>
    double SecondsUntil(Done done, double limit) {
        const double start = Now();
        while (!done()) {
            if (Now() - start > limit) return -1;
            loop.RunFrame();
        }
        return Now() - start;
    }
    bool Said(const std::string& line) const {
        return std::find(log->said.begin(), log->said.end(), line) != log->said.end();
    }

    RecordingLog* log = nullptr;
    Slider* slider = nullptr;
    SceneDirector director;
    GameLoop loop{director};
};

}  // namespace oy::test
