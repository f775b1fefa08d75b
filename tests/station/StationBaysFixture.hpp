/*
 * Builds a "Game" scene in code and drives dockings in it without physics. SetUp seeds the saved
 * bay state, registers Build, loads the scene, which creates the objects and fills the fixture's
 * pointers, and then runs one frame. A test calls Dock, which puts the approach velocity in the
 * static variables, hands the drone's docking box straight to a trigger and runs a frame. Later
 * effects such as the cover's travel and repair need Frames, and the outcome is read through
 * Marks, Interactable and the public fields of the components.
 */
#pragma once
// A small station scene: the blackboard, a recording log and banner, the fuel supply, the space
// launch panel with its six bay buttons, launch and construction-pod buttons, stores slider, the
// six parked dummies and the store pod's dummy, and two docking triggers: bay 4
// ("DockingCollider4", with its cover and nine markers) and the store pod. The drone template
// creates "Drone0" tagged "Player" with a docking box tagged "PlayerDockingBox"; Dock brings
// one in by hand.

#include <array>
#include <cmath>
#include <string>

#include "drone/StandardFuelSupply.hpp"
#include "launch/DashboardCommandModLaunch.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/Shape.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "state/SceneNames.hpp"
#include "state/StandardGameManager.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"
#include "station/StationDockingColliders.hpp"
#include "station/StationStorePodCollider.hpp"
#include "support/RecordingLog.hpp"

