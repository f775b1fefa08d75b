#pragma once
// A small build site for the construction pod scripts: the blackboard and the animation
// controller (which sets the step sizes), one pod script, its parts under "Stock" each two
// units up and right of its marker (turned 10 degrees, scale 1) at a slightly smaller scale,
// the two drones at their homes, the delivered payload above and left of its resting object,
// the screen payload beside it, and the pod scenery. The stored progress is written before the
// scene loads, as a saved game would have it.

#include <string>

#include "animations/ConstructionPodAnime.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy::test {

class PodTest : public StateTest {
  protected:
    // The part's starting scale: a few scale steps short of its marker's.
    static constexpr Vec3 kPartScale{0.98f, 0.99f, 1};
    static constexpr float kMarkerAngle = 10;

    // Loads the site with `Pod` after storing the animator, the build stage and the pod's
    // progress; `configure` may add to the site before it is built (the fuel pod's parts).
    template <class Pod, class Configure>
    Pod& Build(int animator, int buildstation, int podbuildanime, Configure configure) {
        PlayerPrefsManager::SetAnimationController(animator);
        PlayerPrefsManager::SetStationBuild(buildstation);
        PlayerPrefsManager::SetPodBuildAnime(podbuildanime);
        Pod* made = nullptr;
        director.Register("Game", [this, &made, &configure](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
            scene.CreateObject("AnimationController").Add<AnimationController>();
            SceneObject& site = scene.CreateObject("Site");
            Pod& pod = site.Add<Pod>();
            made = &pod;
            stock = &scene.CreateObject("Stock", &site);
            AddParts(scene, pod.Stage().drone1parts, 0);
            AddParts(scene, pod.Stage().drone2parts, 20);
            pod.BindParts(*stock);
            pod.drone1 = Place(scene, "drone1", {0, 10, 0}).Handle();
            pod.drone2 = Place(scene, "drone2", {1, 10, 0}).Handle();
            pod.dronepos1 = Place(scene, "dronepos1", {0, 10, 0}).Handle();
            pod.dronepos2 = Place(scene, "dronepos2", {1, 10, 0}).Handle();
            pod.dummypayload = Place(scene, "dummypayload", {-5, 3, 0}).Handle();
            pod.dummypayloadrest = Place(scene, "dummypayloadrest", {-3, 0, 0}).Handle();
            pod.dummypayloadrest->SetActive(false);
            pod.screenpayload = Place(scene, "screenpayload", {-6, 4, 0}).Handle();
            pod.podmover = Place(scene, "podmover", {}).Handle();
            pod.podinplace = Place(scene, "podinplace", {}).Handle();
            pod.podinplace->SetActive(false);
            configure(scene, pod);
        });
        EXPECT_TRUE(director.LoadNow("Game"));
        return *made;
    }
    template <class Pod>
    Pod& Build(int animator, int buildstation, int podbuildanime = 0) {
        return Build<Pod>(animator, buildstation, podbuildanime, [](Scene&, Pod&) {});
    }

    static SceneObject& Place(Scene& scene, std::string_view name, Vec3 at,
                              SceneObject* parent = nullptr) {
        SceneObject& object = scene.CreateObject(name, parent);
        object.transform.SetPosition(at);
        return object;
    }

    // The delivered payload is set down: the drop-off's signal.
    static void PayloadInPosition() {
        AnimationController::payloadinposition = true;
        AnimationController::payloadinpositionint = 1;
    }

    // Runs frames until `done` holds or `limit` frames have passed; the frames run.
    template <class Done>
    int RunUntil(Done done, int limit = 20000) {
        int frames = 0;
        while (!done() && frames < limit) {
            loop.RunFrame();
            ++frames;
        }
        return frames;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) loop.RunFrame();
    }

    SceneObject* Part(std::string_view name) const { return stock->transform.Find(name); }

    SceneDirector director;
    GameLoop loop{director};
    SceneObject* stock = nullptr;

  private:
    void AddParts(Scene& scene, const std::vector<std::string_view>& names, float firstX) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const float x = firstX + static_cast<float>(i);
            SceneObject& marker =
                Place(scene, ConstructionPodAnime::MarkerName(names[i]), {x, 0, 0}, stock);
            marker.transform.SetEulerAngles({0, 0, kMarkerAngle});
            SceneObject& part = Place(scene, names[i], {x + 2, 2, 0}, stock);
            part.transform.SetLocalScale(kPartScale);
        }
    }
};

}  // namespace oy::test
