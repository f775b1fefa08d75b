/*
 * Checks the dashboard's read-outs: fuel gauges, speeds, distances to a target, mission clock,
 * target selection and power sliders. Most inputs are static values of StaticsnVariables and
 * StandardSatelliteControl, so a test writes them, runs one FrameTick and reads the labels and
 * sliders. A tick takes position and speed from the vehicle in focus, finds the target's position
 * from dashindicatortarget, and shows the difference between the two without its sign, which the
 * colour carries instead. Inputs are generally written after the load, because the start of a
 * scene overwrites some of them, such as the selected target.
 */
#include <gtest/gtest.h>

#include <string>

#include "dashboard/DashboardIndicators.hpp"
#include "junk/StandardSatelliteControl.hpp"
#include "missions/StandardTaskScript.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextLabel.hpp"
#include "state/CameraFocus.hpp"
#include "state/SceneNames.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/TargetNumbers.hpp"
#include "support/RecordingLog.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using D = DashboardIndicators;

// Small scenes for what creation does and for the gauges; the full panel has its own fixture
// further down.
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
    // A leftover from an earlier scene that creation must replace with 10, the value of an intact
    // vehicle.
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
    // Set on the first scene's object only. The second load builds a new one, and its flag must
    // start out false.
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
        // All four sliders are built with a maximum of 1, so the larger maxima checked below can
        // only come from the indicators themselves.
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
    // Every tank gets a different amount relative to its gauge: half, full, a quarter and empty. A
    // gauge wired to the wrong tank would show.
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
    // A second tick with less fuel shows that the gauge is refreshed each frame and not just
    // filled once.
    S::rocketstage1fuel = 20;
    scene.FrameTick();
    EXPECT_FLOAT_EQ(indicators.fuelstage1slider->Value(), 20);
}

// ---- A full dashboard of read-outs ------------------------------------------------------------

// The read-outs, the fixed targets, the highlights and the thruster panel, built in the test.
class ReadoutsTest : public test::StateTest {
  protected:
    // The builders capture this, which works because the director that keeps them is a member of
    // the same fixture.
    void SetUp() override {
        StateTest::SetUp();
        director.Register("Readouts", [this](Scene& scene) { Build(scene, true); });
        director.Register("NoMoonVehicle", [this](Scene& scene) { Build(scene, false); });
    }

    // Builds the full panel. With moonVehicle false the scene has no moon vehicle and no docking
    // box, so a finished station has nothing to target.
    void Build(Scene& scene, bool moonVehicle) {
        scene.CreateObject("StaticsnVariables").Add<S>();
        scene.CreateObject("Log").Add<test::RecordingLog>();
        D& d = scene.CreateObject("Indicators").Add<D>();
        const auto text = [&scene](const char* name) {
            return Ref<TextLabel>(&scene.CreateObject(name).Add<TextLabel>());
        };
        d.horizontalspeedtext = text("HSpeed");
        d.verticalspeedtext = text("VSpeed");
        d.horizontaltotargettext = text("HDistance");
        d.verticaltotargettext = text("VDistance");
        d.missionclocktext = text("Clock");
        d.mainengineindicator = text("Engine");
        d.damage = &scene.CreateObject("Damage").Add<Slider>(0.0f, 10.0f, 0.0f);
        // Both power sliders run from 0.2 to 2.0 and start at 1.0, so a slider that exists can
        // never cut the power to 0.
        d.rotatelevels = &scene.CreateObject("Rotation").Add<Slider>(0.2f, 2.0f, 1.0f);
        d.navlevels = &scene.CreateObject("Navigation").Add<Slider>(0.2f, 2.0f, 1.0f);
        SceneObject& panel = scene.CreateObject("ThrusterPanel");
        // Hidden at the start, in line with a thrusterpanelint of 0; the first press of the panel
        // button then opens it.
        panel.SetActive(false);
        d.thrusterpanel = panel.Handle();
        // A list of pointers to members lets one loop give each highlight field an object of its
        // own. The objects all share one name and are told apart only by their handles.
        ObjectHandle D::*const highlights[] = {
            &D::earthhighlight,      &D::moonhighlight,       &D::spacehighlight,
            &D::highlight1,          &D::highlight2,          &D::highlight3,
            &D::highlight4,          &D::highlight5,          &D::highlight6,
            &D::highlight7,          &D::highlight8,          &D::highlight9,
            &D::highlight10,         &D::telescope1highlight, &D::telescope2highlight,
            &D::ministationhighlight};
        for (ObjectHandle D::*field : highlights) {
            d.*field = scene.CreateObject("Highlight").Handle();
        }
        // The targets are placed at distinct coordinates, so targetx alone already tells which one
        // the indicators chose.
        Place(scene, name::kSpaceTarget, {3000, 5000});
        Place(scene, name::kEarthTarget, {100, 10});
        Place(scene, name::kEarthTarget2, {2500, 12});
        Place(scene, name::kMoonTarget, {1500, 10000});
        if (moonVehicle) {
            SceneObject& vehicle = Place(scene, name::kMoonVehicle, {3020, 4992});
            // The box is a child 3 above the vehicle, so its world position is (3020, 4995), which
            // differs from the vehicle's own y of 4992.
            scene.CreateObject("DockingBox", &vehicle).transform.SetLocalPosition({0, 3, 0});
        }
    }
    static SceneObject& Place(Scene& scene, std::string_view name, Vec2 at) {
        SceneObject& object = scene.CreateObject(name);
        object.transform.SetPosition({at.x, at.y, 0});
        return object;
    }

