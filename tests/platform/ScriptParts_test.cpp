// How a script states the scene parts it needs (Script::Need and the steps built on it): the
// part comes back when the scene gave it, a missing one is told once per script and name under
// the script's class name, and the common steps act on a present part and skip a missing one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/DebugLog.hpp"
#include "platform/Scene.hpp"
#include "platform/Script.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"

namespace oy {
namespace {

// One part of each kind a scene may or may not give a script.
class Probe : public Script {
  public:
    ObjectHandle panel;
    Ref<Button> button;
    Ref<Slider> slider;
    Ref<AudioSource> sound;
    Template prefab;

    using Script::Need;
    using Script::Needs;
    using Script::Play;
    using Script::PlayUnlessPlaying;
    using Script::SetInteractable;
    using Script::SetValue;
    using Script::Show;
    using Script::Stop;
    using Script::ValueOf;
};

class OtherProbe : public Probe {};

class ScriptPartsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DebugLog::Clear();
        AudioMixer::InstallShared(&mixer);
    }
    void TearDown() override { AudioMixer::InstallShared(nullptr); }

    template <class T = Probe>
    T& Bare(const std::string& name = "Probe") {
        Scene::Build build(scene);
        return scene.CreateObject(name).Add<T>();
    }
    Probe& Supplied() {
        Scene::Build build(scene);
        SceneObject& root = scene.CreateObject("Supplied");
        Probe& probe = root.Add<Probe>();
        probe.panel = scene.CreateObject("Panel", &root).Handle();
        probe.button = &scene.CreateObject("Button", &root).Add<Button>("Go");
        probe.slider = &scene.CreateObject("Slider", &root).Add<Slider>(0.0f, 1.0f, 0.5f);
        probe.sound = &root.Add<AudioSource>("Beep");
        probe.prefab = {"Cloud", [](SceneObject&) {}};
        return probe;
    }
    static const std::vector<std::string>& Lines() { return DebugLog::Lines(); }

    AudioMixer mixer;  // outlives the scene, whose sound registered with it
    Scene scene{"Test"};
};

TEST_F(ScriptPartsTest, AMissingPartIsToldOncePerNameUnderTheClassName) {
    Probe& probe = Bare();
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_EQ(probe.Need(probe.panel, "panel"), nullptr);
        EXPECT_EQ(probe.Need(probe.button, "button"), nullptr);
    }
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[0], "Probe: no panel in this scene; the steps that need it are skipped");
    EXPECT_EQ(Lines()[1], "Probe: no button in this scene; the steps that need it are skipped");

    // Each script keeps its own list, and the name is the real class's, not the base's.
    Probe& second = Bare("Second");
    second.Need(second.panel, "panel");
    OtherProbe& other = Bare<OtherProbe>("Other");
    other.Need(other.panel, "panel");
    ASSERT_EQ(Lines().size(), 4u);
    EXPECT_EQ(Lines()[2].rfind("Probe: no panel", 0), 0u);
    EXPECT_EQ(Lines()[3].rfind("OtherProbe: no panel", 0), 0u);
}

TEST_F(ScriptPartsTest, APresentPartComesBackUntilItIsDestroyed) {
    Probe& probe = Supplied();
    EXPECT_EQ(probe.Need(probe.panel, "panel"), probe.panel.Get());
    EXPECT_EQ(probe.Need(probe.button, "button"), probe.button.Get());
    EXPECT_EQ(probe.Need(probe.slider.Get(), "slider"), probe.slider.Get());
    EXPECT_TRUE(probe.Needs(probe.prefab, "prefab"));
    EXPECT_TRUE(Lines().empty());

    scene.Destroy(*probe.panel);
    scene.FlushDestroyed();
    EXPECT_EQ(probe.Need(probe.panel, "panel"), nullptr);
    EXPECT_FALSE(probe.Needs(Template{}, "prefab"));
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(ScriptPartsTest, TheCommonStepsActOnAPresentPart) {
    Probe& probe = Supplied();
    probe.Show(probe.panel, false, "panel");
    EXPECT_FALSE(probe.panel->IsActiveSelf());
    probe.SetInteractable(probe.button, false, "button");
    EXPECT_FALSE(probe.button->IsInteractable());
    probe.SetValue(probe.slider, 0.25f, "slider");
    EXPECT_EQ(probe.ValueOf(probe.slider, "slider"), 0.25f);

    probe.Play(probe.sound, "sound");
    EXPECT_TRUE(probe.sound->IsPlaying());
    EXPECT_FALSE(probe.PlayUnlessPlaying(probe.sound, "sound")) << "already playing";
    probe.Stop(probe.sound, "sound");
    EXPECT_FALSE(probe.sound->IsPlaying());
    EXPECT_TRUE(probe.PlayUnlessPlaying(probe.sound, "sound"));
    EXPECT_TRUE(probe.sound->IsPlaying());
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ScriptPartsTest, TheCommonStepsSkipAMissingPartAndTellItOnce) {
    Probe& probe = Bare();
    for (int frame = 0; frame < 3; ++frame) {
        probe.Show(probe.panel, true, "panel");
        probe.SetInteractable(probe.button, true, "button");
        probe.SetValue(probe.slider, 0.25f, "slider");
        EXPECT_EQ(probe.ValueOf(probe.slider, "slider"), 0.0f) << "a missing slider reads 0";
        probe.Play(probe.sound, "sound");
        probe.Stop(probe.sound, "sound");
        EXPECT_FALSE(probe.PlayUnlessPlaying(probe.sound, "sound"));
    }
    EXPECT_EQ(Lines().size(), 4u) << "panel, button, slider and sound, once each";
}

}  // namespace
}  // namespace oy
