// The junk mission's loop in the "Game" scene as the program builds it, from build stage 4: the
// drone's docking box meets a drifting piece's docking box in the scene's own physics and
// captures it, the drone creeps into the construction dock nose first, its carried item is
// handed over and booked into the material stores, the dock carries the drone through and lets
// it go at the exit; what was captured and booked is in the progress store and a reload of the
// scene restores it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dashboard/DashBoardScript.hpp"
#include "junk/MiniStationMaster.hpp"
#include "junk/StandardSatelliteControl.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "scenes/WorldLayout.hpp"
#include "scenes/game/GameDrone.hpp"
#include "state/CameraFocus.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/TankSizes.hpp"
#include "support/GameSceneTest.hpp"

namespace oy {
namespace {

using J = StandardSatelliteControl;
using P = PlayerPrefsManager;
using S = StaticsnVariables;

// What one delivery adds to the three material stores.
struct Stores {
    int a, b, c;
};

class GameJunkRecyclingTest : public test::GameSceneTest {
  protected:
    void SetUp() override {
        test::GameSceneTest::SetUp();
        // The material stores change only by what the dock books, not by the build drones
        // using them up.
        StoreJunkMission();
        ReloadAndWaitForTheField();
    }

    // Loads "Game" from the store and runs until the junk field is out: the ten satellites, the
    // telescopes not yet captured and the ministation unless it is salvaged.
    void ReloadAndWaitForTheField() {
        LoadGame();
        board = Active().FindScript<S>();
        ASSERT_NE(board, nullptr);
        ASSERT_NE(systemlog, nullptr);
        ASSERT_TRUE(RunUntil([] { return J::counter == 11; }, 10));
        Frames(2);
    }

    // A drone freed in space: full tanks, a full hull, the camera on it.
    void FreeDrone() {
        drone = &Active().Create(DroneTemplate(), {2000, 3000, 0}, 0);
        S::navigationalThrustersfuel = tank::kThrusters;
        S::multilandermainenginefuel = tank::kMainEngine;
        S::damageindicator = 10;
        board->camerafocus = focus::kDrone;
        board->inspace = true;
        Frames(1);
        ASSERT_NE(Box(), nullptr);
    }
    PhysicsBody& Body() { return *drone->Get<PhysicsBody>(); }
    SceneObject* Box() { return drone->transform.Find("DockingBox"); }

    // Puts the drone so that its docking box stands `offset` from `at`, turned `angle`, moving
    // at `velocity`.
    void Place(Vec2 at, Vec2 offset, float angle, Vec2 velocity) {
        // The box sits on the drone's nose axis; turned by `angle`, so is its offset.
        const float nose = Box()->transform.LocalPosition().y;
        const float radians = angle * 3.14159265f / 180.0f;
        const Vec2 box{-nose * std::sin(radians), nose * std::cos(radians)};
        Body().SetRotation(angle);
        Body().SetPosition({at.x + offset.x - box.x, at.y + offset.y - box.y});
        Body().SetVelocity(velocity);
    }

    // Brings the drone, at rest and nose up, with its docking box just below and left of the
    // piece's docking box, and lets the contact happen.
    void CaptureAt(SceneObject& pieceBox, const std::string& line) {
        const Vec3 at = pieceBox.transform.Position();
        Place({at.x, at.y}, {-0.1f, -0.3f}, 0, {0, 0});
        ASSERT_TRUE(RunUntil([&] { return Logged(line); }, 2)) << line << "\n" << lines;
        EXPECT_EQ(S::damageindicator, 10) << "a capture at rest does no harm";
        EXPECT_TRUE(board->satellitepayload);
    }

