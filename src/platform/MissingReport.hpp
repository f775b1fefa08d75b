#pragma once
// Tells once that a scene lacks something a script was to be given (a button, a sound, a
// panel): the script skips the steps that need it and the game goes on, and the debug log says
// so one time per missing name, not every frame.

#include <string>
#include <string_view>
#include <vector>

namespace oy {

class MissingReport {
  public:
    // `owner` names the script in the lines ("DashBoardScript").
    explicit MissingReport(std::string_view owner) : owner_(owner) {}

    // "<owner>: no <what> in this scene; the steps that need it are skipped", the first time for
    // each name.
    void Report(std::string_view what);
    bool WasReported(std::string_view what) const;

  private:
    std::string owner_;
    std::vector<std::string> reported_;
};

}  // namespace oy
