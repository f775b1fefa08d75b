#include <gtest/gtest.h>

#include <string>

#include "junk/StandardSatelliteControl.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/ui/Button.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StateFixture.hpp"
#include "support/RecordingLog.hpp"

namespace oy {
namespace {

using J = StandardSatelliteControl;

// The junk field with a template per look (bare objects named "Look1" to "Look3") and the ten
// satellite target buttons, disabled.
class SatelliteControlTest : public test::StateTest {
  protected:
    void Load() {
        director.Register("Game", [this](Scene& scene) {
            log = &scene.CreateObject("Log").Add<test::RecordingLog>();
            field = &scene.CreateObject("Junk").Add<J>();
            field->satellite = {"Look1", [](SceneObject&) {}};
            field->satellite2 = {"Look2", [](SceneObject&) {}};
            field->satellite3 = {"Look3", [](SceneObject&) {}};
            for (std::size_t i = 0; i < field->satellitebtn.size(); ++i) {
                Button& button = scene.CreateObject("Sat" + std::to_string(i + 1)).Add<Button>("S");
                button.SetInteractable(false);
                field->satellitebtn[i] = &button;
            }
        });
        ASSERT_TRUE(director.LoadNow("Game"));
    }

    SceneDirector director;
    test::RecordingLog* log = nullptr;
    J* field = nullptr;
};

TEST_F(SatelliteControlTest, AReplacementTakesTheCapturedNumberAtTheFieldsEdge) {
    const struct {
        int look;
        Vec3 at;
        float angle;
    } expected[] = {{1, {-200, 2100, 0}, 135}, {2, {-200, 2200, 0}, 135}, {2, {-200, 2300, 0}, 225},
                    {3, {3400, 2400, 0}, 135}, {2, {3400, 2500, 0}, 135}, {2, {3400, 2600, 0}, 225},
                    {3, {-200, 2700, 0}, 135}, {1, {-200, 2800, 0}, 225}, {2, {3400, 2900, 0}, 135},
                    {3, {3400, 3000, 0}, 225}};
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const auto& e = expected[n - 1];
        Load();
        J::counter = n;
        field->MidGameSatelliteInstantiation();
        const SceneObject* made = director.Active()->FindByName("Look" + std::to_string(e.look));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->transform.Position(), e.at);
        EXPECT_FLOAT_EQ(made->transform.EulerAngles().z, e.angle);
        const Button& button = *field->satellitebtn[static_cast<std::size_t>(n - 1)];
        EXPECT_TRUE(button.IsInteractable());
        EXPECT_EQ(button.Colors().normal, J::ColourSet(e.look).normal);
        EXPECT_EQ(J::counter, n);  // the same number and name as the captured one
        EXPECT_EQ(log->said, test::Said{"MissionControl# Satellite acquired on radar"});
    }
}

TEST_F(SatelliteControlTest, EveryReplacementRaisesTheStoredDifficulty) {
    PlayerPrefsManager::SetSatDiff(4);
    Load();
    EXPECT_EQ(J::satdiff, 4);  // read back on creation
    for (const int number : {0, 11, 3}) {
        J::counter = number;
        field->MidGameSatelliteInstantiation();
    }
    EXPECT_EQ(J::satdiff, 7);
    EXPECT_EQ(PlayerPrefsManager::GetSatDiff(), 7);
    // Only the valid number made a satellite.
    EXPECT_EQ(log->said, test::Said{"MissionControl# Satellite acquired on radar"});
    EXPECT_EQ(director.Active()->FindByName("Look1"), nullptr);
}

TEST_F(SatelliteControlTest, TheLookColourSetsAreRedGreenAndBlueAndPressGreen) {
    EXPECT_EQ(J::ColourSet(1).normal, (Color{1, 0, 0, 1}));
    EXPECT_EQ(J::ColourSet(2).normal, (Color{0, 1, 0, 1}));
    EXPECT_EQ(J::ColourSet(3).normal, (Color{0, 0, 1, 1}));
    for (const int look : {1, 2, 3}) {
        EXPECT_EQ(J::ColourSet(look).pressed, (Color{0, 1, 0, 1}));
        EXPECT_EQ(J::ColourSet(look).disabled, (Color{0.8f, 0.8f, 0.8f, 0.5f}));
    }
}

}  // namespace
}  // namespace oy
