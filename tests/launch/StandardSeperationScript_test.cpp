/*
 * Drives the rocket's separation script through a scene built in code and checks what it does to
 * the parts, effects, sounds, shared flags, dashboard and log. A test sets its options, loads the
 * scene, then raises a command flag or calls an eject method directly. Physics ticks are counted
 * one by one where the script works in fixed steps, while frames are run against the scene clock
 * where it works with delays. Time limits are checked just before and just after the expected
 * moment, since a frame lasts a thirtieth of a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "dashboard/DashBoardScript.hpp"
#include "dashboard/StandardLogControl.hpp"
#include "launch/DashboardLaunch.hpp"
#include "launch/StandardSeperationScript.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using Sep = StandardSeperationScript;

// High enough for the atmosphere effect to run; the tests that need it low move the rocket to 10
// or below.
constexpr Vec3 kRocketAt{0, 50, 0};

// Counts matches by restarting the search one character after the last hit, so overlapping ones
// count too: "aa" occurs twice in "aaa". Callers rely on exact counts to tell one run of an
// operation from two.
std::size_t Occurrences(const std::string& text, std::string_view piece) {
    std::size_t found = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
        ++found;
    }
    return found;
}

class StandardSeperationScriptTest : public test::StateTest {
  protected:
    // The builder runs at each load, not here, and reads the fixture's options through the
    // captured pointer. A test therefore sets bare or withLaunchPanel before it calls Load().
    void SetUp() override {
        StateTest::SetUp();
        director.Register("Game", [this](Scene& scene) { Build(scene); });
    }

    // Both stages fuelled, so their engines burn unless a test says otherwise.
    void Load() {
        // A failed assertion leaves only this helper, not the calling test. The fuel levels are
        // static, so they outlive a scene and are set again after each load.
        ASSERT_TRUE(director.LoadNow("Game"));
        S::rocketstage1fuel = 100;
        S::rocketstage2fuel = 100;
    }

    // Hangs a new effect on a child object of the parent and starts it, so that a test can see
    // whether the script stops it.
    Ref<ParticleEffect> Effect(Scene& scene, SceneObject& parent, const char* name) {
        ParticleEffect& effect =
            scene.CreateObject(name, &parent).Add<ParticleEffect>(ParticleSettings{});
        effect.Play();
        return &effect;
    }

    void Build(Scene& scene) {
        scene.CreateObject("StaticsnVariables").Add<S>();
        // The log object stays inactive so its start-up self-test keeps out of the text.
        SceneObject& logObject = scene.CreateObject("SysLog");
        logObject.Add<StandardLogControl>();
        logObject.SetActive(false);
        SceneObject& dash = scene.CreateObject("Dashboard");
        DashBoardScript& board = dash.Add<DashBoardScript>();
        board.rocketcontrolpanel = scene.CreateObject("RocketPanel", &dash).Handle();
        board.landercontrolpanel = scene.CreateObject("LanderPanel", &dash).Handle();

        SceneObject& rocket = scene.CreateObject("Rocket");
        rocket.transform.SetPosition(kRocketAt);
        Sep& sep = rocket.Add<Sep>();
        if (withLaunchPanel) scene.CreateObject("LaunchControl").Add<DashboardLaunch>();
        // Leaves the script without parts, effects and sounds, while the board, log and dashboard
        // it looks up still exist.
        if (bare) return;
        sep.rocketbase = scene.CreateObject("Stage1", &rocket).Handle();
        SceneObject& left = scene.CreateObject("SplitModLeft", &rocket);
        left.transform.SetEulerAngles({0, 0, 90});  // its own left is world down
        sep.splitmodleft = left.Handle();
        sep.splitmodright = scene.CreateObject("SplitModRight", &rocket).Handle();
        sep.peak = scene.CreateObject("Peak", &rocket).Handle();
        sep.commandmod = scene.CreateObject("CommandModSprite", &rocket).Handle();
        SceneObject& docking = scene.CreateObject("DockingBox", &rocket);
        // Starts hidden so that its appearance three seconds after the undock command can be
        // observed.
        docking.SetActive(false);
        sep.dockingbox = docking.Handle();

        // These lists hold the addresses of the script's own reference fields, so the loops below
        // fill the script through them. They point into the current scene's script and are valid
        // only until that scene goes; each full build sets them again.
        stage1 = {&sep.stage1engines1, &sep.stage1engines2, &sep.stage1engines3, &sep.stage1embers1,
                  &sep.stage1embers2,  &sep.stage1embers3,  &sep.stage1smoke1};
        stage2 = {&sep.stage2engines1, &sep.stage2engines2, &sep.stage2engines3, &sep.stage2embers1,
                  &sep.stage2embers2,  &sep.stage2embers3,  &sep.stage2smoke1};
        for (Ref<ParticleEffect>* effect : stage1) *effect = Effect(scene, rocket, "Stage1Effect");
        for (Ref<ParticleEffect>* effect : stage2) *effect = Effect(scene, rocket, "Stage2Effect");
        sep.stage1audio = &rocket.Add<AudioSource>("EngineRumble", 1.0f, true);
        sep.stage2audio = &rocket.Add<AudioSource>("EngineRumble", 1.0f, true);
        sep.atmosphere = Effect(scene, rocket, "Atmosphere");
        sep.seperation = Effect(scene, rocket, "Seperation");
        sep.flecks = Effect(scene, rocket, "Flecks");

        // Values the scene start must put back.
        sep.count = 0;
        // Each value is the opposite of what the start should leave: the odd ones must return to 0
        // and the even ones to 1.
        sep.int1 = sep.int3 = sep.int5 = 1;
        sep.int2 = sep.int4 = sep.int6 = 0;
        sep.stage1bool = sep.peakejectbool = sep.panelejectbool = true;
        sep.atmossimspeed = 5;
        sep.emissions = 300;
        sep.speedincrease = sep.particleincrease = sep.atmosint = 7;
    }

    Scene& Active() { return *director.Active(); }
    Sep& Script() { return *Active().FindScript<Sep>(); }
    S& Board() { return *Active().FindScript<S>(); }
    DashBoardScript& Dash() { return *Active().FindScript<DashBoardScript>(); }
    const std::string& LogText() { return Active().FindScript<StandardLogControl>()->logstring; }
    // The handle must still refer to an object; hidden parts qualify, because the script
    // deactivates them rather than removing them.
    SceneObject& Part(const ObjectHandle& handle) { return *handle; }

    // Steps physics directly, without the game loop, so that a test knows exactly how many fixed
    // steps the script has taken.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) Active().PhysicsTick();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }
    // Frames until `seconds` of scene time have passed since `from`.
    void RunUntil(double from, double seconds) {
        while (Active().GetClock().Time() < from + seconds) loop.RunFrame();
    }
    double Now() { return Active().GetClock().Time(); }

    // Not the opposite of NonePlaying(): with a half-stopped group both return false. A test that
    // wants a whole group lit or dark has to ask both.
    bool AllPlaying(const std::vector<Ref<ParticleEffect>*>& effects) {
        for (const Ref<ParticleEffect>* effect : effects) {
            if (!(*effect)->IsPlaying()) return false;
        }
        return true;
    }
    bool NonePlaying(const std::vector<Ref<ParticleEffect>*>& effects) {
        for (const Ref<ParticleEffect>* effect : effects) {
            if ((*effect)->IsPlaying()) return false;
        }
        return true;
    }

    // Both options are read while the scene is being built, so changing them after Load() has no
    // effect until the next load.
    bool bare = false;
    bool withLaunchPanel = false;
    std::vector<Ref<ParticleEffect>*> stage1;
    std::vector<Ref<ParticleEffect>*> stage2;
    // Must stay declared before the loop, which is constructed with a reference to it and is
    // destroyed first.
    SceneDirector director;
    GameLoop loop{director};
};

// Build() filled the fields with wrong values and started the effects, so each expectation here
// shows work done by the scene start. The first stage's engine effects are the exception: they
// must be left running.
TEST_F(StandardSeperationScriptTest, SceneStartArmsTheLatchesAndStopsTheEffects) {
    Load();
    Sep& sep = Script();
    EXPECT_FALSE(sep.stage1bool || sep.peakejectbool || sep.panelejectbool);
    EXPECT_EQ(sep.stage1boolint + sep.peakejectboolint + sep.panelejectboolint, 0);
    EXPECT_EQ(sep.int1, 0);
    EXPECT_EQ(sep.int2, 1);
    EXPECT_EQ(sep.int3, 0);
    EXPECT_EQ(sep.int4, 1);
    EXPECT_EQ(sep.int5, 0);
    EXPECT_EQ(sep.int6, 1);
    EXPECT_EQ(sep.count, 2);
    EXPECT_FLOAT_EQ(sep.atmossimspeed, 0.22f);
    EXPECT_EQ(sep.emissions, 0.0f);
    EXPECT_EQ(sep.speedincrease, 0);
    EXPECT_EQ(sep.particleincrease, 0);
    EXPECT_EQ(sep.atmosint, 0);
    EXPECT_FALSE(sep.atmosphere->IsPlaying());
    EXPECT_FALSE(sep.seperation->IsPlaying());
    EXPECT_FALSE(sep.flecks->IsPlaying());
    EXPECT_TRUE(AllPlaying(stage1));
    EXPECT_TRUE(sep.dashboardscript && sep.staticsnvariables && sep.syslog);
}

// Holding a command down must not repeat its operation, and releasing it must arm it again. The
// flags do not match the operations by name: stage2sep logs the panel ejection, as PeakEject()
// does, and stage3sep starts the command module's undocking, as PanelEject() does.
TEST_F(StandardSeperationScriptTest, EachCommandActsOnItsRisingEdgeOnly) {
    struct Command {
        bool S::*flag;
        const char* line;
    };
    const Command commands[] = {
        {&S::stage1sep, "Rocket# Stage 1 seperation initiated"},
        {&S::stage2sep, "Rocket# Panel eject initiated"},
        {&S::stage3sep, "Rocket# Command Mod undock initiated"},
    };
    // The command's value on each tick, and how often its operation has run after that tick.
    const bool held[] = {true, true, true, false, false, true, true, false, true};
    // The count grows at ticks 0, 5 and 8, where the held value turns from false to true; the
    // releases at ticks 3, 4 and 7 leave it alone.
    const std::size_t runs[] = {1, 1, 1, 1, 1, 2, 2, 2, 3};
    for (const Command& command : commands) {
        // A fresh scene gives each command unused latches and keeps the other commands' operations
        // out of the way.
        Load();
        for (std::size_t tick = 0; tick < std::size(held); ++tick) {
            Board().*command.flag = held[tick];
            // The flag is sampled once per tick, so each value in the table needs a tick of its
            // own.
            Ticks(1);
            EXPECT_EQ(Occurrences(LogText(), command.line), runs[tick])
                << command.line << " after tick " << tick;
        }
    }
}

// One tick does the immediate part: the first stage goes dark and silent and the separation effect
// plays. Ignition follows after one second and the dropped stage is hidden after twenty, both
// measured from the command.
TEST_F(StandardSeperationScriptTest, StageOneDropsAwayAndStageTwoIgnitesOneSecondLater) {
    Load();
    Sep& sep = Script();
    Board().stage1sep = true;
    const double start = Now();
    Ticks(1);
    EXPECT_TRUE(Board().stage2);
    EXPECT_TRUE(sep.stage1bool);
    EXPECT_EQ(sep.stage1boolint, 1);
    EXPECT_TRUE(NonePlaying(stage1));
    EXPECT_FALSE(sep.stage1audio->IsPlaying());
    EXPECT_TRUE(sep.seperation->IsPlaying());
    EXPECT_EQ(Occurrences(LogText(), "Rocket# Stage 1 seperation initiated\n\r"), 1u);

    // The fixture started these effects itself. Stopping them here means that finding them all
    // playing later can only come from the ignition.
    for (Ref<ParticleEffect>* effect : stage2) (*effect)->Stop();
    // Bracketing the second from 0.9 to 1.1 leaves room for RunUntil() overshooting by up to one
    // frame, about 0.03 s.
    RunUntil(start, 0.9);
    EXPECT_TRUE(NonePlaying(stage2));
    EXPECT_FALSE(sep.stage2audio->IsPlaying());
    EXPECT_EQ(Occurrences(LogText(), "Stage 2 engines ignition"), 0u);

    RunUntil(start, 1.1);
    EXPECT_TRUE(AllPlaying(stage2));
    EXPECT_TRUE(sep.stage2audio->IsPlaying());
    EXPECT_EQ(Occurrences(LogText(), "Rocket# Stage 2 engines ignition\n\r"), 1u);

    RunUntil(start, 19.9);
    EXPECT_TRUE(Part(sep.rocketbase).IsActiveSelf());
    RunUntil(start, 20.1);
    EXPECT_FALSE(Part(sep.rocketbase).IsActiveSelf());
}

// Calls the two eject methods directly and measures the drift. The steps are per tick, so ten
// ticks move the base by 10 x 0.05 = 0.5 down, to 49.5, and the other parts by 10 x 0.1 = 1 each.
TEST_F(StandardSeperationScriptTest, LoosePartsMoveByFixedStepsEveryTick) {
    Load();
    Sep& sep = Script();
    sep.Stage1Eject();
    sep.PeakEject();
    EXPECT_TRUE(sep.peakejectbool && sep.panelejectbool);
    EXPECT_TRUE(sep.flecks->IsPlaying());
    EXPECT_EQ(Occurrences(LogText(), "Rocket# Panel eject initiated\n\r"), 1u);

    const int ticks = 10;
    Ticks(ticks);
    const Vec3 base = Part(sep.rocketbase).transform.Position();
    // The base turns as it falls, yet its path stays vertical. Stepping along its own tilted axis
    // would push x off by nearly 0.01 in ten ticks, far beyond this tolerance.
    EXPECT_NEAR(base.x, kRocketAt.x, 1e-4f);
    EXPECT_NEAR(base.y, kRocketAt.y - 0.05f * ticks, 1e-4f);
    EXPECT_NEAR(Part(sep.rocketbase).transform.LocalEulerAngles().z, 0.2f * ticks, 1e-4f);
    const Vec3 left = Part(sep.splitmodleft).transform.Position();
    // The left panel does move along its own axis: turned by 90 degrees, it goes down from 50 to
    // 49 and keeps its x, while the unturned right panel goes sideways.
    EXPECT_NEAR(left.x, kRocketAt.x, 1e-4f);
    EXPECT_NEAR(left.y, kRocketAt.y - 0.1f * ticks, 1e-4f);
    const Vec3 right = Part(sep.splitmodright).transform.Position();
    EXPECT_NEAR(right.x, kRocketAt.x + 0.1f * ticks, 1e-4f);
    EXPECT_NEAR(right.y, kRocketAt.y, 1e-4f);
    const Vec3 peak = Part(sep.peak).transform.Position();
    EXPECT_NEAR(peak.x, kRocketAt.x, 1e-4f);
    EXPECT_NEAR(peak.y, kRocketAt.y + 0.1f * ticks, 1e-4f);
}

// Fuel of zero or less puts a stage out, and a single unit keeps it lit. The mixed cases show that
// each stage is judged by its own tank.
TEST_F(StandardSeperationScriptTest, AnEmptyStageGoesDark) {
    struct Case {
        int fuel1, fuel2;
        bool stage1lit, stage2lit;
    };
    const Case cases[] = {
        {100, 100, true, true}, {0, 100, false, true}, {-5, 100, false, true},
        {100, 0, true, false},  {0, -1, false, false}, {1, 1, true, true},
    };
    for (const Case& c : cases) {
        Load();
        Sep& sep = Script();
        // Everything is started by hand first, so that whatever is dark after the tick was put out
        // by the script.
        for (Ref<ParticleEffect>* effect : stage1) (*effect)->Play();
        for (Ref<ParticleEffect>* effect : stage2) (*effect)->Play();
        sep.stage1audio->Play();
        sep.stage2audio->Play();
        S::rocketstage1fuel = c.fuel1;
        S::rocketstage2fuel = c.fuel2;
        Ticks(1);
        const std::string what = std::to_string(c.fuel1) + "/" + std::to_string(c.fuel2);
        EXPECT_EQ(AllPlaying(stage1), c.stage1lit) << what;
        // Checked besides AllPlaying() so that a dark stage has no effect left running, not merely
        // one stopped.
        EXPECT_EQ(NonePlaying(stage1), !c.stage1lit) << what;
        EXPECT_EQ(sep.stage1audio->IsPlaying(), c.stage1lit) << what;
        EXPECT_EQ(AllPlaying(stage2), c.stage2lit) << what;
        EXPECT_EQ(NonePlaying(stage2), !c.stage2lit) << what;
        EXPECT_EQ(sep.stage2audio->IsPlaying(), c.stage2lit) << what;
    }
}

// Follows the undocking from its command: the dashboard switches in the same tick, the alignment
// comes between 0.1 and 0.3 s, the command module's picture goes at about 1 s, the docking box
// appears at about 3 s and the loose parts vanish at about 20 s.
TEST_F(StandardSeperationScriptTest, PanelEjectSwitchesTheDashboardAndRunsItsTimeline) {
    Load();
    Sep& sep = Script();
    Board().stage3sep = true;
    const double start = Now();
    Ticks(1);
    EXPECT_TRUE(Board().landerimagetoggle);
    EXPECT_FALSE(Board().dashtoggle);
    EXPECT_TRUE(Dash().landercontrolpanel->IsActiveSelf());
    EXPECT_FALSE(Dash().rocketcontrolpanel->IsActiveSelf());
    EXPECT_EQ(Occurrences(LogText(), "Rocket# Command Mod undock initiated\n\r"), 1u);

    RunUntil(start, 0.1);
    EXPECT_FALSE(Board().commandmodposition);
    EXPECT_EQ(sep.count, 2);
    RunUntil(start, 0.3);
    EXPECT_TRUE(Board().commandmodposition);
    EXPECT_EQ(sep.count, 1);
    // The picture of the drone goes 0.8 s after the alignment.
    RunUntil(start, 0.9);
    EXPECT_TRUE(Part(sep.commandmod).IsActiveSelf());
    RunUntil(start, 1.1);
    EXPECT_FALSE(Part(sep.commandmod).IsActiveSelf());
    RunUntil(start, 2.9);
    EXPECT_FALSE(Part(sep.dockingbox).IsActiveSelf());
    RunUntil(start, 3.1);
    EXPECT_TRUE(Part(sep.dockingbox).IsActiveSelf());

    // Sets the parts moving only now, at about 3.1 s. They must still vanish 20 s after the undock
    // command, not 20 s after these calls.
    sep.PeakEject();
    sep.Stage1Eject();
    RunUntil(start, 19.9);
    EXPECT_TRUE(Part(sep.peak).IsActiveSelf());
    RunUntil(start, 20.1);
    for (const ObjectHandle* part : {&sep.peak, &sep.splitmodleft, &sep.splitmodright}) {
        EXPECT_FALSE(Part(*part).IsActiveSelf()) << Part(*part).Name();
    }
    EXPECT_FALSE(sep.stage1bool || sep.peakejectbool || sep.panelejectbool);
    const Vec3 peak = Part(sep.peak).transform.Position();
    const Vec3 base = Part(sep.rocketbase).transform.Position();
    // With the latches cleared, further ticks must leave the parts where they are; five steps
    // would otherwise lift the peak by 0.5.
    Ticks(5);
    EXPECT_FLOAT_EQ(Part(sep.peak).transform.Position().y, peak.y);
    EXPECT_FLOAT_EQ(Part(sep.rocketbase).transform.Position().y, base.y);
}

// The first alignment takes count from 2 to 1, and from then on a repeated PanelEject() may
// neither align nor hide the picture again.
TEST_F(StandardSeperationScriptTest, TheAlignmentActsOnlyOnce) {
    Load();
    Sep& sep = Script();
    const double start = Now();
    sep.PanelEject();
    RunUntil(start, 0.3);
    ASSERT_TRUE(Board().commandmodposition);
    ASSERT_EQ(sep.count, 1);
    RunUntil(start, 1.2);
    ASSERT_FALSE(Part(sep.commandmod).IsActiveSelf());

    // Undoes the visible results of the first run by hand, so that a second alignment or hiding
    // would show up.
    Board().commandmodposition = false;
    Part(sep.commandmod).SetActive(true);
    const double again = Now();
    sep.PanelEject();
    // Long enough for a repeat to be noticed: alignment by 0.3 s plus 0.8 s for the hiding would
    // be over by 1.1 s.
    RunUntil(again, 1.5);
    EXPECT_FALSE(Board().commandmodposition);
    EXPECT_EQ(sep.count, 1);
    EXPECT_TRUE(Part(sep.commandmod).IsActiveSelf());  // no second hiding was scheduled
}

// Walks through the whole course at a fixed height: emissions climb by 20 per tick to 1000, then
// fall by 1 per tick to 0 and stay there. particleincrease marks the phase: 0 while climbing, 1
// while fading, 3 when finished.
TEST_F(StandardSeperationScriptTest, AtmosphereRisesThenFadesWhileHighAndAlive) {
    Load();
    Sep& sep = Script();
    ParticleEffect& air = *sep.atmosphere;

    Ticks(1);
    EXPECT_TRUE(air.IsPlaying());
    EXPECT_EQ(sep.atmosint, 1);
    EXPECT_NEAR(sep.atmossimspeed, 0.22f + 0.0006f, 1e-6f);
    EXPECT_FLOAT_EQ(sep.emissions, 20.0f);
    EXPECT_FLOAT_EQ(air.SimulationSpeed(), sep.atmossimspeed);
    EXPECT_FLOAT_EQ(air.EmissionRate(), 20.0f);

    // That makes 49 ticks, so 49 x 20 = 980; the fiftieth reaches 1000 and turns the climb into
    // the fade.
    Ticks(48);
    EXPECT_FLOAT_EQ(sep.emissions, 980.0f);
    EXPECT_EQ(sep.particleincrease, 0);
    Ticks(1);
    EXPECT_FLOAT_EQ(sep.emissions, 1000.0f);
    EXPECT_EQ(sep.particleincrease, 1);
    Ticks(1);
    EXPECT_FLOAT_EQ(sep.emissions, 999.0f);
    // atmosint is already 1, so the script must not start the effect again; the check after the
    // next 998 ticks would catch a restart.
    air.Stop();  // started only once
    Ticks(998);
    EXPECT_FALSE(air.IsPlaying());
    EXPECT_FLOAT_EQ(sep.emissions, 1.0f);
    EXPECT_EQ(sep.particleincrease, 1);
    Ticks(1);
    EXPECT_FLOAT_EQ(sep.emissions, 0.0f);
    EXPECT_EQ(sep.particleincrease, 3);
    // The speed needs (1 - 0.22) / 0.0006 = 1300 ticks to reach 1. Only 1050 have passed, so these
    // 400 carry it over the limit.
    Ticks(400);
    EXPECT_FLOAT_EQ(sep.emissions, 0.0f);
    EXPECT_EQ(sep.particleincrease, 3);
    // The simulation speed has climbed to 1 and stops there.
    EXPECT_GE(sep.atmossimspeed, 1.0f);
    // The last step starts below 1 and adds 0.0006, so the overshoot stays under one step.
    EXPECT_LT(sep.atmossimspeed, 1.0f + 0.0006f);
    EXPECT_FLOAT_EQ(air.SimulationSpeed(), sep.atmossimspeed);
}

// Being low or aborted overrides the climb: emissions drop by 50 per tick and the simulation speed
// freezes. The third case keeps the rocket at its usual height, so there the abort alone causes
// the drop.
TEST_F(StandardSeperationScriptTest, AtmosphereDiesDownLowOrAfterAnAbort) {
    struct Case {
        float height;
        bool aborted;
    };
    const Case cases[] = {{10.0f, false}, {-3.0f, false}, {50.0f, true}};
    for (const Case& c : cases) {
        Load();
        Sep& sep = Script();
        // The flag is static and this scene has no launch panel to clear it, so it is cleared
        // before the climb.
        DashboardLaunch::launchaborted = false;
        Ticks(30);  // 600 emissions high up
        ASSERT_FLOAT_EQ(sep.emissions, 600.0f);
        const float speed = sep.atmossimspeed;

        sep.Owner().transform.SetPosition({0, c.height, 0});
        DashboardLaunch::launchaborted = c.aborted;
        const std::string what = std::to_string(c.height) + (c.aborted ? " aborted" : "");
        Ticks(1);
        EXPECT_FLOAT_EQ(sep.emissions, 550.0f) << what;
        EXPECT_FLOAT_EQ(sep.atmosphere->EmissionRate(), 550.0f) << what;
        EXPECT_FLOAT_EQ(sep.atmossimspeed, speed) << what;
        // 550 / 50 = 11 ticks reach exactly 0, and the three after that show that it does not go
        // negative.
        Ticks(11);
        EXPECT_FLOAT_EQ(sep.emissions, 0.0f) << what;
        Ticks(3);
        EXPECT_FLOAT_EQ(sep.emissions, 0.0f) << what;
        // The climb was cut off at 600, short of 1000, so the phase never advanced.
        EXPECT_EQ(sep.particleincrease, 0) << what;
    }
}

TEST_F(StandardSeperationScriptTest, ThePanelsAbortDimsTheAtmosphereUntilTheNextScene) {
    withLaunchPanel = true;
    Load();
    Ticks(30);
    ASSERT_FLOAT_EQ(Script().emissions, 600.0f);
    Active().FindScript<DashboardLaunch>()->AbortLaunch();
    Ticks(1);
    EXPECT_FLOAT_EQ(Script().emissions, 550.0f);

    // The flag is class-wide; the next scene's launch panel clears it when it is created.
    Load();
    EXPECT_FALSE(DashboardLaunch::launchaborted);
    Ticks(1);
    // One step of 20 from zero shows a new climb; a flag left set would have kept the emissions
    // from rising.
    EXPECT_FLOAT_EQ(Script().emissions, 20.0f);
}

// Starting low differs from sinking low: the effect is not even started, and atmosint stays 0, so
// its one start is still unspent.
TEST_F(StandardSeperationScriptTest, NoAtmosphereBelowItsHeight) {
    Load();
    Sep& sep = Script();
    sep.Owner().transform.SetPosition({0, 10, 0});
    Ticks(20);
    EXPECT_EQ(sep.atmosint, 0);
    EXPECT_FALSE(sep.atmosphere->IsPlaying());
    EXPECT_FLOAT_EQ(sep.emissions, 0.0f);
    EXPECT_FLOAT_EQ(sep.atmossimspeed, 0.22f);
}

TEST_F(StandardSeperationScriptTest, MissingPartsAreSkippedAndTheSeparationGoesOn) {
    bare = true;
    Load();
    Sep& sep = Script();
    // All three commands rise on the same tick, so their operations and delayed steps run together
    // without any parts.
    Board().stage1sep = Board().stage2sep = Board().stage3sep = true;
    const double start = Now();
    Ticks(1);
    // Runs past the last delayed step, at 20 s, so that the hiding steps meet the empty handles
    // too.
    RunUntil(start, 21);
    // Sets the latches once more, so that the ticks below try to move parts that do not exist.
    sep.Stage1Eject();
    sep.PeakEject();
    Ticks(3);
    EXPECT_TRUE(Board().stage2);
    EXPECT_EQ(Occurrences(LogText(), "Stage 2 engines ignition"), 1u);
}

}  // namespace
}  // namespace oy
