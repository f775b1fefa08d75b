#pragma once
// Runs a program as a child process and collects its exit status and output, for tests of the
// real binary (exit codes, messages, files it leaves).

#include <string>
#include <vector>

namespace oy::test {

struct ProgramRun {
    int status = -1;  // exit status, or -1 when it did not exit normally (or was killed)
    std::string out;
    std::string err;
};

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args);

// A fresh, empty folder under the system's temporary folder, removed when the value goes.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

}  // namespace oy::test
