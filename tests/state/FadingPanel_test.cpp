/*
 * Loads a scene with a panel and a FadingPanel pointing at it, then steps frames and reads the
 * panel's alpha. The first frame puts alpha at 1, later ones take off 0.02 each, and the panel is
 * hidden at the end.
 */
#include <gtest/gtest.h>

#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/ui/Image.hpp"
#include "state/FadingPanel.hpp"
#include "state/StateFixture.hpp"

namespace oy {
namespace {

class FadingPanelTest : public test::StateTest {
  protected:
    SceneDirector director;
    GameLoop loop{director};
};

TEST_F(FadingPanelTest, FadesFromBlackInAboutFiftyFramesThenHides) {
    const Color black{0.1f, 0.2f, 0.3f, 1};
    director.Register("Game", [&black](Scene& scene) {
        SceneObject& panel = scene.CreateObject("FadePanel");
        // Half transparent and hidden, so being shown and starting at full alpha must both come
        // from the script.
        panel.Add<Image>(black.WithAlpha(0.5f));
        panel.SetActive(false);
        scene.CreateObject("Fader").Add<FadingPanel>().fadepanelgo = panel.Handle();
    });
    ASSERT_TRUE(director.LoadNow("Game"));
    SceneObject& panel = *director.Active()->FindByName("FadePanel");
    const Image& image = *panel.Get<Image>();
    EXPECT_TRUE(panel.IsActiveSelf()) << "shown when the scene starts";

    loop.RunFrame();
    EXPECT_FLOAT_EQ(image.GetColor().a, 1.0f);
    // Nine frames after the first: 1 - 9 * 0.02 = 0.82.
    for (int frame = 1; frame < 10; ++frame) loop.RunFrame();
    EXPECT_NEAR(image.GetColor().a, 1.0f - 9 * 0.02f, 1e-4f);
    EXPECT_EQ(image.GetColor().WithAlpha(1), black) << "only the alpha changes";

    for (int frame = 10; frame < 45; ++frame) loop.RunFrame();
    EXPECT_TRUE(panel.IsActiveSelf());
    // After 45 frames alpha is about 0.12; it reaches zero near frame 51, so ten more frames leave
    // room for rounding.
    for (int frame = 45; frame < 55; ++frame) loop.RunFrame();
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_LE(image.GetColor().a, 0.02f);
}

}  // namespace
}  // namespace oy
