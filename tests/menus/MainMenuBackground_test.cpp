// The animation behind the main menu: the rising supply craft, the turning station and the
// drifting star field.

#include <gtest/gtest.h>

#include "menus/MainMenuAnimation.hpp"
#include "menus/MainMenuStation.hpp"
#include "menus/MainSpaceScroller.hpp"
#include "platform/DebugLog.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/render/Sprite.hpp"

namespace oy {
namespace {

// A craft standing at (10, 20), turned a quarter to the left (its up points along -x), with its
// four thrusters, two sounds and the hidden station picture; and the two trigger objects.
class MainMenuAnimationTest : public ::testing::Test {
  protected:
    // Builds the scene and loads it through the director. A fatal failure in here keeps the test
    // body from running, so the tests can use the animation pointer unchecked.
    void SetUp() override {
        DebugLog::Clear();
        director.Register("Main", [](Scene& scene) {
            SceneObject& craft = scene.CreateObject("Craft");
            craft.transform.SetPosition({10, 20, 0});
            craft.transform.SetAngle(90);
            MainMenuAnimation& craftScript = craft.Add<MainMenuAnimation>();
            // Both helpers put the new component on a child of the craft, so it goes when the
            // craft is removed.
            auto effect = [&](const char* name) {
                return Ref<ParticleEffect>(
                    &scene.CreateObject(name, &craft).Add<ParticleEffect>(ParticleSettings{}));
            };
            auto sound = [&](const char* name) {
                AudioSource& source =
                    scene.CreateObject(name, &craft).Add<AudioSource>("ThrusterHiss", 1, true);
                // Disabled but set to play when enabled, so switching the source on is enough to
                // sound it and switching it off ends it.
                source.SetEnabled(false);
                source.SetPlayOnEnable(true);
                return Ref<AudioSource>(&source);
            };
            craftScript.top1 = effect("Top1");
            craftScript.top2 = effect("Top2");
            craftScript.bottom1 = effect("Bottom1");
            craftScript.bottom2 = effect("Bottom2");
            craftScript.topaudio = sound("TopAudio");
            craftScript.bottomaudio = sound("BottomAudio");
            SceneObject& station = scene.CreateObject("DockedStation");
            // Hidden at first, and not a child of the craft, so it can be shown and stay when the
            // craft goes.
            station.SetActive(false);
            craftScript.stationsprite = station.Handle();
            // The contact handler tells these objects apart by tag; the third has a tag it must
            // ignore.
            scene.CreateObject("Resupply").SetTag("Resupply");
            scene.CreateObject("StationDock").SetTag("StationDock");
            scene.CreateObject("Other").SetTag("Player");
        });
        ASSERT_TRUE(director.LoadNow("Main"));
        animation = director.Active()->FindScript<MainMenuAnimation>();
        ASSERT_NE(animation, nullptr);
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) loop.RunFrame();
    }
    // The object must exist, as the result of the search is dereferenced unchecked.
    SceneObject& Named(const char* name) { return *director.Active()->FindByName(name); }
    Vec3 CraftPosition() { return Named("Craft").transform.Position(); }

