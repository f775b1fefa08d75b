#pragma once
// The persistent settings store: 32-bit integers, floats and strings by key, kept in memory and
// saved as one JSON file (settings.json in the user's data folder, or the path --store gives).
//
// Reading a key that was never written gives 0, 0.0f or "". A write only marks the store dirty;
// the run loop calls SaveIfDirty() at the end of every frame and Save() at exit. A save writes a
// temporary file in the same folder, flushes it, keeps the previous file as settings.json.bak,
// renames the temporary file over settings.json and flushes the folder, so a crash or a power
// loss leaves either the old or the new file, never a broken one.
//
// Opening an unreadable settings.json moves it aside as settings.json.corrupt, says so in one
// debug-log line and falls back to settings.json.bak; only when that is unreadable too does the
// store start empty (a first start). Nothing here throws.
//
// The game reaches the store only through its progress-store class, which finds the store with
// Shared(); the program installs its store there at start, a test installs its own.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace oy {

class SettingsStore {
  public:
    using Value = std::variant<std::int32_t, float, std::string>;

    // An in-memory store that never touches the disk (tests, and a folder that cannot be used).
    SettingsStore() = default;
    // A store backed by this file; loads it at once, as described above.
    explicit SettingsStore(std::filesystem::path file);
    ~SettingsStore();

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Typed access. A key holding another type reads as that type's default.
    std::int32_t GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    std::string GetString(std::string_view key) const;
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;

    // Every key and value, in key order (for --dump-state and tests).
    const std::map<std::string, Value, std::less<>>& Values() const { return values_; }

    // Saving. Save() returns false (and logs why, once per failure kind) when the file could not
    // be written; the values stay in memory and the next save tries again.
    bool IsDirty() const { return dirty_; }
    bool SaveIfDirty();
    bool Save();

    const std::filesystem::path& File() const { return file_; }

    // The store the game uses; never null (an in-memory store until one is installed).
    static SettingsStore& Shared();
    static void InstallShared(SettingsStore* store);

    // settings.json in SDL's per-user data folder for this game.
    static std::filesystem::path DefaultFile();

  private:
    void Set(std::string_view key, Value value);
    void Open();
    void ReportOnce(unsigned kind, const std::string& line);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    // Failure kinds already logged (bits), so a failing disk does not flood the log every frame.
    unsigned reportedFailures_ = 0;
    // False while settings.json is a file that could not be read nor moved aside: it must not
    // replace a good settings.json.bak.
    bool backupOnSave_ = true;
};

}  // namespace oy
