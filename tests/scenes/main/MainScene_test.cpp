// The "Main" scene as the program builds it: every field the menu's scripts are given, the
// background's triggers, and the menu's controls driven by their paths through the game loop.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menus/MainMenuAnimation.hpp"
#include "menus/MainMenuScript.hpp"
#include "menus/MainMenuStation.hpp"
#include "menus/MainSpaceScroller.hpp"
#include "menus/OptionsController.hpp"
#include "platform/GameLoop.hpp"
#include "platform/Keyboard.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextLabel.hpp"
#include "platform/ui/UiInput.hpp"
#include "platform/ui/UiLayout.hpp"
#include "scenes/SceneCatalog.hpp"
#include "scenes/WorldLayout.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StateFixture.hpp"

namespace oy {
namespace {

using P = PlayerPrefsManager;
using S = StaticsnVariables;

// Each test starts with no scene loaded, so it can fill the settings store first and then call
// Open.
class MainSceneTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        // Key state is shared by the whole process, so keys left down by an earlier test are let
        // go.
        Keyboard::ReleaseAll();
        RegisterScenes(director);
    }

    // The reference holds only until the next scene load, even if that load is of "Main" again.
    Scene& Open() {
        EXPECT_TRUE(director.LoadNow("Main"));
        return *director.Active();
    }
    // Looked up afresh at each call, so after a reload it gives the new menu's script and not the
    // old one.
    MainMenuScript& Menu() { return *director.Active()->FindScript<MainMenuScript>(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }
    // A failed ASSERT returns from this helper only; the calling test is marked failed but runs
    // on.
    void Click(const std::string& path) {
        ASSERT_TRUE(input.ClickControl(*director.Active(), path)) << path;
    }
    // Runs frames until another scene than the one now active is loaded, at most `limit`;
    // returns how many it took, or -1.
    int FramesUntilSceneChange(int limit) {
        // Counting loads instead of comparing names means that "Main" loading itself again counts
        // as a change, which the preset and erase tests rely on.
        const int loads = director.LoadCount();
        for (int i = 1; i <= limit; ++i) {
            loop.RunFrame();
            if (director.LoadCount() != loads) return i;
        }
        return -1;
    }
    // The loop starts at 0 and includes the threshold, so it presses one time more than
    // kApRevealThreshold.
    void RevealTestPilot() {
        for (int press = 0; press <= MainMenuScript::kApRevealThreshold; ++press) {
            Click("Canvas/Menu/Emblem");
        }
        ASSERT_TRUE(Shown("Canvas/TestPilot"));
    }
    // Asks for IsActive, so a page under a hidden parent should not count as shown. A path that
    // finds nothing also gives false.
    bool Shown(const char* path) {
        SceneObject* object = director.Active()->FindByPath(path);
        return object && object->IsActive();
    }

    // Declared before the loop, which is built with it; members are created in this order and
    // destroyed in reverse.
    SceneDirector director;
    GameLoop loop{director};
    UiInput input;
};

// The scene's code fills these fields, so a forgotten one would otherwise appear only when a
// script came to use it.
TEST_F(MainSceneTest, EveryFieldTheMenuScriptsAreGivenIsFilled) {
    Scene& scene = Open();
    MainMenuScript& menu = Menu();
    EXPECT_TRUE(menu.gamestatetxt && menu.autopilotstate);
    EXPECT_TRUE(menu.fuel && menu.compA && menu.compB && menu.compC && menu.stores);
    EXPECT_TRUE(menu.selectstart && menu.connectingtodrone && menu.connectatstation);
    EXPECT_TRUE(menu.life1 && menu.life2 && menu.life3 && menu.life4 && menu.life5 && menu.life6);
    EXPECT_TRUE(menu.novehicles && menu.fulldescriptionpanel && menu.beep);
    EXPECT_TRUE(menu.fadepanelgo && menu.fadePanel && menu.ap);

    MainMenuAnimation* craft = scene.FindScript<MainMenuAnimation>();
    ASSERT_NE(craft, nullptr);
    EXPECT_TRUE(craft->top1 && craft->top2 && craft->bottom1 && craft->bottom2);
    EXPECT_TRUE(craft->topaudio && craft->bottomaudio && craft->stationsprite);
    // The thruster sounds are switched by their enabled flag.
    EXPECT_FALSE(craft->topaudio->IsEnabled());
    // Switching the source on is therefore enough to start its sound.
    EXPECT_TRUE(craft->topaudio->PlayOnEnable());

    MainMenuStation* station = scene.FindScript<MainMenuStation>();
    ASSERT_NE(station, nullptr);
    EXPECT_TRUE(station->centre);
    MainSpaceScroller* stars = scene.FindScript<MainSpaceScroller>();
    ASSERT_NE(stars, nullptr);
    ASSERT_NE(stars->Owner().Get<Sprite>(), nullptr);
    EXPECT_TRUE(stars->Owner().Get<Sprite>()->IsTiled());

    OptionsController* options = scene.FindScript<OptionsController>();
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->volumeslider && options->difficultyslider && options->score);
    EXPECT_EQ(options->volumeslider->Maximum(), 1.0f);
    // The range covers the difficulties the other tests store, with the default of 0 at its lower
    // end.
    EXPECT_EQ(options->difficultyslider->Maximum(), 3.0f);
    EXPECT_EQ(options->difficultyslider->Minimum(), 0.0f);

