#pragma once
// A small "Main" scene for the menu tests: every element the main menu script is given, built
// under a director (so scene changes happen) with a test's own settings store. Every class's
// class-wide values are put back to their start values before and after every test.

#include <gtest/gtest.h>

#include <string>

#include "menus/MainMenuScript.hpp"
#include "platform/AppServices.hpp"
#include "platform/ClassValuesRegistry.hpp"
#include "platform/DebugLog.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextLabel.hpp"
#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy::menutest {

inline bool Shown(ObjectHandle object) {
    return object && object->IsActive();
}

class MainMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SettingsStore::InstallShared(&store);
        AppServices::Reset();
        DebugLog::Clear();
        ClassValuesRegistry::ResetAll();
        director.Register("Main", [this](Scene& scene) { Build(scene); });
        director.Register("Game", [](Scene& scene) { scene.CreateObject("GameRoot"); });
    }
    void TearDown() override {
        SettingsStore::InstallShared(nullptr);
        AppServices::Reset();
        ClassValuesRegistry::ResetAll();
    }

    // Loads "Main" (its start step runs) and returns its menu script.
    MainMenuScript& Open() {
        EXPECT_TRUE(director.LoadNow("Main"));
        MainMenuScript* menu = director.Active()->FindScript<MainMenuScript>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) loop.RunFrame();
    }
    const std::string& ActiveScene() const { return director.Active()->Name(); }

    // Set before Open(): a scene that gives the menu nothing at all.
    bool bare = false;

    SettingsStore store;
    SceneDirector director;
    GameLoop loop{director};

  private:
    void Build(Scene& scene) {
        SceneObject& root = scene.CreateObject("MainMenu");
        MainMenuScript& menu = root.Add<MainMenuScript>();
        if (bare) return;
        auto label = [&](const char* name, const char* text) {
            return Ref<TextLabel>(&scene.CreateObject(name, &root).Add<TextLabel>(text));
        };
        auto gauge = [&](const char* name) {
            return Ref<Slider>(&scene.CreateObject(name, &root).Add<Slider>(0.0f, 50000.0f, 1.0f));
        };
        auto panel = [&](const char* name, bool shown) {
            SceneObject& object = scene.CreateObject(name, &root);
            object.SetActive(shown);
            return object.Handle();
        };
        menu.gamestatetxt = label("StartLabel", "Start");
        menu.autopilotstate = label("AutoplayLabel", "O f f");
        menu.fuel = gauge("FuelGauge");
        menu.compA = gauge("CompAGauge");
        menu.compB = gauge("CompBGauge");
        menu.compC = gauge("CompCGauge");
        menu.stores = gauge("StoresGauge");
        // Shown in the scene as built: the start hides both.
        menu.selectstart = panel("SelectStart", true);
        menu.connectingtodrone = panel("Connecting", true);
        menu.connectatstation =
            Ref<Button>(&scene.CreateObject("ConnectAtStation", &root).Add<Button>("Station"));
        // Icons shown and the notice hidden as built, so the start has to set each.
        menu.life1 = panel("Life1", true);
        menu.life2 = panel("Life2", true);
        menu.life3 = panel("Life3", true);
        menu.life4 = panel("Life4", true);
        menu.life5 = panel("Life5", true);
        menu.life6 = panel("Life6", true);
        menu.novehicles = panel("NoVehicles", false);
        menu.fulldescriptionpanel = panel("Description", false);
        menu.beep = Ref<AudioSource>(&scene.CreateObject("Beep", &root).Add<AudioSource>("Beep"));
        SceneObject& cover = scene.CreateObject("Cover", &root);
        cover.Add<Image>(Color{0, 0, 0, 1});
        cover.SetActive(false);
        menu.fadepanelgo = cover.Handle();
        menu.ap = panel("AutoplayControls", false);
    }
};

}  // namespace oy::menutest
