// The options page and the master volume it stores: shown on opening, stored on leaving, reset
// to the defaults (full volume, difficulty and score 0), and applied to the sound.

#include <gtest/gtest.h>

#include "menus/MasterVolume.hpp"
#include "menus/OptionsController.hpp"
#include "platform/DebugLog.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextLabel.hpp"
#include "state/PlayerPrefsManager.hpp"

namespace oy {
namespace {

using P = PlayerPrefsManager;

// An options page whose sliders and score show values of their own until the page starts. The
// sliders' ranges are wider than the stored ones, so out-of-range values reach the store.
class OptionsTest : public ::testing::Test {
  protected:
    // The store and the mixer have to be installed before a page loads, since the page reads the
    // stored values when it starts.
    void SetUp() override {
        SettingsStore::InstallShared(&store);
        AudioMixer::InstallShared(&mixer);
        DebugLog::Clear();
        auto page = [](Scene& scene) {
            SceneObject& root = scene.CreateObject("Options");
            OptionsController& options = root.Add<OptionsController>();
            // The built values, 0.7, 2.5, "123" and "?", differ from the defaults 1, 0, "0" and
            // "100%", so a page that fails to show the store is noticed.
            options.volumeslider =
                &scene.CreateObject("Volume", &root).Add<Slider>(-1.0f, 2.0f, 0.7f);
            options.difficultyslider =
                &scene.CreateObject("Difficulty", &root).Add<Slider>(-1.0f, 5.0f, 2.5f);
            options.score = &scene.CreateObject("Score", &root).Add<TextLabel>("123");
            options.scaleslider =
                &scene.CreateObject("InterfaceScale", &root).Add<Slider>(0.8f, 1.0f, 0.9f);
            options.scalevalue = &scene.CreateObject("ScaleValue", &root).Add<TextLabel>("?");
        };
        // The same page is registered under both names, so the scene change made by
        // ResetDefaultsPage() has somewhere to go.
        director.Register("Options", page);
        director.Register("ResetDefaults", page);
    }
    void TearDown() override {
        // The interface scale is class-wide and would otherwise carry over into later tests. The
        // shared store and mixer point at members of this fixture, so they are taken out before
        // those members are destroyed.
        RenderContext::SetInterfaceScale(RenderContext::kDefaultInterfaceScale);
        SettingsStore::InstallShared(nullptr);
        AudioMixer::InstallShared(nullptr);
    }
    // Loads a new scene, so a reference from an earlier call must not be used afterwards.
    // ASSERT_TRUE is not possible here because it needs a function that returns void.
    OptionsController& Open(const char* scene = "Options") {
        EXPECT_TRUE(director.LoadNow(scene));
        return *director.Active()->FindScript<OptionsController>();
    }

    // The loop takes a reference to the director, so the director has to be declared before it;
    // members are built in this order and destroyed in reverse.
    SettingsStore store;
    AudioMixer mixer;
    SceneDirector director;
    GameLoop loop{director};
};

TEST_F(OptionsTest, FirstStartShowsFullVolumeAndStoresItOnLeaving) {
    OptionsController& options = Open();
    EXPECT_FLOAT_EQ(options.volumeslider->Value(), 1) << "what the game plays before any store";
    EXPECT_FLOAT_EQ(options.difficultyslider->Value(), 0);
    EXPECT_EQ(options.score->Text(), "0");
    // Leaving stores what the slider shows. Had the page kept its built 0.7, or shown 0 for a
    // missing value, this would change the volume without the player touching it.
    options.SaveandExit();
    EXPECT_FLOAT_EQ(P::GetMasterVolume(), 1);
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 1) << "opening and closing the page does not mute";
}

TEST_F(OptionsTest, AStoredSilenceIsShownAndKept) {
    // A stored 0 has to be told apart from no stored value, which gives 1; treating 0 as missing
    // would bring the sound back.
    P::SetMasterVolume(0);
    OptionsController& options = Open();
    EXPECT_FLOAT_EQ(options.volumeslider->Value(), 0);
    options.SaveandExit();
    EXPECT_FLOAT_EQ(P::GetMasterVolume(), 0);
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 0) << "a stored 0 is a chosen silence";
}

TEST_F(OptionsTest, SaveandExitStoresTheSlidersAndOpeningShowsThem) {
    OptionsController& options = Open();
    options.volumeslider->SetValue(0.4f);
    options.difficultyslider->SetValue(3.0f);
    options.SaveandExit();
    EXPECT_FLOAT_EQ(P::GetMasterVolume(), 0.4f);
    EXPECT_FLOAT_EQ(P::GetDifficulty(), 3.0f);
    // The score is stored behind the page's back, and the page opened next has to show it. The
    // label takes negative numbers as they are.
    P::SetMasterScore(-25);

    OptionsController& reopened = Open();
    EXPECT_FLOAT_EQ(reopened.volumeslider->Value(), 0.4f);
    EXPECT_FLOAT_EQ(reopened.difficultyslider->Value(), 3.0f);
    EXPECT_EQ(reopened.score->Text(), "-25");
}

