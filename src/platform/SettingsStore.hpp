#pragma once
// The persistent settings store: 32-bit integers, floats and strings by key, kept in memory and
// saved as one JSON file (settings.json in the user's data folder, or the path --store gives;
// the format is in SettingsFormat.hpp).
//
// Reading a key that was never written gives 0, 0.0f or "". A write only marks the store dirty;
// the run loop calls SaveIfDirty() at the end of every frame and Save() at exit. A save writes a
// fresh temporary file in the same folder (settings.json.tmp, created exclusively, never through
// an existing file or link of that name), flushes it, keeps the previous file as
// settings.json.bak, renames the temporary file over settings.json and flushes the folder, so a
// crash or a power loss leaves either the old or the new file, never a broken one.
//
// Opening tells three kinds of trouble apart:
// - A file read whole whose bytes do not parse is corrupt: it is moved aside as
//   settings.json.corrupt (or settings.json.corrupt.1, .2 ... when that name is taken, so no
//   corrupt file replaces an earlier one), one debug-log line says so and the store falls back
//   to settings.json.bak; only when that is unreadable too does it start empty (a first start).
// - A file that could not be read (the file system failed after a few tries: EIO, too many open
//   files, no permission) or that is not a regular file or is larger than kMaxFileBytes is left
//   exactly as it is: the store takes the backup's values for this run, if it can read them,
//   but writes nothing at all this run, and every Save() returns false.
// - A missing file is a first start (or the backup is used, when there is one).
// Nothing is ever renamed, replaced or written that is not a regular file of the store's own
// names. Nothing here throws.
//
// Every file operation goes through a FileSystem, so tests can make any of them fail.
//
// The game reaches the store only through its progress-store class, which finds the store with
// Shared(); the program installs its store there at start, a test installs its own.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/FileSystem.hpp"
#include "platform/SettingsFormat.hpp"

namespace oy {

class SettingsStore {
  public:
    using Value = SettingsValue;

    // The largest settings file read; a larger one is not the store's (16 MiB).
    static constexpr std::size_t kMaxFileBytes = 16u * 1024u * 1024u;

    // An in-memory store that never touches the disk (tests, and a folder that cannot be used).
    SettingsStore() = default;
    // A store backed by this file; loads it at once, as described above.
    explicit SettingsStore(std::filesystem::path file, FileSystem& files = FileSystem::Posix());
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
    const SettingsValues& Values() const { return values_; }

    // Saving. Save() returns false (and logs why, once per failure kind) when the file could not
    // be written; the values stay in memory and the next save tries again. The old file and its
    // backup are then as they were.
    bool IsDirty() const { return dirty_; }
    bool SaveIfDirty();
    bool Save();
    // Why the last save failed, one line ("" when it did not fail), for the program's last word.
    const std::string& SaveError() const { return saveError_; }
    // Files written so far: a host that must copy the folder elsewhere (the browser's IndexedDB)
    // does so when this moves on.
    std::uint64_t SavesWritten() const { return savesWritten_; }

    const std::filesystem::path& File() const { return file_; }

    // The store the game uses; never null (an in-memory store until one is installed).
    static SettingsStore& Shared();
    static void InstallShared(SettingsStore* store);

    // settings.json in SDL's per-user data folder for this game.
    static std::filesystem::path DefaultFile();

  private:
    struct Loaded;

    void Set(std::string_view key, Value value);
    void Open();
    Loaded Load(const std::filesystem::path& file);
    std::string MoveAside(const Loaded& corrupt);
    // Records and reports a failed save; `retried` when the next save may succeed.
    bool Failed(unsigned kind, const std::string& why, bool retried = true);
    void ReportOnce(unsigned kind, const std::string& line);
    std::filesystem::path Sibling(const std::string& suffix) const;

    std::filesystem::path file_;
    FileSystem* files_ = &FileSystem::Posix();
    SettingsValues values_;
    bool dirty_ = false;
    std::uint64_t savesWritten_ = 0;
    // Not empty while this run must leave the files alone: why they could not be read.
    std::string handsOff_;
    std::string saveError_;
    // Failure kinds already logged (bits), so a failing disk does not flood the log every frame.
    unsigned reportedFailures_ = 0;
};

}  // namespace oy
