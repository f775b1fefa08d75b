#pragma once
// A small fixed sequence of numbers in [0, 1) for placing things in the art (stars, puffs of
// smoke): the art is the same on every run and the game's random numbers are left alone.

#include <cstdint>

namespace oy {

class Scatter {
  public:
    explicit Scatter(std::uint32_t seed) : state_(seed) {}
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }
    float Between(float from, float to) { return from + (to - from) * Next(); }

  private:
    std::uint32_t state_;
};

}  // namespace oy