    void Load(const char* sceneName = "Readouts") {
        // ASSERT is possible here because the function returns void. A failure leaves only Load,
        // and the calling test goes on with the pointers as they were.
        ASSERT_TRUE(director.LoadNow(sceneName));
        loaded = director.Active();
        ind = loaded->FindScript<D>();
        board = loaded->FindScript<S>();
        log = loaded->FindScript<test::RecordingLog>();
        // Set after the load so that tests start with the drone in focus, which is the vehicle
        // FlyDroneTo moves.
        board->camerafocus = focus::kDrone;
    }
    // One frame tick with the drone at `at`.
    void FlyDroneTo(Vec2 at) {
        // The scene holds no drone object; writing its blackboard position is all the indicators
        // need.
        S::cmdmodx = at.x;
        S::cmdmody = at.y;
        loaded->FrameTick();
    }
    std::string Shown(const Ref<TextLabel>& label) const { return label->Text(); }
    Color ColourOf(const Ref<TextLabel>& label) const { return label->GetColor(); }

    SceneDirector director;
    // These four pointers belong to the scene loaded last, so another Load replaces them and ends
    // the life of what they pointed to.
    Scene* loaded = nullptr;
    D* ind = nullptr;
    S* board = nullptr;
    test::RecordingLog* log = nullptr;
};

TEST_F(ReadoutsTest, StartSelectsTheStationAndMeasuresToSpaceTarget) {
    // A different target is selected before the load, so the check shows that the start really
    // chooses the station.
    S::dashindicatortarget = target::kMoon;
    Load();
    EXPECT_EQ(S::dashindicatortarget, target::kStation);
    // 3000 - 2000.4 is 999.6, which is shown as 1000 because distances are rounded; vertically the
    // result is exactly 1000.
    FlyDroneTo({2000.4f, 4000});
    EXPECT_EQ(Shown(ind->horizontaltotargettext), "1000");
    EXPECT_EQ(Shown(ind->verticaltotargettext), "1000");
    EXPECT_EQ(ColourOf(ind->horizontaltotargettext), D::kGreen);
}

