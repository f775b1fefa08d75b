#include <gtest/gtest.h>

#include "platform/Scene.hpp"
#include "platform/render/Camera.hpp"

namespace oy {
namespace {

TEST(Camera, MainIsTheFirstActiveCamera) {
    Scene scene("Cameras");
    EXPECT_EQ(Camera::Main(scene), nullptr);
    SceneObject& first = scene.CreateObject("First");
    Camera& firstCamera = first.Add<Camera>();
    SceneObject& second = scene.CreateObject("Second");
    Camera& secondCamera = second.Add<Camera>(30);
    EXPECT_EQ(Camera::Main(scene), &firstCamera);
    first.SetActive(false);
    EXPECT_EQ(Camera::Main(scene), &secondCamera);
    second.SetActive(false);
    EXPECT_EQ(Camera::Main(scene), nullptr);
}

TEST(Camera, SizeIsTheHalfHeightOfTheView) {
    Camera camera(5);
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(100), 10);
    camera.SetOrthographicSize(0);  // kept above zero
    EXPECT_GT(camera.OrthographicSize(), 0);
}

// The focal length works as a lens's: the default one (11.5) shows a half-height of 11.5, a
// focal length half as long shows twice as much, and one at or below zero stays a finite view.
TEST(Camera, FocalLengthShowsLessTheLongerItIs) {
    Camera camera(5);
    const struct {
        float focal, size;
    } cases[] = {{11.5f, 11.5f},     {5.75f, 23},        {23, 5.75f}, {6.5f, 11.5f * 11.5f / 6.5f},
                 {0, 11.5f * 11.5f}, {-3, 11.5f * 11.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focal);
        camera.SetFocalLength(c.focal);
        EXPECT_FLOAT_EQ(camera.FocalLength(), c.focal);
        EXPECT_FLOAT_EQ(camera.OrthographicSize(), c.size);
    }
}

TEST(Camera, WorldToScreenUsesPositionAndAngle) {
    Scene scene("Cameras");
    SceneObject& object = scene.CreateObject("Main Camera");
    Camera& camera = object.Add<Camera>(5);  // 10 pixels a unit on a 200 x 100 output
    object.transform.SetPosition({10, 5, -10});
    Vec2 p = camera.WorldToScreen({10, 5}, 200, 100);
    EXPECT_FLOAT_EQ(p.x, 100);
    EXPECT_FLOAT_EQ(p.y, 50);
    p = camera.WorldToScreen({12, 6}, 200, 100);
    EXPECT_FLOAT_EQ(p.x, 120);
    EXPECT_FLOAT_EQ(p.y, 40);

    object.transform.SetAngle(90);  // the camera turns left: the world turns right on screen
    p = camera.WorldToScreen({10, 6}, 200, 100);
    EXPECT_NEAR(p.x, 110, 1e-3f);
    EXPECT_NEAR(p.y, 50, 1e-3f);

    for (Vec2 world : {Vec2{10, 5}, Vec2{-3, 8}, Vec2{14.5f, 2}}) {
        const Vec2 back = camera.ScreenToWorld(camera.WorldToScreen(world, 200, 100), 200, 100);
        EXPECT_NEAR(back.x, world.x, 1e-3f);
        EXPECT_NEAR(back.y, world.y, 1e-3f);
    }
    const WorldView view = camera.View(200, 100);
    EXPECT_FLOAT_EQ(view.pixelsPerUnit, 10);
    EXPECT_FLOAT_EQ(view.cameraAngle, 90);
    EXPECT_FLOAT_EQ(view.ToScreenAngle(90), 0);
}

}  // namespace
}  // namespace oy
