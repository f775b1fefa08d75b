#include "animations/Payloaddropoffanime.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "state/AnimationController.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using A = AnimationController;
using S = StaticsnVariables;

// A small build site: the blackboard, the animation controller, and the hidden payload object
// with the drop-off script. Its payload carries the door and both markers, each turned a quarter
// so that moving along its own up axis lowers its local x, as on the game's model. The drones
// wait below and right of the markers; `buildsource` lies right of and below the payload's
// start, turned clockwise from it.
class DropOffTest : public test::StateTest {
  protected:
    static constexpr Vec3 kCarried{3001, 4999.5f, 0};  // the carried payload's last pose
    static constexpr float kCarriedAngle = 20;
    static constexpr Vec3 kBuildSource{3004.1f, 4997.05f, 0};  // off the step grid
    static constexpr float kBuildSourceAngle = -30;
    static constexpr float kStep = 0.3f;  // animationspeed

    // Loads the site afresh (each load builds a new scene).
    void Build(bool withParts = true) {
        if (!director.Has("Game")) Register(withParts);
        ASSERT_TRUE(director.LoadNow("Game"));
        loop.RunFrame();  // the scene starts: the animation step sizes are set
        S::docketpayloadvector3 = kCarried;
        S::docketpayloadrotation = Quaternion::FromEuler({0, 0, kCarriedAngle});
    }
    void Register(bool withParts) {
        director.Register("Game", [this, withParts](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<S>();
            scene.CreateObject("AnimationController").Add<A>();
            site = &scene.CreateObject("SpaceStationPayload");
            site->SetActive(false);
            anime = &site->Add<Payloaddropoffanime>();
            if (!withParts) return;
            SceneObject& payload = scene.CreateObject("Payload", site);
            anime->payload = payload.Handle();
            anime->payloaddoor = Quartered(scene, "Door", &payload, {0, 0, 0});
            anime->drone1pos = Quartered(scene, "Drone1Pos", &payload, {0, 1, 0});
            anime->drone2pos = Quartered(scene, "Drone2Pos", &payload, {0, -1, 0});
            anime->drone1 = Hidden(scene, "Drone1", {3010, 4990, 0});
            anime->drone2 = Hidden(scene, "Drone2", {3012, 4985, 0});
            ObjectHandle* dummies[] = {&anime->dummypayload1, &anime->dummypayload2,
                                       &anime->dummypayload3, &anime->dummypayload4};
            for (int i = 0; i < 4; ++i) {
                *dummies[i] = Hidden(scene, "DummyPayload" + std::to_string(i + 1), {});
            }
            SceneObject& source = scene.CreateObject("BuildSource");
            source.transform.SetPosition(kBuildSource);
            source.transform.SetAngle(kBuildSourceAngle);
            anime->buildsource = source.Handle();
        });
    }

    static ObjectHandle Quartered(Scene& scene, const std::string& name, SceneObject* parent,
                                  Vec3 at) {
        SceneObject& object = scene.CreateObject(name, parent);
        object.transform.SetLocalPosition(at);
        object.transform.SetLocalEulerAngles({0, 0, 90});
        return object.Handle();
    }
    static ObjectHandle Hidden(Scene& scene, const std::string& name, Vec3 at) {
        SceneObject& object = scene.CreateObject(name);
        object.transform.SetPosition(at);
        object.SetActive(false);
        return object.Handle();
    }

    // Activates the payload object at a build stage, as the station builder's hand-over does.
    void StartDropOff(int stage) {
        S::buildstation = stage;
        site->SetActive(true);
    }
    // Runs frames until the drop-off finishes; false when it has not within `limit` frames.
    bool RunToEnd(int limit = 2000) {
        for (int frame = 0; frame < limit; ++frame) {
            if (A::payloaddropanimeint == Payloaddropoffanime::kFinished) return true;
            loop.RunFrame();
        }
        return A::payloaddropanimeint == Payloaddropoffanime::kFinished;
    }

    // One frame's snapshot of what moves.
    struct Poses {
        float doorX, markerX, angle;
        Vec3 payload;
    };
    Poses Now() const {
        return {anime->payloaddoor->transform.LocalPosition().x,
                anime->drone1pos->transform.LocalPosition().x, anime->payload->transform.Angle(),
                anime->payload->transform.Position()};
    }
    // Frames of the drop-off: the last on which the door moved, the first and last on which the
    // payload or a marker moved or turned.
    struct Timeline {
        int firstDoor = -1, lastDoor = -1, firstOther = -1, lastOther = -1;
    };
    Timeline Record() {
        Timeline t;
        for (int frame = 0; frame < 2000 && A::payloaddropanimeint != 100; ++frame) {
            const Poses before = Now();
            loop.RunFrame();
            const Poses after = Now();
            if (after.doorX != before.doorX) {
                if (t.firstDoor < 0) t.firstDoor = frame;
                t.lastDoor = frame;
            }
            if (after.markerX != before.markerX || after.angle != before.angle ||
                !(after.payload == before.payload)) {
                if (t.firstOther < 0) t.firstOther = frame;
                t.lastOther = frame;
            }
        }
        return t;
    }