    // The triggers on the craft's path, looked up by tag.
    EXPECT_NE(scene.FindByTag("Resupply"), nullptr);
    EXPECT_NE(scene.FindByTag("StationDock"), nullptr);
}

TEST_F(MainSceneTest, EveryButtonOfTheMenuAndItsPagesIsATouchTargetOnTheSmallestCanvas) {
    Scene& scene = Open();
    for (const char* page : {"Canvas/StartPanel", "Canvas/Options", "Canvas/Description",
                             "Canvas/ResetConfirm", "Canvas/TestPilot"}) {
        // The pages are opened together so that one walk reaches the buttons on all of them. That
        // they cover each other does not matter, as only sizes and positions are checked.
        scene.FindByPath(page)->SetActive(true);
    }
    std::vector<std::string> seen;
    UiLayout::Walk(scene, {1280, 720}, [&](Widget& widget, const Rect& rect, const WidgetState&) {
        // The walk hands over widgets of other kinds too; only buttons have to be large enough to
        // touch.
        if (!dynamic_cast<Button*>(&widget)) return;
        const std::string path = widget.Owner().Path();
        seen.push_back(path);
        EXPECT_GE(rect.w, 56) << path;
        EXPECT_GE(rect.h, 56) << path;
        EXPECT_TRUE(rect.x >= 0 && rect.Right() <= 1280 && rect.y >= 0 && rect.Bottom() <= 720)
            << path;
    });
    // The checks above run inside the callback and would pass unnoticed if it met no buttons. This
    // sample from the menu, the canvas itself and three of the pages proves that the walk got
    // there.
    for (const char* path :
         {"Canvas/Menu/Start", "Canvas/Menu/Emblem", "Canvas/ResetProgress",
          "Canvas/StartPanel/Card/ConnectAtStation", "Canvas/Options/Card/ResetDefaultsPage",
          "Canvas/TestPilot/Card/Thirteen"}) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), path), seen.end()) << path;
    }
}

