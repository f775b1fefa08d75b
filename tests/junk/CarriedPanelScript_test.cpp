#include <gtest/gtest.h>

#include <cmath>

#include "junk/StandardCMDSatelliteScript.hpp"
#include "junk/StandardCMDSatelliteScript2.hpp"
#include "junk/StandardCMDSatelliteScript3.hpp"
#include "junk/StandardCMDTelescopeScript.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"
#include "support/RecordingLog.hpp"

namespace oy {
namespace {

constexpr const char* kAnnouncement = "CommandMod# Retracting panels for transport";

// The four carried kinds, each with its open poses as the game's layout gives them.
struct Kind {
    const char* name;
    CarriedPanelScript& (*add)(SceneObject&);
    PanelPose left;
    PanelPose right;
    bool folds;
};
template <class Panels>
CarriedPanelScript& Add(SceneObject& model) {
    return model.Add<Panels>();
}
const Kind kKinds[] = {
    {"satellite 1",
     Add<StandardCMDSatelliteScript>,
     {{1.504518f, 10.16602f, 0}, 0},
     {{-1.508178f, 10.16602f, 0}, 180},
     true},
    {"satellite 2",
     Add<StandardCMDSatelliteScript2>,
     {{2.996f, 6.37f, 0}, 0},
     {{-2.996f, 6.27f, 0}, 180},
     true},
    {"satellite 3",
     Add<StandardCMDSatelliteScript3>,
     {{1.56f, 5.48f, 0}, 0},
     {{-1.56f, 5.48f, 0}, 180},
     true},
    {"telescope",
     Add<StandardCMDTelescopeScript>,
     {{2.0788f, 6.4495f, 0}, -5.53f},
     {{-2.0788f, 6.4495f, 0}, 186.4f},
     false},
};
const Kind& kSatellite = kKinds[0];
const Kind& kTelescope = kKinds[3];

// A small scene: the blackboard, a recording log, and a carried model "Carried" (off, as on the
// drone) with its two panels and motor sound object, both panels parked away from open.
class CarriedPanelTest : public test::StateTest {
  protected:
    void Build(const Kind& kind) {
        director.Register("Game", [this, &kind](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
            log = &scene.CreateObject("Log").Add<test::RecordingLog>();
            model = &scene.CreateObject("Carried");
            model->SetActive(false);
            panels = &kind.add(*model);
            left = &scene.CreateObject("PanelLeft", model);
            right = &scene.CreateObject("PanelRight", model);
            motor = &scene.CreateObject("Motor", model);
            motor->SetActive(false);
            panels->panelleft = left->Handle();
            panels->panelright = right->Handle();
            panels->landinggearaudio = motor->Handle();
        });
        ASSERT_TRUE(director.LoadNow("Game"));
        board = StaticsnVariables::Instance();
        loop.RunFrame();
    }
    // A capture: the model switched on, and its first frame.
    void SwitchOn() {
        model->SetActive(true);
        loop.RunFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }
    int Announcements() const {
        int count = 0;
        for (const std::string& line : log->said) count += line == kAnnouncement;
        return count;
    }
    bool AtRest() const {
        return panels->landinggearstate1 + panels->landinggearstate2 + panels->landinggearstate3 +
                   panels->landinggearstate4 ==
               4;
    }
    static void ExpectAt(const SceneObject& panel, const PanelPose& pose) {
        const Vec3 at = panel.transform.LocalPosition();
        EXPECT_FLOAT_EQ(at.x, pose.at.x);
        EXPECT_FLOAT_EQ(at.y, pose.at.y);
        EXPECT_FLOAT_EQ(panel.transform.LocalEulerAngles().z, pose.angle);
    }

    SceneDirector director;
    GameLoop loop{director};
    StaticsnVariables* board = nullptr;
    test::RecordingLog* log = nullptr;
    SceneObject* model = nullptr;
    CarriedPanelScript* panels = nullptr;
    SceneObject* left = nullptr;
    SceneObject* right = nullptr;
    SceneObject* motor = nullptr;
};

TEST_F(CarriedPanelTest, EachKindOpensItsPanelsAndAnnouncesOnlyWhenSwitchedOn) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        SetUp();
        Build(kind);
        EXPECT_EQ(log->said, test::Said{});  // building the carried model says nothing
        SwitchOn();
        ExpectAt(*left, kind.left);
        ExpectAt(*right, kind.right);
        EXPECT_EQ(log->said, test::Said{kAnnouncement});
        EXPECT_EQ(panels->gearrolling, kind.folds ? 4 : 2);
        EXPECT_FALSE(motor->IsActiveSelf());
        TearDown();
    }
}

TEST_F(CarriedPanelTest, BeforeRetractIsSetThePanelsStayOpenAndSilent) {
    Build(kSatellite);
    SwitchOn();
    Frames(60);  // the 2 s from the capture to `retract`
    ExpectAt(*left, kSatellite.left);
    ExpectAt(*right, kSatellite.right);
    EXPECT_TRUE(AtRest());
    EXPECT_FALSE(motor->IsActiveSelf());
}