TEST_F(OptionsTest, ValuesOutsideTheirRangeAreRefusedAndTheOldOnesStay) {
    struct Case {
        float volume, difficulty;
        const char* refusal;
    };
    // Each row has exactly one value out of range, and the checks below rely on it: when the
    // volume is fine, the difficulty is taken to be the refused one. The volume limits are 0 and
    // 1, and 1.01 and -0.01 lie just outside them.
    for (const Case& c : {Case{1.01f, 1.0f, "Master volume out of scope"},
                          Case{-0.01f, 1.0f, "Master volume out of scope"},
                          Case{0.5f, 3.5f, "Difficulty out of range"},
                          Case{0.5f, -0.5f, "Difficulty out of range"}}) {
        SCOPED_TRACE(c.refusal);
        // Known old values that differ from those in the rows, so a refused value can be told from
        // a stored one.
        P::SetMasterVolume(0.25f);
        P::SetDifficulty(2.0f);
        // Cleared for each row, or the message of an earlier row with the same text would satisfy
        // the check.
        DebugLog::Clear();
        OptionsController& options = Open();
        options.volumeslider->SetValue(c.volume);
        options.difficultyslider->SetValue(c.difficulty);
        options.SaveandExit();
        EXPECT_TRUE(DebugLog::Contains(c.refusal));
        const bool volumeRefused = c.volume < 0 || c.volume > 1;
        // One refusal does not stop the other value. With volume 1.01 and difficulty 1 the store
        // ends at 0.25 and 1; with volume 0.5 and difficulty 3.5 it ends at 0.5 and 2.
        EXPECT_FLOAT_EQ(P::GetMasterVolume(), volumeRefused ? 0.25f : c.volume);
        EXPECT_FLOAT_EQ(P::GetDifficulty(), volumeRefused ? c.difficulty : 2.0f);
        // The mixer has to follow the store and not the slider, so after a refusal it plays at the
        // old 0.25.
        EXPECT_FLOAT_EQ(mixer.MasterVolume(), P::GetMasterVolume());
    }
}

TEST_F(OptionsTest, ScoreTestButtonShowsTenOnlyAfterReopening) {
    OptionsController& options = Open();
    options.ScoreButtonTester();
    EXPECT_EQ(P::GetMasterScore(), 10);
    // The button writes the store and leaves the label alone; the label is filled when a page
    // opens.
    EXPECT_EQ(options.score->Text(), "0");
    EXPECT_EQ(Open().score->Text(), "10");
}

TEST_F(OptionsTest, APageShownAgainShowsTheStoreNotItsOldSliders) {
    OptionsController& options = Open();
    SceneObject* page = director.Active()->FindByName("Options");
    ASSERT_NE(page, nullptr);
    options.volumeslider->SetValue(0.3f);
    options.difficultyslider->SetValue(2.0f);
    // Hiding the page does not store the sliders, so 0.3 and 2 are lost and the store still has no
    // volume or difficulty.
    page->SetActive(false);  // hidden without storing
    P::SetMasterScore(7);
    page->SetActive(true);
    // Showing the same page object again has to read the store once more, which gives the defaults
    // 1 and 0 and the new score, without a scene load.
    EXPECT_FLOAT_EQ(options.volumeslider->Value(), 1);
    EXPECT_FLOAT_EQ(options.difficultyslider->Value(), 0);
    EXPECT_EQ(options.score->Text(), "7");
}

TEST_F(OptionsTest, ResetDefaultStoresTheDefaultsAndShowsThemSoLeavingKeepsThem) {
    P::SetMasterVolume(0.2f);
    P::SetDifficulty(2.0f);
    P::SetMasterScore(10);
    OptionsController& options = Open();
    // The reset has to change both the store and the sliders. If the sliders stayed at 0.2 and 2,
    // leaving the page would store those again and undo it.
    options.ResetDefault();
    EXPECT_FLOAT_EQ(P::GetMasterVolume(), 1);
    EXPECT_FLOAT_EQ(P::GetDifficulty(), 0);
    EXPECT_EQ(P::GetMasterScore(), 0);
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 1) << "a reset does not mute the game";
    EXPECT_FLOAT_EQ(options.volumeslider->Value(), 1);
    EXPECT_FLOAT_EQ(options.difficultyslider->Value(), 0);
    EXPECT_EQ(options.score->Text(), "0");

    options.SaveandExit();
    EXPECT_FLOAT_EQ(P::GetMasterVolume(), 1);
    EXPECT_FLOAT_EQ(P::GetDifficulty(), 0);
    OptionsController& reopened = Open();
    EXPECT_FLOAT_EQ(reopened.volumeslider->Value(), 1);
    EXPECT_FLOAT_EQ(reopened.difficultyslider->Value(), 0);
    EXPECT_EQ(reopened.score->Text(), "0");
}

