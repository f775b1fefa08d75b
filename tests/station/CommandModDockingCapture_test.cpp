/*
 * Places a piece of junk on the drone's docking box and follows the capture through. The drifting
 * piece disappears, the carried model shows with its panels open, and after two seconds the panels
 * slide in. For a satellite that moment also brings a replacement and a saved, raised counter; for
 * a telescope it does not. SetUp loads the scene and finds the docking box, so it has to run
 * before a piece is placed, and the tests then step the loop at 30 frames a second.
 */
#include <gtest/gtest.h>

#include <string>

#include "dashboard/DashBoardScript.hpp"
#include "junk/StandardCMDSatelliteScript.hpp"
#include "junk/StandardCMDSatelliteScript2.hpp"
#include "junk/StandardCMDSatelliteScript3.hpp"
#include "junk/StandardCMDTelescopeScript.hpp"
#include "junk/StandardSatelliteControl.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/Shape.hpp"
#include "scenes/game/GameDrone.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/SceneNames.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"
#include "station/CommandModDockingScript.hpp"
#include "support/RecordingLog.hpp"

// The ends of a capture, played with the game's own drone (its docking box, carried models and
// panel scripts) meeting a piece of junk built as the junk field's pieces are: an object under
// the piece's name with a child docking box under the tag the drone's box reads.

namespace oy {
namespace {

using D = CommandModDockingScript;
using J = StandardSatelliteControl;

// The panel script on a carried model, whichever kind it is.
template <class Panels>
const CarriedPanelScript* PanelsOf(const SceneObject& model) {
    // The instantiations share one signature, so their addresses fit Piece::panels, and the
    // concrete script's pointer converts to the common base.
    return model.Get<Panels>();
}

// The tag decides which carried model shows, while the number in the line follows the piece's
// name: satellite3 under the second tag shows the second model and is reported as Satellite 3.
struct Piece {
    const char* name;  // the drifting piece's
    std::string_view tag;
    const char* line;  // the capture line
    // A pointer to member lets a row name the handle before a docking script exists; the test
    // applies it to docking later.
    ObjectHandle D::*carried;
    const CarriedPanelScript* (*panels)(const SceneObject&);
};

class CaptureTest : public test::StateTest {
  protected:
    // Runs from the test framework and again by hand for each row. It resets the class-wide values
    // and loads a new scene, but the store remains the same object and keeps what the last row
    // saved.
    void SetUp() override {
        StateTest::SetUp();
        director.Register("Game", [this](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
            scene.CreateObject("Dashboard").Add<DashBoardScript>();
            log = &scene.CreateObject("Log").Add<test::RecordingLog>();
            scene.CreateObject("Banner").Add<test::RecordingBanner>();
            J& field = scene.CreateObject("Junk").Add<J>();
            // The replacements, by look.
            field.satellite = {"Fresh1", [](SceneObject&) {}};
            field.satellite2 = {"Fresh2", [](SceneObject&) {}};
            field.satellite3 = {"Fresh3", [](SceneObject&) {}};
            drone = &scene.Create(DroneTemplate(), {1500, 2500, 0});
        });
        // The builder runs inside this call and sets log and drone, which a later load replaces.
        ASSERT_TRUE(director.LoadNow("Game"));
        board = StaticsnVariables::Instance();
        StaticsnVariables::damageindicator = 10;
        box = drone->transform.Find("DockingBox");
        ASSERT_NE(box, nullptr);
        docking = box->Get<D>();
        ASSERT_NE(docking, nullptr);
        loop.RunFrame();
    }

    // A piece of junk named `name` whose docking box, tagged `tag`, lies on the drone's box.
    ObjectHandle Drift(const char* name, std::string_view tag) {
        Scene& scene = *director.Active();
        SceneObject& piece = scene.CreateObject(name);
        // The piece sits 0.3 above the drone's box and its own box 0.2 below the piece, so the two
        // centres end 0.1 apart and the boxes overlap at once.
        piece.transform.SetPosition(box->transform.Position() + Vec3{0, 0.3f, 0});
        SceneObject& dockbox = scene.CreateObject("DockBox", &piece);
        dockbox.SetTag(tag);
        dockbox.transform.SetLocalPosition({0, -0.2f, 0});
        dockbox.Add<TriggerShape>(ShapeKind::Box, Vec2{0.6f, 0.4f});
        // A handle, because the capture destroys the piece and the tests then check that the
        // handle yields nothing.
        return piece.Handle();
    }
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just short of a whole number does
        // not lose one: 1.8 s is 54 frames and 0.3 s is 9.
        const int frames = static_cast<int>(seconds * 30 + 0.5);
        for (int i = 0; i < frames; ++i) loop.RunFrame();
    }
    bool Has(const std::string& line) const {
        for (const std::string& said : log->said) {
            if (said == line) return true;
        }
        return false;
    }
    bool AnyFresh() const {
        // A single replacement of whichever look is enough, so the tests do not depend on which
        // one is made.
        for (const char* name : {"Fresh1", "Fresh2", "Fresh3"}) {
            if (director.Active()->FindByPath(name)) return true;
        }
        return false;
    }
    // Whether both panels of `panels` stand where they open.
    static bool Open(const CarriedPanelScript& panels) {
        // Exact comparison works because the panels stand on their layout values until they move,
        // and x is enough because they slide along it.
        const PanelLayout& open = panels.Layout();
        const Vec3 l = panels.panelleft->transform.LocalPosition();
        const Vec3 r = panels.panelright->transform.LocalPosition();
        return l.x == open.left.at.x && r.x == open.right.at.x;
    }

