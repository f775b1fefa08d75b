#pragma once
// A sound clip: mono samples in [-1, 1] at 44100 per second, with a name and a flag that says
// whether it was made to loop (its last sample runs into its first without a click). Clips are
// synthesised in code when the program starts (see ClipLibrary) and never change afterwards, so
// the audio thread may read them while the game plays them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace oy {

class AudioClip {
  public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples, bool loopable = false);

    const std::string& Name() const { return name_; }
    const std::vector<float>& Samples() const { return samples_; }
    std::int64_t SampleCount() const { return static_cast<std::int64_t>(samples_.size()); }
    // Length in seconds.
    double Length() const { return static_cast<double>(samples_.size()) / kSampleRate; }
    bool IsLoopable() const { return loopable_; }

    // The largest absolute sample.
    float Peak() const;

    // Samples for a duration in seconds, rounded to the nearest sample.
    static std::int64_t SamplesFor(double seconds);

  private:
    std::string name_;
    std::vector<float> samples_;
    bool loopable_;
};

}  // namespace oy
