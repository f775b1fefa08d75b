/*
 * Holds a clip's samples, taken over by move, and derives its peak level and duration-to-sample
 * conversions from them.
 */
#include "platform/audio/AudioClip.hpp"

#include <cmath>
#include <utility>

namespace oy {

AudioClip::AudioClip(std::string name, std::vector<float> samples, bool loopable)
    : name_(std::move(name)), samples_(std::move(samples)), loopable_(loopable) {}

float AudioClip::Peak() const {
    float peak = 0;
    for (float sample : samples_) peak = std::fmax(peak, std::fabs(sample));
    return peak;
}

std::int64_t AudioClip::SamplesFor(double seconds) {
    // Zero, negative and NaN durations give 0; 0.5 s gives 22050.
    return seconds > 0 ? std::llround(seconds * kSampleRate) : 0;
}

}  // namespace oy
