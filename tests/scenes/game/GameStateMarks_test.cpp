// The marks the "Game" dashboard shows beside states it tells by colour, as the program builds
// it: a tick on each launch step once it turns green, a sign at the alert banner's ends for each
// alert colour, a shape per kind on the target buttons, arrows for the read-outs' signs and the
// AUTO switch's dot. The game's own texts stay as they are.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dashboard/DashboardAlerts.hpp"
#include "launch/DashboardLaunch.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"
#include "platform/ui/TextLabel.hpp"
#include "scenes/game/GameTargetLooks.hpp"
#include "support/GameSceneTest.hpp"

namespace oy {
namespace {

// Spelled as UTF-8 bytes, so the comparison does not depend on how the compiler reads the source's
// encoding.
constexpr const char* kTick = "\xe2\x9c\x94";
// Each name serves as a path segment under the launch card and as the text that step must keep
// showing. The order matters: the test waits for the steps one after another.
constexpr const char* kSteps[] = {"InPlace", "Fueled", "Retract"};

class GameStateMarksTest : public test::GameSceneTest {
  protected:
    // Reports a missing object or label as a failure but does not stop the test. The "(none)" it
    // then returns also differs from "", which several tests expect of a label that exists but
    // shows no mark.
    std::string TextAt(const std::string& path) {
        const SceneObject* object = Active().FindByPath(path);
        EXPECT_NE(object, nullptr) << path;
        const TextLabel* label = object ? object->Get<TextLabel>() : nullptr;
        EXPECT_NE(label, nullptr) << path;
        return label ? label->Text() : std::string("(none)");
    }
    // Polled every frame while a step is awaited, so a missing label reads as white here and
    // raises no failure; the caller's ASSERT on the colour reports it.
    Color StepColour(const char* step) {
        const SceneObject* object =
            Active().FindByPath(std::string("Canvas/Dashboard/LaunchPanel/Card/") + step + "/Text");
        return object && object->Get<TextLabel>() ? object->Get<TextLabel>()->GetColor()
                                                  : Color::White();
    }
};

TEST_F(GameStateMarksTest, EachLaunchStepShowsATickTogetherWithItsGreen) {
    const std::string card = "Canvas/Dashboard/LaunchPanel/Card/";
    for (const char* step : kSteps) EXPECT_EQ(TextAt(card + step + "/Tick"), "") << step;
    ASSERT_TRUE(input.ClickControl(Active(), card + "RollOut"));
    for (const char* step : kSteps) {
        // The limit is 40 on the scene's clock, not real time, and starts afresh for each step
        // once the one before it is done.
        const double until = Active().GetClock().Time() + 40;
        while (!(StepColour(step) == DashboardLaunch::kDoneColor) &&
               Active().GetClock().Time() < until) {
            Frames(1);
        }
        ASSERT_EQ(StepColour(step), DashboardLaunch::kDoneColor) << step << " never done";
        // One more frame gives the mark time to follow a colour that changed during the last one.
        Frames(1);
        EXPECT_EQ(TextAt(card + step + "/Tick"), kTick) << step;
        EXPECT_EQ(TextAt(card + step + "/Text"), step) << "the step's own text stays";
    }
}

TEST_F(GameStateMarksTest, TheAlertBannerShowsASignForEachAlertColour) {
    const std::string banner = "Canvas/Dashboard/TopBar/Alerts/";
    TextLabel* text = Active().FindByPath(banner + "Text")->Get<TextLabel>();
    ASSERT_NE(text, nullptr);
    // The signs are read only after a frame has run, here and after each colour change below.
    Frames(1);
    EXPECT_EQ(text->Text(), "N O M I N A L");
    EXPECT_EQ(TextAt(banner + "SignLeft"), kTick);
    const struct {
        Color colour;
        const char* sign;
    } cases[] = {{DashboardAlerts::kRed, "\xe2\x9c\x96"},
                 {DashboardAlerts::kYellow, "\xe2\x9a\xa0"},
                 {DashboardAlerts::kCyan, "\xe2\x97\x8f"},
                 {DashboardAlerts::kGreen, kTick}};
    // The colour is written straight onto the label, with no alert raised. The sign must therefore
    // follow from the colour alone, and the ASSERT after the frame proves the colour was still the
    // one set. Green comes last, so the tick has to return after other signs.
    for (const auto& c : cases) {
        text->SetColor(c.colour);
        Frames(1);
        ASSERT_EQ(text->GetColor(), c.colour) << "nothing else sets the banner on the pad";
        EXPECT_EQ(TextAt(banner + "SignLeft"), c.sign);
        EXPECT_EQ(TextAt(banner + "SignRight"), c.sign);
    }
}

TEST_F(GameStateMarksTest, EveryTargetKindHasItsOwnShapeOnItsButtons) {
    // A set drops duplicates: if two of the six kinds shared a shape, its size would be 5.
    std::set<std::string> shapes;
    for (TargetKind kind :
         {TargetKind::Earth, TargetKind::Moon, TargetKind::Station, TargetKind::Satellite,
          TargetKind::Telescope, TargetKind::Ministation}) {
        shapes.insert(TargetKindMark(kind));
    }
    EXPECT_EQ(shapes.size(), 6u);
    EXPECT_EQ(TextAt("Canvas/Dashboard/Targets/Moon/Kind"), TargetKindMark(TargetKind::Moon));
    EXPECT_EQ(TextAt("Canvas/Dashboard/Targets/Sat7/Kind"), TargetKindMark(TargetKind::Satellite));
    // The shape has a label of its own beside this one, so the button's text must not contain it.
    EXPECT_EQ(TextAt("Canvas/Dashboard/Targets/Sat7/Label"), "S7");
}

TEST_F(GameStateMarksTest, ReadoutArrowsTellTheSignsTheNumbersLeaveOut) {
    // On the pad: the station is up and to the right, and nothing moves.
    const std::string top = "Canvas/Dashboard/TopBar/";
    EXPECT_EQ(TextAt(top + "ReadoutsRight/HorizontalSign"), "\xe2\x96\xb6");
    EXPECT_EQ(TextAt(top + "ReadoutsRight/VerticalSign"), "\xe2\x96\xb2");
    EXPECT_EQ(TextAt(top + "ReadoutsLeft/HorizontalSign"), "") << "0 has no way";
    EXPECT_EQ(TextAt(top + "ReadoutsLeft/VerticalSign"), "");
}

TEST_F(GameStateMarksTest, TheAutoSwitchShowsAFilledDotWhileTheAutopilotFlies) {
    const std::string mark = "Canvas/Dashboard/AutoPilotSwitch/State";
    // The off state has a mark of its own too, not an empty text, so the label is never blank in
    // this test.
    EXPECT_EQ(TextAt(mark), "\xe2\x97\x8b");
    ASSERT_TRUE(input.ClickControl(Active(), "Canvas/Dashboard/AutoPilotSwitch"));
    Frames(2);
    EXPECT_EQ(TextAt(mark), "\xe2\x97\x8f");
}

}  // namespace
}  // namespace oy
