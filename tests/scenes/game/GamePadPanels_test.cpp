// The pad card as the "Game" scene builds it: the PAD button of the rocket layout opens it, the
// strip's slider scrolls the mission pictures through their window, reopening the card starts
// the strip again, and the construction pod panel shows the stored progress, with every part the
// two scripts need in the scene.

#include <gtest/gtest.h>

#include <string>

#include "dashboard/DashboardMissionImageScroller.hpp"
#include "platform/DebugLog.hpp"
#include "platform/Scene.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "support/GameSceneTest.hpp"

namespace oy {
namespace {

constexpr const char* kCard = "Canvas/Dashboard/RocketControlPanel/PadCard";
const std::string kCardPath = kCard;

class GamePadPanelsTest : public test::GameSceneTest {
  protected:
    bool CardShown() { return Active().FindByPath(kCard)->IsActiveSelf(); }
    void TogglePad() {
        ASSERT_TRUE(input.ClickControl(Active(), "Canvas/Dashboard/RocketControlPanel/PadButton"));
        Frames(1);
    }
    SceneObject& Find(const std::string& below) {
        SceneObject* object = Active().FindByPath(kCardPath + "/" + below);
        EXPECT_NE(object, nullptr) << below;
        return *object;
    }
    float StripX() { return Find("MissionStrip").transform.LocalPosition().x; }
    float PictureOffset(const char* name) {
        return Find(std::string("StripWindow/") + name).Get<Widget>()->Offset().x;
    }
};

TEST_F(GamePadPanelsTest, PadButtonOpensAndClosesTheCard) {
    EXPECT_FALSE(CardShown());
    TogglePad();
    EXPECT_TRUE(CardShown());
    ASSERT_TRUE(input.ClickControl(Active(), kCardPath + "/Close"));
    Frames(1);
    EXPECT_FALSE(CardShown());
}

TEST_F(GamePadPanelsTest, SliderScrollsThePicturesAndReopeningStartsAgain) {
    DebugLog::Clear();
    TogglePad();
    EXPECT_FLOAT_EQ(StripX(), DashboardMissionImageScroller::kStartPosition.x);
    const float launchAtStart = PictureOffset("Launch");
    EXPECT_TRUE(Find("StripWindow/Launch").IsActiveSelf());
    EXPECT_FALSE(Find("StripWindow/Moon").IsActiveSelf());  // far right of the window

    ASSERT_TRUE(input.SetSlider(Active(), kCardPath + "/Scroll", 36));
    Seconds(6);  // the whole strip passes in five seconds
    EXPECT_LE(StripX(), DashboardMissionImageScroller::kLeftStop);
    EXPECT_LT(PictureOffset("Launch"), launchAtStart - 800);
    EXPECT_FALSE(Find("StripWindow/Launch").IsActiveSelf());
    EXPECT_TRUE(Find("StripWindow/Moon").IsActiveSelf());

    TogglePad();
    TogglePad();
    EXPECT_FLOAT_EQ(StripX(), DashboardMissionImageScroller::kStartPosition.x);
    EXPECT_FLOAT_EQ(Find("Scroll").Get<Slider>()->Value(), 0);
    Frames(1);
    EXPECT_FLOAT_EQ(PictureOffset("Launch"), launchAtStart);
    for (const std::string& line : DebugLog::Lines()) {
        EXPECT_EQ(line.find("skipped"), std::string::npos) << line;
    }
}

TEST_F(GamePadPanelsTest, PodPanelShowsTheStoredProgress) {
    PlayerPrefsManager::SetStationBuild(2);
    LoadGame();
    DebugLog::Clear();
    TogglePad();
    EXPECT_FLOAT_EQ(Find("Stage1").Get<Image>()->GetColor().a, 1);
    EXPECT_FLOAT_EQ(Find("Stage2").Get<Image>()->GetColor().a, 1);
    EXPECT_FLOAT_EQ(Find("Stage3").Get<Image>()->GetColor().a, 0.2f);
    EXPECT_FLOAT_EQ(Find("Stage4").Get<Image>()->GetColor().a, 0.2f);
    EXPECT_FALSE(Find("Life3").IsActiveSelf());
    for (const std::string& line : DebugLog::Lines()) {
        EXPECT_EQ(line.find("skipped"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace oy
