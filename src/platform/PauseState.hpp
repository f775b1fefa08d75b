#pragma once
// Why the game stands still. The game is paused while any reason holds: the in-game menu is open
// (a reason of the scene: a newly loaded scene starts without it), or the window has lost the
// keyboard focus, is hidden or minimised, or the app is in the background (reasons of the
// application, kept across scene loads). While paused the scene's clock, its physics, its delayed
// calls, its frame ticks (but for scripts that run while paused) and its sounds stand still; the
// loop itself goes on, so input and drawing still happen. See GameLoop.

#include <array>
#include <cstddef>

namespace oy {

enum class PauseReason { Menu, Focus, Hidden, Background, Count };

class PauseState {
  public:
    void Set(PauseReason reason, bool on) { reasons_[Index(reason)] = on; }
    bool Has(PauseReason reason) const { return reasons_[Index(reason)]; }
    bool IsPaused() const;
    void Clear() { reasons_.fill(false); }

  private:
    static std::size_t Index(PauseReason reason) { return static_cast<std::size_t>(reason); }

    std::array<bool, static_cast<std::size_t>(PauseReason::Count)> reasons_{};
};

}  // namespace oy
