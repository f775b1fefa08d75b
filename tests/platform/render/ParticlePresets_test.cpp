#include "platform/render/ParticlePresets.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Random.hpp"
#include "platform/Scene.hpp"
#include "platform/render/Art.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/WorldRenderer.hpp"

namespace oy {
namespace {

struct PresetCase {
    const char* name;
    ParticleSettings settings;
    float peakRate;  // the highest emission rate the game gives it
};

// A preset whose capacity is too small drops particles while it runs: a flame with gaps, a
// trail with holes. The most it holds is its burst plus its peak rate times the longest life.
TEST(ParticlePresets, CapacityHoldsEverythingTheyEmit) {
    const PresetCase presets[] = {
        {"Flame", ParticlePresets::Flame(), ParticlePresets::Flame().emissionRate},
        {"Ember", ParticlePresets::Ember(), ParticlePresets::Ember().emissionRate},
        {"Smoke", ParticlePresets::Smoke(), ParticlePresets::Smoke().emissionRate},
        {"Dust", ParticlePresets::Dust(), ParticlePresets::Dust().emissionRate},
        {"Thruster", ParticlePresets::Thruster(), ParticlePresets::Thruster().emissionRate},
        {"Puff", ParticlePresets::Puff(), 0},
        {"Flecks", ParticlePresets::Flecks(), 0},
        {"AirStreaks", ParticlePresets::AirStreaks(), 1000},  // the climb raises it to 1000
    };
    for (const PresetCase& preset : presets) {
        const ParticleSettings& s = preset.settings;
        SCOPED_TRACE(preset.name);
        EXPECT_LE(s.lifetimeMin, s.lifetimeMax);
        EXPECT_LE(s.speedMin, s.speedMax);
        EXPECT_GT(s.lifetimeMin, 0);
        const float most = static_cast<float>(s.burstCount) + preset.peakRate * s.lifetimeMax;
        EXPECT_GE(static_cast<float>(s.maxParticles), most);
        EXPECT_TRUE(s.looping || s.burstCount > 0) << "a one-shot effect that shows nothing";
    }
}

// One frame of the game's effects drawn by the software renderer and written as PNG files to look
// at, once under a day sky and once against space: a rocket lifting off (flame, embers, smoke),
// a rocket climbing with its smoke trail and air streaks, the drone's thrusters with dust below
// it, and a separation puff with fairing flecks.
class ParticlePicture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 1280, kHeight = 720;
    static constexpr float kStep = Clock::kFrameDelta;

    void SetUp() override { Random::Seed(7); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.BeginFrame();
            scene.FrameTick();
        }
    }

    SceneObject& Body(std::string_view name, ArtRef art, Vec2 at, int order = 0) {
        SceneObject& object = scene.CreateObject(name);
        object.transform.SetPosition({at.x, at.y, 0});
        object.Add<Sprite>(std::move(art), order);
        return object;
    }
    ParticleEffect& Effect(SceneObject& on, const ParticleSettings& settings, Vec2 local = {},
                           float angle = 0) {
        SceneObject& holder = scene.CreateObject("effect", &on);
        holder.transform.SetLocalPosition({local.x, local.y, 0});
        holder.transform.SetLocalEulerAngles({0, 0, angle});
        ParticleEffect& effect = holder.Add<ParticleEffect>(settings);
        effect.Play();
        return effect;
    }
    void Draw(Color background, const std::string& name) {
        camera->SetBackground(background);
        OffscreenTarget target(kWidth, kHeight);
        ASSERT_TRUE(target.IsValid());
        RenderContext context(target.Renderer());
        context.SetOutputSize(kWidth, kHeight);
        WorldRenderer renderer;
        renderer.Draw(scene, context);
        const std::string file = ::testing::TempDir() + name;
        EXPECT_TRUE(target.SavePng(file));
        std::printf("particle picture: %s (%d draw calls)\n", file.c_str(), context.DrawCalls());
        pixels = target.ReadPixels();
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kWidth) * kHeight);
    }
    // The colour drawn at a world point.
    Color At(Vec2 world) const {
        const Vec2 p = camera->WorldToScreen(world, kWidth, kHeight);
        const std::uint32_t v =
            pixels[static_cast<std::size_t>(p.y) * kWidth + static_cast<std::size_t>(p.x)];
        return {static_cast<float>(v & 0xff) / 255, static_cast<float>((v >> 8) & 0xff) / 255,
                static_cast<float>((v >> 16) & 0xff) / 255, 1};
    }
    // The mean colour of a small patch of world around a point: one pixel of a random cloud of
    // particles says little, a patch says what the cloud looks like.
    Color MeanAround(Vec2 world, float radius) const {
        Color sum{0, 0, 0, 0};
        int count = 0;
        for (float dy = -radius; dy <= radius; dy += radius / 4) {
            for (float dx = -radius; dx <= radius; dx += radius / 4) {
                const Color c = At(world + Vec2{dx, dy});
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1};
                ++count;
            }
        }
        const float n = static_cast<float>(count);
        return {sum.r / n, sum.g / n, sum.b / n, 1};
    }

    Scene scene{"Particles"};
    Camera* camera = nullptr;
    std::vector<std::uint32_t> pixels;
};

