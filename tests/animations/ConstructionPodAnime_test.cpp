/*
 * Runs the four stage scripts on the pod fixture's scene and checks the behaviour they share. A
 * stage waits until its animator value and build stage are due and both payload flags are set;
 * then two drones carry the parts to their markers, the finished pod replaces the one under
 * construction, the payload goes to rest and the progress is recorded. Scripts and tests meet in
 * AnimationController's statics, so a test builds the scene first, sets the flags next and runs
 * frames last.
 */
#include "animations/ConstructionPodAnime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animations/ConstructionPod1Anime.hpp"
#include "animations/ConstructionPod2Anime.hpp"
#include "animations/ConstructionPod3Anime.hpp"
#include "animations/ConstructionPodFuelPodAnime.hpp"
#include "animations/PodFixture.hpp"
#include "platform/DebugLog.hpp"

namespace oy {
namespace {

using A = AnimationController;

class ConstructionPodAnimeTest : public test::PodTest {
  protected:
    // Each drone has its own counter, so one can reach kDone while the other still has parts to
    // place; a stage counts as built when both are there.
    static bool Done(const ConstructionPodAnime& pod) {
        return pod.drone1counter == ConstructionPodAnime::kDone &&
               pod.drone2counter == ConstructionPodAnime::kDone;
    }
    // Every part of the stage sits on its marker with the marker's rotation and scale.
    void ExpectAllPlaced(const ConstructionPodAnime& pod) {
        for (const auto* names : {&pod.Stage().drone1parts, &pod.Stage().drone2parts}) {
            for (std::string_view name : *names) {
                SCOPED_TRACE(std::string(name));
                const SceneObject* part = Part(name);
                const SceneObject* marker = Part(ConstructionPodAnime::MarkerName(name));
                // A failed ASSERT leaves this helper, not the test that called it. It keeps a
                // missing part or marker from being dereferenced below.
                ASSERT_TRUE(part && marker);
                EXPECT_TRUE(part->IsActiveSelf());
                EXPECT_EQ(part->transform.Position(), marker->transform.Position());
                EXPECT_NEAR(part->transform.Angle(), kMarkerAngle, 1e-3);
                EXPECT_EQ(part->transform.LocalScale(), marker->transform.LocalScale());
            }
        }
    }

    // The class numbers run against the building order: stage 1 is ConstructionPod3Anime and stage
    // 3 is ConstructionPod1Anime. Build takes the animator value, one less than the stage, and
    // then the build stage, so stage 2 is due at animator 1 and build stage 2. A value outside 1
    // to 3 gives the fuel pod.
    ConstructionPodAnime& BuildStage(int stage) {
        switch (stage) {
            case 1:
                return Build<ConstructionPod3Anime>(0, 1);
            case 2:
                return Build<ConstructionPod2Anime>(1, 2);
            case 3:
                return Build<ConstructionPod1Anime>(2, 3);
            default:
                return Build<ConstructionPodFuelPodAnime>(3, 4);
        }
    }

    // A drone turned past its home's rotation on the side its stage names is turned back a
    // step before it flies home; one turned the other way flies home as it is. The other drone
    // is held done meanwhile.
    void CheckReturnTurn(ConstructionPodAnime& pod, int drone, bool above) {
        SceneObject& flier = *(drone == 1 ? pod.drone1 : pod.drone2);
        int& counter = drone == 1 ? pod.drone1counter : pod.drone2counter;
        (drone == 1 ? pod.drone2counter : pod.drone1counter) = ConstructionPodAnime::kDone;
        for (const float off : {5.0f, -5.0f}) {
            SCOPED_TRACE(::testing::Message() << "drone " << drone << " off by " << off);
            flier.transform.SetEulerAngles({0, 0, off});
            // Set again for each angle, because the frame run for the previous one may have moved
            // the counter on.
            counter = ConstructionPodAnime::kReturning;
            loop.RunFrame();
            // With `above` true, 5 is turned back to 4 and -5 stays as it is; with `above` false,
            // 5 stays and -5 becomes -4.
            const bool turnsBack = (off > 0) == above;
            EXPECT_NEAR(flier.transform.EulerAngles().z,
                        turnsBack ? off + (off > 0 ? -1.0f : 1.0f) : off, 1e-3);
        }
    }
};

TEST(ConstructionPodAnime, MarkersAreNamedStatPlusThePartExceptStrut2) {
    // strut2 is the one exception here: its marker is statstru2, without the last t, while strut1
    // follows the plain rule. A name built by the rule alone would not find that marker.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"rail1", "statrail1"},  {"pod3", "statpod3"},     {"topRail1", "stattopRail1"},
        {"strut2", "statstru2"}, {"strut1", "statstrut1"},
    };
    for (const auto& [part, marker] : cases) {
        EXPECT_EQ(ConstructionPodAnime::MarkerName(part), marker) << part;
    }
}

TEST_F(ConstructionPodAnimeTest, OnStartHidesEveryPartAndWaitsWithoutThePayloadSignal) {
    // The stage's own animator and build stage, but the payload not (fully) set down; or the
    // payload set down at the wrong animator or too early a build stage.
    struct Case {
        int animator, buildstation;
        bool inposition;
        int inpositionint;
    };
    const Case cases[] = {
        {1, 2, true, 0},   // the delivery has not been set down
        {1, 2, false, 1},  // half the signal
        {0, 2, true, 1},   // stage 1 is still due
        {2, 3, true, 1},   // stage 2 is done
        {1, 1, true, 1},   // the second delivery has not been made
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "animator " << c.animator << " build " << c.buildstation << " flags "
                     << c.inposition << c.inpositionint);
        // A new scene for each case, with the payload flags set after it is built and before the
        // first frame, so that the script sees just this combination.
        auto& pod = Build<ConstructionPod2Anime>(c.animator, c.buildstation);
        A::payloadinposition = c.inposition;
        A::payloadinpositionint = c.inpositionint;
        Run(30);
        EXPECT_EQ(pod.drone1counter, 0);
        EXPECT_EQ(pod.drone2counter, 0);
        for (std::string_view name : {"pod1", "pod2", "pod3", "joint"}) {
            EXPECT_FALSE(Part(name)->IsActiveSelf()) << name;
            // The parts keep their stock scale: they are hidden by their active flag, not by
            // shrinking them.
            EXPECT_EQ(Part(name)->transform.LocalScale(), kPartScale) << name;
        }
        EXPECT_EQ(A::animator, c.animator);
    }
}