    SceneDirector director;
    GameLoop loop{director};
    StaticsnVariables* board = nullptr;
    test::RecordingLog* log = nullptr;
    SceneObject* drone = nullptr;
    SceneObject* box = nullptr;
    D* docking = nullptr;
};

TEST_F(CaptureTest, ACapturedSatelliteRidesOpenThenRetractsAndTheFieldMakesAndStoresAnother) {
    const Piece pieces[] = {
        {"satellite1", tag::kSatellite, "CommandMod# Satellite 1 captured", &D::satellite,
         PanelsOf<StandardCMDSatelliteScript>},
        {"satellite3", tag::kSatellite2, "CommandMod# Satellite 3 captured", &D::satellite2,
         PanelsOf<StandardCMDSatelliteScript2>},
        {"satellite10", tag::kSatellite3, "CommandMod# Satellite 10 captured", &D::satellite3,
         PanelsOf<StandardCMDSatelliteScript3>},
    };
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.name);
        SetUp();
        // Both copies are set. The store may still hold the 5 saved by the row before, and the
        // scene is already loaded, so storing alone would not change the value in use.
        PlayerPrefsManager::SetSatDiff(4);
        J::satdiff = 4;
        const ObjectHandle drifting = Drift(piece.name, piece.tag);
        loop.RunFrame();
        EXPECT_FALSE(drifting.Get());  // the drifting piece is gone
        // The inner part picks this row's handle from the docking script and the outer star
        // follows it to the model.
        const SceneObject& model = *(docking->*piece.carried);
        EXPECT_TRUE(model.IsActiveSelf());
        const CarriedPanelScript* panels = piece.panels(model);
        ASSERT_NE(panels, nullptr);
        EXPECT_TRUE(Has(piece.line));
        EXPECT_TRUE(Has("CommandMod# Retracting panels for transport"));
        EXPECT_TRUE(Open(*panels));

        Run(1.8);  // short of the 2 s: open, silent, no replacement yet
        EXPECT_FALSE(board->retract);
        EXPECT_TRUE(Open(*panels));
        EXPECT_FALSE(panels->landinggearaudio->IsActiveSelf());
        EXPECT_FALSE(AnyFresh());
        EXPECT_EQ(J::satdiff, 4);

        // The contact frame and the 54 after it make 55, short of the 60 in two seconds; these 9
        // bring the count to 64, past it.
        Run(0.3);
        EXPECT_TRUE(board->retract);
        EXPECT_TRUE(Has("CommandMod# Initiate panel retraction"));
        EXPECT_TRUE(AnyFresh());
        EXPECT_EQ(J::satdiff, 5);
        EXPECT_EQ(PlayerPrefsManager::GetSatDiff(), 5);  // saved at once
        EXPECT_FALSE(Open(*panels));                     // sliding in, the motor running
        EXPECT_TRUE(panels->landinggearaudio->IsActiveSelf());
        TearDown();
    }
}

// Both telescopes share one tag and one carried model, and the number in the name picks the state:
// telescope2 sets the second flag and its stored key to 1 and leaves the first key at 0.
TEST_F(CaptureTest, ACapturedTelescopeIsStoredAndSlidesItsPanelsInWithoutAReplacement) {
    for (const int number : {1, 2}) {
        SCOPED_TRACE(number);
        SetUp();
        PlayerPrefsManager::SetTelescope1(0);  // the store outlives a case run again
        PlayerPrefsManager::SetTelescope2(0);
        const std::string name = "telescope" + std::to_string(number);
        const ObjectHandle drifting = Drift(name.c_str(), tag::kTelescope);
        loop.RunFrame();
        EXPECT_FALSE(drifting.Get());
        const SceneObject& model = *docking->telescope;
        EXPECT_TRUE(model.IsActiveSelf());
        const CarriedPanelScript* panels = model.Get<StandardCMDTelescopeScript>();
        ASSERT_NE(panels, nullptr);
        EXPECT_TRUE(Has("CommandMod# " + name + " captured"));
        EXPECT_EQ(number == 1 ? J::telescopestate1 : J::telescopestate2, 1);
        EXPECT_EQ(
            number == 1 ? PlayerPrefsManager::GetTelescope1() : PlayerPrefsManager::GetTelescope2(),
            1);
        EXPECT_EQ(
            number == 1 ? PlayerPrefsManager::GetTelescope2() : PlayerPrefsManager::GetTelescope1(),
            0);

        Run(1.8);
        EXPECT_TRUE(Open(*panels));
        Run(0.3);
        EXPECT_TRUE(board->retract);
        EXPECT_FALSE(Open(*panels));
        EXPECT_TRUE(panels->landinggearaudio->IsActiveSelf());
        // The slide takes 2.08 / 0.02 = 104 frames, about 3.5 s, so 150 frames are enough to see
        // the motor stop.
        Run(5);  // 2.08 units at 0.02 a frame, then at rest
        EXPECT_FALSE(panels->landinggearaudio->IsActiveSelf());
        EXPECT_LE(panels->panelleft->transform.LocalPosition().x, 0);
        EXPECT_FALSE(AnyFresh());  // no new junk for a telescope
        EXPECT_EQ(J::satdiff, 0);
        TearDown();
    }
}

}  // namespace
}  // namespace oy