    SceneDirector director;
    GameLoop loop{director};
    MainMenuAnimation* animation = nullptr;
};

// Turned by 90 degrees, the craft's up is world left, so climbing lowers x and leaves y at 20.
// Thirty frames are one second: x goes from 10 to 9 at full speed, then only to 8.5 after the
// contact, which halves the speed.
TEST_F(MainMenuAnimationTest, CraftRisesAlongItsOwnUpAndSlowsAtTheResupplyPoint) {
    RunFrames(30);
    EXPECT_NEAR(CraftPosition().x, 9.0f, 1e-3f);
    EXPECT_NEAR(CraftPosition().y, 20.0f, 1e-3f);

    animation->OnTriggerContact(Named("Resupply"));
    EXPECT_TRUE(animation->collided);
    RunFrames(30);
    EXPECT_NEAR(CraftPosition().x, 8.5f, 1e-3f);
}

// The bottom pair fires at the start and the top pair at the resupply contact, each for 0.2 s.
// Five frames fall just short of that and seven go just past it.
TEST_F(MainMenuAnimationTest, ThrustersFireForAFifthOfASecond) {
    EXPECT_TRUE(animation->bottom1->IsPlaying());
    EXPECT_TRUE(animation->bottom2->IsPlaying());
    EXPECT_TRUE(animation->bottomaudio->IsPlaying());
    EXPECT_FALSE(animation->top1->IsPlaying());
    RunFrames(5);  // 0.17 s
    EXPECT_TRUE(animation->bottom1->IsPlaying());
    RunFrames(2);  // 0.23 s
    EXPECT_FALSE(animation->bottom1->IsPlaying());
    EXPECT_FALSE(animation->bottom2->IsPlaying());
    // The sound is ended by disabling its source, which leaves it ready to play at the next
    // enabling.
    EXPECT_FALSE(animation->bottomaudio->IsEnabled());

    animation->OnTriggerContact(Named("Other"));
    EXPECT_FALSE(animation->top1->IsPlaying()) << "only the resupply point fires them";
    EXPECT_FALSE(animation->collided);

    animation->OnTriggerContact(Named("Resupply"));
    EXPECT_TRUE(animation->top1->IsPlaying());
    EXPECT_TRUE(animation->top2->IsPlaying());
    EXPECT_TRUE(animation->topaudio->IsPlaying());
    // The contact must not fire the bottom pair a second time.
    EXPECT_FALSE(animation->bottom1->IsPlaying());
    RunFrames(7);
    EXPECT_FALSE(animation->top1->IsPlaying());
    EXPECT_FALSE(animation->top2->IsPlaying());
    EXPECT_FALSE(animation->topaudio->IsEnabled());
    EXPECT_EQ(animation->triggertop, 0);
}

TEST_F(MainMenuAnimationTest, DockingShowsTheStationAndRemovesTheCraft) {
    // Taken while the craft exists, because a search by name would find nothing afterwards; the
    // handle turns false once its object is gone.
    const ObjectHandle craft = Named("Craft").Handle();
    // Starts the top burst, so that its delayed end is still waiting when the docking removes the
    // craft.
    animation->OnTriggerContact(Named("Resupply"));
    animation->OnTriggerContact(Named("StationDock"));
    EXPECT_TRUE(Named("DockedStation").IsActive());
    RunFrames(10);  // the pending "TopOff" of the removed craft is dropped
    EXPECT_FALSE(craft);
    EXPECT_EQ(director.Active()->FindScript<MainMenuAnimation>(), nullptr);
}

// Steps a scene by hand, without director or loop. Sixty frames are two seconds, so the centre
// turns 10 degrees clockwise from 0, which reads as 350.
TEST(MainMenuStation, TurnsItsCentreClockwiseAtFiveDegreesPerSecond) {
    Scene scene("Main");
    SceneObject* centre = nullptr;
    {
        // The inner block ends the build before Start() is called.
        Scene::Build build(scene);
        centre = &scene.CreateObject("Centre");
        scene.CreateObject("Station").Add<MainMenuStation>().centre = centre->Handle();
    }
    scene.Start();
    for (int frame = 0; frame < 60; ++frame) {
        scene.BeginFrame();
        scene.FrameTick();
    }
    EXPECT_NEAR(centre->transform.Angle(), 350.0f, 1e-3f);
}

TEST(MainSpaceScroller, DriftsTheTextureOffsetATinyStepPerTickBehindEverything) {
    Scene scene("Main");
    Sprite* sprite = nullptr;
    MainSpaceScroller* scroller = nullptr;
    {
        Scene::Build build(scene);
        SceneObject& background = scene.CreateObject("Stars");
        // Gets order 5 on purpose, so that the -200 expected below can only have been set by the
        // scroller.
        sprite = &background.Add<Sprite>(nullptr, 5);
        scroller = &background.Add<MainSpaceScroller>();
    }
    scene.Start();
    for (int frame = 0; frame < 100; ++frame) {
        scene.BeginFrame();
        scene.FrameTick();
    }
    // The steps add up over 100 ticks to 0.001 across and a tenth of that, 0.0001, upwards.
    EXPECT_NEAR(sprite->TextureOffset().x, 100 * 0.00001f, 1e-7f);
    EXPECT_NEAR(sprite->TextureOffset().y, 100 * 0.000001f, 1e-8f);
    EXPECT_EQ(sprite->TextureOffset().x, scroller->offset.x);
    EXPECT_EQ(sprite->SortingOrder(), -200);
}

// The scripts get no thrusters, sounds, station or sprite, and must neither fail nor stop the
// climb.
TEST(MainMenuBackground, WithoutItsPartsTheCraftStillClimbs) {
    Scene scene("Main");
    SceneObject* craft = nullptr;
    {
        Scene::Build build(scene);
        craft = &scene.CreateObject("Craft");
        craft->Add<MainMenuAnimation>();
        scene.CreateObject("Station").Add<MainMenuStation>();
        scene.CreateObject("Stars").Add<MainSpaceScroller>();
    }
    scene.Start();
    for (int frame = 0; frame < 20; ++frame) {
        scene.BeginFrame();
        // No loop runs here, so the delayed calls are run by hand; without this the end of the
        // burst would never be reached.
        scene.RunDelayedCalls();
        scene.FrameTick();
    }
    // Twenty frames are about 0.67 s, well past the 0.2 s burst, and at one unit per second the
    // craft has risen about 0.67.
    EXPECT_GT(craft->transform.Position().y, 0.5f) << "the burst ended and the climb went on";
}

}  // namespace
}  // namespace oy
