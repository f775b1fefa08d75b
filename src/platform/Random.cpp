/*
 * Draws from two Mersenne Twister generators, each made on first use with a fixed seed, so a run
 * that never calls Seed() repeats too.
 */
#include "platform/Random.hpp"

namespace oy {

std::mt19937& Random::Generator() {
    static std::mt19937 generator(20261223u);
    return generator;
}

std::mt19937& Random::EffectGenerator() {
    static std::mt19937 generator(20261223u ^ 0x9e3779b9u);
    return generator;
}

void Random::Seed(std::uint32_t seed) {
    Generator().seed(seed);
    EffectGenerator().seed(seed ^ 0x9e3779b9u);
}

float Random::Unit(std::mt19937& generator) {
    // 24 random bits give every float step of [0, 1] with equal weight.
    const std::uint32_t bits = static_cast<std::uint32_t>(generator()) >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Unit(Generator());
}

float Random::EffectRange(float min, float max) {
    return min + (max - min) * Unit(EffectGenerator());
}

int Random::Range(int min, int maxExclusive) {
    // An empty range takes nothing from the stream, so later draws do not shift.
    if (maxExclusive <= min) return min;
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // The high 32 bits of the product scale the draw to 0..span-1: an output of 0x80000000 with
    // span 6 gives 3. Both factors fit in 32 bits, so the product cannot overflow.
    const std::uint64_t draw = (static_cast<std::uint64_t>(Generator()()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw));
}

}  // namespace oy