float Brightness(Color c) {
    return (c.r + c.g + c.b) / 3;
}

TEST_F(ParticlePicture, EffectsDrawWhereTheyFlyInTheirColours) {
    SceneObject& view = scene.CreateObject("camera");
    camera = &view.Add<Camera>(11.5f);

    auto hull = std::make_shared<Art>("hull");
    hull->Rect({-0.5f, 0}, {0.5f, 6}, Color::Hex(0xf2f2f2))
        .Polygon({{-0.5f, 6}, {0.5f, 6}, {0, 7.2f}}, Color::Hex(0xd23c2c))
        .Polygon({{-0.35f, 0}, {0.35f, 0}, {0.45f, -0.4f}, {-0.45f, -0.4f}}, Color::Hex(0x3a3a40));
    auto drone = std::make_shared<Art>("drone");
    drone->Rect({-0.6f, -0.35f}, {0.6f, 0.35f}, Color::Hex(0xd8dce4))
        .Rect({-0.15f, -0.5f}, {0.15f, -0.35f}, Color::Hex(0x44464c));
    auto ground = std::make_shared<Art>("ground");
    ground->Rect({-21, -4}, {21, 0}, Color::Hex(0x6b7f3a), Color::Hex(0x4a5a28));

    Body("ground", ground, {0, -8}, -5);
    SceneObject& liftoff = Body("liftoff", hull, {-13, -4.5f});
    SceneObject& climber = Body("climber", hull, {-4, -6});
    SceneObject& craft = Body("drone", drone, {6, -5});
    SceneObject& stage = Body("stage", hull, {14, 1});
    stage.transform.SetAngle(-12);

    // Effects hang from the nozzle (0.4 below the hull), smoke behind the rocket, fire over it.
    Effect(liftoff, ParticlePresets::Smoke(), {0, -0.4f}).Settings().sortingOrder = -1;
    Effect(liftoff, ParticlePresets::Flame(), {0, -0.4f});
    Effect(liftoff, ParticlePresets::Ember(), {0, -0.4f});
    Effect(climber, ParticlePresets::Smoke(), {0, -0.4f}).Settings().sortingOrder = -1;
    Effect(climber, ParticlePresets::Flame(), {0, -0.4f});
    ParticleSettings streaks = ParticlePresets::AirStreaks();
    streaks.emissionRate = 400;
    Effect(climber, streaks, {0, 4});
    Effect(craft, ParticlePresets::Thruster(), {0, -0.5f});
    Effect(craft, ParticlePresets::Thruster(0.7f), {-0.6f, 0}, -90);
    Effect(craft, ParticlePresets::Dust(), {0, -3});

    // Three seconds: the climber rises 3 units a second, the stage separates near the end.
    for (int frame = 0; frame < 90; ++frame) {
        climber.transform.Translate({0, 3 * kStep, 0});
        if (frame == 75) {
            Effect(stage, ParticlePresets::Puff(), {0, 6});
            Effect(stage, ParticlePresets::Flecks(), {0, 6.5f});
        }
        Frames(1);
    }
    const Vec2 nozzle = liftoff.transform.Position().XY() + Vec2{0, -0.4f};
    const Vec2 trail = climber.transform.Position().XY() + Vec2{0, -8};

    const Color sky = Color::Hex(0x5b8fd0);
    Draw(sky, "particle_effects_sky.png");
    // Nothing flies into the top-left corner: untouched sky.
    EXPECT_EQ(At({-19, 10}), sky) << "corner";
    // The flame lights the air under the nozzle, the smoke trail hangs paler and greyer than
    // the blue below the climber, the drone's jet brightens the air just under it.
    EXPECT_GT(Brightness(At(nozzle + Vec2{0, -1})), Brightness(sky) + 0.2f);
    const Color smoke = At(trail);
    EXPECT_GT(Brightness(smoke), Brightness(sky) + 0.1f);
    EXPECT_LT(smoke.b - smoke.r, sky.b - sky.r);
    EXPECT_GT(Brightness(At({6, -5.8f})), Brightness(sky) + 0.1f);

    const Color space = Color::Hex(0x05070f);
    Draw(space, "particle_effects_space.png");
    // Against black the climber's flame shows its colours: white-hot at the nozzle, orange
    // further out (two thirds of the way its particles fly on average).
    const ParticleSettings flame = ParticlePresets::Flame();
    const float reach =
        (flame.speedMin + flame.speedMax) * 0.5f * (flame.lifetimeMin + flame.lifetimeMax) * 0.5f;
    const Vec2 climberNozzle = climber.transform.Position().XY() + Vec2{0, -0.4f};
    EXPECT_GT(Brightness(At(climberNozzle + Vec2{0, -0.5f})), 0.8f);
    const Color fire = MeanAround(climberNozzle + Vec2{0, -0.66f * reach}, 0.15f);
    EXPECT_GT(fire.r, 0.5f);
    EXPECT_GT(fire.r, fire.b + 0.2f);
    // Dust is brown: more red than blue.
    const Color dust = MeanAround({6, -7.5f}, 0.5f);
    EXPECT_GT(Brightness(dust), Brightness(space) + 0.05f);
    EXPECT_GT(dust.r, dust.b);
}

}  // namespace
}  // namespace oy
