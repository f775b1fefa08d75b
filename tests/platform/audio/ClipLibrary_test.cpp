#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Math.hpp"
#include "platform/audio/ClipLibrary.hpp"

namespace oy {
namespace {

double RmsStep(const std::vector<float>& s) {
    double sum = 0;
    for (std::size_t i = 1; i < s.size(); ++i) sum += (s[i] - s[i - 1]) * (s[i] - s[i - 1]);
    return std::sqrt(sum / static_cast<double>(s.size() - 1));
}

double MaxStep(const std::vector<float>& s) {
    double largest = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        largest = std::fmax(largest, std::fabs(s[i] - s[i - 1]));
    return largest;
}

// A loop joins smoothly when the step from its last sample to its first is no larger than the
// steps inside it: never above the largest, and within four times the typical one.
bool JoinsSmoothly(const std::vector<float>& s) {
    const double join = std::fabs(s.front() - s.back());
    return join <= MaxStep(s) && join <= 4 * RmsStep(s);
}

// Zero crossings per second: a rough measure of how high a sound is.
double CrossingsPerSecond(const std::vector<float>& s, std::size_t from, std::size_t to) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
    }
    return crossings * static_cast<double>(AudioClip::kSampleRate) / static_cast<double>(to - from);
}

const ClipLibrary& Library() {
    return ClipLibrary::Shared();
}

TEST(ClipLibrary, EveryClipTheGameNamesIsThereWithItsKindAndLength) {
    struct Case {
        const char* name;
        bool loops;
        double minSeconds, maxSeconds;  // what the game's use of the sound needs
    };
    const Case cases[] = {
        {"EngineRumble", true, 1.0, 4.0},  // long loops do not sound like a buzz
        {"ThrusterHiss", true, 0.5, 4.0},
        {"Alarm", true, 0.5, 2.0},
        {"GearMotor", true, 0.5, 4.0},
        {"Rotor", true, 0.5, 4.0},
        {"Beep", false, 0.05, 0.3},
        {"Countdown", false, 0.03, 0.5},  // ticks once a second: must end well before the next
        {"Clunk", false, 0.1, 1.0},
        {"Boink", false, 0.05, 0.6},
        {"Separation", false, 0.5, 3.0},  // the bang has a noise tail
        {"Dock", false, 0.2, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AudioClip* clip = Library().Find(c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), c.name);
        EXPECT_EQ(clip->IsLoopable(), c.loops);
        EXPECT_GE(clip->Length(), c.minSeconds);
        EXPECT_LE(clip->Length(), c.maxSeconds);
        EXPECT_DOUBLE_EQ(clip->Length(),
                         static_cast<double>(clip->Samples().size()) / AudioClip::kSampleRate);
    }
    EXPECT_EQ(Library().Clips().size(), std::size(cases));
    EXPECT_EQ(Library().Find("Engine"), nullptr);
}

TEST(ClipLibrary, SamplesAreFiniteAudibleAndWithinFullScale) {
    for (const AudioClip& clip : Library().Clips()) {
        SCOPED_TRACE(clip.Name());
        for (float sample : clip.Samples()) ASSERT_TRUE(std::isfinite(sample));
        EXPECT_LE(clip.Peak(), 1.0f);
        EXPECT_GE(clip.Peak(), 0.2f);
    }
}

TEST(ClipLibrary, SynthesisGivesTheSameSamplesEveryTime) {
    const ClipLibrary again;
    ASSERT_EQ(again.Clips().size(), Library().Clips().size());
    for (std::size_t i = 0; i < again.Clips().size(); ++i) {
        SCOPED_TRACE(again.Clips()[i].Name());
        EXPECT_EQ(again.Clips()[i].Samples(), Library().Clips()[i].Samples());
    }
}

TEST(ClipLibrary, LoopsJoinEndToStartWithoutAClick) {
    // The measure itself catches a broken loop: a tone cut a quarter cycle short.
    std::vector<float> broken(44125);
    for (std::size_t i = 0; i < broken.size(); ++i) {
        broken[i] = 0.5f * std::sin(2 * kPi * 440 * static_cast<float>(i) / 44100);
    }
    ASSERT_FALSE(JoinsSmoothly(broken));

    int loops = 0;
    for (const AudioClip& clip : Library().Clips()) {
        if (!clip.IsLoopable()) continue;
        SCOPED_TRACE(clip.Name());
        ++loops;
        EXPECT_TRUE(JoinsSmoothly(clip.Samples()))
            << "join step " << std::fabs(clip.Samples().front() - clip.Samples().back())
            << ", typical step " << RmsStep(clip.Samples());
    }
    EXPECT_EQ(loops, 5);
}

TEST(ClipLibrary, OneShotsBeginAndEndInSilence) {
    for (const AudioClip& clip : Library().Clips()) {
        if (clip.IsLoopable()) continue;
        SCOPED_TRACE(clip.Name());
        EXPECT_LE(std::fabs(clip.Samples().front()), 1e-4f);
        EXPECT_LE(std::fabs(clip.Samples().back()), 1e-4f);
    }
}

TEST(ClipLibrary, SoundsHaveTheirCharacter) {
    const std::vector<float>& rumble = Library().Find("EngineRumble")->Samples();
    const std::vector<float>& hiss = Library().Find("ThrusterHiss")->Samples();
    // The engines rumble low, the thrusters hiss high.
    EXPECT_LT(CrossingsPerSecond(rumble, 0, rumble.size()), 400);
    EXPECT_GT(CrossingsPerSecond(hiss, 0, hiss.size()), 3000);

    // The alarm's two halves are two different tones, the first the higher.
    const std::vector<float>& alarm = Library().Find("Alarm")->Samples();
    const std::size_t half = alarm.size() / 2;
    const double first = CrossingsPerSecond(alarm, 0, half);
    const double second = CrossingsPerSecond(alarm, half, alarm.size());
    EXPECT_GT(first, second * 1.15);
}

}  // namespace
}  // namespace oy
