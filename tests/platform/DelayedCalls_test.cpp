/*
 * Checks when delayed calls run, in which order, and what makes them disappear. Timer scripts
 * schedule named calls and log each run with its frame number into a list shared by the fixture,
 * so one comparison covers both order and timing. The fixture steps a bare scene by hand; the
 * reload test at the end uses a director and a game loop instead, because there the scene itself
 * is replaced. Delays are counted in frames of 1/30 s.
 */
#include <gtest/gtest.h>

#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/Script.hpp"

namespace oy {
namespace {

using Calls = std::vector<std::string>;

// Records its delayed calls with the frame they ran in.
class Timer : public Script {
  public:
    explicit Timer(Calls& calls) : calls_(calls) {}

    void Ignition() { Record("Ignition"); }
    void Release() { Record("Release"); }
    void Separation() { Record("Separation"); }
    // Waits for `ready`, polling itself the way a waiting step does.
    void WaitForReady() {
        // Logged before the condition is checked, so the run that finds it true is in the list as
        // well.
        Record("WaitForReady");
        // A delay of 0 set from inside a running call lands in the next frame, so the polling
        // cannot loop within one frame.
        if (!ready) Schedule("WaitForReady", 0, &Timer::WaitForReady);
    }

    using Script::CancelScheduled;
    using Script::IsScheduled;
    using Script::Schedule;
    bool ready = false;

  private:
    void Record(const char* name) {
        // Gives entries such as "pad.Release@300".
        calls_.push_back(Object().Name() + "." + name + "@" +
                         std::to_string(GetScene().GetClock().Frames()));
    }
    Calls& calls_;
};

class DelayedCallsTest : public ::testing::Test {
  protected:
    Timer& AddTimer(const std::string& name) {
        Scene::Build build(scene);
        return scene.CreateObject(name).Add<Timer>(calls);
    }
    // Destroyed objects are flushed last, so an object destroyed before a frame is gone when the
    // next frame's calls run.
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            scene.BeginFrame();
            scene.RunDelayedCalls();
            scene.FlushDestroyed();
        }
    }

    // Declared before the scene so that it is destroyed after it: the timers in the scene hold a
    // reference to this list.
    Calls calls;
    Scene scene{"Test"};
};

TEST_F(DelayedCallsTest, CallsRunWhenDueInDueOrderThenSchedulingOrder) {
    Timer& pad = AddTimer("pad");
    Timer& rocket = AddTimer("rocket");
    // Scheduled out of due order on purpose, the longest delay first, so the expected list can
    // only come from ordering by time.
    pad.Schedule("Release", 10.0, &Timer::Release);
    rocket.Schedule("Separation", 1.1, &Timer::Separation);
    pad.Schedule("Ignition", 5.0, &Timer::Ignition);
    rocket.Schedule("Ignition", 5.0, &Timer::Ignition);  // same time: scheduling order
    pad.Schedule("Separation", 1.0, &Timer::Separation);
    // One frame more than the last call needs, which is due at frame 300.
    RunFrames(301);
    // Whole frames of 1/30 s: 1 s is frame 30, 1.1 s frame 33, 5 s frame 150, 10 s frame 300.
    EXPECT_EQ(calls, (Calls{"pad.Separation@30", "rocket.Separation@33", "pad.Ignition@150",
                            "rocket.Ignition@150", "pad.Release@300"}));
    EXPECT_EQ(scene.Calls().PendingCount(), 0u);
}

TEST_F(DelayedCallsTest, SelfReschedulingCallPollsOncePerFrameUntilItsConditionHolds) {
    Timer& timer = AddTimer("t");
    timer.Schedule("WaitForReady", 0.1, &Timer::WaitForReady);
    RunFrames(4);  // first run at frame 3 (0.1 s), then every frame
    timer.ready = true;
    // The run at frame 5 sees the flag and does not schedule again, so frames 6 to 9 add nothing.
    RunFrames(5);
    EXPECT_EQ(calls, (Calls{"t.WaitForReady@3", "t.WaitForReady@4", "t.WaitForReady@5"}));
    EXPECT_FALSE(timer.IsScheduled("WaitForReady"));
}

TEST_F(DelayedCallsTest, CancelRemovesOnlyThatScriptsCalls) {
    Timer& a = AddTimer("a");
    Timer& b = AddTimer("b");
    a.Schedule("Ignition", 0.1, &Timer::Ignition);
    a.Schedule("Release", 0.2, &Timer::Release);
    b.Schedule("Ignition", 0.1, &Timer::Ignition);
    b.Schedule("Release", 0.2, &Timer::Release);
    EXPECT_TRUE(a.IsScheduled("Release"));
    // Without a name this drops both of a's calls; with a name, as for b, it drops just that one.
    // What remains is b's Release at 0.2 s, frame 6.
    a.CancelScheduled();
    b.CancelScheduled("Ignition");
    EXPECT_FALSE(a.IsScheduled("Release"));
    RunFrames(10);
    EXPECT_EQ(calls, (Calls{"b.Release@6"}));
}

TEST_F(DelayedCallsTest, ACallScheduledManyTimesRunsAsOftenAndDestroyedScriptsCallsAreDropped) {
    Timer& keeper = AddTimer("keeper");
    Timer& doomed = AddTimer("doomed");
    // Scheduling under a name already pending adds another call and does not replace the first.
    for (int i = 0; i < 3; ++i) keeper.Schedule("Ignition", 0.1, &Timer::Ignition);
    doomed.Schedule("Ignition", 0.1, &Timer::Ignition);
    // The object is flushed at the end of frame 1, two frames before its call would be due.
    scene.Destroy(doomed.Owner());
    RunFrames(5);
    EXPECT_EQ(calls, (Calls{"keeper.Ignition@3", "keeper.Ignition@3", "keeper.Ignition@3"}));
}

// Schedules a call on creation; counts runs in a class-wide value that outlives the scene.
class Countdown : public Script {
  public:
    void OnStart() override { Schedule("Fire", 0.5, &Countdown::Fire); }
    void Fire() { ++fired; }
    static inline int fired = 0;
};

TEST(DelayedCallsReload, PendingCallsAreLostWhenTheSceneReloads) {
    // The counter is static and keeps its value between tests in one process, so it has to start
    // from zero here.
    Countdown::fired = 0;
    SceneDirector director;
    director.Register("Pad", [](Scene& scene) { scene.CreateObject("c").Add<Countdown>(); });
    ASSERT_TRUE(director.LoadNow("Pad"));
    GameLoop loop(director);
    for (int i = 0; i < 10; ++i) loop.RunFrame();  // 0.33 s: not yet
    director.ReloadActive();
    loop.RunFrame();
    EXPECT_EQ(director.LoadCount(), 2);
    // The old call needed 15 frames and 21 have now passed since the first load, but the new scene
    // has run just 10.
    for (int i = 0; i < 10; ++i) loop.RunFrame();  // the old call would have been due by now
    EXPECT_EQ(Countdown::fired, 0);
    // The new scene reaches 20 frames, past its own 15. Fire does not schedule itself again, so
    // the count stops at 1.
    for (int i = 0; i < 10; ++i) loop.RunFrame();  // the new scene's own call
    EXPECT_EQ(Countdown::fired, 1);
}

}  // namespace
}  // namespace oy
