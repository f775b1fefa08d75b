#pragma once
// A small training scene for the course's tests: the blackboard, rings at chosen places in space
// (no gravity there), the course with its card's labels, the finish card and the "SpaceTarget"
// marker, and a stand-in drone (a floating body with the ring probe that publishes its velocity
// to the blackboard, as the drone's flight model does). With `withRun` the run script creates
// the drone from that template and watches the run; without it the builder places the drone.
// The tests move the drone directly: a velocity towards a point, then a stop there.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "missions/TrainingCourse.hpp"
#include "missions/TrainingRing.hpp"
#include "missions/TrainingRun.hpp"
#include "platform/GameLoop.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/Shape.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextLabel.hpp"
#include "state/SceneNames.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy::test {

// Publishes the body's velocity and place as the drone's telemetry.
class TelemetryProbe : public Script {
  public:
    void OnPhysics() override {
        const PhysicsBody* body = Object().Get<PhysicsBody>();
        StaticsnVariables::cmdmodxvelocity = body->Velocity().x;
        StaticsnVariables::cmdmodyvelocity = body->Velocity().y;
        StaticsnVariables::cmdmodx = OwnTransform().Position().x;
        StaticsnVariables::cmdmody = OwnTransform().Position().y;
    }
};

class TrainingTest : public StateTest {
  public:
    static constexpr Vec3 kStart{0, 5000, 0};

  protected:
    void SetUp() override {
        StateTest::SetUp();
        director.Register("Course", [this](Scene& scene) { Build(scene); });
    }

    static Template StandInDrone() {
        return {"Drone", [](SceneObject& root) {
                    root.Add<PhysicsBody>().SetGravityScale(0);
                    root.Add<TelemetryProbe>();
                    SceneObject& probe = root.GetScene().CreateObject("Probe", &root);
                    probe.SetTag(tag::kTrainingProbe);
                    probe.Add<TriggerShape>(ShapeKind::Circle, Vec2{0.35f, 0});
                }};
    }

    void Build(Scene& scene) {
        Scene::Build build(scene);
        scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
        SceneObject& marker = scene.CreateObject(name::kSpaceTarget);
        SceneObject& root = scene.CreateObject("Course");
        TrainingCourse& course = root.Add<TrainingCourse>();
        course.nexttarget = marker.Handle();
        for (std::size_t n = 0; n < ringPlaces.size(); ++n) {
            SceneObject& ring = scene.CreateObject("Ring" + std::to_string(n + 1), &root);
            ring.transform.SetPosition({ringPlaces[n].x, kStart.y + ringPlaces[n].y, 0});
            ring.Add<TriggerShape>(ShapeKind::Circle, Vec2{2.6f, 0});
            TrainingRing& script = ring.Add<TrainingRing>();
            script.picture = &ring.Add<Sprite>(nullptr);
            script.hint = "hint " + std::to_string(n + 1);
            course.rings.push_back(&script);
        }
        TextLabel** labels[] = {&progress, &time, &best, &hint, &finishTime, &finishBest};
        for (TextLabel** label : labels) *label = &scene.CreateObject("Label").Add<TextLabel>();
        course.progresstext = progress;
        course.timetext = time;
        course.besttext = best;
        course.hinttext = hint;
        course.finishtimetext = finishTime;
        course.finishbesttext = finishBest;
        course.finishcard = scene.CreateObject("FinishCard").Handle();
        if (!withRun) {
            scene.Create(StandInDrone(), kStart);
            return;
        }
        TrainingRun& run = scene.CreateObject("TrainingRun").Add<TrainingRun>();
        run.commandmod = StandInDrone();
        run.start = kStart;
        run.areamin = {-50, kStart.y - 50};
        run.areamax = {50, kStart.y + 50};
        run.fadewidth = 10;
        run.signal = &scene.CreateObject("Signal").Add<Slider>(0, 10, 0);
        run.lostscreen = scene.CreateObject("Lost").Handle();
        run.losttitle = &scene.CreateObject("LostTitle").Add<TextLabel>();
    }

    void Load() { ASSERT_TRUE(director.LoadNow("Course")); }
    Scene& Active() { return *director.Active(); }
    TrainingCourse& Course() { return *Active().FindScript<TrainingCourse>(); }
    TrainingRing& Ring(int n) { return *Course().rings[static_cast<std::size_t>(n)].Get(); }
    SceneObject* Drone() { return Active().FindByName("Drone"); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 30))); }

    // Flies the drone straight to `to` (course coordinates, y from the start) at `speed`, and
    // stops it there.
    void FlyTo(Vec2 to, float speed = 10) {
        const Vec2 target{to.x, kStart.y + to.y};
        for (int frame = 0; frame < 3000; ++frame) {
            PhysicsBody* body = Drone()->Get<PhysicsBody>();
            const Vec2 way = target - Drone()->transform.Position().XY();
            const float left = std::hypot(way.x, way.y);
            if (left < speed / 25) {
                body->SetPosition(target);
                body->SetVelocity({0, 0});
                Frames(1);
                return;
            }
            body->SetVelocity(way * (speed / left));
            Frames(1);
        }
        ADD_FAILURE() << "the drone did not reach " << to.x << ", " << to.y;
    }

    std::vector<Vec2> ringPlaces{{10, 0}, {10, 10}, {20, 10}};
    bool withRun = false;
    TextLabel* progress = nullptr;
    TextLabel* time = nullptr;
    TextLabel* best = nullptr;
    TextLabel* hint = nullptr;
    TextLabel* finishTime = nullptr;
    TextLabel* finishBest = nullptr;
    SceneDirector director;
    GameLoop loop{director};
};

}  // namespace oy::test