// Signs and colours: red for negative, green for 0 and positive; seen from the lander the
// other way round. Speeds drop their fraction.
TEST_F(ReadoutsTest, SpeedsAreCutAndColouredBySignAndFocus) {
    Load();
    struct Case {
        // The same speed is read with different vehicles in focus: -12.7 is red from the drone and
        // green from the lander. Zero counts as positive, so it is green from the drone and red
        // from the lander.
        int focus;
        float vx;
        const char* shown;
        Color colour;
    };
    const Case cases[] = {
        {focus::kDrone, -12.7f, "12", D::kRed},  {focus::kLander, -12.7f, "12", D::kGreen},
        {focus::kDrone, 0.0f, "0", D::kGreen},   {focus::kLander, 0.0f, "0", D::kRed},
        {focus::kDrone, 12.6f, "12", D::kGreen}, {focus::kRocket, 30.99f, "30", D::kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vx);
        SCOPED_TRACE(c.focus);
        board->camerafocus = c.focus;
        // All three vehicles get the same speed on both axes, so a difference in colour between
        // rows can come only from the sign or the focus.
        S::cmdmodxvelocity = S::landerxvelocity = S::rocketxvelocity = c.vx;
        S::cmdmodyvelocity = S::landeryvelocity = S::rocketyvelocity = c.vx;
        loaded->FrameTick();
        EXPECT_EQ(Shown(ind->horizontalspeedtext), c.shown);
        EXPECT_EQ(ColourOf(ind->horizontalspeedtext), c.colour);
        EXPECT_EQ(Shown(ind->verticalspeedtext), c.shown);
        EXPECT_EQ(ColourOf(ind->verticalspeedtext), c.colour);
    }
}

// Distances round to whole numbers; speeds would cut the same values.
TEST_F(ReadoutsTest, DistancesRoundAndTheirSignColoursToo) {
    Load();
    // With satellite 2 as the target and the drone at the origin, the distances equal the
    // satellite's own coordinates.
    S::dashindicatortarget = target::Satellite(2);
    S::cmdmodx = 0;
    S::cmdmody = 0;
    const struct {
        // 12.4 gives 12 and 12.6 gives 13, with the sign dropped for negative values. The half in
        // 2.5 goes up to 3.
        float x, y;
        const char *shownX, *shownY;
        Color colourX;
    } cases[] = {{12.4f, 12.6f, "12", "13", D::kGreen},
                 {-12.6f, -12.4f, "13", "12", D::kRed},
                 {0.0f, 2.5f, "0", "3", D::kGreen}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        StandardSatelliteControl::sat2x = c.x;
        StandardSatelliteControl::sat2y = c.y;
        loaded->FrameTick();
        EXPECT_EQ(Shown(ind->horizontaltotargettext), c.shownX);
        EXPECT_EQ(Shown(ind->verticaltotargettext), c.shownY);
        EXPECT_EQ(ColourOf(ind->horizontaltotargettext), c.colourX);
    }
}

// The pad view reads no speed and keeps the last position taken from a vehicle.
TEST_F(ReadoutsTest, LaunchPadFocusShowsZeroSpeedAndKeepsTheLastPosition) {
    Load();
    S::cmdmodxvelocity = -5;
    S::cmdmodyvelocity = -7;
    // From here the station at (3000, 5000) is 10 away on both axes.
    FlyDroneTo({2990, 4990});
    board->camerafocus = focus::kLaunchPad;
    // The drone's values move on while the pad is in focus. If the pad view still read them, the
    // distances would be 3000 and 5000 instead of 10.
    S::cmdmodx = 0;
    S::cmdmody = 0;
    loaded->FrameTick();
    EXPECT_EQ(Shown(ind->horizontalspeedtext), "0");
    EXPECT_EQ(ColourOf(ind->horizontalspeedtext), D::kGreen);
    EXPECT_EQ(ColourOf(ind->verticalspeedtext), D::kGreen);
    EXPECT_EQ(Shown(ind->horizontaltotargettext), "10");
    EXPECT_EQ(Shown(ind->verticaltotargettext), "10");
}

TEST_F(ReadoutsTest, MissionClockCountsDaysHoursMinutesSecondsFromTheSceneLoad) {
    Load();
    // At 30 frames a second, 1797 frames are 59.9 s and show 59, since the fraction is cut. The
    // last row adds up one day, one hour, one minute and one second.
    const struct {
        long frames;
        const char* shown;
    } cases[] = {{0, "0 : 0 : 0 : 0"},
                 {1797, "0 : 0 : 0 : 59"},  // 59.9 s
                 {(86400L + 3600 + 60 + 1) * 30, "1 : 1 : 1 : 1"}};
    long frames = 0;
    for (const auto& c : cases) {
        // The frame count carries over from row to row. BeginFrame moves the clock on, which gets
        // through the 2.7 million frames of the last row without a full tick for each.
        while (frames < c.frames) {
            loaded->BeginFrame();
            ++frames;
        }
        loaded->FrameTick();
        EXPECT_EQ(Shown(ind->missionclocktext), c.shown);
    }
}

