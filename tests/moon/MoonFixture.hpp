#pragma once
// A small scene for the moon craft's damage and docking scripts: the blackboard, a recording log
// and banner, a moon vehicle (its body trigger with StandardMoonVehicleCollision and nine
// markers, its gear trigger with StandardMoonVehicleDockedCollision, its crane with pivot, arm,
// mounted drone and motor) and a lander (its body with StandardLanderCollission and
// StandardLanderDamage and nine markers, its docking probe with StandardLanderCollider). Nothing
// is docked and the camera follows the moon craft.

#include <memory>
#include <string>

#include "moon/StandardLanderCollider.hpp"
#include "moon/StandardLanderCollission.hpp"
#include "moon/StandardLanderDamage.hpp"
#include "moon/StandardMoonVehicleCollision.hpp"
#include "moon/StandardMoonVehicleDockLaunch.hpp"
#include "moon/StandardMoonVehicleDockedCollision.hpp"
#include "platform/GameLoop.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/Shape.hpp"
#include "platform/render/Art.hpp"
#include "platform/render/Sprite.hpp"
#include "state/CameraFocus.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"
#include "support/RecordingLog.hpp"

namespace oy::test {

class MoonTest : public StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        director.Register("Moon", [this](Scene& scene) { Build(scene); });
        ASSERT_TRUE(director.LoadNow("Moon"));
        board = StaticsnVariables::Instance();
        board->camerafocus = focus::kLander;
        StaticsnVariables::damageindicator = 10;
        StaticsnVariables::landerxvelocity = 0;
        StaticsnVariables::landeryvelocity = 0;
    }

    Scene& Active() { return *director.Active(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }
    // An object of the scene tagged `tagName`, for contacts.
    SceneObject& Tagged(std::string_view tagName) {
        SceneObject& other = Active().CreateObject("Other" + std::string(tagName));
        other.SetTag(tagName);
        return other;
    }
    // The markers shown, in order, as a string of 0 and 1.
    template <class Markers>
    static std::string Shown(const Markers& markers) {
        std::string out;
        for (const ObjectHandle& mark : markers) out += mark->IsActiveSelf() ? '1' : '0';
        return out;
    }

    SceneDirector director;
    GameLoop loop{director};
    StaticsnVariables* board = nullptr;
    RecordingLog* log = nullptr;
    RecordingBanner* banner = nullptr;
    StandardMoonVehicleCollision* body = nullptr;
    StandardMoonVehicleDockedCollision* gear = nullptr;
    StandardMoonVehicleDockLaunch* crane = nullptr;
    SceneObject* vehicle = nullptr;
    SceneObject* lander = nullptr;
    PhysicsBody* landerbody = nullptr;
    StandardLanderCollission* landerhits = nullptr;
    StandardLanderDamage* landerdamage = nullptr;
    StandardLanderCollider* probe = nullptr;

  private:
    template <class Markers>
    static void AddMarkers(Scene& scene, SceneObject& parent, Markers& markers, bool shown) {
        for (std::size_t i = 0; i < markers.size(); ++i) {
            SceneObject& marker = scene.CreateObject("Damage" + std::to_string(i + 1), &parent);
            marker.SetActive(shown);
            markers[i] = marker.Handle();
        }
    }
    void Build(Scene& scene) {
        scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
        log = &scene.CreateObject("Log").Add<RecordingLog>();
        banner = &scene.CreateObject("Banner").Add<RecordingBanner>();

        vehicle = &scene.CreateObject("MoonVehicle");
        vehicle->transform.SetPosition({0, 100, 0});
        vehicle->Add<PhysicsBody>().SetGravityScale(0);
        vehicle->Add<TriggerShape>(ShapeKind::Box, Vec2{4, 2});
        body = &vehicle->Add<StandardMoonVehicleCollision>();
        AddMarkers(scene, *vehicle, body->damage, false);  // as its template makes them
        SceneObject& gearObject = scene.CreateObject("DockedCollider", vehicle);
        gearObject.transform.SetLocalPosition({0, -3, 0});  // clear of the body's trigger
        gearObject.Add<TriggerShape>(ShapeKind::Box, Vec2{4, 0.5f});
        gear = &gearObject.Add<StandardMoonVehicleDockedCollision>();
        crane = &vehicle->Add<StandardMoonVehicleDockLaunch>();
        SceneObject& pivot = scene.CreateObject("CraneCentre", vehicle);
        crane->cranecentre = pivot.Handle();
        crane->cranearm = scene.CreateObject("CraneSlide", &pivot).Handle();
        crane->cranearm->transform.SetLocalPosition({-5, 0, 0});
        crane->commandmod = scene.CreateObject("MountedDrone", vehicle).Handle();
        crane->commandmod->SetActive(false);
        crane->audiosource = scene.CreateObject("CraneMotor", &pivot).Handle();
        crane->audiosource->SetActive(false);

        lander = &scene.CreateObject("StandardLander");
        lander->transform.SetPosition({0, 200, 0});
        landerbody = &lander->Add<PhysicsBody>();
        landerbody->SetGravityScale(0);
        lander->Add<Sprite>(std::make_shared<Art>("Lander"));
        landerhits = &lander->Add<StandardLanderCollission>();
        landerdamage = &lander->Add<StandardLanderDamage>();
        AddMarkers(scene, *lander, landerdamage->damage, true);  // its script hides them
        SceneObject& probeObject = scene.CreateObject("DockingProbe", lander);
        probe = &probeObject.Add<StandardLanderCollider>();
        probe->landerspritegameobject = lander->Handle();
    }
};

}  // namespace oy::test