    // The payload rests at buildsource (moves overshoot by less than a step) with its rotation.
    void ExpectSetDown() const {
        const Vec3 at = anime->payload->transform.Position();
        EXPECT_GE(at.x, kBuildSource.x);
        EXPECT_LT(at.x, kBuildSource.x + kStep);
        EXPECT_LE(at.y, kBuildSource.y);
        EXPECT_GT(at.y, kBuildSource.y - kStep);
        EXPECT_NEAR(anime->payload->transform.EulerAngles().z, kBuildSourceAngle, 1e-3f);
    }
    void ExpectFinished() const {
        EXPECT_TRUE(A::payloadinposition);
        EXPECT_EQ(A::payloadinpositionint, 1);
        EXPECT_EQ(A::payloaddropanimeint, Payloaddropoffanime::kFinished);
        EXPECT_EQ(anime->buildcounter, 0);
        EXPECT_FALSE(anime->beginanimationscene);
        EXPECT_EQ(anime->beginanimationsceneint, 0);
    }
    // Which placeholders are shown, "1000" for the first only.
    std::string Placeholders() const {
        std::string out;
        for (const ObjectHandle* dummy : {&anime->dummypayload1, &anime->dummypayload2,
                                          &anime->dummypayload3, &anime->dummypayload4}) {
            out += (*dummy)->IsActiveSelf() ? '1' : '0';
        }
        return out;
    }

    SceneDirector director;
    GameLoop loop{director};
    SceneObject* site = nullptr;
    Payloaddropoffanime* anime = nullptr;
};

TEST_F(DropOffTest, TakesOverTheCarriedPayloadsLastPublishedPose) {
    Build();
    S::cmdmodx = 2900;  // the drone itself is elsewhere: only the published payload pose counts
    S::cmdmody = 5100;
    A::payloadinposition = true;
    A::payloadinpositionint = 1;
    StartDropOff(1);
    const Vec3 at = anime->payload->transform.Position();
    EXPECT_FLOAT_EQ(at.x, kCarried.x);
    EXPECT_FLOAT_EQ(at.y, kCarried.y);
    EXPECT_NEAR(anime->payload->transform.EulerAngles().z, kCarriedAngle, 1e-4f);
    EXPECT_TRUE(S::Instance()->payloaddropoff);
    EXPECT_FALSE(A::payloadinposition);
    EXPECT_EQ(A::payloadinpositionint, 0);
    EXPECT_TRUE(anime->drone1->IsActiveSelf());
    EXPECT_TRUE(anime->drone2->IsActiveSelf());
}

TEST_F(DropOffTest, BuildStageChoosesThePlayAndItsFirstStep) {
    const struct {
        int stage, play, step;
    } cases[] = {{1, 1, 1}, {2, 2, 0}, {3, 2, 0}, {4, 2, 0}, {0, 2, 0}};
    Build();
    for (const auto& c : cases) {
        site->SetActive(false);
        EXPECT_EQ(anime->buildcounter, 0) << "deactivation returns the step to 0";
        StartDropOff(c.stage);
        EXPECT_EQ(A::payloaddropanimeint, c.play) << "stage " << c.stage;
        EXPECT_EQ(anime->buildcounter, c.step) << "stage " << c.stage;
        EXPECT_TRUE(anime->beginanimationscene);
        EXPECT_EQ(anime->beginanimationsceneint, 1);
    }
}