TEST_F(ConstructionPodAnimeTest, StageOnePlacesEachDronesPartsInOrderAndRecordsItsCompletion) {
    auto& pod = Build<ConstructionPod3Anime>(0, 1);
    PayloadInPosition();
    std::vector<std::string> order1, order2;
    // Between two parts each drone flies home: count the returns that end there.
    int was1 = 0, was2 = 0, homecomings = 0;
    // Compares the counter with its value at the previous call, so `was` has to be updated each
    // time. A change from kReturning to kPlacing counts only if the drone then stands exactly at
    // its base, which shows that it did not turn round on the way.
    auto home = [&homecomings](int& was, int now, const ObjectHandle& drone,
                               const ObjectHandle& base) {
        if (was == ConstructionPodAnime::kReturning && now == ConstructionPodAnime::kPlacing &&
            drone->transform.Position() == base->transform.Position()) {
            ++homecomings;
        }
        was = now;
    };
    // The target stays the same for many frames, so a part is noted only when it differs from the
    // last one. The handle may still be empty before the first part is chosen.
    auto note = [](std::vector<std::string>& order, const ObjectHandle& part) {
        if (part && (order.empty() || order.back() != part->Name())) order.push_back(part->Name());
    };
    // The condition doubles as the recorder: it samples targets and counters each time it is
    // asked, and ends the run once the stage has recorded itself in `animator`.
    const int frames = RunUntil([&] {
        note(order1, pod.drone1targetsource);
        note(order2, pod.drone2targetsource);
        home(was1, pod.drone1counter, pod.drone1, pod.dronepos1);
        home(was2, pod.drone2counter, pod.drone2, pod.dronepos2);
        return A::animator != 0;
    });
    ASSERT_EQ(A::animator, 1) << "after " << frames << " frames";
    EXPECT_EQ(order1, std::vector<std::string>(pod.Stage().drone1parts.begin(),
                                               pod.Stage().drone1parts.end()));
    EXPECT_EQ(order2, std::vector<std::string>(pod.Stage().drone2parts.begin(),
                                               pod.Stage().drone2parts.end()));
    // Nine returns for each drone, 18 in all. A last return that ends in kDone instead of kPlacing
    // is not counted.
    EXPECT_EQ(homecomings, 9 + 9);
    ExpectAllPlaced(pod);
    EXPECT_TRUE(Done(pod));
    EXPECT_FALSE(pod.podmover->IsActiveSelf());
    EXPECT_TRUE(pod.podinplace->IsActiveSelf());
    // The delivered payload went down, then right, onto its resting object, which replaces it.
    EXPECT_FALSE(pod.dummypayload->IsActiveSelf());
    EXPECT_TRUE(pod.dummypayloadrest->IsActiveSelf());
    EXPECT_EQ(pod.dummypayload->transform.Position(), pod.dummypayloadrest->transform.Position());
    // Progress has to agree in memory and in the stored preferences, or a reload would resume at
    // another stage. The payload flags are cleared as well, so the next stage waits for its own
    // delivery.
    EXPECT_EQ(A::podbuildanime, 1);
    EXPECT_EQ(PlayerPrefsManager::GetPodBuildAnime(), 1);
    EXPECT_EQ(PlayerPrefsManager::GetAnimationController(), 1);
    EXPECT_FALSE(A::payloadinposition);
    EXPECT_EQ(A::payloadinpositionint, 0);
    // Done: further frames change nothing.
    const Vec3 rest = pod.dummypayload->transform.Position();
    Run(30);
    EXPECT_EQ(A::animator, 1);
    EXPECT_EQ(pod.dummypayload->transform.Position(), rest);
}