    // Creeps into the construction dock from the left, nose right, at half a unit a second, and
    // runs until the exit lets the drone go; checks the hand-over, the restoration and the
    // release, and that what was carried is booked by `added`.
    void FeedIntoTheDock(const Stores& added) {
        const Stores before{S::compA, S::compB, S::compC};
        const Vec2 rear = world::game::buildsite::kDockRear;
        Place(rear, {-3, 0}, 270, {0.5f, 0});
        // The dashboard's flight buttons are locked while the dock carries the drone.
        const Button* thrust = Active().FindScript<DashBoardScript>()->up.Get();
        ASSERT_NE(thrust, nullptr);
        bool locked = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                locked = locked || (board->fixvehicle && board->allbuttondisabled &&
                                    !thrust->IsInteractable());
                return Logged("Vehicle restoration completed");
            },
            30))
            << lines;
        const std::size_t handedOver = lines.find("Payload captured, building next phase");
        ASSERT_NE(handedOver, std::string::npos) << lines;
        EXPECT_LT(handedOver, lines.find("Vehicle restoration in progress")) << lines;
        EXPECT_TRUE(locked);
        EXPECT_FALSE(board->fixvehicle);
        EXPECT_FALSE(board->allbuttondisabled);
        Frames(1);
        EXPECT_TRUE(thrust->IsInteractable()) << "the buttons are free again";
        EXPECT_FALSE(board->satellitepayload);
        EXPECT_EQ(S::buildstation, 5);
        EXPECT_EQ(S::compA, before.a + added.a);
        EXPECT_EQ(S::compB, before.b + added.b);
        EXPECT_EQ(S::compC, before.c + added.c);
        EXPECT_EQ(P::GetCompA(), S::compA);
        EXPECT_EQ(P::GetCompB(), S::compB);
        EXPECT_EQ(P::GetCompC(), S::compC);
        EXPECT_EQ(P::GetStationBuild(), 5);
        EXPECT_GT(Box()->transform.Position().x,
                  world::game::buildsite::kDockExit.x - world::game::buildsite::kDockExitSize.x)
            << "let go at the exit";
        Seconds(5);  // past the drop-off window
        EXPECT_EQ(CarriedShown(), "") << "nothing is carried any more";
    }

    // Reloads "Game" with the class-wide values as a fresh start of the program has them, so that
    // all it knows comes from the store, and checks that the material stores and the build stage
    // come back as the store holds them.
    void ReloadAndExpectTheStoresBack() {
        const Stores stored{P::GetCompA(), P::GetCompB(), P::GetCompC()};
        S::compA = S::compB = S::compC = S::buildstation = S::ministationstateint = 0;
        J::satdiff = J::telescopestate1 = J::telescopestate2 = 0;
        ReloadAndWaitForTheField();
        EXPECT_EQ(S::compA, stored.a);
        EXPECT_EQ(S::compB, stored.b);
        EXPECT_EQ(S::compC, stored.c);
        EXPECT_EQ(S::buildstation, 5);
    }

    // The names of the carried models and pictures shown on the drone.
    std::string CarriedShown() {
        std::string shown;
        SceneObject* picture = drone->transform.Find("DronePicture");
        for (const char* name :
             {"SatellitePayload", "SatellitePayload2", "SatellitePayload3", "Telescope",
              "DockedPayload", "Airlock1", "Airlock2", "Hab1", "Hab2", "Lab2", "Lab3", "Lab4",
              "Lab5", "CmdPod", "StorePod", "CommPod"}) {
            SceneObject* item = picture ? picture->transform.Find(name) : nullptr;
            if (item && item->IsActiveSelf()) shown += std::string(shown.empty() ? "" : " ") + name;
        }
        return shown;
    }

    // The docking box of the named piece of junk.
    SceneObject* PieceBox(std::string_view name) {
        SceneObject* piece = Active().FindByName(name);
        return piece ? piece->transform.Find("DockingBox") : nullptr;
    }
    // The ministation's docking box that is open now.
    SceneObject* OpenModuleBox() {
        SceneObject* station = Active().FindByName(name::kMiniStationBody);
        const MiniStationMaster* master = station ? station->Get<MiniStationMaster>() : nullptr;
        if (!master) return nullptr;
        for (const ObjectHandle& box : master->db) {
            if (box && box->IsActive()) return box.Get();
        }
        return nullptr;
    }
    int ModulesShown() {
        SceneObject* station = Active().FindByName(name::kMiniStationBody);
        const MiniStationMaster* master = station ? station->Get<MiniStationMaster>() : nullptr;
        int shown = 0;
        if (master) {
            for (const ObjectHandle& module : master->ob) shown += module && module->IsActiveSelf();
        }
        return shown;
    }

    S* board = nullptr;
    SceneObject* drone = nullptr;
};