TEST_F(MainSceneTest, TheCraftBrakesAtTheResupplyPointAndDocksWhereItsPictureAppears) {
    Scene& scene = Open();
    SceneObject* craft = scene.FindByName("SupplyCraft");
    ASSERT_NE(craft, nullptr);
    // The craft is destroyed when it docks. The handle then turns false, while the plain pointer
    // must not be used after the loop begins.
    const ObjectHandle handle = craft->Handle();
    Ref<MainMenuAnimation> animation = craft->Get<MainMenuAnimation>();
    bool brakedBeforeDocking = false;
    float lastY = 0;
    // Stops as soon as the craft is gone, or after 1200 frames if it never docks.
    for (int frame = 0; frame < 40 * 30 && handle; ++frame) {
        // Taken before the frame runs, because afterwards the craft may no longer exist. It ends
        // up as the height one frame before docking, which is why the comparison below allows
        // 0.05.
        lastY = handle->transform.Position().y;
        loop.RunFrame();
        // The script goes with the craft, so its reference is tested before use.
        if (animation && animation->collided) brakedBeforeDocking = true;
    }
    ASSERT_FALSE(handle) << "the craft never reached the docking port";
    EXPECT_TRUE(brakedBeforeDocking);
    SceneObject* docked = scene.FindByPath("Station/DockedCraft");
    ASSERT_NE(docked, nullptr);
    EXPECT_TRUE(docked->IsActive());
    // The docked picture takes the craft's place: no jump at the moment of docking.
    EXPECT_NEAR(docked->transform.Position().y, lastY, 0.05f);
    // The picture stands at the x where the craft started, so it has to dock in the column it set
    // out from.
    EXPECT_NEAR(docked->transform.Position().x, world::menu::kCraftStart.x, 1e-4f);
}

TEST_F(MainSceneTest, StartGameThenOnThePadLoadsTheGameOnThePadAfterTheFade) {
    Open();
    Frames(60);  // the cover has faded in
    // Set to the other start beforehand, so the 0 found at the end can only come from the button.
    S::startselector = 1;
    EXPECT_FALSE(Shown("Canvas/StartPanel"));
    Click("Canvas/Menu/Start");
    EXPECT_TRUE(Shown("Canvas/StartPanel"));
    Click("Canvas/StartPanel/Card/OnThePad");
    EXPECT_FALSE(Shown("Canvas/StartPanel"));
    EXPECT_TRUE(Shown("ConnectingToDrone"));
    EXPECT_TRUE(Shown("FadeCover"));

    // The click itself loads nothing; the scene changes in a later frame, and the count is kept
    // for the check on the fade.
    const int frames = FramesUntilSceneChange(120);
    ASSERT_GT(frames, 0) << "the game scene never loaded";
    EXPECT_EQ(director.Active()->Name(), "Game");
    EXPECT_EQ(S::startselector, 0);
    // The cover darkens over about 50 frames first, rather than cutting to the game.
    EXPECT_GE(frames, 45);
}

struct StationCase {
    const char* name;
    int storedStage;
    // Counts down from three: the vehicles left are 3 - lives, so 0 means three, -3 means six and
    // 3 means none.
    int lives;
    bool usable;
};

// One case on a settings store, scenes and class-wide values of its own: the fixture set up, the
// case run and the fixture torn down, as for a test of its own. A failed ASSERT ends this case
// only.
class ConnectAtStationCase : public MainSceneTest {
  public:
    // Builds the fixture by hand, outside the test runner, so the set-up, body and tear-down that
    // the runner would call have to be called here, in that order.
    static void Check(const StationCase& c) {
        ConnectAtStationCase run(c);
        // A failed ASSERT returns from the function it stands in. Inside the lambda that skips the
        // body but still reaches TearDown.
        [&run] {
            ASSERT_NO_FATAL_FAILURE(run.SetUp());
            run.TestBody();
        }();
        run.TearDown();
    }

  private:
    explicit ConnectAtStationCase(const StationCase& c) : c_(c) {}

    // The stage and the lives are set before Open, so the menu starts from them.
    void TestBody() override {
        P::SetStationBuild(c_.storedStage);
        S::lives = c_.lives;
        Open();
        Frames(2);
        Click("Canvas/Menu/Start");
        Button* button =
            director.Active()->FindByPath("Canvas/StartPanel/Card/ConnectAtStation")->Get<Button>();
        EXPECT_EQ(button->IsInteractable(), c_.usable);
        // Clicked in both cases. Click expects the control to be reached even when it cannot be
        // used; what differs is whether a scene load follows.
        Click("Canvas/StartPanel/Card/ConnectAtStation");
        const int frames = FramesUntilSceneChange(120);
        if (c_.usable) {
            ASSERT_GT(frames, 0);
            EXPECT_EQ(director.Active()->Name(), "Game");
            EXPECT_EQ(S::startselector, 1);
        } else {
            // No load in 120 frames, the same span in which a usable button must start the game.
            EXPECT_EQ(frames, -1);
            EXPECT_EQ(director.Active()->Name(), "Main");
        }
    }

