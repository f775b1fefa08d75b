#include "platform/audio/ClipLibrary.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/Math.hpp"

namespace oy {
namespace {

constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kTwoPi = 2.0f * kPi;

using Samples = std::vector<float>;

std::size_t Count(double seconds) {
    return static_cast<std::size_t>(AudioClip::SamplesFor(seconds));
}
float TimeOf(std::size_t index) {
    return static_cast<float>(index) / kRate;
}

// White noise in [-1, 1) from a xorshift generator: fixed per seed on every platform.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
    }

  private:
    std::uint32_t state_;
};

// One-pole filters; the high pass is what the low pass takes away.
class LowPass {
  public:
    explicit LowPass(float cutoffHz) : a_(1.0f - std::exp(-kTwoPi * cutoffHz / kRate)) {}
    float Step(float x) { return y_ += a_ * (x - y_); }

  private:
    float a_;
    float y_ = 0;
};

class HighPass {
  public:
    explicit HighPass(float cutoffHz) : low_(cutoffHz) {}
    float Step(float x) { return x - low_.Step(x); }

  private:
    LowPass low_;
};

// A loop of `length` samples from a noise source: the source runs for a while first (so its
// filters have settled), then `length` plus a crossfade's worth of samples are taken and the
// extra tail is faded in over the head with equal power (the two stretches are uncorrelated), so
// the last sample runs into the first as if the noise had simply gone on.
template <class Source>
Samples LoopedNoise(std::size_t length, Source source) {
    const std::size_t fade = Count(0.12);
    const std::size_t preroll = Count(0.5);
    for (std::size_t i = 0; i < preroll; ++i) source();
    Samples raw(length + fade);
    for (float& sample : raw) sample = source();
    Samples loop(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(length));
    for (std::size_t i = 0; i < fade; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(fade);
        loop[i] = raw[i] * std::sqrt(w) + raw[length + i] * std::sqrt(1.0f - w);
    }
    return loop;
}

// Scales a signal so that its largest absolute sample is `peak`.
void ScaleToPeak(Samples& samples, float peak) {
    float largest = 0;
    for (float sample : samples) largest = std::fmax(largest, std::fabs(sample));
    if (largest <= 0) return;
    const float gain = peak / largest;
    for (float& sample : samples) sample *= gain;
}

// Raised-cosine ramps at both ends of a one-shot: it starts and ends at exactly zero.
void ShapeEdges(Samples& samples, double attack, double release) {
    const std::size_t in = std::min(Count(attack), samples.size());
    const std::size_t out = std::min(Count(release), samples.size());
    for (std::size_t i = 0; i < in; ++i) {
        samples[i] *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(in));
    }
    for (std::size_t i = 0; i < out; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(out);  // 0 at the very end
        samples[samples.size() - 1 - i] *= 0.5f - 0.5f * std::cos(kPi * x);
    }
}

// A tone whose frequency glides exponentially from `from` to `to` Hz with time constant `tau`.
class GlidingTone {
  public:
    GlidingTone(float from, float to, float tau) : from_(from), to_(to), tau_(tau) {}
    float Step(float t) {
        const float frequency = to_ + (from_ - to_) * std::exp(-t / tau_);
        phase_ = std::fmod(phase_ + kTwoPi * frequency / kRate, kTwoPi);
        return std::sin(phase_);
    }

  private:
    float from_, to_, tau_;
    float phase_ = 0;
};

// Rocket engines: a deep roar of twice-filtered noise over a hum at 41 Hz and its overtones.
// The hum's frequencies fit a whole number of cycles into the two seconds, and its swell follows
// a slow looped noise, so the whole clip loops.
AudioClip EngineRumble() {
    const std::size_t length = Count(2.0);
    Noise noise(0x52554d42u);
    LowPass roar1(90), roar2(180), crackle(600);
    Samples roar = LoopedNoise(length, [&] {
        const float white = noise.Next();
        return roar2.Step(roar1.Step(white)) * 6.0f + crackle.Step(white) * 0.15f;
    });
    LowPass swellFilter(4);
    Samples swell = LoopedNoise(length, [&] { return swellFilter.Step(noise.Next()); });
    ScaleToPeak(swell, 1.0f);
    for (std::size_t i = 0; i < length; ++i) {
        const float t = TimeOf(i);
        const float hum = 0.5f * std::sin(kTwoPi * 41 * t) + 0.25f * std::sin(kTwoPi * 82 * t) +
                          0.1f * std::sin(kTwoPi * 123 * t);
        roar[i] += hum * (0.75f + 0.25f * swell[i]);
    }
    ScaleToPeak(roar, 0.55f);
    return AudioClip("EngineRumble", std::move(roar), true);
}