namespace oy::test {

class StationBaysTest : public StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        // One character stands for one bay and 1 means occupied: bays 1 to 3 start full and 4 to 6
        // empty, so a docking at bay 4 reads "111100". The static and the stored copy start equal,
        // and both are set before the scene loads.
        StaticsnVariables::dronestate = "111000";
        store.SetString("Master_SRONESTATE_Int", "111000");
        director.Register("Game", [this](Scene& scene) { Build(scene); });
        ASSERT_TRUE(director.LoadNow("Game"));
        // Fetched only after the load, because Build is what creates the component.
        board = StaticsnVariables::Instance();
        loop.RunFrame();
    }

    // A new template on each call. The docking box is a child of the root, so a trigger is handed
    // the child while the tag and name that identify the drone sit on its parent.
    static Template DroneTemplate() {
        return {"CommandMod", [](SceneObject& root) {
                    root.SetTag(tag::kPlayer);
                    root.SetName(name::kDrone);
                    SceneObject& box = root.GetScene().CreateObject("DockingBox", &root);
                    box.SetTag(tag::kPlayerDockingBox);
                }};
    }

    void Build(Scene& scene) {
        scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
        log = &scene.CreateObject("Log").Add<RecordingLog>();
        scene.CreateObject("Banner").Add<RecordingBanner>();
        scene.CreateObject("FuelSupply").Add<StandardFuelSupply>();
        scene.CreateObject("GameManager").Add<StandardGameManager>().commandmod = DroneTemplate();
        launch = &scene.CreateObject("LaunchScript").Add<DashboardCommandModLaunch>();
        panel = &scene.CreateObject("Panel");
        // The panel starts closed, so a test that finds it active knows that a docking opened it.
        panel->SetActive(false);
        launch->launchpanel = panel->Handle();
        launch->launcbutton = &scene.CreateObject("Launch", panel).Add<Button>("Launch");
        launch->conpodlaunch = &scene.CreateObject("ConPod", panel).Add<Button>("ConPod");
        launch->stores = &scene.CreateObject("Stores", panel).Add<Slider>(0.0f, 100.0f, 0.0f);
        launch->cmdmod = DroneTemplate();
        for (int i = 0; i < 6; ++i) {
            const std::string n = std::to_string(i + 1);
            // Arrays count from 0 and object names from 1: "Bay4" and "Dummy4" are at index 3, the
            // index used below to wire bay 4.
            launch->moduleselectors[static_cast<std::size_t>(i)] =
                &scene.CreateObject("Bay" + n, panel).Add<Button>(n);
            SceneObject& dummy = scene.CreateObject("Dummy" + n);
            // Six places 6 units apart, from x = 2985 for the first to 3015 for the last.
            dummy.transform.SetPosition({2985.0f + 6.0f * static_cast<float>(i), 5015, 0});
            launch->dummy[static_cast<std::size_t>(i)] = dummy.Handle();
        }
        SceneObject& bay = scene.CreateObject(name::DockingCollider(4));
        launch->dockingcolliders.push_back(&bay.Add<TriggerShape>(ShapeKind::Box, Vec2{1, 1}));
        dock = &bay.Add<StationDockingColliders>();
        dock->dummycommandmod = launch->dummy[3];
        dock->modulebutton = launch->moduleselectors[3];
        cover = &scene.CreateObject("Cover", &bay);
        // Starts fully retracted. The x of 0.25 is there to be preserved: a test checks that the
        // cover's travel changes y alone.
        cover->transform.SetLocalPosition({0.25f, dock->fixrestracted, 0});
        dock->fixcover = cover->Handle();
        SceneObject& pod = scene.CreateObject(name::kStorePodCollider);
        launch->dockingcolliders.push_back(&pod.Add<TriggerShape>(ShapeKind::Box, Vec2{1, 1}));
        podDock = &pod.Add<StationStorePodCollider>();
        SceneObject& podDummy = scene.CreateObject("StorePodDummy");
        podDummy.transform.SetPosition({2970, 5020, 0});
        podDummy.transform.SetAngle(270);
        podDummy.SetActive(false);
        // The launch script and the store pod's trigger share one dummy, so what either does to it
        // is seen by both.
        launch->storepoddummy = podDock->dummycommandmod = podDummy.Handle();
        for (int i = 0; i < 9; ++i) {
            const std::string n = std::to_string(i + 1);
            SceneObject& mark = scene.CreateObject("Damage" + n, &bay);
            mark.SetActive(false);
            dock->damage[static_cast<std::size_t>(i)] = mark.Handle();
            // Both triggers hold handles to the same nine markers, which is why Marks can read
            // them through the bay even after a docking at the store pod.
            podDock->damage[static_cast<std::size_t>(i)] = mark.Handle();
        }
    }

    Scene& Active() { return *director.Active(); }
    SceneObject* Drone() { return Active().FindByName(name::kDrone); }
    // A flying drone brought into `trigger` at `velocity`; returns whether it was taken in.
    bool Dock(StationDockTrigger& trigger, Vec2 velocity = {}) {
        SceneObject& drone = Active().Create(DroneTemplate(), {2000, 5000, 0});
        // The velocity is passed through statics, so it has to be written before the contact is
        // reported.
        StaticsnVariables::cmdmodxvelocity = velocity.x;
        StaticsnVariables::cmdmodyvelocity = velocity.y;
        trigger.OnTriggerContact(*drone.transform.Find("DockingBox"));
        loop.RunFrame();
        // The search is by name, so a drone left from an earlier call would make this false. Tests
        // that dock twice destroy the leftover first.
        return Drone() == nullptr;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }
    // The markers shown, as a string of 0 and 1.
    std::string Marks() const {
        std::string out;
        // Marker 1 comes first, so three markers read "111000000".
        for (const ObjectHandle& mark : dock->damage) out += mark->IsActiveSelf() ? '1' : '0';
        return out;
    }
    bool Interactable(const Ref<Button>& button) const { return button->IsInteractable(); }
    bool CollidersOn() const {
        // One disabled shape is enough for false. Build lists two: bay 4's and the store pod's.
        for (const Ref<Shape>& shape : launch->dockingcolliders) {
            if (!shape->IsEnabled()) return false;
        }
        return true;
    }

    // Declared before the loop, which is constructed from it; members are initialised in the order
    // of declaration.
    SceneDirector director;
    GameLoop loop{director};
    // The pointers from here on refer to things inside the loaded scene and own nothing. They are
    // null until SetUp has loaded it.
    StaticsnVariables* board = nullptr;
    RecordingLog* log = nullptr;
    DashboardCommandModLaunch* launch = nullptr;
    SceneObject* panel = nullptr;
    StationDockingColliders* dock = nullptr;
    StationStorePodCollider* podDock = nullptr;
    SceneObject* cover = nullptr;
};

}  // namespace oy::test
