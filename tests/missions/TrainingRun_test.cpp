// A training run in a small scene: it starts with full tanks and the drone at the start, and a
// run that cannot be finished (out of fuel, the drone lost, out of the course area) restarts the
// course 1.5 s later without writing the settings store or costing a drone; a finished course
// is never restarted.

#include "missions/TrainingRun.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "missions/TrainingFixture.hpp"
#include "state/CameraFocus.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/TankSizes.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

// Loads the small training scene with its run script switched on and checks how a run starts, is
// lost, fades its signal and finishes. The lost runs are a table of rows; one plain test passes
// each row to a hand-built fixture, which loads its own scene, applies the row's cause and steps
// frames to either side of the restart delay. A restart shows up as a rise in the director's load
// count. The settings store is compared with a snapshot taken before the scene loads.
class TrainingRunTest : public test::TrainingTest {
  protected:
    void SetUp() override {
        TrainingTest::SetUp();
        // Must be set before Load(), because Build reads it while the scene loads; otherwise no
        // TrainingRun is created and Run() has nothing to find.
        withRun = true;
        // A store holding progress, as a player's does.
        PlayerPrefsManager::SetDroneState("110000");
        PlayerPrefsManager::SetLives(1);
        PlayerPrefsManager::SetStationBuild(2);
        stored = store.Values();
        Load();
        Frames(2);
    }
    TrainingRun& Run() { return *Active().FindScript<TrainingRun>(); }

    SettingsValues stored;
};

TEST_F(TrainingRunTest, StartsWithFullTanksAndTheCameraOnTheDroneAtTheStart) {
    ASSERT_NE(Drone(), nullptr);
    EXPECT_EQ(Drone()->transform.Position(), kStart);
    EXPECT_EQ(S::navigationalThrustersfuel, tank::kThrusters);
    EXPECT_EQ(S::multilandermainenginefuel, tank::kMainEngine);
    EXPECT_EQ(Active().FindScript<S>()->camerafocus, focus::kDrone);
    EXPECT_EQ(Run().signalstrength, TrainingRun::kSignalFull);
}

struct Loss {
    const char* what;
    std::function<void(test::TrainingTest&, Scene&)> cause;
    const char* title;  // the notice; nullptr: the run goes on
};

// Derives from the fixture so that Check can run one table row as a complete test, with its own
// scene and set-up.
class TrainingLoss : public TrainingRunTest {
  public:
    static void Check(const Loss& loss) {
        TrainingLoss run(loss);
        // The ASSERT macro returns from the function around it, so the lambda keeps that return
        // local: a failed set-up skips the body, yet TearDown still runs.
        [&run] {
            ASSERT_NO_FATAL_FAILURE(run.SetUp());
            run.TestBody();
        }();
        run.TearDown();
    }

  private:
    explicit TrainingLoss(const Loss& loss) : loss_(loss) {}

    void TestBody() override {
        const int loads = director.LoadCount();
        const int lives = S::lives;
        loss_.cause(*this, Active());
        // At 30 frames a second this is 42 frames, just short of the 45 that make 1.5 s; the later
        // 0.2 s brings it to 48, just past.
        Seconds(1.4);
        EXPECT_EQ(director.LoadCount(), loads) << "restarted before the notice was read";
        SceneObject* notice = Active().FindByName("Lost");
        if (!loss_.title) {
            // 2.4 s in all, so a restart wrongly begun by the cause would have happened by now.
            Seconds(1);
            EXPECT_FALSE(notice->IsActive());
            EXPECT_EQ(director.LoadCount(), loads);
            return;
        }
        EXPECT_TRUE(notice->IsActive());
        EXPECT_EQ(Run().losttitle->Text(), loss_.title);
        Seconds(0.2);
        EXPECT_EQ(director.LoadCount(), loads + 1) << "the course did not restart";
        EXPECT_EQ(S::lives, lives) << "a training run costs no drone";
        EXPECT_EQ(store.Values(), stored) << "the restart wrote the settings store";
        // The new run has its tanks full again.
        Frames(2);
        EXPECT_EQ(S::navigationalThrustersfuel, tank::kThrusters);
    }

    const Loss& loss_;
};

TEST(TrainingRunLoss, RestartsTheCourseOnlyForARunThatCannotGoOn) {
    const Loss losses[] = {
        {"both tanks empty",
         [](test::TrainingTest&, Scene&) {
             // Both tanks hold 1, not 0, and the row still expects the run to be lost.
             S::navigationalThrustersfuel = 1;
             S::multilandermainenginefuel = 1;
         },
         "OUT OF FUEL"},
        {"thrusters empty, main engine still full",
         [](test::TrainingTest&, Scene&) { S::navigationalThrustersfuel = 1; }, nullptr},
        {"drone destroyed",
         [](test::TrainingTest&, Scene& scene) { scene.Destroy(*scene.FindByName("Drone")); },
         "DRONE LOST"},
        {"condition 0", [](test::TrainingTest&, Scene&) { S::damageindicator = 0; }, "DRONE LOST"},
        {"out of the course area",
         [](test::TrainingTest&, Scene& scene) {
             scene.FindByName("Drone")->Get<PhysicsBody>()->SetPosition(
                 {60, test::TrainingTest::kStart.y});
         },
         "LOSS OF SIGNAL"},
        {"near the edge, still inside",
         [](test::TrainingTest&, Scene& scene) {
             // 1 inside the edge at 50, so the signal is weak but not yet 0.
             scene.FindByName("Drone")->Get<PhysicsBody>()->SetPosition(
                 {49, test::TrainingTest::kStart.y});
         },
         nullptr},
    };
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.what);
        TrainingLoss::Check(loss);
    }
}

TEST_F(TrainingRunTest, TheSignalFadesOverTheBandInsideTheAreasEdge) {
    // The area runs from -50 to 50 (and 50 round the start's height); the band is 10 wide.
    const struct {
        Vec2 at;
        // The nearest edge decides: {-45, 4960} is 5 from the left edge and 10 from the bottom
        // one, giving 5. At 39 the distance is 11, capped at 10; beyond an edge the signal stays
        // at 0.
        float signal;
    } cases[] = {{{0, 5000}, 10}, {{39, 5000}, 10}, {{45, 5000}, 5}, {{-45, 4960}, 5},
                 {{0, 5048}, 2},  {{50, 5000}, 0},  {{70, 5000}, 0}, {{0, 4940}, 0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Run().SignalAt(c.at), c.signal, 1e-4f) << c.at.x << ", " << c.at.y;
    }
    Drone()->Get<PhysicsBody>()->SetPosition({45, kStart.y});
    Frames(2);
    EXPECT_NEAR(Run().signal->Value(), 5, 1e-4f) << "the bar shows the signal";
}

TEST_F(TrainingRunTest, AFinishedCourseIsNeverRestarted) {
    // The three stops are the fixture's default ring places, in ring order.
    FlyTo({10, 0});
    FlyTo({10, 10});
    FlyTo({20, 10});
    Seconds(2.5);
    ASSERT_TRUE(Course().IsFinished());
    const int loads = director.LoadCount();
    // Empty tanks and a place 30 outside the area would each lose an unfinished run; 3 s is twice
    // the restart delay.
    S::navigationalThrustersfuel = 0;
    S::multilandermainenginefuel = 0;
    Drone()->Get<PhysicsBody>()->SetPosition({80, kStart.y});
    Seconds(3);
    EXPECT_EQ(director.LoadCount(), loads);
    EXPECT_FALSE(Active().FindByName("Lost")->IsActive());
}

}  // namespace
}  // namespace oy