    // Refers to the caller's case, which outlives the object because Check builds and drops it
    // within one call.
    const StationCase& c_;
};

TEST(ConnectAtStation, StartsInSpaceOnlyWithAVehicleLeft) {
    // The first three keep stage 5 and vary the vehicles; the last has vehicles left but stage 3,
    // so the stage alone must disable the button.
    const StationCase cases[] = {
        {"MissionTwoWithThreeVehicles", 5, 0, true},
        {"MissionTwoWithSixVehicles", 5, -3, true},
        {"MissionTwoWithNoVehicleLeft", 5, 3, false},
        {"BeforeTheFuelPod", 3, 0, false},
    };
    for (const StationCase& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectAtStationCase::Check(c);
    }
}

TEST_F(MainSceneTest, TheOptionsPageShowsTheStoreAndSavesItsSlidersOnLeaving) {
    // These values differ from the defaults, full volume and difficulty 0, so a page that ignored
    // the store would be noticed.
    P::SetMasterVolume(0.25f);
    P::SetDifficulty(1);
    P::SetMasterScore(42);
    Open();
    Frames(2);
    EXPECT_FALSE(Shown("Canvas/Options"));
    Click("Canvas/Menu/Options");
    // The sliders are read or moved only after a frame with the page open, so that it has taken
    // over the stored values first.
    Frames(1);
    ASSERT_TRUE(Shown("Canvas/Options"));
    Scene& scene = *director.Active();
    EXPECT_FLOAT_EQ(scene.FindByPath("Canvas/Options/Card/Volume")->Get<Slider>()->Value(), 0.25f);
    EXPECT_EQ(scene.FindByPath("Canvas/Options/Card/Score")->Get<TextLabel>()->Text(), "42");

    ASSERT_TRUE(input.SetSlider(scene, "Canvas/Options/Card/Volume", 0.75f));
    ASSERT_TRUE(input.SetSlider(scene, "Canvas/Options/Card/Difficulty", 2));
    EXPECT_FLOAT_EQ(P::GetMasterVolume(), 0.25f);  // nothing is stored while the page is open
    Click("Canvas/Options/Card/SaveandExit");
    // Saved by the click itself, as no frame runs in between.
    EXPECT_FLOAT_EQ(P::GetMasterVolume(), 0.75f);
    EXPECT_FLOAT_EQ(P::GetDifficulty(), 2.0f);
    EXPECT_FALSE(Shown("Canvas/Options"));

    // The close cross leaves the page the same way.
    Click("Canvas/Menu/Options");
    Frames(1);
    ASSERT_TRUE(input.SetSlider(scene, "Canvas/Options/Card/Volume", 0.5f));
    Click("Canvas/Options/Card/Close");
    EXPECT_FLOAT_EQ(P::GetMasterVolume(), 0.5f);
    EXPECT_FALSE(Shown("Canvas/Options"));
}