// While the payload rides the rocket the station target is the rocket, until x 3200.
TEST_F(ReadoutsTest, RendezvousFollowsTheRocketUntilX3200) {
    Load();
    board->rendezvous = true;
    // Just below the limit, so the target is the rocket: 3199 - 3100 gives 99 and 2000 - 1900
    // gives 100.
    S::rocketx = 3199;
    S::rockety = 2000;
    FlyDroneTo({3100, 1900});
    EXPECT_EQ(Shown(ind->horizontaltotargettext), "99");
    EXPECT_EQ(Shown(ind->verticaltotargettext), "100");
    // At exactly 3200 the rocket no longer counts, and the target goes back to the fixed station
    // position, although rendezvous is still set.
    S::rocketx = 3200;
    loaded->FrameTick();
    EXPECT_FLOAT_EQ(ind->targetx, 3000);
    EXPECT_FLOAT_EQ(ind->targety, 5000);
}

TEST_F(ReadoutsTest, FinishedBuildTargetsTheMoonVehiclesDockingBox) {
    Load();
    S::buildstation = 13;  // after the blackboard loaded the stored stage
    FlyDroneTo({3020, 4990});
    EXPECT_FLOAT_EQ(ind->targetx, 3020);
    // The 4995 is the docking box; the vehicle's own position would give 4992.
    EXPECT_FLOAT_EQ(ind->targety, 4995);
}

TEST_F(ReadoutsTest, FinishedBuildWithoutMoonVehicleKeepsTheLastTarget) {
    Load("NoMoonVehicle");
    FlyDroneTo({0, 0});  // measured to "SpaceTarget"
    S::buildstation = 13;
    // Only the target is kept from the tick before. The drone's position is still read, so the
    // distance becomes 3000 - 1000 = 2000.
    FlyDroneTo({1000, 1000});
    EXPECT_FLOAT_EQ(ind->targetx, 3000);
    EXPECT_EQ(Shown(ind->horizontaltotargettext), "2000");
}

TEST_F(ReadoutsTest, ANumberOutsideTheTableKeepsTheLastTarget) {
    Load();
    // Selected after the load, since the start would put the station back. The moon's position is
    // then what the invalid numbers must leave in place.
    S::dashindicatortarget = target::kMoon;
    FlyDroneTo({0, 0});
    // Valid numbers run from 1 to 16, so 0 and 17 lie just outside either end, and -3 covers a
    // negative one.
    for (int number : {0, 17, -3}) {
        S::dashindicatortarget = number;
        loaded->FrameTick();
        EXPECT_FLOAT_EQ(ind->targetx, 1500);
        EXPECT_FLOAT_EQ(ind->targety, 10000);
    }
}

TEST_F(ReadoutsTest, AfterAnAbortEarthIsTheSecondEarthTarget) {
    Load();
    S::dashindicatortarget = target::kEarth;
    FlyDroneTo({0, 0});
    EXPECT_FLOAT_EQ(ind->targetx, 100);
    // The selected number stays the same; the flag alone moves the target from x 100 to the second
    // earth position at 2500.
    ind->aborttext = true;
    loaded->FrameTick();
    EXPECT_FLOAT_EQ(ind->targetx, 2500);
}

