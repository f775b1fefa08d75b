/*
 * Checks that the sky fades out as the main camera climbs, and which sprite it fades. Build makes
 * a camera and a sky script that holds the camera's handle, with the sprite either on the sky's
 * own object or handed over through coloralpha. The tests then move the camera, run one frame and
 * read the sprite's colour.
 */
#include <gtest/gtest.h>

#include "platform/render/Sprite.hpp"
#include "scenery/SceneryFixture.hpp"
#include "scenery/StandardSkyBackground.hpp"

namespace oy {
namespace {

class StandardSkyBackgroundTest : public test::SceneryTest {
  protected:
    // A main camera and a sky; the sky sprite sits on the sky's own object or on another one.
    void Build(bool spriteOnOwnObject) {
        Load([spriteOnOwnObject](Scene& scene) {
            SceneObject& cameraObject = scene.CreateObject("MainCamera");
            SceneObject& skyObject = scene.CreateObject("Sky");
            auto& script = skyObject.Add<StandardSkyBackground>();
            script.cameramain1 = cameraObject.Handle();
            if (spriteOnOwnObject) {
                // The blue start colour makes the white tint visible: a script that changed only
                // the alpha would leave 0.2, 0.4, 0.9 behind.
                skyObject.Add<Sprite>(nullptr).SetColor({0.2f, 0.4f, 0.9f, 1});
            } else {
                SceneObject& picture = scene.CreateObject("SkyPicture");
                script.coloralpha = &picture.Add<Sprite>(nullptr);
            }
        });
        camera = Active().FindByName("MainCamera");
        sky = Active().FindScript<StandardSkyBackground>();
    }

    SceneObject* camera = nullptr;
    StandardSkyBackground* sky = nullptr;
};

TEST_F(StandardSkyBackgroundTest, FadesWithTheCameraHeight) {
    Build(true);
    const Sprite& sprite = *Active().FindByName("Sky")->Get<Sprite>();
    EXPECT_EQ(sky->coloralpha.Get(), &sprite) << "taken from its own object";
    struct Case {
        float height, alpha;
    };
    // Alpha is 1 - height / 1000, held between 0 and 1: 250 gives 0.75, while -40 stays at 1 and
    // 5000 at 0. The last row comes back down to 100 to show that the fade is reversible.
    for (const Case c : {Case{-40, 1}, Case{0, 1}, Case{250, 0.75f}, Case{600, 0.4f},
                         Case{999, 0.001f}, Case{1000, 0}, Case{5000, 0}, Case{100, 0.9f}}) {
        camera->transform.SetPosition({123, c.height, 0});
        RunFrames(1);
        EXPECT_NEAR(sprite.GetColor().a, c.alpha, 1e-5f) << "height " << c.height;
        EXPECT_EQ(sprite.GetColor().WithAlpha(1), Color::White()) << "the sky is tinted white";
        EXPECT_FLOAT_EQ(sky->cameramain1y, c.height);
        EXPECT_FLOAT_EQ(sky->alpha, sprite.GetColor().a);
    }
}

TEST_F(StandardSkyBackgroundTest, UsesASuppliedSkySprite) {
    Build(false);
    camera->transform.SetPosition({0, 250, 0});
    RunFrames(1);
    EXPECT_NEAR(Active().FindByName("SkyPicture")->Get<Sprite>()->GetColor().a, 0.75f, 1e-5f);
}

}  // namespace
}  // namespace oy
