#pragma once
// Seeded random numbers for the whole game. One generator, so a run with the same seed and the
// same inputs draws the same numbers; the mapping to ranges is our own, not the standard
// library's distributions, whose results differ between library versions.

#include <cstdint>
#include <random>

namespace oy {

class Random {
public:
    static void Seed(std::uint32_t seed);

    // A float in [min, max] (both ends possible, as a range slider would give).
    static float Range(float min, float max);
    // An integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);

private:
    static std::mt19937& Generator();
};

}  // namespace oy