TEST_F(OptionsTest, ResetDefaultsPageStoresTheSlidersAndOpensThatPage) {
    OptionsController& options = Open();
    options.volumeslider->SetValue(0.6f);
    options.difficultyslider->SetValue(1.5f);
    options.ResetDefaultsPage();
    // The values are stored during the call itself, before any frame runs.
    EXPECT_FLOAT_EQ(P::GetMasterVolume(), 0.6f);
    EXPECT_FLOAT_EQ(P::GetDifficulty(), 1.5f);
    // The scene change waits for the next frame, so without this one "Options" would still be
    // active.
    loop.RunFrame();
    EXPECT_EQ(director.Active()->Name(), "ResetDefaults");
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 0.6f);
}

TEST_F(OptionsTest, TheStoredVolumeIsWhatTheSoundPlaysAt) {
    OptionsController& options = Open();
    options.volumeslider->SetValue(0.4f);
    options.SaveandExit();
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 0.4f);
    // No frame has run since the page was left, so the same page is still loaded and can be used
    // again.
    options.volumeslider->SetValue(0.0f);
    options.SaveandExit();
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 0.0f);
    options.ResetDefault();
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 1.0f);
}

TEST_F(OptionsTest, PageWithoutItsSlidersStoresNoneOfThem) {
    // A page with the script alone, so each slider and label it would use is null.
    director.Register("Bare",
                      [](Scene& scene) { scene.CreateObject("Options").Add<OptionsController>(); });
    OptionsController& options = Open("Bare");
    options.SaveandExit();
    options.SaveandExit();
    options.ScoreButtonTester();
    EXPECT_EQ(P::GetMasterScore(), 10);
    // Checked by key, because the getters give a default for a missing value and could not tell it
    // from a stored one.
    EXPECT_FALSE(store.HasKey(P::kMasterVolume));
    EXPECT_FALSE(store.HasKey(P::kDifficulty));
}

// The interface size: shown as the scale in use, stored and applied the moment the slider moves
// (in five-percent steps), never stored by merely opening or leaving the page, and left alone by
// the reset to the defaults.
TEST_F(OptionsTest, MovingTheSizeSliderStoresAndAppliesItAtOnce) {
    OptionsController& options = Open();
    EXPECT_FLOAT_EQ(options.scaleslider->Value(), 1) << "the default before any store";
    EXPECT_EQ(options.scalevalue->Text(), "100%");
    options.SaveandExit();
    EXPECT_FALSE(store.HasKey(P::kInterfaceScale)) << "a default nobody chose is not stored";

    // Rounded to the nearest five percent: 0.87 divided by 0.05 is 17.4, so 17 steps, which is
    // 0.85. That value rounds to itself, so writing it back to the slider cannot move it further.
    options.scaleslider->SetValue(0.87f);
    // Compared with a tolerance because 0.85 and the five-percent steps have no exact binary form.
    EXPECT_NEAR(P::GetInterfaceScale(), 0.85f, 1e-5f);
    EXPECT_NEAR(RenderContext::InterfaceScale(), 0.85f, 1e-5f) << "applied without leaving";
    EXPECT_NEAR(options.scaleslider->Value(), 0.85f, 1e-5f) << "the slider shows the step";
    EXPECT_EQ(options.scalevalue->Text(), "85%");

    // The size is not among the defaults that are reset, so the store and the label keep 85%.
    options.ResetDefault();
    EXPECT_NEAR(P::GetInterfaceScale(), 0.85f, 1e-5f);
    EXPECT_EQ(options.scalevalue->Text(), "85%");
}

TEST_F(OptionsTest, AStoredSizeIsShownOnOpening) {
    P::SetInterfaceScale(0.9f);
    OptionsController& options = Open();
    EXPECT_NEAR(options.scaleslider->Value(), 0.9f, 1e-5f);
    // The slider is built at 0.9 already, so this label, built as "?", is what proves that the
    // page showed the stored size.
    EXPECT_EQ(options.scalevalue->Text(), "90%");
}

TEST(MasterVolume, AppliesTheStoredVolumeOrFullVolumeWhenNoneWasStored) {
    SettingsStore store;
    SettingsStore::InstallShared(&store);
    AudioMixer mixer;
    AudioMixer::InstallShared(&mixer);

    // Starts away from full volume, so the 1 below has to come from ApplyStored(). This case comes
    // first because the store must still be empty.
    mixer.SetMasterVolume(0.3f);
    MasterVolume::ApplyStored();
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 1.0f) << "a first start is not silent";

    P::SetMasterVolume(0.4f);
    MasterVolume::ApplyStored();
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 0.4f);

    // After 0.4 was applied, a stored 0 has to silence the mixer and not fall back to full volume.
    P::SetMasterVolume(0.0f);
    MasterVolume::ApplyStored();
    EXPECT_FLOAT_EQ(mixer.MasterVolume(), 0.0f);

    // Both objects are locals of this test, so the shared pointers are cleared before they go out
    // of scope.
    SettingsStore::InstallShared(nullptr);
    AudioMixer::InstallShared(nullptr);
}

}  // namespace
}  // namespace oy
