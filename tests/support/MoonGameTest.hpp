#pragma once
// A fixture for tests of the last mission in the "Game" scene: a store with the station and the
// moon vehicle complete, so the game opens with the live vehicle beside the station (found as
// `vehicle`, its body `body`). With OY_RENDER_TEST_DUMP=folder, Shot() keeps the scene as drawn
// at that moment as folder/name.png, to look at.

#include <cstdlib>
#include <string>

#include "platform/PhysicsBody.hpp"
#include "platform/Scene.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/render/Screenshot.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/SceneNames.hpp"
#include "support/GameSceneTest.hpp"

namespace oy::test {

class MoonGameTest : public GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        using P = PlayerPrefsManager;
        P::SetStationBuild(13);
        P::SetPodBuildAnime(8);
        P::SetStationBuildAnime(1000);
        P::SetMoonLanderBuildAnime(1000);
        P::SetAnimationController(6);
        StoreMore();
        LoadGame();
        Seconds(1);  // the game flow creates the live vehicle
        FindVehicle();
    }
    // What a test adds to the store before the game loads.
    virtual void StoreMore() {}

    void FindVehicle() {
        vehicle = Active().FindByName(name::kMoonVehicle);
        ASSERT_NE(vehicle, nullptr);
        body = vehicle->Get<PhysicsBody>();
    }
    void Shot(const std::string& name) {
        const char* folder = std::getenv("OY_RENDER_TEST_DUMP");
        if (!folder) return;
        OffscreenTarget target(1280, 720);
        RenderContext context(target.Renderer());
        SceneRenderer().Draw(Active(), context);
        target.SavePng(std::string(folder) + "/" + name + ".png");
    }

    SceneObject* vehicle = nullptr;
    PhysicsBody* body = nullptr;
};

}  // namespace oy::test