TEST_F(CarriedPanelTest, ASatellitesPanelsSlideInPerFrameThenFoldDownWithTheMotorRunning) {
    Build(kSatellite);
    SwitchOn();
    board->retract = true;
    loop.RunFrame();
    // One step per frame tick, whatever the frame time.
    EXPECT_FLOAT_EQ(left->transform.LocalPosition().x, kSatellite.left.at.x - 0.02f);
    EXPECT_FLOAT_EQ(right->transform.LocalPosition().x, kSatellite.right.at.x + 0.02f);
    EXPECT_NEAR(left->transform.LocalPosition().y, kSatellite.left.at.y, 1e-5f);
    EXPECT_EQ(panels->landinggearstate1, 0);
    EXPECT_EQ(panels->landinggearstate2, 0);
    EXPECT_FALSE(motor->IsActiveSelf());  // it follows the frame before: on from the next one

    // The slides take about 1.5 / 0.02 frames; nothing turns until a panel is in.
    int frames = 1;
    while (left->transform.LocalPosition().x > 0 && frames < 200) {
        EXPECT_EQ(left->transform.LocalEulerAngles().z, 0);
        loop.RunFrame();
        ++frames;
        EXPECT_TRUE(motor->IsActiveSelf());
    }
    EXPECT_GE(frames, 75);
    EXPECT_LE(frames, 77);

    // Then a quarter turn at 0.2 degrees a frame: about 450 frames (15 s).
    int folding = 0;
    while (!AtRest() && folding < 1000) {
        loop.RunFrame();
        ++folding;
    }
    EXPECT_GE(folding, 449);
    EXPECT_LE(folding, 452);
    EXPECT_NEAR(left->transform.LocalEulerAngles().z, -90, 0.25f);
    EXPECT_NEAR(right->transform.LocalEulerAngles().z, 270, 0.25f);
    EXPECT_LE(left->transform.LocalPosition().x, 0);
    EXPECT_GE(right->transform.LocalPosition().x, 0);
    // The frame whose motions found everything at rest still ran the motor; the next one stops it.
    EXPECT_TRUE(motor->IsActiveSelf());
    loop.RunFrame();
    EXPECT_FALSE(motor->IsActiveSelf());
    EXPECT_EQ(panels->gearrolling, 4);
    const float angle = left->transform.LocalEulerAngles().z;
    Frames(30);
    EXPECT_EQ(left->transform.LocalEulerAngles().z, angle);  // retracted, it stays so
    EXPECT_FALSE(motor->IsActiveSelf());
}

TEST_F(CarriedPanelTest, TheTelescopesPanelsSlideAlongTheirTiltAndDoNotFold) {
    Build(kTelescope);
    SwitchOn();
    board->retract = true;
    int frames = 0;
    do {
        loop.RunFrame();
        ++frames;
    } while ((panels->landinggearstate1 == 0 || panels->landinggearstate2 == 0) && frames < 300);
    // 2.08 / (0.02 cos 5.53 degrees) frames, and then the frame that finds them in.
    EXPECT_GE(frames, 105);
    EXPECT_LE(frames, 107);
    EXPECT_LE(left->transform.LocalPosition().x, 0);
    EXPECT_GT(left->transform.LocalPosition().x, -0.02f);
    EXPECT_GE(right->transform.LocalPosition().x, 0);
    // Along their own -x axes, turned down at the tips: both panels rise as they come in.
    EXPECT_GT(left->transform.LocalPosition().y, kTelescope.left.at.y + 0.15f);
    EXPECT_GT(right->transform.LocalPosition().y, kTelescope.right.at.y + 0.2f);
    EXPECT_FLOAT_EQ(left->transform.LocalEulerAngles().z, kTelescope.left.angle);
    EXPECT_FLOAT_EQ(right->transform.LocalEulerAngles().z, kTelescope.right.angle);
    EXPECT_TRUE(motor->IsActiveSelf());
    loop.RunFrame();
    EXPECT_FALSE(motor->IsActiveSelf());  // two motions at rest is all a telescope has
    EXPECT_EQ(panels->gearrolling, 2);
}

TEST_F(CarriedPanelTest, SwitchingOnAgainReopensThePanelsAndAnnouncesAgain) {
    Build(kSatellite);
    SwitchOn();
    board->retract = true;
    Frames(200);  // slid in, part folded, the motor running
    ASSERT_TRUE(motor->IsActiveSelf());
    // Delivered (off, `retract` cleared), then a later capture of the same kind.
    model->SetActive(false);
    board->retract = false;
    SwitchOn();
    ExpectAt(*left, kSatellite.left);
    ExpectAt(*right, kSatellite.right);
    EXPECT_TRUE(AtRest());
    EXPECT_FALSE(motor->IsActiveSelf());
    EXPECT_EQ(Announcements(), 2);
}

TEST_F(CarriedPanelTest, ALeftPanelAlreadyAtTheCentreStartsFoldingAtOnce) {
    for (const float x : {0.0f, -0.4f}) {
        SCOPED_TRACE(x);
        SetUp();
        Build(kSatellite);
        SwitchOn();
        Vec3 at = left->transform.LocalPosition();
        at.x = x;
        left->transform.SetLocalPosition(at);
        board->retract = true;
        loop.RunFrame();
        EXPECT_FLOAT_EQ(left->transform.LocalPosition().x, x);  // no slide
        EXPECT_EQ(panels->landinggearstate1, 1);
        EXPECT_NEAR(left->transform.LocalEulerAngles().z, -0.2f, 1e-5f);
        EXPECT_EQ(panels->landinggearstate3, 0);
        // The right panel, still out, slides and does not turn yet.
        EXPECT_EQ(panels->landinggearstate2, 0);
        EXPECT_EQ(panels->landinggearstate4, 1);
        TearDown();
    }
}

}  // namespace
}  // namespace oy
