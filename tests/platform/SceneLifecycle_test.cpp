/*
 * Pins down the order in which a Scene creates, activates, starts, ticks and destroys its objects,
 * and how its finders choose among them. Scripts append their steps to one list, which is compared
 * with the expected order after Start, a tick or a change of the active state. Objects are
 * attached inside a Scene::Build scope, then Start is called, and the ticks are given by hand
 * instead of by a game loop.
 */
#include <gtest/gtest.h>

#include "platform/Scene.hpp"
#include "support/StepRecorder.hpp"

namespace oy {
namespace {

using test::StepRecorder;
using Steps = std::vector<std::string>;

// Finds another script on creation, the way the game's scripts find the blackboard.
class Finder : public Script {
  public:
    // The list is held by reference, so the tests declare steps before the scene, which is then
    // destroyed first.
    explicit Finder(Steps& steps) : steps_(steps) {}
    void OnCreate() override {
        found_ = FindScript<StepRecorder>();
        steps_.push_back(std::string("finder.create:") + (found_ ? "found" : "missing"));
    }
    void OnStart() override { steps_.push_back("finder.start"); }

  private:
    Steps& steps_;
    StepRecorder* found_ = nullptr;
};

// Makes an object from a template in its frame step, once.
class Spawner : public Script {
  public:
    Spawner(Steps& steps, Template from) : steps_(steps), from_(std::move(from)) {}
    void OnFrame() override {
        // OnFrame runs on every frame tick, so without this guard each tick would add another
        // object.
        if (done_) return;
        done_ = true;
        GetScene().Create(from_, {1, 2, 0}, 90);
        steps_.push_back("spawner.created");
    }

