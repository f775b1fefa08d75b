// Texture housekeeping of whole frames: the real "Main" and "Game" scenes drawn offscreen
// through many sweeps of unused textures keep a flat texture count, with no text rasterised
// again for the sweep; and a headless run that reloads scenes and draws only its screenshot
// frames gives the old scenes' textures back at each change.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/backends/ScreenshotTaker.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/ui/TextCache.hpp"
#include "scenes/SceneCatalog.hpp"
#include "state/StateFixture.hpp"
#include "support/RunProgram.hpp"

namespace oy {
namespace {

// A small output keeps the software renderer quick; art textures do not depend on its size.
constexpr int kWidth = 480, kHeight = 270;

struct Textures {
    std::size_t live = 0, bytes = 0;
    bool operator==(const Textures&) const = default;
};

Textures TexturesOf(const RenderContext& context) {
    return {context.LiveTextures(), context.TextureBytes()};
}

void PrintTo(const Textures& t, std::ostream* out) {
    *out << t.live << " textures, " << t.bytes << " bytes";
}

class SceneTextures : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        ASSERT_TRUE(target.IsValid());
        RegisterScenes(director);
    }

    // Each sweep frees what nothing uses any more; a scene standing idle uses the same textures
    // all along, so right after every sweep the count and the bytes are what they were after
    // the first. Texts are drawn every frame and must survive the sweep without being
    // rasterised again (a text's texture lost to the sweep was re-made and the old one never
    // given back).
    // `still` names an object hidden first: a read-out that changes while the scene stands
    // idle (the game's mission clock counts the seconds).
    void ExpectFlatOverSweeps(const char* scene, const char* still = nullptr);

    SceneDirector director;
    GameLoop loop{director};
    OffscreenTarget target{kWidth, kHeight};
};

void SceneTextures::ExpectFlatOverSweeps(const char* scene, const char* still) {
    ASSERT_TRUE(director.LoadNow(scene));
    if (still) {
        SceneObject* clock = director.Active()->FindByPath(still);
        ASSERT_NE(clock, nullptr) << still;
        clock->SetActive(false);
    }
    RenderContext context(target.Renderer());
    SceneRenderer renderer;
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            loop.RunFrame();
            renderer.Draw(*director.Active(), context);
        }
    };
    frames(SceneRenderer::kSweepEvery);  // the first sweep has freed what the first frames left
    const Textures settled = TexturesOf(context);
    ASSERT_GT(settled.live, 0u);
    const long rastersBefore = TextCache::TotalRasterCount();
    std::vector<Textures> afterSweeps;
    for (int sweep = 0; sweep < 12; ++sweep) {
        frames(SceneRenderer::kSweepEvery);
        afterSweeps.push_back(TexturesOf(context));
    }
    for (const Textures& t : afterSweeps) EXPECT_EQ(t, settled);
    // Standing idle, neither scene changes a word.
    const long rasters = TextCache::TotalRasterCount() - rastersBefore;
    EXPECT_EQ(rasters, 0) << rasters << " texts rasterised again over 12 sweeps";
}

TEST_F(SceneTextures, MainStaysFlatOverSweepsAndNoTextIsRasterisedAgain) {
    ExpectFlatOverSweeps("Main");
}

TEST_F(SceneTextures, GameStaysFlatOverSweepsAndNoTextIsRasterisedAgain) {
    ExpectFlatOverSweeps("Game", "Canvas/Dashboard/MissionClock");
}

// A headless run draws only its screenshot frames, far fewer than a sweep's worth: here a
// picture every 30 frames and a scene change every 60, "Main" and "Game" in turn. Every picture
// of a scene must find the textures the previous picture of it found.
TEST_F(SceneTextures, ScreenshotRunThatReloadsScenesKeepsTexturesFlat) {
    test::TempFolder folder;
    ScreenshotTaker screenshots(kWidth, kHeight);
    loop.AddListener(screenshots);
    ASSERT_TRUE(director.LoadNow("Main"));
    const char* const kScenes[] = {"Game", "Main"};
    std::vector<Textures> main, game;
    for (int change = 0; change < 8; ++change) {
        for (int shot = 0; shot < 2; ++shot) {
            for (int i = 0; i < 29; ++i) loop.RunFrame();
            screenshots.TakeThisFrame(folder / "shot.png");
            loop.RunFrame();
            ASSERT_NE(screenshots.Context(), nullptr);
            const Textures now = TexturesOf(*screenshots.Context());
            (director.Active()->Name() == "Main" ? main : game).push_back(now);
        }
        director.Load(kScenes[change % 2]);
    }
    EXPECT_EQ(screenshots.Written(), 16);
    ASSERT_EQ(main.size(), 8u);
    ASSERT_EQ(game.size(), 8u);
    // The first visit of each scene settles what stays for the program's life (shared
    // interface shapes); from the second visit on, a visit's first and second pictures find
    // what that visit's first and second pictures found.
    for (const std::vector<Textures>* pictures : {&main, &game}) {
        for (std::size_t i = 4; i < pictures->size(); ++i) {
            EXPECT_EQ((*pictures)[i], (*pictures)[2 + i % 2]) << "picture " << i;
        }
    }
}

}  // namespace
}  // namespace oy
