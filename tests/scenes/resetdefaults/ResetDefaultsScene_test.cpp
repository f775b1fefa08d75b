// The "ResetDefaults" page as the program builds it: it shows what is stored, resets to the
// defaults (full volume, difficulty and score 0) and shows them, and leads back to the main menu.

#include <gtest/gtest.h>

#include <string>

#include "menus/OptionsController.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextLabel.hpp"
#include "platform/ui/UiInput.hpp"
#include "scenes/SceneCatalog.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StateFixture.hpp"

namespace oy {
namespace {

using P = PlayerPrefsManager;

// Each test starts on a freshly loaded page with known stored values, and reaches its controls
// through the page's script.
class ResetDefaultsSceneTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        RegisterScenes(director);
        // None of these equals a default (1, 0 and 0), so a reset must change all three. They are
        // stored before the load because the first test expects the page to show them at once.
        P::SetMasterVolume(0.8f);
        P::SetDifficulty(2);
        P::SetMasterScore(10);
        ASSERT_TRUE(director.LoadNow("ResetDefaults"));
    }
    OptionsController& Page() {
        OptionsController* page = director.Active()->FindScript<OptionsController>();
        // An ASSERT would not compile here, since it returns without a value.
        EXPECT_NE(page, nullptr);
        return *page;
    }

    SceneDirector director;
    // Keeps hold of the director, so it must be declared after it.
    GameLoop loop{director};
    UiInput input;
};

TEST_F(ResetDefaultsSceneTest, ShowsTheStoredValuesOnGaugesThePlayerCannotMove) {
    OptionsController& page = Page();
    ASSERT_TRUE(page.volumeslider && page.difficultyslider && page.score);
    EXPECT_FLOAT_EQ(page.volumeslider->Value(), 0.8f);
    EXPECT_FLOAT_EQ(page.difficultyslider->Value(), 2.0f);
    EXPECT_EQ(page.difficultyslider->Maximum(), 3.0f);
    EXPECT_EQ(page.score->Text(), "10");
    EXPECT_FALSE(page.volumeslider->IsInteractable());
    EXPECT_FALSE(page.difficultyslider->IsInteractable());
}

TEST_F(ResetDefaultsSceneTest, ResetStoresTheDefaultsAndThePageOpensAgainShowingThem) {
    ASSERT_TRUE(input.ClickControl(*director.Active(), "Canvas/Page/ResetDefault"));
    EXPECT_FLOAT_EQ(P::GetMasterVolume(), 1.0f);
    EXPECT_FLOAT_EQ(P::GetDifficulty(), 0.0f);
    EXPECT_EQ(P::GetMasterScore(), 0);
    // Counted after the click but before the frame: the defaults are stored by the click itself,
    // while the reload waits for the next frame and must happen exactly once.
    const int loads = director.LoadCount();
    loop.RunFrame();
    ASSERT_EQ(director.LoadCount(), loads + 1);
    EXPECT_EQ(director.Active()->Name(), "ResetDefaults");
    // Page() is asked again because the reload built a new page; one fetched earlier would belong
    // to the old scene.
    EXPECT_FLOAT_EQ(Page().volumeslider->Value(), 1.0f);
    EXPECT_FLOAT_EQ(Page().difficultyslider->Value(), 0.0f);
    EXPECT_EQ(Page().score->Text(), "0");
}

TEST_F(ResetDefaultsSceneTest, BackToMenuLoadsTheMainMenuAndKeepsTheStore) {
    ASSERT_TRUE(input.ClickControl(*director.Active(), "Canvas/Page/BackToMenu"));
    // The click asks for the menu; the frame carries out the load.
    loop.RunFrame();
    EXPECT_EQ(director.Active()->Name(), "Main");
    EXPECT_FLOAT_EQ(P::GetMasterVolume(), 0.8f);
    EXPECT_EQ(P::GetMasterScore(), 10);
}

}  // namespace
}  // namespace oy