TEST_F(MainSceneTest, TheOptionsPageNeverMutesAGameThePlayerDidNotMute) {
    Open();
    Frames(2);
    Scene& scene = *director.Active();
    // Found while the page is still hidden. Both references stay good through the test, because
    // opening and closing the page loads no scene.
    Slider& volume = *scene.FindByPath("Canvas/Options/Card/Volume")->Get<Slider>();
    Slider& difficulty = *scene.FindByPath("Canvas/Options/Card/Difficulty")->Get<Slider>();

    // A first start: the page shows full volume and closing it stores that.
    Click("Canvas/Menu/Options");
    Frames(1);
    // Nothing has stored a volume yet. If the slider stood at 0 here, closing the page would save
    // silence.
    EXPECT_FLOAT_EQ(volume.Value(), 1.0f);
    Click("Canvas/Options/Card/Close");
    EXPECT_FLOAT_EQ(P::GetMasterVolume(), 1.0f);

    // Reset to Defaults, then leaving by either exit keeps the defaults.
    for (const char* exit : {"Canvas/Options/Card/SaveandExit", "Canvas/Options/Card/Close"}) {
        SCOPED_TRACE(exit);
        // Written on every pass, so the second exit does not merely find the defaults left by the
        // first.
        P::SetMasterVolume(0.3f);
        P::SetDifficulty(2);
        Click("Canvas/Menu/Options");
        Frames(1);
        EXPECT_FLOAT_EQ(volume.Value(), 0.3f) << "a reopened page shows the store";
        EXPECT_FLOAT_EQ(difficulty.Value(), 2.0f);
        Click("Canvas/Options/Card/ResetDefault");
        // Leaving saves the sliders, so the reset has to move them as well as the store; otherwise
        // this click would write 0.3 and 2 back over the defaults.
        Click(exit);
        EXPECT_FLOAT_EQ(P::GetMasterVolume(), 1.0f);
        EXPECT_FLOAT_EQ(P::GetDifficulty(), 0.0f);
        EXPECT_FALSE(Shown("Canvas/Options"));
    }
}

TEST_F(MainSceneTest, TheOptionsPageButtonsStoreAndOpenTheResetPage) {
    Open();
    Frames(2);
    Click("Canvas/Menu/Options");
    Frames(1);
    Click("Canvas/Options/Card/ScoreTest");
    // The store starts empty, so one press takes the score from 0 to 10.
    EXPECT_EQ(P::GetMasterScore(), 10);
    P::SetMasterVolume(0.9f);
    Click("Canvas/Options/Card/ResetDefault");
    EXPECT_EQ(P::GetMasterScore(), 0);
    EXPECT_FLOAT_EQ(P::GetMasterVolume(), 1.0f);

    // Moved but not yet stored; the 3 read at the end shows that going on to the reset page saves
    // the sliders too.
    ASSERT_TRUE(input.SetSlider(*director.Active(), "Canvas/Options/Card/Difficulty", 3));
    Click("Canvas/Options/Card/ResetDefaultsPage");
    // Exactly 1: this load comes in the first frame after the click, with no fade before it.
    ASSERT_EQ(FramesUntilSceneChange(2), 1);
    EXPECT_EQ(director.Active()->Name(), "ResetDefaults");
    EXPECT_FLOAT_EQ(P::GetDifficulty(), 3.0f);
}

TEST_F(MainSceneTest, TheEmblemRevealsTheTestPilotAfterItsThreshold) {
    Open();
    Frames(2);
    // Presses up to and including the threshold must show nothing; the one after the loop opens
    // the page.
    for (int press = 1; press <= MainMenuScript::kApRevealThreshold; ++press) {
        Click("Canvas/Menu/Emblem");
        EXPECT_FALSE(Shown("Canvas/TestPilot")) << "shown after " << press << " presses";
    }
    Click("Canvas/Menu/Emblem");
    EXPECT_TRUE(Shown("Canvas/TestPilot"));
    Click("Canvas/TestPilot/Card/Close");
    EXPECT_FALSE(Shown("Canvas/TestPilot"));
}

