#include "support/RunProgram.hpp"

#include <cstdlib>
#include <filesystem>

#include "support/ChildProgram.hpp"

namespace oy::test {

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args) {
    // A run of the game in a test ends in seconds; ten minutes means it hangs.
    return RunWithEnvironment(program, args, {}, std::chrono::minutes(10));
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "oy-test-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) path_ = made;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace oy::test
