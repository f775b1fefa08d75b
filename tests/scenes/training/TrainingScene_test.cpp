// The "Training" scene as the program builds it: the drone in space at the start with the
// dashboard in its drone layout, the course ready, the course finished by moving the drone
// through the rings, the scene changes of its menus, and a settings store left as it was.

#include "scenes/training/TrainingScene.hpp"

#include <gtest/gtest.h>

#include <string>

#include "launch/StandardLaunchReload.hpp"
#include "missions/MissionTexts.hpp"
#include "missions/TrainingCourse.hpp"
#include "missions/TrainingRing.hpp"
#include "platform/GameLoop.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/ui/TextLabel.hpp"
#include "platform/ui/UiInput.hpp"
#include "scenes/SceneCatalog.hpp"
#include "scenes/training/TrainingLayout.hpp"
#include "state/CameraFocus.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/SceneNames.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

namespace layout = world::training;

class TrainingSceneTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        PlayerPrefsManager::SetDroneState("100000");
        PlayerPrefsManager::SetStationBuild(3);
        PlayerPrefsManager::SetLives(2);
        stored = store.Values();
        RegisterScenes(director);
        ASSERT_TRUE(director.LoadNow(scene::kTraining));
        Frames(3);
    }
    Scene& Active() { return *director.Active(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }
    bool Shown(const std::string& path) {
        SceneObject* object = Active().FindByPath(path);
        return object && object->IsActive();
    }
    SceneObject* Drone() { return Active().FindByName(name::kDrone); }
    // Puts the drone at rest at a place of the course.
    void PutDrone(Vec2 fromStart) {
        PhysicsBody* body = Drone()->Get<PhysicsBody>();
        body->SetPosition({layout::kStart.x + fromStart.x, layout::kStart.y + fromStart.y});
        body->SetVelocity({0, 0});
        Frames(2);
    }

    SettingsValues stored;
    SceneDirector director;
    GameLoop loop{director};
    UiInput input;
};

TEST_F(TrainingSceneTest, TheDroneStartsInSpaceWithItsPanelsAndTheFirstRingNext) {
    ASSERT_NE(Drone(), nullptr);
    EXPECT_EQ(Drone()->transform.Position(), layout::kStart);
    EXPECT_EQ(Drone()->transform.EulerAngles().z, layout::kStartAngle);
    EXPECT_EQ(Active().FindScript<StaticsnVariables>()->camerafocus, focus::kDrone);
    EXPECT_TRUE(Shown("Canvas/Dashboard/LanderControlPanel"));
    EXPECT_TRUE(Shown("Canvas/Dashboard/LanderFuelPanel"));
    EXPECT_FALSE(Shown("Canvas/Dashboard/RocketControlPanel"));
    EXPECT_FALSE(Shown("Canvas/Dashboard/RocketFuelPanel"));
    EXPECT_TRUE(Shown("Canvas/Dashboard/LaunchPanel/Course"));
    // The game's test console writes the stored progress: training has none.
    EXPECT_EQ(Active().FindByPath("Canvas/Dashboard/TestButton"), nullptr);
    EXPECT_EQ(Active().FindScript<StandardLaunchReload>(), nullptr);

    TrainingCourse& course = *Active().FindScript<TrainingCourse>();
    ASSERT_EQ(course.rings.size(), std::size(layout::kRings));
    EXPECT_EQ(course.rings[0]->Shown(), TrainingRing::Look::Next);
    EXPECT_EQ(course.rings[1]->Shown(), TrainingRing::Look::Ahead);
    // The first ring lies off the screen: the arrow points ahead to it.
    EXPECT_TRUE(Shown("NextRingArrow"));
}

TEST_F(TrainingSceneTest, FlyingThroughEveryRingAndHoldingInTheLastFinishesTheCourse) {
    // A push starts the clock; then the drone is put from place to place.
    Drone()->Get<PhysicsBody>()->SetVelocity({2, 0});
    Frames(15);
    for (const layout::Ring& ring : layout::kRings) {
        PutDrone({ring.fromStart.x - 8, ring.fromStart.y});
        PutDrone(ring.fromStart);
    }
    Frames(70);  // a little over two seconds held still
    const TrainingCourse& course = *Active().FindScript<TrainingCourse>();
    ASSERT_TRUE(course.IsFinished());
    EXPECT_TRUE(Shown("FinishCard"));
    EXPECT_FALSE(Shown("NextRingArrow"));
    EXPECT_GT(TrainingCourse::besttime, 0.0f);
    EXPECT_EQ(store.Values(), stored) << "the training run wrote the settings store";
    EXPECT_EQ(StaticsnVariables::lives, 2);
}

TEST_F(TrainingSceneTest, TheSceneFadesInFromItsCoverAndKeepsTheBriefingItHolds) {
    EXPECT_TRUE(Shown("FadeCover"));
    Frames(50);
    EXPECT_FALSE(Shown("FadeCover")) << "the mission board fades the cover here too";
    // Training has no briefings of its own: the pop-up shows what it holds.
    ASSERT_TRUE(input.ClickControl(Active(), "Canvas/MissionTools/Mission"));
    EXPECT_TRUE(Shown("Canvas/MissionPopup"));
    const TextLabel* text = Active().FindByPath("Canvas/MissionPopup/Card/Text")->Get<TextLabel>();
    EXPECT_EQ(text->Text(), missiontext::kWelcome);
}

TEST_F(TrainingSceneTest, TheMenusLoadTheirScenes) {
    const struct {
        const char* open;  // the control that shows the buttons first, or nullptr
        const char* button;
        std::string_view scene;
    } cases[] = {{"Canvas/Dashboard/TopBar/Menu", "InGameMenu/Card/Restart", scene::kTraining},
                 {"Canvas/Dashboard/TopBar/Menu", "InGameMenu/Card/MainMenu", scene::kMain},
                 {nullptr, "FinishCard/Card/FlyAgain", scene::kTraining},
                 {nullptr, "FinishCard/Card/MainMenu", scene::kMain}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(director.LoadNow(scene::kTraining));
        Frames(60);  // past the fade
        if (c.open) {
            ASSERT_TRUE(input.ClickControl(Active(), c.open));
        } else {
            Active().FindByName("FinishCard")->SetActive(true);
        }
        const int loads = director.LoadCount();
        ASSERT_TRUE(input.ClickControl(Active(), c.button));
        Frames(1);
        EXPECT_EQ(director.LoadCount(), loads + 1);
        EXPECT_EQ(Active().Name(), c.scene);
    }
}

}  // namespace
}  // namespace oy