// The test pilot's Autoplay opens the game with the whole-game autopilot on and launching by
// itself; left for the menu, the menu shows autoplay off.
TEST_F(MainSceneTest, AutoplayOpensTheGameWithTheAutopilotOnAndTheMenuAfterItShowsItOff) {
    Open();
    Frames(2);
    RevealTestPilot();
    Click("Canvas/TestPilot/Card/Autoplay");
    EXPECT_EQ(Menu().autopilotstate->Text(), "O n");
    // The limit is wide because only the arrival matters here, not the length of the fade.
    ASSERT_GT(FramesUntilSceneChange(600), 0);
    ASSERT_EQ(director.Active()->Name(), "Game");
    Frames(2);
    // These flags belong to the game scene's own script object, so they show that the menu's
    // choice was carried across the load.
    const S* board = director.Active()->FindScript<S>();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->autopilononoff);
    EXPECT_TRUE(board->autolaunch);

    Click("Canvas/Dashboard/TopBar/Menu");
    Frames(1);
    Click("InGameMenu/Card/MainMenu");
    ASSERT_GT(FramesUntilSceneChange(600), 0);
    ASSERT_EQ(director.Active()->Name(), "Main");
    Frames(2);
    // A class-wide value outlives its scene. Left set, it could carry autoplay into the next game.
    EXPECT_EQ(S::autopilotscenesurvivor, 0);
    EXPECT_EQ(Menu().autopilotstate->Text(), "O f f");
}

TEST_F(MainSceneTest, APresetStoresItsProgressAndTheMenuOpensAgainShowingIt) {
    Open();
    Frames(2);
    EXPECT_EQ(Menu().gamestatetxt->Text(), "Start Game");
    RevealTestPilot();
    Click("Canvas/TestPilot/Card/StationBuilt");
    EXPECT_EQ(P::GetStationBuild(), 5);
    // The menu replaces itself in the next frame, so only the load count, not the name, shows that
    // it was opened again.
    ASSERT_EQ(FramesUntilSceneChange(2), 1);
    EXPECT_EQ(director.Active()->Name(), "Main");
    EXPECT_EQ(Menu().gamestatetxt->Text(), "Continue");
}

TEST_F(MainSceneTest, ErasingAllProgressAsksFirstThenEmptiesTheStoreAndReopensTheMenu) {
    // Two unrelated entries are stored, so the test can tell emptying the store from resetting the
    // stage alone.
    P::SetStationBuild(5);
    P::SetCompA(3000);
    Open();
    Frames(2);
    EXPECT_EQ(Menu().gamestatetxt->Text(), "Continue");

    Click("Canvas/ResetProgress");
    EXPECT_TRUE(Shown("Canvas/ResetConfirm"));
    // Cancelling must leave the store as it was, so the stage is read again before the erase is
    // tried.
    Click("Canvas/ResetConfirm/Card/Cancel");
    EXPECT_FALSE(Shown("Canvas/ResetConfirm"));
    EXPECT_EQ(P::GetStationBuild(), 5);

    Click("Canvas/ResetProgress");
    Click("Canvas/ResetConfirm/Card/Erase");
    // The store is empty straight after the click; the reload follows one frame later, so the new
    // menu reads the emptied store.
    EXPECT_EQ(P::GetStationBuild(), 0);
    EXPECT_EQ(P::GetCompA(), 0);
    ASSERT_EQ(FramesUntilSceneChange(2), 1);
    EXPECT_EQ(Menu().gamestatetxt->Text(), "Start Game");
}

TEST_F(MainSceneTest, TheDescriptionOpensAndClosesAndTheCoverAndNoticeLieOverEverything) {
    Open();
    Frames(2);
    Click("Canvas/Menu/About");
    EXPECT_TRUE(Shown("Canvas/Description"));
    Click("Canvas/Description/Card/Close");
    EXPECT_FALSE(Shown("Canvas/Description"));

    // Show both and walk the interface in draw order: they come last.
    director.Active()->FindByName("FadeCover")->SetActive(true);
    director.Active()->FindByName("ConnectingToDrone")->SetActive(true);
    // Collects names in the order the walk visits them, where a later widget lies over an earlier
    // one.
    std::vector<std::string> order;
    UiLayout::Walk(*director.Active(), {1280, 720},
                   [&](Widget& widget, const Rect&, const WidgetState&) {
                       order.push_back(widget.Owner().Name());
                   });
    // Guards the index size() - 2 below, which would wrap round on a shorter list.
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[order.size() - 2], "FadeCover");
    EXPECT_EQ(order.back(), "ConnectingToDrone");
}

}  // namespace
}  // namespace oy