  private:
    Steps& steps_;
    Template from_;
    bool done_ = false;
};

TEST(SceneLifecycle, LoadedSceneCreatesEverythingBeforeStartingAnything) {
    Steps steps;
    Scene scene("Test");
    {
        // The braces bound the build: creation is held back while this object lives, so the block
        // must hold everything that belongs to the loaded scene.
        Scene::Build build(scene);
        scene.CreateObject("finder").Add<Finder>(steps);
        SceneObject& a = scene.CreateObject("a");
        a.Add<StepRecorder>(steps);
        SceneObject& hidden = scene.CreateObject("hidden");
        hidden.SetActive(false);
        hidden.Add<StepRecorder>(steps);
        scene.CreateObject("child", &a).Add<StepRecorder>(steps);
    }
    scene.Start();
    // The finder is created first yet finds a script attached after it: creation waits for the
    // whole build. Inactive objects are created but neither activated nor started.
    EXPECT_EQ(steps,
              (Steps{"finder.create:found", "a.create", "hidden.create", "child.create",
                     "a.activate", "child.activate", "finder.start", "a.start", "child.start"}));
}

TEST(SceneLifecycle, InactiveObjectsDoNotTickAndStartWhenFirstActivated) {
    Steps steps;
    Scene scene("Test");
    StepRecorder* recorder;
    SceneObject* object;
    {
        Scene::Build build(scene);
        object = &scene.CreateObject("late");
        object->SetActive(false);
        recorder = &object->Add<StepRecorder>(steps);
    }
    scene.Start();
    for (int i = 0; i < 3; ++i) {
        scene.PhysicsTick();
        scene.FrameTick();
    }
    EXPECT_EQ(recorder->physicsTicks, 0);
    EXPECT_EQ(recorder->frameTicks, 0);

    steps.clear();
    object->SetActive(true);
    EXPECT_EQ(steps, (Steps{"late.activate"}));  // the start waits for the next tick
    scene.PhysicsTick();
    EXPECT_EQ(steps, (Steps{"late.activate", "late.start"}));
    EXPECT_EQ(recorder->physicsTicks, 1);

    // Switching off and on again adds a deactivate and an activate but no second start, because a
    // script starts once in its life.
    object->SetActive(false);
    object->SetActive(true);
    scene.FrameTick();
    EXPECT_EQ(steps, (Steps{"late.activate", "late.start", "late.deactivate", "late.activate"}));
}

TEST(SceneLifecycle, DeactivatingAParentDeactivatesActiveDescendantsOnly) {
    Steps steps;
    Scene scene("Test");
    SceneObject* parent;
    SceneObject* off;
    {
        Scene::Build build(scene);
        parent = &scene.CreateObject("parent");
        parent->Add<StepRecorder>(steps);
        scene.CreateObject("on", parent).Add<StepRecorder>(steps);
        off = &scene.CreateObject("off", parent);
        off->SetActive(false);
        off->Add<StepRecorder>(steps);
    }
    scene.Start();
    steps.clear();

    // The child named off was inactive already, so it hears nothing of this change or of the
    // parent's return.
    parent->SetActive(false);
    EXPECT_EQ(steps, (Steps{"parent.deactivate", "on.deactivate"}));
    EXPECT_FALSE(off->IsActive());
    EXPECT_FALSE(off->IsActiveSelf());

    steps.clear();
    parent->SetActive(true);
    EXPECT_EQ(steps, (Steps{"parent.activate", "on.activate"}));
    EXPECT_FALSE(off->IsActive());  // its own flag still holds it off
}

TEST(SceneLifecycle, LaterObjectIsCreatedAtOnceAndStartedBeforeItsFirstTick) {
    Steps steps;
    Scene scene("Test");
    // The root is the only recorder built with true, and it is the only one whose physics step
    // appears in the list below.
    Template cloud{"Cloud", [&steps](SceneObject& root) {
                       root.Add<StepRecorder>(steps, true);
                       root.GetScene().CreateObject("Puff", &root).Add<StepRecorder>(steps);
                   }};
    {
        Scene::Build build(scene);
        scene.CreateObject("spawner").Add<Spawner>(steps, cloud);
    }
    scene.Start();
    scene.FrameTick();
    // Created (both objects of the template before either is activated) while the spawner's
    // frame step runs; not ticked in the frame pass that was already under way.
    EXPECT_EQ(steps, (Steps{"Cloud.create", "Puff.create", "Cloud.activate", "Puff.activate",
                            "spawner.created"}));
    steps.clear();
    // One tick does both jobs in order: it starts the two waiting scripts first and then runs
    // their physics step.
    scene.PhysicsTick();
    EXPECT_EQ(steps, (Steps{"Cloud.start", "Puff.start", "Cloud.physics"}));

    SceneObject* made = scene.FindByName("Cloud");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform.Position(), (Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(made->transform.Angle(), 90);
    EXPECT_EQ(scene.FindByPath("Cloud/Puff")->transform.Parent(), made);
}

TEST(SceneLifecycle, DestructionWaitsForTheEndOfTheTick) {
    Steps steps;
    Scene scene("Test");
    SceneObject* doomed;
    {
        Scene::Build build(scene);
        doomed = &scene.CreateObject("doomed");
        doomed->Add<StepRecorder>(steps, true);
        scene.CreateObject("part", doomed);
    }
    scene.Start();
    // Handles are kept because they can still be asked once the objects are gone, when the raw
    // pointer must no longer be used.
    const ObjectHandle handle = doomed->Handle();
    const ObjectHandle part = scene.FindByName("part")->Handle();

    scene.Destroy(*doomed);
    EXPECT_EQ(handle.Get(), doomed);  // still there until the tick ends
    EXPECT_EQ(scene.FindByName("doomed"), nullptr) << "a doomed object is no longer found";
    scene.FrameTick();
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "doomed.frame"), 0)
        << "a doomed object does not tick";
    // The flush is called by hand, as no game loop runs here to end the frame.
    scene.FlushDestroyed();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(part) << "children go with their parent";
    EXPECT_TRUE(scene.Objects().empty());
}

TEST(SceneFinders, FindByNamePathTagAndTypePreferActiveObjects) {
    Steps steps;
    Scene scene("Test");
    SceneObject *earth, *pad, *exhaust, *activeCopy, *inactiveCopy;
    {
        Scene::Build build(scene);
        earth = &scene.CreateObject("Earth");
        pad = &scene.CreateObject("Landing Pad", earth);
        exhaust = &scene.CreateObject("LaunchExhaust", pad);
        exhaust->SetTag("Track");
        inactiveCopy = &scene.CreateObject("Marker");
        inactiveCopy->SetActive(false);
        inactiveCopy->Add<StepRecorder>(steps);
        activeCopy = &scene.CreateObject("Marker");
        activeCopy->Add<StepRecorder>(steps);
    }
    scene.Start();
    EXPECT_EQ(scene.FindByPath("Earth/Landing Pad/LaunchExhaust"), exhaust);
    EXPECT_EQ(scene.FindByPath("Landing Pad/LaunchExhaust"), exhaust) << "a path may start deep";
    // Leaving out Landing Pad makes the path fail, so each step has to name a direct child of the
    // one before.
    EXPECT_EQ(scene.FindByPath("Earth/LaunchExhaust"), nullptr);
    EXPECT_EQ(scene.FindByPath("LaunchExhaust"), exhaust);
    EXPECT_EQ(scene.FindByTag("Track"), exhaust);
    // The inactive Marker was created first, so a finder that went by creation order alone would
    // return the wrong one.
    EXPECT_EQ(scene.FindByName("Marker"), activeCopy);
    EXPECT_EQ(scene.FindScript<StepRecorder>(), activeCopy->Get<StepRecorder>());
    // The finder for several scripts counts the inactive copy too, while the one for a single
    // script prefers the active copy.
    EXPECT_EQ(scene.FindScripts<StepRecorder>().size(), 2u);
    EXPECT_EQ(exhaust->Path(), "Earth/Landing Pad/LaunchExhaust");

    activeCopy->SetActive(false);
    EXPECT_EQ(scene.FindByName("Marker"), inactiveCopy) << "inactive ones are found as well";
    EXPECT_EQ(scene.FindByName("Nothing"), nullptr);
}

}  // namespace
}  // namespace oy