// Each select operation: its number, its highlight alone, its line.
TEST_F(ReadoutsTest, EachSelectionShowsOneHighlightAndReportsItsLine) {
    Load();
    const struct {
        void (D::*select)();
        // Satellites follow the three main targets, so satellite n has the number n + 3: 1 gives
        // 4, 7 gives 10 and 10 gives 13.
        int number;
        ObjectHandle D::*highlight;
        const char* line;
    } cases[] = {
        {&D::EarthTarget, 1, &D::earthhighlight, "Return to earth selected"},
        {&D::MoonTarget, 2, &D::moonhighlight, "Moon selected"},
        {&D::SpaceTarget, 3, &D::spacehighlight, "Space station selected"},
        {&D::Sat1Target, 4, &D::highlight1, "Satellite 1 selected"},
        {&D::Sat7Target, 10, &D::highlight7, "Satellite 7 selected"},
        {&D::Sat10Target, 13, &D::highlight10, "Satellite 10 selected"},
        {&D::Tel1Target, 14, &D::telescope1highlight, "Telescope1 selected"},
        {&D::Tel2Target, 15, &D::telescope2highlight, "Telescope2 selected"},
        {&D::MiniStationTarget, 16, &D::ministationhighlight, "Ministation selected"},
    };
    // Holds the highlights used by the rows above, plus highlight4, which no row selects and which
    // must therefore stay hidden throughout.
    ObjectHandle D::*const all[] = {&D::earthhighlight,       &D::moonhighlight,
                                    &D::spacehighlight,       &D::highlight1,
                                    &D::highlight7,           &D::highlight10,
                                    &D::telescope1highlight,  &D::telescope2highlight,
                                    &D::ministationhighlight, &D::highlight4};
    // Called through a local pointer: GCC's undefined-behaviour checks misread a call through a
    // member-function pointer on the fixture's own member.
    D* const indicators = ind;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        (indicators->*c.select)();
        EXPECT_EQ(S::dashindicatortarget, c.number);
        for (ObjectHandle D::*field : all) {
            // The comparison is true for one field in each row, so this checks both that the
            // chosen highlight is on and that the previous row's has been turned off.
            EXPECT_EQ((indicators->*field)->IsActive(), field == c.highlight);
        }
        ASSERT_FALSE(log->said.empty());
        EXPECT_EQ(log->said.back(), std::string("MissionControl# ") + c.line);
    }
}

TEST_F(ReadoutsTest, ThrusterPanelTogglesAndIsIgnoredWhileTheMenuIsOpen) {
    Load();
    SceneObject& panel = *ind->thrusterpanel.Get();
    ind->ThrusterPanel();
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(ind->thrusterpanelint, 1);
    EXPECT_EQ(log->said.back(), "MissionControl# Adjust engine and navigation power");
    ind->ThrusterPanel();
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(ind->thrusterpanelint, 0);

    // With the menu open a target is still selected, but the panel button does nothing.
    StandardTaskScript::mainmenupanel = true;
    // Emptied so that the size of 1 checked below proves that the satellite selection wrote a line
    // and the ignored panel button did not.
    log->said.clear();
    ind->Sat3Target();
    EXPECT_EQ(S::dashindicatortarget, target::Satellite(3));
    ind->ThrusterPanel();
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(log->said.size(), 1u);

    // With the menu closed the button works again and opens the panel, so AllPanelOff has
    // something to close and a count to put back to 0.
    StandardTaskScript::mainmenupanel = false;
    ind->ThrusterPanel();
    ind->AllPanelOff();
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(ind->thrusterpanelint, 0);
}

TEST_F(ReadoutsTest, PowerSlidersFeedTheFlightModelsAndDamageAndEngineShow) {
    Load();
    // Both values lie inside the sliders' range and differ from the starting 1.0 and from each
    // other, so swapped or unread sliders would be noticed.
    ind->rotatelevels->SetValue(0.5f);
    ind->navlevels->SetValue(1.75f);
    S::damageindicator = 6;
    S::mainenginelevelindicator = 3;
    loaded->FrameTick();
    EXPECT_FLOAT_EQ(D::rotatelevelcontrol, 0.5f);
    EXPECT_FLOAT_EQ(D::navlevelcontrol, 1.75f);
    EXPECT_FLOAT_EQ(ind->damage->Value(), 6);
    EXPECT_EQ(Shown(ind->mainengineindicator), "3");
}

// A scene without the power sliders keeps the power instead of cutting the thrusters to 0.
TEST_F(DashboardIndicatorsTest, MissingPowerSlidersKeepThePower) {
    ASSERT_TRUE(director.LoadNow("Game"));
    // Set after the load and different from the usual 1.0, so the check tells a kept value from
    // one that was reset as well as from one cut to 0.
    D::rotatelevelcontrol = 1.5f;
    director.Active()->FrameTick();
    EXPECT_FLOAT_EQ(D::rotatelevelcontrol, 1.5f);
}

}  // namespace
}  // namespace oy
