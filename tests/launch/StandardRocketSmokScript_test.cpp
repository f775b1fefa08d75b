/*
 * Loads a scene of forty puffs and checks their random size and their lifetime, counted in frames.
 * The generator is seeded before the load, so the forty draws repeat from run to run. The scripts
 * are looked up in the active scene afresh, because a puff whose life has run out is gone from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "launch/StandardRocketSmokScript.hpp"
#include "platform/GameLoop.hpp"
#include "platform/Random.hpp"
#include "platform/SceneDirector.hpp"

namespace oy {
namespace {

using Smoke = StandardRocketSmokScript;

class StandardRocketSmokScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Random::Seed(7);
        director.Register("Game", [](Scene& scene) {
            for (int i = 0; i < 40; ++i) scene.CreateObject("Puff").Add<Smoke>();
        });
        ASSERT_TRUE(director.LoadNow("Game"));
    }

    std::vector<Smoke*> Puffs() { return director.Active()->FindScripts<Smoke>(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }

    SceneDirector director;
    GameLoop loop{director};
};

TEST_F(StandardRocketSmokScriptTest, EachPuffGetsItsOwnRandomUniformScale) {
    const std::vector<Smoke*> puffs = Puffs();
    ASSERT_EQ(puffs.size(), 40u);
    // The starting values lie outside the allowed 0.5 to 0.9, so the first puff replaces both.
    float smallest = 1, largest = 0;
    for (const Smoke* puff : puffs) {
        EXPECT_GE(puff->scale, 0.5f);
        EXPECT_LE(puff->scale, 0.9f);
        const Vec3 scale = puff->Owner().transform.LocalScale();
        EXPECT_FLOAT_EQ(scale.x, puff->scale);
        EXPECT_FLOAT_EQ(scale.y, puff->scale);
        EXPECT_FLOAT_EQ(scale.z, puff->scale);
        EXPECT_EQ(puff->life, 150);
        smallest = std::min(smallest, puff->scale);
        largest = std::max(largest, puff->scale);
    }
    EXPECT_GT(largest - smallest, 0.1f);  // not one fixed size
}

TEST_F(StandardRocketSmokScriptTest, APuffLivesFor150Frames) {
    // Life drops by one per frame: 150 - 149 leaves 1, and the next frame removes the puffs.
    Frames(149);
    const std::vector<Smoke*> puffs = Puffs();
    ASSERT_EQ(puffs.size(), 40u);
    EXPECT_EQ(puffs.front()->life, 1);
    Frames(1);
    EXPECT_TRUE(Puffs().empty());
}

}  // namespace
}  // namespace oy
