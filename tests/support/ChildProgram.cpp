/*
 * Starts a program with posix_spawnp, sends its output to two files and keeps track of it by its
 * process id. A positive pid_ means a child that has not been reaped; IsRunning and Kill collect
 * it through Reaped, which stores the exit status and clears the id. WaitFor polls IsRunning, so
 * the status becomes known only through one of these calls. RunWithEnvironment puts the steps
 * together as start, wait, kill if late, then read.
 */
#include "support/ChildProgram.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace oy::test {
namespace {

// A file that cannot be opened gives an empty string.
std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// This process's environment with `changes` applied, as "NAME=value" strings.
std::vector<std::string> MergedEnvironment(const Environment& changes) {
    std::vector<std::string> merged;
    for (char** entry = environ; *entry; ++entry) {
        const std::string line = *entry;
        const std::string name = line.substr(0, line.find('='));
        // Names about to be changed are left out here and appended below, so a replaced variable
        // does not appear twice.
        if (!changes.contains(name)) merged.push_back(line);
    }
    for (const auto& [name, value] : changes) merged.push_back(name + "=" + value);
    return merged;
}

}  // namespace

ChildProgram::~ChildProgram() {
    if (pid_ > 0) Kill();
}

bool ChildProgram::Start(const std::string& program, const std::vector<std::string>& args,
                         const Environment& environment) {
    // A child that has ended but was not yet reaped still counts as running here, so a second
    // Start needs IsRunning, WaitFor or Kill first.
    if (pid_ > 0 || capture_.Path().empty()) return false;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // The pointer arrays borrow their text from this vector, `args` and `program`, which must stay
    // unchanged until the spawn call returns.
    std::vector<std::string> envText = MergedEnvironment(environment);
    std::vector<char*> envp;
    for (std::string& line : envText) envp.push_back(line.data());
    envp.push_back(nullptr);

    const std::string outFile = capture_ / "out", errFile = capture_ / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A child that reads its input meets the end of file at once instead of waiting on the test's
    // terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int failed =
        posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, 0 for success.
    if (failed != 0) return false;
    pid_ = pid;
    status_ = -1;
    return true;
}

void ChildProgram::Reaped(int waitStatus) {
    // The exit code has a meaning only after a normal exit: exit(3) gives 3, a SIGKILL gives -1.
    status_ = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    // Once reaped, the id may be given to another process, so it must not be waited for or killed
    // again.
    pid_ = -1;
}

bool ChildProgram::IsRunning() {
    if (pid_ <= 0) return false;
    int waitStatus = 0;
    // WNOHANG returns 0 while the child is still running, so only its own id means that it has
    // ended.
    if (waitpid(pid_, &waitStatus, WNOHANG) == pid_) Reaped(waitStatus);
    return pid_ > 0;
}

bool ChildProgram::WaitFor(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (IsRunning()) {
        // Checked after IsRunning, so a program that has already ended gives true even with a
        // limit of 0.
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void ChildProgram::Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int waitStatus = 0;
    // Blocks until the child is gone. SIGKILL cannot be caught or ignored, and without this wait a
    // zombie would remain.
    waitpid(pid_, &waitStatus, 0);
    Reaped(waitStatus);
}

std::string ChildProgram::Out() const {
    return ReadAll(capture_ / "out");
}
std::string ChildProgram::Err() const {
    return ReadAll(capture_ / "err");
}

ProgramRun RunWithEnvironment(const std::string& program, const std::vector<std::string>& args,
                              const Environment& environment, std::chrono::milliseconds limit) {
    ProgramRun run;
    ChildProgram child;
    if (!child.Start(program, args, environment)) return run;
    // Either branch leaves the child reaped, so the status and output read next are final.
    if (!child.WaitFor(limit)) child.Kill();
    run.status = child.Status();
    run.out = child.Out();
    run.err = child.Err();
    return run;
}

std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // An empty entry in PATH, as in "/bin::/usr/bin", means the current folder. Folders are
        // tried in order and the first match wins.
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

}  // namespace oy::test