// The first stage opens the payload's door before anything else moves; the later stages open it
// once everything else has stopped.
TEST_F(DropOffTest, FirstStageOpensTheDoorFirstAndLaterStagesLast) {
    const struct {
        int stage;
        bool doorFirst;
    } cases[] = {{1, true}, {2, false}, {3, false}, {4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        SetUp();
        Build();
        StartDropOff(c.stage);
        const Timeline t = Record();
        ASSERT_GE(t.firstDoor, 0) << "the door never opened";
        ASSERT_GE(t.firstOther, 0);
        if (c.doorFirst) {
            EXPECT_LT(t.lastDoor, t.firstOther);
        } else {
            EXPECT_GT(t.firstDoor, t.lastOther);
        }
        EXPECT_LE(anime->payloaddoor->transform.LocalPosition().x, Payloaddropoffanime::kDoorOpenX);
    }
}

// The builder shows the same payload object for every delivery: the second arrives shut, and
// its door still opens last.
TEST_F(DropOffTest, EachDeliveryArrivesWithItsDoorShut) {
    Build();
    StartDropOff(1);
    ASSERT_TRUE(RunToEnd());
    site->SetActive(false);  // the builder hides the finished drop-off
    StartDropOff(2);
    EXPECT_FLOAT_EQ(anime->payloaddoor->transform.LocalPosition().x, 0);
    const Timeline t = Record();
    ASSERT_GE(t.firstDoor, 0);
    EXPECT_GT(t.firstDoor, t.lastOther);
}

TEST_F(DropOffTest, FirstStageSlidesTheMarkersOutAndHomeAndLeavesTheFirstPlaceholder) {
    Build();
    StartDropOff(1);
    float outmost = 0;
    for (int frame = 0; frame < 2000 && A::payloaddropanimeint != 100; ++frame) {
        loop.RunFrame();
        outmost = std::min(outmost, anime->drone1pos->transform.LocalPosition().x);
    }
    ASSERT_TRUE(RunToEnd());
    EXPECT_LE(outmost, Payloaddropoffanime::kMarkersOutX);
    EXPECT_GT(outmost, Payloaddropoffanime::kMarkersOutX - kStep);
    EXPECT_GE(anime->drone1pos->transform.LocalPosition().x, 0);
    EXPECT_NEAR(anime->drone2pos->transform.LocalPosition().x,
                anime->drone1pos->transform.LocalPosition().x, 1e-3f)
        << "both markers slide together";
    ExpectSetDown();
    ExpectFinished();
    EXPECT_EQ(Placeholders(), "1000");
    const Vec3 dummy = anime->dummypayload1->transform.Position();
    EXPECT_TRUE(dummy == anime->payload->transform.Position());
    EXPECT_NEAR(anime->dummypayload1->transform.EulerAngles().z, kBuildSourceAngle, 1e-3f);
}

TEST_F(DropOffTest, LaterStagesFlyTheDronesInAndLeaveTheirStagesPlaceholder) {
    const struct {
        int stage;
        const char* shown;
    } cases[] = {{2, "0100"}, {3, "0010"}, {4, "0001"}, {5, "0000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        SetUp();
        Build();
        StartDropOff(c.stage);
        // Step 0: each drone climbs to its marker's height, then flies left to it.
        for (int frame = 0; frame < 200 && anime->buildcounter == 0; ++frame) loop.RunFrame();
        ASSERT_EQ(anime->buildcounter, 1);
        EXPECT_EQ(anime->drone1position, Payloaddropoffanime::kArrived);
        EXPECT_EQ(anime->drone2position, Payloaddropoffanime::kArrived);
        const Vec3 drone = anime->drone2->transform.Position();
        const Vec3 marker = anime->drone2pos->transform.Position();
        EXPECT_GE(drone.y, marker.y);
        EXPECT_LT(drone.y, marker.y + kStep);
        EXPECT_LE(drone.x, marker.x);
        EXPECT_GT(drone.x, marker.x - kStep);
        ASSERT_TRUE(RunToEnd());
        ExpectSetDown();
        ExpectFinished();
        EXPECT_EQ(Placeholders(), c.shown);
    }
}

TEST_F(DropOffTest, NothingMovesUnlessBothStartFlagsAreSet) {
    Build();
    StartDropOff(1);
    anime->beginanimationsceneint = 0;
    const Poses before = Now();
    for (int frame = 0; frame < 30; ++frame) loop.RunFrame();
    EXPECT_FLOAT_EQ(Now().doorX, before.doorX);
    EXPECT_EQ(anime->buildcounter, 1);
}

TEST_F(DropOffTest, WithoutItsScenePartsTheDropOffStillFinishesAndSaysWhatIsMissing) {
    for (int stage : {1, 3}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        SetUp();
        Build(false);
        StartDropOff(stage);
        ASSERT_TRUE(RunToEnd(10));
        EXPECT_TRUE(A::payloadinposition);
        for (const char* part : {"payload", "buildsource"}) {
            const std::string line =
                std::string("Payloaddropoffanime: no ") + part + " in this scene";
            EXPECT_EQ(std::count_if(DebugLog::Lines().begin(), DebugLog::Lines().end(),
                                    [&](const std::string& l) { return l.find(line) == 0; }),
                      1)
                << part;
        }
    }
}

}  // namespace
}  // namespace oy
