#include "support/Xvfb.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace oy::test {
namespace {

constexpr int kFirstDisplay = 90, kLastDisplay = 160;
// A server starts in well under a second; a machine busy with a parallel build may take longer.
constexpr auto kStartLimit = std::chrono::seconds(10);

bool DisplayLooksTaken(int number) {
    const std::string n = std::to_string(number);
    std::error_code ignored;
    return std::filesystem::exists("/tmp/.X11-unix/X" + n, ignored) ||
           std::filesystem::exists("/tmp/.X" + n + "-lock", ignored);
}

std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reaps `pid` if it ends within `limit`; true when it did.
bool ReapWithin(pid_t pid, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace

Xvfb::~Xvfb() {
    Stop();
}

bool Xvfb::Start(const std::string& executable, std::string& error) {
    if (pid_ > 0) return true;
    if (logs_.Path().empty()) {
        error = "no temporary folder for the Xvfb log";
        return false;
    }
    for (int number = kFirstDisplay; number <= kLastDisplay; ++number) {
        if (DisplayLooksTaken(number)) continue;
        const int result = TryDisplay(executable, number, error);
        if (result == 1) return true;
        if (result < 0) return false;
    }
    error = "no free X display between :" + std::to_string(kFirstDisplay) +
            " and :" + std::to_string(kLastDisplay) + " (" + error + ")";
    return false;
}

int Xvfb::TryDisplay(const std::string& executable, int number, std::string& error) {
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
        error = "cannot make a pipe for Xvfb";
        return -1;
    }
    // The write end reaches Xvfb as a descriptor without close-on-exec.
    const int childFd = ready[1] == 3 ? 4 : 3;
    const std::string log = logs_ / ("Xvfb-" + std::to_string(number) + ".log");
    const std::string display = ":" + std::to_string(number);
    const std::string fdText = std::to_string(childFd);
    std::vector<std::string> args = {executable,  display, "-screen",    "0",   "1280x800x24",
                                     "-nolisten", "tcp",   "-displayfd", fdText};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ready[1], childFd);
    pid_t pid = 0;
    const int failed =
        posix_spawnp(&pid, executable.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);  // from now on only Xvfb holds the write end: it closes when Xvfb ends
    if (failed != 0) {
        close(ready[0]);
        error = "cannot run " + executable;
        return -1;
    }

    // Xvfb writes "<number>\n" once it accepts connections, or ends (the pipe reads empty).
    std::string written;
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    bool ended = false;
    while (written.find('\n') == std::string::npos && !ended) {
        if (std::chrono::steady_clock::now() >= deadline) break;
        pollfd waiting{ready[0], POLLIN, 0};
        if (poll(&waiting, 1, 100) <= 0) continue;
        char buffer[32];
        const ssize_t got = read(ready[0], buffer, sizeof buffer);
        if (got > 0) {
            written.append(buffer, static_cast<std::size_t>(got));
        } else {
            ended = true;
        }
    }
    close(ready[0]);
    if (written.find('\n') != std::string::npos && std::atoi(written.c_str()) == number) {
        pid_ = pid;
        display_ = display;
        return 1;
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    const std::string printed = ReadAll(log);
    error =
        "Xvfb " + display + (ended ? " ended at start" : " did not become ready") + ": " + printed;
    // Another server took the number after the check: try the next one. Any other failure
    // would repeat on every number.
    const bool taken =
        ended && (printed.find("already active") != std::string::npos || DisplayLooksTaken(number));
    return taken ? 0 : -1;
}

void Xvfb::Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);  // lets Xvfb remove its socket and lock file
    if (!ReapWithin(pid_, std::chrono::seconds(3))) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
    display_.clear();
}

}  // namespace oy::test
