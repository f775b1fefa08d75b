/*
 * Follows the exhaust frame by frame from ignition: it billows for kRollFrames, fades its glow
 * over kFadeFrames and then deactivates its own object. Activating that object again starts the
 * sequence from the beginning.
 */
#include "scenery/PadExhaustBurnOut.hpp"

#include <gtest/gtest.h>

#include "platform/render/ParticleEffect.hpp"
#include "platform/render/Sprite.hpp"
#include "scenery/SceneryFixture.hpp"

namespace oy {
namespace {

// The pad's exhaust: a glow at 0.8 and one dust cloud, hidden until the rocket ignites.
class PadExhaustBurnOutTest : public test::SceneryTest {
  protected:
    void SetUp() override {
        SceneryTest::SetUp();
        Load([this](Scene& scene) {
            exhaust = &scene.CreateObject("LaunchExhaust");
            glow = &exhaust->Add<Sprite>(nullptr);
            glow->SetColor(Color{1, 0.6f, 0.2f, 0.8f});
            burnOut = &exhaust->Add<PadExhaustBurnOut>();
            burnOut->glow = glow;
            burnOut->glowAlpha = 0.8f;
            ParticleSettings dust;
            dust.playOnActivate = true;
            // Equal bounds give every particle the same lifetime, so the time the last one takes
            // to vanish does not vary.
            dust.lifetimeMin = dust.lifetimeMax = 1;
            dust.emissionRate = 20;
            cloud = &scene.CreateObject("Cloud", exhaust).Add<ParticleEffect>(dust);
            burnOut->clouds.push_back(cloud);
            // Hidden while the scene is still being built, so the frame run in SetUp comes before
            // any ignition.
            exhaust->SetActive(false);
        });
        RunFrames(1);
    }
    void Ignite() { exhaust->SetActive(true); }

    SceneObject* exhaust = nullptr;
    Sprite* glow = nullptr;
    ParticleEffect* cloud = nullptr;
    PadExhaustBurnOut* burnOut = nullptr;
};

TEST_F(PadExhaustBurnOutTest, BillowsThenFadesAndHidesOnceTheLastCloudIsGone) {
    Ignite();
    RunFrames(PadExhaustBurnOut::kRollFrames - 1);
    EXPECT_TRUE(cloud->IsPlaying()) << "still billowing while the rocket climbs away";
    EXPECT_FLOAT_EQ(glow->GetColor().a, 0.8f);
    // The 1 completes the roll and the rest is half the fade, so the glow is at 0.8 * 0.5 = 0.4.
    RunFrames(1 + PadExhaustBurnOut::kFadeFrames / 2);
    EXPECT_FALSE(cloud->IsPlaying());
    EXPECT_NEAR(glow->GetColor().a, 0.4f, 0.01f) << "halfway through the fade";
    // Half of these frames finish the fade; the others give the remaining dust time to disappear.
    RunFrames(PadExhaustBurnOut::kFadeFrames);
    EXPECT_FALSE(exhaust->IsActiveSelf()) << "glow gone and the clouds drifted away";
}

TEST_F(PadExhaustBurnOutTest, ASecondIgnitionBillowsAtFullGlowAgain) {
    Ignite();
    RunFrames(PadExhaustBurnOut::kRollFrames + PadExhaustBurnOut::kFadeFrames + 60);
    ASSERT_FALSE(exhaust->IsActiveSelf());
    Ignite();
    RunFrames(1);
    EXPECT_FLOAT_EQ(glow->GetColor().a, 0.8f);
    EXPECT_TRUE(cloud->IsPlaying());
    // The count starts over with the second ignition instead of adding to the first run.
    EXPECT_EQ(burnOut->Frames(), 1);
}

}  // namespace
}  // namespace oy
