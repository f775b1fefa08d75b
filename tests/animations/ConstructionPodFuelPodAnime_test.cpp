/*
 * Follows the last building stage from its parts to the complete pod. Once the fuel pod's parts
 * are placed, podbuildanime becomes 4 and the assembled pod moves into place with the drones; then
 * the intake feeds in four resting payloads, raising podbuildanime by one for each until it
 * reaches 8. At 8 the stage is recorded and the materials get their bonus. As podbuildanime is
 * also stored, it decides at load whether the intake resumes and with which payload, so the tests
 * write the stored values before building the scene.
 */
#include "animations/ConstructionPodFuelPodAnime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "animations/PodFixture.hpp"

namespace oy {
namespace {

using A = AnimationController;
using S = StaticsnVariables;
using Fuel = ConstructionPodFuelPodAnime;

// The fuel pod's site adds the moving pod with the drones' places on it, the four finished
// stages, the complete pod, the intake's waypoints and the four resting payloads, each below
// and right of the intake.
class ConstructionPodFuelPodAnimeTest : public test::PodTest {
  protected:
    // The stored amounts are written before the scene is built, since they are the starting point
    // for the bonus: 100 and 200 of compB and compC end as 120 and 220.
    Fuel& BuildFuelPod(int podbuildanime, int compA = 0) {
        PlayerPrefsManager::SetCompA(compA);
        PlayerPrefsManager::SetCompB(100);
        PlayerPrefsManager::SetCompC(200);
        return Build<Fuel>(3, 4, podbuildanime, [](Scene& scene, Fuel& pod) {
            SceneObject& base = Place(scene, "PodBase", {10, 0, 0});
            SceneObject& mover = Place(scene, "finalpodmover", {10, 0, 0}, &base);
            mover.SetActive(false);
            pod.finalpodmover = mover.Handle();
            // The drones' places are children of the moving pod, so they travel with it and the
            // drones can follow them.
            pod.dronepos1mover = Place(scene, "dronepos1mover", {9, 3, 0}, &mover).Handle();
            pod.dronepos2mover = Place(scene, "dronepos2mover", {11, 3, 0}, &mover).Handle();
            ObjectHandle* scenery[] = {&pod.pod1inplace, &pod.pod2inplace, &pod.pod3inplace,
                                       &pod.fuelpodinplace};
            for (int i = 0; i < 4; ++i) {
                *scenery[i] = Place(scene, "inplace" + std::to_string(i), {}).Handle();
            }
            pod.finalconstructionpod = Place(scene, "finalconstructionpod", {}).Handle();
            pod.finalconstructionpod->SetActive(false);
            pod.payloadtinyanimepos = Place(scene, "payloadtinyanimepos", {2, 6, 0}).Handle();
            pod.payloadtinyanimepos2 = Place(scene, "payloadtinyanimepos2", {4, 6, 0}).Handle();
            // The payloads stand at x 3, 4, 5 and 6, all at y 1, while the intake starts at (2,
            // 6): each one has to move left and up before it is fed in to the right.
            for (int i = 0; i < 4; ++i) {
                const std::string name = "dummypayload" + std::to_string(i + 1) + "rest";
                pod.dummypayloadrests[static_cast<std::size_t>(i)] =
                    Place(scene, name, {3.0f + static_cast<float>(i), 1, 0}).Handle();
            }
            // The order matters. The fixture's own resting object is shown first, and only then
            // does the handle pass to the fourth payload, which is hidden because this stage's
            // delivery is not at rest yet.
            pod.dummypayloadrest->SetActive(true);
            pod.dummypayloadrest = pod.dummypayloadrests[3];
            pod.dummypayloadrest->SetActive(false);
        });
    }
    // A payload fed in stands upright at the far waypoint, at the intake's height.
    static void ExpectFedIn(const Fuel& pod, int index) {
        SCOPED_TRACE(::testing::Message() << "dummypayload" << index + 1 << "rest");
        const Transform& payload =
            pod.dummypayloadrests[static_cast<std::size_t>(index)]->transform;
        // At or past the waypoint, since the payload moves in steps and may end a little beyond
        // it.
        EXPECT_GE(payload.Position().x, pod.payloadtinyanimepos2->transform.Position().x);
        EXPECT_EQ(payload.Position().y, pod.payloadtinyanimepos->transform.Position().y);
        // Rotation().z is a quaternion component, the sine of half the angle, not degrees: at 89
        // degrees it is about 0.70. The turn also goes in steps, so the next check accepts roughly
        // 88 to 90 degrees.
        EXPECT_GE(payload.Rotation().z, Fuel::kUprightQuaternionZ);
        EXPECT_NEAR(payload.Angle(), 89, 1.01);
    }
    // Eight is the 4 recorded for the built fuel pod plus one for each of the four payloads.
    // Memory and stored preferences are both checked, as a reload sees only the stored ones.
    static void ExpectComplete() {
        EXPECT_EQ(A::podbuildanime, 8);
        EXPECT_EQ(A::animator, 4);
        EXPECT_EQ(A::spacestationanime, 1);
        EXPECT_EQ(PlayerPrefsManager::GetPodBuildAnime(), 8);
        EXPECT_EQ(PlayerPrefsManager::GetAnimationController(), 4);
        EXPECT_EQ(PlayerPrefsManager::GetStationBuildAnime(), 1);
    }
};

TEST_F(ConstructionPodFuelPodAnimeTest, TheFuelPodIsBuiltMovedIntoPlaceAndFedAllFourPayloads) {
    Fuel& pod = BuildFuelPod(0);
    for (std::string_view name : {"f1", "o21", "dockingBox", "topRail1", "midRail9"}) {
        EXPECT_FALSE(Part(name)->IsActiveSelf()) << name;
    }
    EXPECT_FALSE(pod.payloadtidy);
    PayloadInPosition();
    // Value 4 marks the point where the parts are done and the intake has not begun; `animator`
    // stays at 3 until the payloads are in.
    RunUntil([] { return A::podbuildanime == 4; });
    ASSERT_EQ(A::podbuildanime, 4);
    EXPECT_EQ(PlayerPrefsManager::GetPodBuildAnime(), 4);
    EXPECT_EQ(A::animator, 3) << "the fuel pod's parts alone do not end the stage";
    EXPECT_EQ(PlayerPrefsManager::GetAnimationController(), 3);
    EXPECT_TRUE(Part("dockingBox")->IsActiveSelf());
    EXPECT_EQ(Part("f3")->transform.Position(), Part("statf3")->transform.Position());
    EXPECT_TRUE(pod.dummypayloadrest->IsActiveSelf());
    EXPECT_FALSE(pod.dummypayload->IsActiveSelf());
    // The final animation begins: the moving pod replaces the four finished stages.
    EXPECT_TRUE(pod.finalanimation);
    EXPECT_EQ(pod.finalanimationint, 1);
    EXPECT_FALSE(A::payloadinposition);
    EXPECT_TRUE(pod.finalpodmover->IsActiveSelf());
    for (const ObjectHandle* stage :
         {&pod.pod1inplace, &pod.pod2inplace, &pod.pod3inplace, &pod.fuelpodinplace}) {
        EXPECT_FALSE((*stage)->IsActiveSelf());
    }

    // Half way up the drones ride with the pod, a step behind their places on it.
    RunUntil([&] { return pod.finalpodmover->transform.LocalPosition().y > 5; });
    for (const auto& [drone, place] : {std::pair{&pod.drone1, &pod.dronepos1mover},
                                       std::pair{&pod.drone2, &pod.dronepos2mover}}) {
        const Vec3 at = (*drone)->transform.Position(), seat = (*place)->transform.Position();
        EXPECT_NEAR(at.x, seat.x, 1e-4);
        // The drone is placed before the pod takes its next step of 0.3 up, so it trails by just
        // that step. There is no gap in x because the pod is only rising at this height.
        EXPECT_NEAR(at.y, seat.y - 0.3f, 1e-4);
    }

    RunUntil([&] { return pod.payloadtidy; });
    ASSERT_TRUE(pod.payloadtidy);
    const Vec3 end = pod.finalpodmover->transform.LocalPosition();
    // The pod stops on the first step that reaches the end position, so it may pass it, but by
    // less than one step of 0.3.
    EXPECT_GE(end.x, Fuel::kPodEndX);
    EXPECT_LT(end.x, Fuel::kPodEndX + 0.3f);
    EXPECT_GE(end.y, Fuel::kPodEndY);
    EXPECT_LT(end.y, Fuel::kPodEndY + 0.3f);
    EXPECT_TRUE(pod.finalconstructionpod->IsActiveSelf());
    EXPECT_FALSE(pod.finalpodmover->IsActiveSelf());
    // The intake starts on the same frame with the first delivery.
    EXPECT_EQ(pod.payloadtidycounter, Fuel::kFetch);
    EXPECT_EQ(pod.payloadtidymover, pod.dummypayloadrests[0]);
    // Both drones start the intake from the same spot.
    EXPECT_EQ(pod.drone2->transform.Position(), pod.drone1->transform.Position());
    EXPECT_FALSE(pod.finalanimation);

    RunUntil([] { return A::animator == 4; });
    for (int i = 0; i < 4; ++i) ExpectFedIn(pod, i);
    ExpectComplete();
    EXPECT_FALSE(pod.payloadtidy);
    // The flag and its number are cleared together; left set, they would keep the intake running
    // after the fourth payload.
    EXPECT_EQ(pod.payloadtidyint, 0);
    EXPECT_EQ(S::compB, 120);
    EXPECT_EQ(S::compC, 220);
    EXPECT_EQ(PlayerPrefsManager::GetCompC(), 220);
}

TEST_F(ConstructionPodFuelPodAnimeTest, AnInterruptedIntakeResumesAtThePayloadPodbuildanimeNames) {
    // podbuildanime at start: the payload in hand.
    for (int progress : {4, 5, 6, 7}) {
        SCOPED_TRACE(::testing::Message() << "podbuildanime " << progress);
        Fuel& pod = BuildFuelPod(progress);
        EXPECT_TRUE(pod.payloadtidy);
        EXPECT_EQ(pod.payloadtidyint, 1);
        EXPECT_EQ(pod.payloadtidycounter, Fuel::kFetch);
        EXPECT_EQ(pod.payloadtidymover, pod.dummypayloadrests[progress - 4]);
    }
    // At 0 and 3 the fuel pod is not built yet, and at 8 all payloads are in, so the intake must
    // not start and no payload may be in hand.
    for (int progress : {0, 3, 8}) {
        SCOPED_TRACE(::testing::Message() << "podbuildanime " << progress);
        Fuel& pod = BuildFuelPod(progress);
        EXPECT_FALSE(pod.payloadtidy);
        EXPECT_EQ(pod.payloadtidyint, 0);
        EXPECT_FALSE(pod.payloadtidymover);
    }
}

TEST_F(ConstructionPodFuelPodAnimeTest, ResumingAtSixFeedsTheLastTwoAndCompletesThePod) {
    // 2995 is near a store's usual top: the bonus is not capped.
    Fuel& pod = BuildFuelPod(6, 2995);
    // At 6 the first two payloads count as fed in already, so the script must leave them where the
    // scene put them.
    const Vec3 first = pod.dummypayloadrests[0]->transform.Position();
    const Vec3 second = pod.dummypayloadrests[1]->transform.Position();
    RunUntil([] { return A::animator == 4; });
    ExpectFedIn(pod, 2);
    ExpectFedIn(pod, 3);
    EXPECT_EQ(pod.dummypayloadrests[0]->transform.Position(), first);
    EXPECT_EQ(pod.dummypayloadrests[1]->transform.Position(), second);
    ExpectComplete();
    // 2995 plus 20 gives 3015. The bonus is the same 20 as in the full run though only two
    // payloads are fed in here, so it belongs to the completed pod and not to each payload.
    EXPECT_EQ(S::compA, 3015);
    EXPECT_EQ(PlayerPrefsManager::GetCompA(), 3015);
    EXPECT_EQ(S::compB, 120);
    EXPECT_EQ(PlayerPrefsManager::GetCompB(), 120);
    // Complete: the intake stops.
    const Vec3 last = pod.dummypayloadrests[3]->transform.Position();
    // Further frames must neither move the last payload nor add the bonus again.
    Run(30);
    EXPECT_EQ(pod.dummypayloadrests[3]->transform.Position(), last);
    EXPECT_EQ(S::compA, 3015);
}

TEST_F(ConstructionPodFuelPodAnimeTest, ARestartedFuelPodLeavesTheScreenPayloadShownAtRest) {
    Fuel& pod = BuildFuelPod(0);
    A::interruptedanimations = 1;
    PayloadInPosition();
    RunUntil([&] { return pod.finalanimation; });
    ASSERT_TRUE(pod.finalanimation);
    // Unlike the restarted stage 2, where the resting object takes over, the screen payload itself
    // stays visible here and the resting object remains hidden.
    EXPECT_EQ(pod.screenpayload->transform.Position(), pod.dummypayloadrest->transform.Position());
    EXPECT_TRUE(pod.screenpayload->IsActiveSelf());
    EXPECT_FALSE(pod.dummypayloadrest->IsActiveSelf());
    EXPECT_EQ(A::interruptedanimations, 0);
    EXPECT_EQ(A::podbuildanime, 4);
    EXPECT_EQ(A::animator, 3);
}

TEST_F(ConstructionPodFuelPodAnimeTest, TheDronesAreShownAtItsStageWhateverThePayloadFlags) {
    struct Case {
        int animator, buildstation;
        bool shown;
    };
    // Just the first case has both values right; the others each miss by one value, so neither is
    // enough alone.
    const Case cases[] = {{3, 4, true}, {3, 3, false}, {2, 4, false}, {4, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "animator " << c.animator << " build " << c.buildstation);
        Fuel& pod = BuildFuelPod(0);
        A::animator = c.animator;
        S::buildstation = c.buildstation;
        // Hidden by hand after the build, so that only the script's own frame can show them again.
        pod.drone1->SetActive(false);
        pod.drone2->SetActive(false);
        loop.RunFrame();
        EXPECT_EQ(pod.drone1->IsActiveSelf(), c.shown);
        EXPECT_EQ(pod.drone2->IsActiveSelf(), c.shown);
        EXPECT_EQ(pod.drone1counter, 0) << "no payload set down: no parts move";
    }
}

}  // namespace
}  // namespace oy
