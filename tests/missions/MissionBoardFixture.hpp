#pragma once
// A small scene for the mission board's tests: the blackboard, a recording system log, a canvas
// with a dashboard object (its panel group and the board's StandardTaskScript) and the board
// the game's builder puts on it (GameMissionMenu), plus the cover the board fades. It is
// registered as the game scene and, for the cases where the board is elsewhere, as "Other".

#include <gtest/gtest.h>

#include <string>

#include "missions/StandardTaskScript.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PanelGroup.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextLabel.hpp"
#include "scenes/game/GameMissionMenu.hpp"
#include "state/SceneNames.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"
#include "support/RecordingLog.hpp"

namespace oy::test {

class MissionBoardTest : public StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        director.Register(std::string(scene::kGame), Build);
        director.Register("Other", Build);
    }

    static void Build(Scene& scene) {
        scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
        scene.CreateObject("Log").Add<RecordingLog>();
        SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.Add<Image>(Color::Clear()).Stretch();
        SceneObject& dashboard = scene.CreateObject("Dashboard", &canvas);
        dashboard.Add<Image>(Color::Clear()).Stretch();
        dashboard.Add<PanelGroup>();
        StandardTaskScript& board = dashboard.Add<StandardTaskScript>();
        board.beep = &dashboard.Add<AudioSource>("Beep", 0.6f);
        SceneObject& radar = scene.CreateObject("RadarPanel", &dashboard);
        board.radarpanel = radar.Handle();
        board.largeradar = scene.CreateObject("LargeRadar", &radar).Handle();
        radar.SetActive(false);
        BuildMissionMenu(scene, canvas, dashboard);
        Image& cover = scene.CreateObject("FadeCover").Add<Image>(Color::Black());
        board.fadepanelgo = cover.Owner().Handle();
    }

    // Loads the scene and returns its board.
    StandardTaskScript& Load(std::string_view name = scene::kGame) {
        EXPECT_TRUE(director.LoadNow(name));
        board = director.Active()->FindScript<StandardTaskScript>();
        return *board;
    }
    StaticsnVariables& Blackboard() { return *StaticsnVariables::Instance(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }
    // Whether the board's beep has been played since the last Quiet().
    bool Beeped() const { return board->beep->IsPlaying(); }
    void Quiet() { board->beep->Stop(); }
    // Whether a picture is drawn opaque (built) rather than faint.
    static bool Lit(const Ref<Image>& picture) { return picture->GetColor().a == 1.0f; }

    SceneDirector director;
    GameLoop loop{director};
    StandardTaskScript* board = nullptr;
};

}  // namespace oy::test