// Satellite 4 (first look): captured by contact, shown on the drone, a replacement of the third
// look takes its number at the right edge and satdiff grows; fed into the dock it books
// 400/300/100.
TEST_F(GameJunkRecyclingTest, ASatelliteIsCapturedReplacedAndRecycled) {
    FreeDrone();
    SceneObject* box = PieceBox(name::Satellite(4));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->Tag(), tag::kSatellite);
    const int satdiff = J::satdiff;
    CaptureAt(*box, "Satellite 4 captured");
    EXPECT_TRUE(board->satpayload);
    Frames(1);
    EXPECT_EQ(CarriedShown(), "SatellitePayload");
    EXPECT_EQ(J::counter, 4);

    ASSERT_TRUE(RunUntil([&] { return J::satdiff == satdiff + 1; }, 3)) << lines;
    EXPECT_EQ(P::GetSatDiff(), satdiff + 1);
    SceneObject* replacement = PieceBox(name::Satellite(4));
    ASSERT_NE(replacement, nullptr) << "a fresh satellite 4";
    EXPECT_EQ(replacement->Tag(), tag::kSatellite3);
    EXPECT_NEAR(replacement->transform.Position().x, 3400, 10);

    FeedIntoTheDock({400, 300, 100});
    EXPECT_FALSE(board->satpayload);
    EXPECT_FALSE(board->retract);

    ReloadAndExpectTheStoresBack();
    EXPECT_EQ(J::satdiff, satdiff + 1);
}

// Telescope 1: captured, stored as gone at once; it books 400/400/100 and is not made again
// after a reload of the scene from the store.
TEST_F(GameJunkRecyclingTest, ATelescopeIsCapturedRecycledAndStaysGoneAfterAReload) {
    FreeDrone();
    SceneObject* box = PieceBox("telescope1");
    ASSERT_NE(box, nullptr);
    CaptureAt(*box, "telescope1 captured");
    EXPECT_TRUE(board->telpayload);
    Frames(1);
    EXPECT_EQ(CarriedShown(), "Telescope");
    EXPECT_EQ(J::telescopestate1, 1);
    EXPECT_EQ(P::GetTelescope1(), 1);
    EXPECT_EQ(P::GetTelescope2(), 0);

    FeedIntoTheDock({400, 400, 100});

    ReloadAndExpectTheStoresBack();
    EXPECT_EQ(Active().FindByName("telescope1"), nullptr);
    EXPECT_NE(Active().FindByName("telescope2"), nullptr);
    EXPECT_EQ(J::telescopestate1, 1);
    EXPECT_EQ(J::telescopestate2, 0);
}

// The ministation's first module: captured by contact (the drone is pushed clear), the station
// shows the ten left; it books 100/100/400, and a reload shows the ten left with the second
// module's box open.
TEST_F(GameJunkRecyclingTest, AMinistationModuleIsCapturedRecycledAndStaysGoneAfterAReload) {
    // It starts at the field's left edge: wait until the drone would be in signal beside it.
    ASSERT_TRUE(RunUntil([] { return J::xstationx > 100; }, 40));
    FreeDrone();
    ASSERT_EQ(ModulesShown(), MiniStationMaster::kModules);
    SceneObject* box = OpenModuleBox();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->Tag(), tag::kAirlock1);
    CaptureAt(*box, "Airlock1 captured");
    EXPECT_TRUE(board->airlock1pod);
    EXPECT_EQ(S::ministationstateint, 1);
    EXPECT_EQ(P::GetMinistation(), 1);
    Frames(1);
    EXPECT_EQ(CarriedShown(), "Airlock1");
    EXPECT_EQ(ModulesShown(), MiniStationMaster::kModules - 1);
    ASSERT_TRUE(RunUntil([&] { return Logged("Auto dock sequence complete"); }, 3));

    FeedIntoTheDock({100, 100, 400});
    EXPECT_FALSE(board->airlock1pod);
    EXPECT_EQ(P::GetMinistation(), 1);

    ReloadAndExpectTheStoresBack();
    EXPECT_EQ(S::ministationstateint, 1);
    EXPECT_EQ(ModulesShown(), MiniStationMaster::kModules - 1);
    SceneObject* next = OpenModuleBox();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Tag(), tag::kLab2);
}

}  // namespace
}  // namespace oy
