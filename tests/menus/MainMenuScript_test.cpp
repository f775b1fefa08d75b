// The main menu: start label, supply gauges, vehicle icons, autoplay, the reveal of the autoplay
// controls, the fades and the buttons that leave the menu.

#include <algorithm>
#include <array>

#include "menus/MenuFixture.hpp"

namespace oy {
namespace {

using menutest::MainMenuTest;
using menutest::Shown;
using S = StaticsnVariables;

TEST_F(MainMenuTest, StartButtonReadsContinueOnceAStageIsStored) {
    struct Case {
        int stored;
        const char* label;
    };
    // The label changes between 0 and 1: a negative stage counts as not started, and any of the
    // positive stages tried here reads as a game to continue.
    for (const Case& c : {Case{0, "Start Game"}, Case{-2, "Start Game"}, Case{1, "Continue"},
                          Case{5, "Continue"}, Case{13, "Continue"}}) {
        // The blackboard stage stays at its start value here, so gamestate and the label can come
        // only from the store.
        PlayerPrefsManager::SetStationBuild(c.stored);
        MainMenuScript& menu = Open();
        EXPECT_EQ(menu.gamestate, c.stored);
        EXPECT_EQ(menu.gamestatetxt->Text(), c.label) << "stored stage " << c.stored;
    }
}

TEST_F(MainMenuTest, StartShowsTheStoredSuppliesAndHidesThePanels) {
    PlayerPrefsManager::SetCompA(1200);
    PlayerPrefsManager::SetCompB(2400);
    PlayerPrefsManager::SetCompC(3000);
    PlayerPrefsManager::SetFuelPodFuel(42000);
    PlayerPrefsManager::SetStationStores(75);
    PlayerPrefsManager::SetMissionOne(1);
    S::compA = 5;  // the gauges come from the store, not from the blackboard
    MainMenuScript& menu = Open();
    EXPECT_FLOAT_EQ(menu.compA->Value(), 1200);
    EXPECT_FLOAT_EQ(menu.compB->Value(), 2400);
    EXPECT_FLOAT_EQ(menu.compC->Value(), 3000);
    EXPECT_FLOAT_EQ(menu.fuel->Value(), 42000);
    EXPECT_FLOAT_EQ(menu.stores->Value(), 75);
    EXPECT_EQ(menu.mission1, 1);
    // The fixture builds this panel and the connecting one shown, so both checks need the start to
    // hide them. The autoplay controls are built hidden and have to stay so.
    EXPECT_FALSE(Shown(menu.selectstart));
    EXPECT_FALSE(Shown(menu.connectingtodrone));
    EXPECT_FALSE(Shown(menu.ap));
    // The cover is built hidden. The start turns it on at full alpha, from which the opening fade
    // runs down.
    EXPECT_TRUE(Shown(menu.fadepanelgo));
    EXPECT_FLOAT_EQ(menu.alpha, 1);
}

// Icons by vehicles used, from the fuel pod on; `unchanged` notice means hidden as built.
TEST_F(MainMenuTest, VehicleIconsFollowTheVehiclesLeft) {
    struct Case {
        int stage, lives;
        // Icons in the order life1 to life6. Their number is 3 minus lives while lives lies
        // between -3 and 2: lives 1 gives two icons, lives -3 gives six. They fill in the order
        // life3, life2, life1, life4, life5, life6, so the first row shows life3 alone.
        std::array<bool, 6> icons;
        bool usable, notice;
    };
    // The rows cover both ends of the range: lives 3 and lives -4 show no icon, and stage 4 is the
    // first at which icons appear. In each row the notice is the opposite of the usable button.
    const Case cases[] = {
        {5, 2, {false, false, true, false, false, false}, true, false},
        {5, 1, {false, true, true, false, false, false}, true, false},
        {4, 0, {true, true, true, false, false, false}, true, false},
        {5, -1, {true, true, true, true, false, false}, true, false},
        {5, -2, {true, true, true, true, true, false}, true, false},
        {13, -3, {true, true, true, true, true, true}, true, false},
        {5, 3, {false, false, false, false, false, false}, false, true},
        {5, -4, {false, false, false, false, false, false}, false, true},
        // Before the fuel pod no vehicle waits at the station, whatever `lives` says.
        {3, 0, {false, false, false, false, false, false}, false, true},
        {0, -3, {false, false, false, false, false, false}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + ", lives " + std::to_string(c.lives));
        // The stage goes into the store and lives onto the blackboard, because the start takes
        // each from that place. Setting the stage on the blackboard instead would leave the menu
        // at stage 0 with no icons.
        PlayerPrefsManager::SetStationBuild(c.stage);
        S::lives = c.lives;
        MainMenuScript& menu = Open();
        const std::array<ObjectHandle, 6> icons{menu.life1, menu.life2, menu.life3,
                                                menu.life4, menu.life5, menu.life6};
        for (std::size_t i = 0; i < icons.size(); ++i) {
            EXPECT_EQ(Shown(icons[i]), c.icons[i]) << "life" << i + 1;
        }
        EXPECT_EQ(menu.connectatstation->IsInteractable(), c.usable);
        EXPECT_EQ(Shown(menu.novehicles), c.notice);
    }
}

TEST_F(MainMenuTest, AutoplayStartsInSpaceWhenDronesAreLeftAfterTheFuelPod) {
    struct Case {
        int buildstation, lives, startselector;
    };
    // A start in space, 1, needs both a stage of at least 5 and lives below 3. The third row fails
    // on lives alone and the fourth on the stage alone, although it has vehicles left.
    for (const Case& c :
         {Case{5, 0, 1}, Case{13, 2, 1}, Case{5, 3, 0}, Case{4, -3, 0}, Case{0, 0, 0}}) {
        SCOPED_TRACE("buildstation " + std::to_string(c.buildstation) + ", lives " +
                     std::to_string(c.lives));
        S::buildstation = c.buildstation;
        S::lives = c.lives;
        // Autoplay has to be off before the menu opens, because opening with it on switches it
        // off.
        S::autopilotscenesurvivor = 0;
        // Starts at the opposite of the expected value, so a selector that is never written fails
        // the test in each row.
        S::startselector = 1 - c.startselector;
        MainMenuScript& menu = Open();
        menu.Autoplay();
        EXPECT_EQ(S::autopilotscenesurvivor, 1);
        EXPECT_EQ(menu.autopilotstate->Text(), "O n");
        EXPECT_EQ(S::startselector, c.startselector);
        // Autoplay does not load the game at once: it names the scene and starts the fade, and the
        // load follows when the fade ends.
        EXPECT_TRUE(menu.triggerfade);
        EXPECT_EQ(menu.scenetoload, "Game");
        EXPECT_TRUE(Shown(menu.connectingtodrone));
    }
}

TEST_F(MainMenuTest, ComingBackToTheMenuSwitchesAutoplayOff) {
    S::autopilotscenesurvivor = 1;
    MainMenuScript& menu = Open();
    EXPECT_EQ(S::autopilotscenesurvivor, 0);
    EXPECT_EQ(menu.autopilotstate->Text(), "O f f");
    EXPECT_FALSE(menu.triggerfade) << "switching off starts nothing";
    // Well past the roughly fifty frames of a fade, so a start triggered by mistake would have
    // reached "Game" by now.
    RunFrames(80);
    EXPECT_EQ(ActiveScene(), "Main");
}

TEST_F(MainMenuTest, AutoplayControlsShowOnThePressAfterTheThreshold) {
    MainMenuScript& menu = Open();
    // The presses up to and including the threshold leave the controls hidden; the press after it
    // shows them and puts the counter back to 0.
    for (int press = 1; press <= MainMenuScript::kApRevealThreshold; ++press) {
        menu.APON();
        EXPECT_FALSE(Shown(menu.ap)) << "press " << press;
    }
    menu.APON();
    EXPECT_TRUE(Shown(menu.ap));
    EXPECT_EQ(menu.apint, 0);

    // The count starts again from 0.
    menu.ap->SetActive(false);
    // The test hides the controls itself, then needs the same number of presses again. A counter
    // left at the threshold would show them on the first press.
    for (int press = 1; press <= MainMenuScript::kApRevealThreshold; ++press) menu.APON();
    EXPECT_FALSE(Shown(menu.ap));
    menu.APON();
    EXPECT_TRUE(Shown(menu.ap));
}

TEST_F(MainMenuTest, CoverFadesAwayAfterAboutFiftyFrames) {
    MainMenuScript& menu = Open();
    // A fade of about fifty frames is nearly through at 45, with the cover faint but still active,
    // and has to be over at 55, when the object is switched off and not just transparent.
    RunFrames(45);
    EXPECT_TRUE(Shown(menu.fadepanelgo));
    EXPECT_GT(menu.fadePanel->GetColor().a, 0.0f);
    EXPECT_LT(menu.fadePanel->GetColor().a, 0.5f);
    RunFrames(10);
    EXPECT_FALSE(Shown(menu.fadepanelgo));
    EXPECT_EQ(ActiveScene(), "Main");
}

TEST_F(MainMenuTest, StartCoversTheScreenThenLoadsTheGame) {
    struct Case {
        void (MainMenuScript::*start)();
        int startselector;
    };
    for (const Case& c :
         {Case{&MainMenuScript::StartonPad, 0}, Case{&MainMenuScript::StartinSpace, 1}}) {
        S::startselector = 1 - c.startselector;
        MainMenuScript* menu = &Open();
        // Without this wait the cover would still be active from the opening, and the later check
        // that the start shows it would prove nothing.
        RunFrames(60);  // the opening fade is over
        ASSERT_FALSE(Shown(menu->fadepanelgo));
        menu->GameStart();
        EXPECT_TRUE(Shown(menu->selectstart));
        EXPECT_TRUE(menu->beep->IsPlaying());
        (menu->*c.start)();
        EXPECT_EQ(S::startselector, c.startselector);
        EXPECT_FALSE(Shown(menu->selectstart));
        EXPECT_TRUE(Shown(menu->fadepanelgo));
        EXPECT_TRUE(Shown(menu->connectingtodrone));
        RunFrames(45);
        // An assertion, not an expectation, because the next line reads the menu, which goes away
        // with its scene.
        ASSERT_EQ(ActiveScene(), "Main") << "still fading out";
        EXPECT_GT(menu->fadePanel->GetColor().a, 0.5f);
        // Frame 55 after the press: the scene has changed, so `menu` is not touched again until
        // the next round opens "Main" anew.
        RunFrames(10);
        EXPECT_EQ(ActiveScene(), "Game");
    }
}

TEST_F(MainMenuTest, LeavingButtonsQuitOpenTheVideoPageAndGiveSixVehicles) {
    MainMenuScript& menu = Open();
    menu.ChannelLink();
    EXPECT_EQ(AppServices::LastOpenedUrl(), MainMenuScript::kVideoPageUrl);
    EXPECT_TRUE(AppServices::LastOpenedUrl().starts_with("https://"));
    EXPECT_FALSE(AppServices::QuitRequested());
    menu.Lives();
    // Lives -3 stands for six vehicles by the rule of the icons: 3 minus -3.
    EXPECT_EQ(PlayerPrefsManager::GetLives(), -3);
    menu.ExitGame();
    // Quitting is a request that the test reads back, so the process keeps running.
    EXPECT_TRUE(AppServices::QuitRequested());
}

TEST_F(MainMenuTest, ExitInAHostWithNothingToQuitToLeavesTheGameRunning) {
    MainMenuScript& menu = Open();
    // Has to come before ExitGame(), which then leaves no request behind; the frames below show
    // that the loop goes on as usual.
    AppServices::SetQuitAllowed(false);  // as the browser page does
    menu.ExitGame();
    EXPECT_FALSE(AppServices::QuitRequested());
    RunFrames(3);
    EXPECT_EQ(ActiveScene(), "Main");
}

TEST_F(MainMenuTest, MenuWithoutItsElementsStillRunsAndStarts) {
    // Build() reads this flag while the scene loads, so setting it after Open() would have no
    // effect.
    bare = true;
    MainMenuScript& menu = Open();
    // Three rounds, so that calls which depend on earlier presses also run from a changed state
    // while their elements are null.
    for (int i = 0; i < 3; ++i) {
        menu.GameStart();
        menu.FullDescription();
        menu.APON();
        menu.ResetAllScores();
    }
    RunFrames(5);
    menu.StartonPad();
    // One frame is enough here, against about fifty with a cover.
    RunFrames(1);
    EXPECT_EQ(ActiveScene(), "Game") << "without a cover the start goes straight to the game";
}

}  // namespace
}  // namespace oy
