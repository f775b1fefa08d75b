// Saves the settings file given as the only argument over and over until it is killed, for the
// crash test in tests/platform/SettingsStore_test.cpp. Every save holds one consistent set of
// values for a counter n; the test's check of that set must match WriterValues below.
//
// Prints "saved" on standard output after the first save, so the parent knows a file exists.

#include "platform/SettingsStore.hpp"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// The long string makes a save span many write calls; its length changes with n so that a torn
// file would not look complete.
std::string LongText(std::int32_t n) {
    const auto length = static_cast<std::size_t>(200 + (n * 7919) % 40000);
    return std::string(length, static_cast<char>('a' + n % 26)) + "#" + std::to_string(n);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SETTINGS_FILE\n", argv[0]);
        return 2;
    }
    oy::SettingsStore store{std::filesystem::path(argv[1])};
    // A safety net if the parent never kills it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (std::int32_t n = 1; std::chrono::steady_clock::now() < deadline; ++n) {
        store.SetInt("n", n);
        store.SetString("s", "value-" + std::to_string(n));
        store.SetString("long", LongText(n));
        store.SetFloat("half", static_cast<float>(n) * 0.5f);
        if (!store.Save()) return 1;
        if (n == 1) {
            std::puts("saved");
            std::fflush(stdout);
        }
    }
    return 3;
}