TEST_F(ConstructionPodAnimeTest, RestartedStageTwoMovesTheScreenPayloadAndClearsTheRestart) {
    auto& pod = Build<ConstructionPod2Anime>(1, 2);
    // With the value 1 the script moves the screen payload to the resting place instead of the
    // delivered one, and sets the value back to 0 when the stage is recorded.
    A::interruptedanimations = 1;
    PayloadInPosition();
    // Kept to show later that the delivered payload did not move at all on this path.
    const Vec3 delivered = pod.dummypayload->transform.Position();
    RunUntil([] { return A::animator != 1; });
    ExpectAllPlaced(pod);
    EXPECT_EQ(pod.screenpayload->transform.Position(), pod.dummypayloadrest->transform.Position());
    EXPECT_FALSE(pod.screenpayload->IsActiveSelf());
    EXPECT_TRUE(pod.dummypayloadrest->IsActiveSelf());
    EXPECT_EQ(pod.dummypayload->transform.Position(), delivered);
    EXPECT_EQ(A::interruptedanimations, 0);
    EXPECT_EQ(A::animator, 2);
    EXPECT_EQ(A::podbuildanime, 2);
    EXPECT_EQ(PlayerPrefsManager::GetAnimationController(), 2);
}

TEST_F(ConstructionPodAnimeTest, AnUnknownRestartValueLeavesThePayloadAndTheStageUnrecorded) {
    auto& pod = Build<ConstructionPod1Anime>(2, 3);
    A::interruptedanimations = 2;
    PayloadInPosition();
    const Vec3 delivered = pod.dummypayload->transform.Position();
    const Vec3 screen = pod.screenpayload->transform.Position();
    // The stage is never recorded here, so waiting for `animator` to change would not work. The
    // test waits for the drones instead, then gives a payload 60 more frames in which it could
    // have moved.
    RunUntil([&] { return Done(pod); });
    Run(60);
    EXPECT_TRUE(pod.podinplace->IsActiveSelf());
    EXPECT_EQ(pod.dummypayload->transform.Position(), delivered);
    EXPECT_EQ(pod.screenpayload->transform.Position(), screen);
    EXPECT_EQ(A::animator, 2);
    EXPECT_EQ(A::interruptedanimations, 2);
    // The signal stays set because it is cleared with the recording of the stage, which does not
    // happen for this value.
    EXPECT_TRUE(A::payloadinposition);
}

TEST_F(ConstructionPodAnimeTest, EachStageTurnsItsDronesBackOnTheSideItsTableNames) {
    struct Case {
        int stage;  // 1 to 4, in building order
        bool drone1above, drone2above;
    };
    // Stage 2 differs for drone 1 and stage 3 for drone 2, so a side mixed up between drones or
    // stages shows up here.
    const Case cases[] = {{1, true, true}, {2, false, true}, {3, true, false}, {4, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stage " << c.stage);
        ConstructionPodAnime& pod = BuildStage(c.stage);
        PayloadInPosition();
        loop.RunFrame();  // the first frame shows the parts
        // Both checks can share one scene: the drone being tested is set to kReturning before each
        // frame, so the two are not done together when a check's frame starts and the stage does
        // not finish early.
        CheckReturnTurn(pod, 1, c.drone1above);
        CheckReturnTurn(pod, 2, c.drone2above);
    }
}

TEST_F(ConstructionPodAnimeTest, AMissingPartIsReportedOnceAndTheStageStillCompletes) {
    auto& pod = Build<ConstructionPod2Anime>(1, 2);
    // An emptied handle stands for a part the scene lacks. The drone has to pass over it,
    // otherwise its counter would never reach kDone and the stage would hang.
    pod.drone2parts[0] = {};  // the scene has no pod2
    PayloadInPosition();
    RunUntil([] { return A::animator != 1; });
    EXPECT_EQ(A::animator, 2);
    int reports = 0;
    // Lines are counted rather than merely searched for, because a script that looked for the part
    // again on each frame would repeat the report.
    for (const std::string& line : DebugLog::Lines()) {
        if (line.find("no pod2 in this scene") != std::string::npos) ++reports;
    }
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Part("joint")->transform.Position(), Part("statjoint")->transform.Position());
}

}  // namespace
}  // namespace oy
