// The training course in a small scene: rings count only in their order, the next one is drawn
// bright and marked for the read-outs, the stop needs two seconds held still in the last ring,
// the clock runs from the first move to the finish, and the best time is the session's fastest
// run, kept in memory and never in the settings store.

#include "missions/TrainingCourse.hpp"

#include <gtest/gtest.h>

#include <string>

#include "missions/TrainingFixture.hpp"
#include "missions/TrainingRing.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using Look = TrainingRing::Look;

class TrainingCourseTest : public test::TrainingTest {
  protected:
    std::vector<Look> Looks() {
        std::vector<Look> looks;
        for (int n = 0; n < static_cast<int>(ringPlaces.size()); ++n)
            looks.push_back(Ring(n).Shown());
        return looks;
    }
    Vec2 Marker() { return Active().FindByName(name::kSpaceTarget)->transform.Position().XY(); }
    // Through the first two rings and into the middle of the last one, at rest.
    void FlyToTheStop(float speed = 10) {
        FlyTo({10, 0}, speed);
        FlyTo({10, 10}, speed);
        FlyTo({20, 10}, speed);
    }
};

TEST_F(TrainingCourseTest, RingsCountOnlyInTheirOrderAndTheNextOneIsMarked) {
    Load();
    Frames(1);
    EXPECT_EQ(Looks(), (std::vector<Look>{Look::Next, Look::Ahead, Look::Ahead}));
    EXPECT_EQ(Marker(), (Vec2{10, kStart.y}));
    EXPECT_EQ(progress->Text(), "RING 1 OF 3");
    EXPECT_EQ(hint->Text(), "hint 1");

    // Ring 2 first, round ring 1: nothing counts.
    FlyTo({0, 10});
    FlyTo({10, 10});
    FlyTo({0, 10});
    EXPECT_EQ(Course().nextring, 0);

    FlyTo({10, 0});
    EXPECT_EQ(Course().nextring, 1);
    EXPECT_EQ(Looks(), (std::vector<Look>{Look::Passed, Look::Next, Look::Ahead}));
    EXPECT_EQ(Marker(), (Vec2{10, kStart.y + 10}));
    Frames(1);
    EXPECT_EQ(progress->Text(), "RING 2 OF 3");
    EXPECT_EQ(hint->Text(), "hint 2");

    // Having flown ring 2 before it was next does not count it now; entering it does.
    Frames(10);
    EXPECT_EQ(Course().nextring, 1);
    FlyTo({10, 10});
    EXPECT_EQ(Course().nextring, 2);
    EXPECT_EQ(Looks(), (std::vector<Look>{Look::Passed, Look::Passed, Look::Next}));
}

TEST_F(TrainingCourseTest, AFastPassThroughARingCounts) {
    Load();
    // 40 units a second, the drone's cap: 0.8 units a physics tick across a 5.2-unit trigger.
    FlyTo({20, 0}, 40);
    EXPECT_EQ(Course().nextring, 1);
}

TEST_F(TrainingCourseTest, TheStopNeedsTwoSecondsHeldStillInTheLastRing) {
    Load();
    FlyToTheStop();
    Seconds(1.9);
    EXPECT_FALSE(Course().IsFinished());
    EXPECT_NE(hint->Text().find("Holding still"), std::string::npos) << hint->Text();

    // Out and back in: the hold starts again.
    FlyTo({20, 20});
    FlyTo({20, 10});
    Seconds(1.9);
    EXPECT_FALSE(Course().IsFinished());

    // Drifting at 1.5 units a second is not holding still, even inside the ring.
    Drone()->Get<PhysicsBody>()->SetVelocity({0, 1.5f});
    Seconds(1.5);
    EXPECT_FALSE(Course().IsFinished());
    Drone()->Get<PhysicsBody>()->SetVelocity({0, -0.5f});
    Seconds(1.9);
    EXPECT_FALSE(Course().IsFinished());
    Seconds(0.2);
    EXPECT_TRUE(Course().IsFinished());
}

TEST_F(TrainingCourseTest, TheClockRunsFromTheFirstMoveToTheFinish) {
    Load();
    Seconds(1);
    EXPECT_EQ(Course().runtime, 0.0f) << "the drone has not moved yet";
    EXPECT_EQ(time->Text(), "0:00.0");

    FlyToTheStop();
    Seconds(2.5);
    ASSERT_TRUE(Course().IsFinished());
    const float atFinish = Course().runtime;
    EXPECT_GT(atFinish, 2.0f);
    Seconds(3);
    EXPECT_EQ(Course().runtime, atFinish) << "the clock stops at the finish";
    EXPECT_TRUE(Active().FindByName("FinishCard")->IsActive());
    EXPECT_EQ(finishTime->Text(), "TIME  " + TrainingCourse::FormatTime(atFinish));
    EXPECT_EQ(progress->Text(), "COURSE COMPLETE");
    // The flight buttons go quiet behind the finish card.
    EXPECT_TRUE(Active().FindScript<StaticsnVariables>()->allbuttondisabled);
}

TEST_F(TrainingCourseTest, TheBestTimeIsTheSessionsFastestRunAndIsNeverStored) {
    struct Run {
        float speed;
        const char* bestLine;  // the finish card's second line; nullptr: the best time shown
    };
    // Slow, fast, slow again: the second run is the best and stays it.
    const Run runs[] = {{5, "NEW BEST TIME"}, {20, "NEW BEST TIME"}, {5, nullptr}};
    // A store with progress (a valid drone state is never repaired on load).
    PlayerPrefsManager::SetDroneState("010000");
    PlayerPrefsManager::SetLives(1);
    const SettingsValues stored = store.Values();
    float fastest = 0;
    for (const Run& run : runs) {
        SCOPED_TRACE(run.speed);
        Load();
        FlyToTheStop(run.speed);
        Seconds(2.5);
        ASSERT_TRUE(Course().IsFinished());
        const float took = Course().runtime;
        if (fastest == 0 || took < fastest) fastest = took;
        EXPECT_EQ(TrainingCourse::besttime, fastest);
        EXPECT_EQ(finishBest->Text(),
                  run.bestLine ? run.bestLine : "BEST  " + TrainingCourse::FormatTime(fastest));
    }
    Load();
    Frames(1);
    EXPECT_EQ(best->Text(), "BEST  " + TrainingCourse::FormatTime(fastest));
    EXPECT_EQ(store.Values(), stored) << "the course wrote the settings store";
}

TEST(TrainingCourseTime, ReadsMinutesSecondsAndTenths) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {0, "0:00.0"}, {7.44f, "0:07.4"}, {59.96f, "1:00.0"}, {61.25f, "1:01.3"}, {600, "10:00.0"}};
    for (const auto& c : cases) EXPECT_EQ(TrainingCourse::FormatTime(c.seconds), c.text);
}

}  // namespace
}  // namespace oy