// Drone thrusters: band-passed hiss with a gentle flutter.
AudioClip ThrusterHiss() {
    const std::size_t length = Count(1.5);
    Noise noise(0x48495353u);
    HighPass low(1500);
    LowPass high(7000);
    Samples hiss = LoopedNoise(length, [&] { return high.Step(low.Step(noise.Next())); });
    LowPass flutterFilter(15);
    Samples flutter = LoopedNoise(length, [&] { return flutterFilter.Step(noise.Next()); });
    ScaleToPeak(flutter, 1.0f);
    for (std::size_t i = 0; i < length; ++i) hiss[i] *= 0.85f + 0.15f * flutter[i];
    ScaleToPeak(hiss, 0.4f);
    return AudioClip("ThrusterHiss", std::move(hiss), true);
}

// A square-ish tone (odd harmonics) at `frequency`, starting at phase zero.
float Buzz(float frequency, float t) {
    const float x = kTwoPi * frequency * t;
    return std::sin(x) + 0.3f * std::sin(3 * x) + 0.15f * std::sin(5 * x);
}

// 880 Hz then 660 Hz, half a second each: both make a whole number of cycles in their half, so
// each tone ends where the next begins.
AudioClip Alarm() {
    const std::size_t half = Count(0.5);
    Samples samples(2 * half);
    for (std::size_t i = 0; i < half; ++i) {
        samples[i] = Buzz(880, TimeOf(i));
        samples[half + i] = Buzz(660, TimeOf(i));
    }
    ScaleToPeak(samples, 0.4f);
    return AudioClip("Alarm", std::move(samples), true);
}

// Landing gear motor: a 180 Hz sawtooth-like whine (eight harmonics) wobbling six times a second,
// with a grind of filtered noise. Every tone fits the second a whole number of times.
AudioClip GearMotor() {
    const std::size_t length = Count(1.0);
    Noise noise(0x47454152u);
    LowPass grindFilter(2000);
    Samples samples = LoopedNoise(length, [&] { return grindFilter.Step(noise.Next()) * 0.25f; });
    for (std::size_t i = 0; i < length; ++i) {
        const float t = TimeOf(i);
        float whine = 0;
        for (int k = 1; k <= 8; ++k) {
            whine += std::sin(kTwoPi * 180.0f * static_cast<float>(k) * t) / static_cast<float>(k);
        }
        samples[i] += whine * (0.85f + 0.15f * std::sin(kTwoPi * 6 * t));
    }
    ScaleToPeak(samples, 0.4f);
    return AudioClip("GearMotor", std::move(samples), true);
}

// Helicopter blades: eleven chops a second, each a thump at 70 Hz with a puff of noise. A chop's
// envelope is zero at both ends of its period, so the chops, and the loop, join silently; the
// engine hum under them fits the second a whole number of times.
AudioClip Rotor() {
    const std::size_t length = Count(1.0);
    constexpr float kChops = 11;
    Noise noise(0x524f544fu);
    LowPass puffFilter1(700), puffFilter2(700);
    Samples samples(length);
    for (std::size_t i = 0; i < length; ++i) {
        const float t = TimeOf(i);
        const float chops = t * kChops;
        const float phase = chops - std::floor(chops);
        const float since = phase / kChops;  // seconds since this chop began
        const float attack = std::fmin(1.0f, phase / 0.05f);
        const float fall = (1 - phase) * (1 - phase);
        const float envelope = attack * attack * (3 - 2 * attack) * fall;
        const float thump = std::sin(kTwoPi * 70 * since);
        const float puff = puffFilter2.Step(puffFilter1.Step(noise.Next())) * 8.0f;
        const float hum = 0.08f * std::sin(kTwoPi * 44 * t) + 0.02f * std::sin(kTwoPi * 1100 * t);
        samples[i] = envelope * (thump + puff * std::sqrt(envelope)) + hum;
    }
    ScaleToPeak(samples, 0.6f);
    return AudioClip("Rotor", std::move(samples), true);
}

// Dashboard beep: 1 kHz with a touch of its octave.
AudioClip Beep() {
    Samples samples(Count(0.15));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = TimeOf(i);
        samples[i] = std::sin(kTwoPi * 1000 * t) + 0.2f * std::sin(kTwoPi * 2000 * t);
    }
    ScaleToPeak(samples, 0.5f);
    ShapeEdges(samples, 0.005, 0.02);
    return AudioClip("Beep", std::move(samples));
}

// Countdown tick: a quickly dying 1.2 kHz ping over a click; short enough for one a second.
AudioClip Countdown() {
    Noise noise(0x5449434bu);
    HighPass clickFilter(2500);
    Samples samples(Count(0.12));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = TimeOf(i);
        const float ping = std::sin(kTwoPi * 1200 * t) * std::exp(-t / 0.025f);
        const float click = clickFilter.Step(noise.Next()) * std::exp(-t / 0.002f);
        samples[i] = ping + 0.6f * click;
    }
    ScaleToPeak(samples, 0.6f);
    ShapeEdges(samples, 0.001, 0.01);
    return AudioClip("Countdown", std::move(samples));
}

