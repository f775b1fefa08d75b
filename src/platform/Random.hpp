#pragma once
// Seeded random numbers for the whole game, so a run with the same seed and the same inputs
// draws the same numbers; the mapping to ranges is our own, not the standard library's
// distributions, whose results differ between library versions. Visual effects draw from a
// stream of their own: retuning a smoke puff must not change what the game itself draws.

#include <cstdint>
#include <random>

namespace oy {

class Random {
  public:
    // Seeds both streams.
    static void Seed(std::uint32_t seed);

    // A float in [min, max] (both ends possible, as a range slider would give).
    static float Range(float min, float max);
    // An integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);

    // A float in [min, max] from the effects' stream (particles and other looks only).
    static float EffectRange(float min, float max);

  private:
    static std::mt19937& Generator();
    static std::mt19937& EffectGenerator();
    static float Unit(std::mt19937& generator);
};

}  // namespace oy
