#pragma once
// A pointer on the interface: the mouse or one finger of a touch screen, in logical canvas pixels
// (y down). Each finger has its own id, so two fingers can hold two buttons at once.

#include "platform/Math.hpp"

namespace oy {

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
    static constexpr long kMouse = -1;

    long id = kMouse;
    PointerPhase phase = PointerPhase::Down;
    Vec2 position;  // logical canvas pixels
};

}  // namespace oy