// Docking clunk: a low thud that drops in pitch, inharmonic metal partials and a click.
AudioClip Clunk() {
    Noise noise(0x434c554eu);
    LowPass clickFilter(3000);
    GlidingTone thud(110, 55, 0.03f);
    struct Partial {
        float hz, level, decay;  // decay time in seconds
    };
    constexpr Partial kPartials[] = {
        {320, 0.35f, 0.06f}, {587, 0.25f, 0.05f}, {941, 0.18f, 0.04f}, {1433, 0.1f, 0.03f}};
    Samples samples(Count(0.45));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = TimeOf(i);
        float sample = thud.Step(t) * std::exp(-t / 0.09f);
        for (const Partial& p : kPartials) {
            sample += p.level * std::sin(kTwoPi * p.hz * t) * std::exp(-t / p.decay);
        }
        sample += 0.5f * clickFilter.Step(noise.Next()) * std::exp(-t / 0.004f);
        samples[i] = sample;
    }
    ScaleToPeak(samples, 0.8f);
    ShapeEdges(samples, 0.001, 0.03);
    return AudioClip("Clunk", std::move(samples));
}

// Soft collision: a rounded tone bending down from 340 to 190 Hz.
AudioClip Boink() {
    GlidingTone tone(340, 190, 0.06f);
    Samples samples(Count(0.3));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = TimeOf(i);
        const float s = tone.Step(t);
        samples[i] = (s + 0.15f * s * s * (s > 0 ? 1.0f : -1.0f)) * std::exp(-t / 0.07f);
    }
    ScaleToPeak(samples, 0.45f);
    ShapeEdges(samples, 0.008, 0.04);
    return AudioClip("Boink", std::move(samples));
}

// Stage separation: a sharp burst of noise, a falling boom, and a long rumbling noise tail.
AudioClip Separation() {
    Noise noise(0x53455041u);
    LowPass tailFilter1(1200), tailFilter2(500);
    GlidingTone boom(90, 48, 0.08f);
    Samples samples(Count(1.4));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = TimeOf(i);
        const float white = noise.Next();
        const float bang = white * std::exp(-t / 0.015f);
        const float low = 0.8f * boom.Step(t) * std::exp(-t / 0.25f);
        const float tail = 3.0f * tailFilter2.Step(tailFilter1.Step(white)) * std::exp(-t / 0.45f);
        samples[i] = bang + low + tail;
    }
    ScaleToPeak(samples, 0.9f);
    ShapeEdges(samples, 0.001, 0.1);
    return AudioClip("Separation", std::move(samples));
}

// A metallic latch click starting at `start` seconds.
float Latch(float t, float start, Noise& noise, HighPass& filter) {
    if (t < start) return 0;
    const float s = t - start;
    const float click = filter.Step(noise.Next()) * std::exp(-s / 0.003f);
    const float ring = (0.5f * std::sin(kTwoPi * 2100 * s) + 0.3f * std::sin(kTwoPi * 3300 * s)) *
                       std::exp(-s / 0.02f);
    return click + ring;
}

// Docking complete: a low thunk, two latches snapping shut, then air hissing in.
AudioClip Dock() {
    Noise noise(0x444f434bu);
    HighPass latchFilter(1500), hissLow(2000);
    LowPass hissHigh(8000);
    Samples samples(Count(0.9));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = TimeOf(i);
        float sample = 0.6f * std::sin(kTwoPi * 75 * t) * std::exp(-t / 0.06f);
        sample += Latch(t, 0.0f, noise, latchFilter) + Latch(t, 0.09f, noise, latchFilter);
        const float hiss = hissHigh.Step(hissLow.Step(noise.Next()));
        if (t > 0.15f) {
            const float s = t - 0.15f;
            sample += 1.5f * hiss * std::fmin(1.0f, s / 0.05f) * std::exp(-s / 0.25f);
        }
        samples[i] = sample;
    }
    ScaleToPeak(samples, 0.6f);
    ShapeEdges(samples, 0.001, 0.08);
    return AudioClip("Dock", std::move(samples));
}

}  // namespace

ClipLibrary::ClipLibrary() {
    clips_.reserve(11);
    clips_.push_back(EngineRumble());
    clips_.push_back(ThrusterHiss());
    clips_.push_back(Alarm());
    clips_.push_back(GearMotor());
    clips_.push_back(Rotor());
    clips_.push_back(Beep());
    clips_.push_back(Countdown());
    clips_.push_back(Clunk());
    clips_.push_back(Boink());
    clips_.push_back(Separation());
    clips_.push_back(Dock());
}

const AudioClip* ClipLibrary::Find(std::string_view name) const {
    for (const AudioClip& clip : clips_) {
        if (clip.Name() == name) return &clip;
    }
    return nullptr;
}

const ClipLibrary& ClipLibrary::Shared() {
    static const ClipLibrary library;
    return library;
}

}  // namespace oy
