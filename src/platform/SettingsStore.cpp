#include "platform/SettingsStore.hpp"

#include "platform/DebugLog.hpp"
#include "platform/QuotedText.hpp"

#include <SDL.h>
#include <fcntl.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>

// Next to settings.json: settings.json.tmp (a save in progress), settings.json.bak (the file
// before the last save) with settings.json.bak.tmp on its way there, and settings.json.corrupt,
// settings.json.corrupt.1, ... (files that did not parse, oldest first). The fixed temporary
// names assume one writing process at a time.

namespace oy {
namespace {

// A failed read is tried this often in all, with a growing pause, before the store gives up on
// the file for this run: too many open files or a busy disk often pass within moments.
constexpr int kReadAttempts = 3;
constexpr std::chrono::milliseconds kRetryPause{20};

// Corrupt files kept before the store stops moving more aside (and then leaves the file alone).
constexpr int kMaxCorruptFiles = 100;

// Failure kinds for ReportOnce.
enum : unsigned {
    kFailHandsOff = 1u << 0,
    kFailSerialize = 1u << 1,
    kFailFolder = 1u << 2,
    kFailFile = 1u << 3,
    kFailWrite = 1u << 4,
    kFailBackup = 1u << 5,
    kFailReplace = 1u << 6,
    kFailFolderSync = 1u << 7,
};

constexpr const char* kKeepTrying = "; the values stay in memory and the next save tries again";

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

std::string Name(const std::filesystem::path& file) {
    return Escaped(file.filename().string());
}

std::string ErrnoText(int error) {
    return std::generic_category().message(error);
}

int OpenRetrying(FileSystem& files, const std::filesystem::path& file, int flags, int& fd) {
    int error = 0;
    do {
        error = files.Open(file, flags, 0644, fd);
    } while (error == EINTR);
    return error;
}

// Writes `bytes` to a new file `file` and flushes them to the disk; returns 0 or an errno value.
// The name is created afresh: whatever had it (the leftover of a save cut short, or a link or
// hard link someone planted) is unlinked, which never touches what it points to, and the
// exclusive, no-follow open fails rather than write through a name that appears meanwhile.
int WriteNewFile(FileSystem& files, const std::filesystem::path& file, const std::string& bytes) {
    files.Remove(file);
    int fd = -1;
    int error =
        OpenRetrying(files, file, O_WRONLY | O_CREAT | O_EXCL | kOpenNoFollow | O_CLOEXEC, fd);
    if (error != 0) return error;
    std::size_t done = 0;
    while (error == 0 && done < bytes.size()) {
        std::size_t put = 0;
        error = files.Write(fd, bytes.data() + done, bytes.size() - done, put);
        if (error == EINTR) {
            error = 0;
        } else if (error == 0 && put == 0) {
            error = EIO;  // no progress and no reason: do not spin
        }
        done += put;
    }
    if (error == 0) error = files.Sync(fd);
    const int closeError = files.Close(fd);
    if (error == 0) error = closeError;
    if (error != 0) files.Remove(file);
    return error;
}

// The previous file on its way to becoming the backup. settings.json.bak.tmp holds it (a hard
// link, or a copy where the file system has no links) until the new file is in place; only then
// is it renamed over the old backup, in one step, so there is always a complete backup and a
// save that fails leaves the file and the backup as they were.
struct PendingBackup {
    std::filesystem::path temp;  // empty: nothing to rename (no file yet, or it failed)
    std::string problem;         // why the backup is not updated ("" when all is well)
};

// A backup name that is not a regular file is never replaced.
PendingBackup PrepareBackup(FileSystem& files, const std::filesystem::path& file,
                            const std::filesystem::path& backup) {
    PendingBackup pending;
    struct stat info {};
    if (files.StatName(backup, info) == 0 && !S_ISREG(info.st_mode)) {
        pending.problem = Name(backup) + " is not a regular file";
        return pending;
    }
    const std::filesystem::path temp = WithSuffix(backup, ".tmp");
    files.Remove(temp);
    int error = files.Link(file, temp);
    if (error == ENOENT || error == ENOTDIR) return pending;
    if (error != 0) {
        const WholeFile copy = ReadWholeFile(files, file, SettingsStore::kMaxFileBytes, true);
        if (copy.status == WholeFile::Status::Missing) return pending;
        if (copy.status != WholeFile::Status::Ok) {
            pending.problem = "cannot copy " + Name(file) + " (" +
                              (copy.error != 0 ? ErrnoText(copy.error) : "not a regular file") +
                              ")";
            return pending;
        }
        error = WriteNewFile(files, temp, copy.bytes);
        if (error != 0) {
            pending.problem = "cannot write " + Name(temp) + " (" + ErrnoText(error) + ")";
            return pending;
        }
    }
    pending.temp = temp;
    return pending;
}

// Renames the prepared backup over the old one; returns the problem, or "".
std::string CommitBackup(FileSystem& files, const PendingBackup& pending,
                         const std::filesystem::path& backup) {
    if (pending.temp.empty()) return pending.problem;
    const int error = files.Rename(pending.temp, backup);
    if (error == 0) return {};
    files.Remove(pending.temp);
    return "cannot rename " + Name(pending.temp) + " (" + ErrnoText(error) + ")";
}

int SyncFolder(FileSystem& files, const std::filesystem::path& folder) {
    const std::filesystem::path target = folder.empty() ? std::filesystem::path(".") : folder;
    int fd = -1;
    if (const int error = OpenRetrying(files, target, O_RDONLY | O_DIRECTORY | O_CLOEXEC, fd);
        error != 0) {
        return error;
    }
    const int error = files.Sync(fd);
    files.Close(fd);
    // Some file systems cannot sync a folder; the rename has happened all the same.
    return error == EINVAL ? 0 : error;
}

// Why the store may not replace `file` now ("" when it may): only a regular file that is not
// read-only, or no file, is replaced.
std::string ReplaceProblem(FileSystem& files, const std::filesystem::path& file) {
    struct stat info {};
    const int error = files.StatName(file, info);
    if (error == ENOENT) return {};
    if (error != 0) return "it cannot be checked (" + ErrnoText(error) + ")";
    if (!S_ISREG(info.st_mode)) return "it is not a regular file, so it is not replaced";
    // Mode bits rather than access(): root may write anything, yet a file made read-only
    // should keep what it holds.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return "it is read-only";
    return {};
}

bool SameValue(const SettingsStore::Value& a, const SettingsStore::Value& b) {
    if (a.index() != b.index()) return false;
    if (const auto* f = std::get_if<float>(&a)) {
        // Bits, not ==: NaN equals itself and -0.0 differs from 0.0, as they do on the disk.
        return std::memcmp(f, &std::get<float>(b), sizeof(float)) == 0;
    }
    return a == b;
}

SettingsStore*& SharedSlot() {
    static SettingsStore* slot = nullptr;
    return slot;
}

SettingsStore& BuiltInStore() {
    static SettingsStore store;
    return store;
}

}  // namespace

// One of the store's files as Open found it.
struct SettingsStore::Loaded {
    enum class Kind {
        Ok,       // read and parsed: `values`
        Missing,  // no such file
        Corrupt,  // read whole, did not parse: `reason`
        NotOurs,  // not a regular file, or too large: not read, `reason`
        Failed,   // the file system failed (after a few tries): `reason`
    };
    Kind kind = Kind::Missing;
    SettingsValues values;
    std::string reason;
    struct stat info {};  // the file that was read
};

SettingsStore::SettingsStore(std::filesystem::path file, FileSystem& files)
    : file_(std::move(file)), files_(&files) {
    if (!file_.empty()) Open();
}

SettingsStore::~SettingsStore() {
    if (SharedSlot() == this) SharedSlot() = nullptr;
}

std::filesystem::path SettingsStore::Sibling(const std::string& suffix) const {
    return WithSuffix(file_, suffix);
}

SettingsStore::Loaded SettingsStore::Load(const std::filesystem::path& file) {
    WholeFile read;
    for (int attempt = 1;; ++attempt) {
        read = ReadWholeFile(*files_, file, kMaxFileBytes, true);
        if (read.status != WholeFile::Status::Failed || attempt == kReadAttempts) break;
        std::this_thread::sleep_for(kRetryPause * attempt);
    }
    Loaded loaded;
    loaded.info = read.info;
    switch (read.status) {
        case WholeFile::Status::Ok:
            loaded.kind = ParseSettings(read.bytes, loaded.values, loaded.reason)
                              ? Loaded::Kind::Ok
                              : Loaded::Kind::Corrupt;
            break;
        case WholeFile::Status::Missing:
            loaded.kind = Loaded::Kind::Missing;
            break;
        case WholeFile::Status::NotRegular:
            loaded.kind = Loaded::Kind::NotOurs;
            loaded.reason = "it is not a regular file";
            break;
        case WholeFile::Status::TooLarge:
            loaded.kind = Loaded::Kind::NotOurs;
            loaded.reason =
                "it is larger than " + std::to_string(kMaxFileBytes / (1024 * 1024)) + " MiB";
            break;
        case WholeFile::Status::Failed:
            loaded.kind = Loaded::Kind::Failed;
            loaded.reason = ErrnoText(read.error);
            break;
    }
    return loaded;
}

void SettingsStore::Open() {
    Loaded main = Load(file_);
    if (main.kind == Loaded::Kind::Ok) {
        values_ = std::move(main.values);
        return;
    }
    const std::filesystem::path backupFile = Sibling(".bak");
    Loaded backup = Load(backupFile);
    if (main.kind == Loaded::Kind::Missing && backup.kind == Loaded::Kind::Missing) return;

    std::string line;
    if (main.kind == Loaded::Kind::Missing) {
        line = Name(file_) + " is missing";
    } else {
        line = Name(file_) + " could not be read (" + main.reason + ")";
        if (main.kind == Loaded::Kind::Corrupt) {
            line += "; " + MoveAside(main);
        } else {
            handsOff_ = Name(file_) + " could not be read (" + main.reason + ")";
        }
    }
    if (backup.kind == Loaded::Kind::Ok) {
        values_ = std::move(backup.values);
        // Write settings.json again at the next save (unless this run leaves the files alone).
        dirty_ = handsOff_.empty();
        line += "; using " + Name(backupFile);
    } else if (backup.kind == Loaded::Kind::Missing) {
        line += "; no " + Name(backupFile) + " either, starting with no saved settings";
    } else {
        line += "; " + Name(backupFile) + " could not be read either (" + backup.reason +
                "), starting with no saved settings";
        // A backup the file system failed to read may hold the newest progress: keep it as it
        // is. (One that is not a regular file is never replaced anyway.)
        if (backup.kind == Loaded::Kind::Failed && handsOff_.empty()) {
            handsOff_ = Name(backupFile) + " could not be read (" + backup.reason + ")";
        }
    }
    if (!handsOff_.empty())
        line += "; the files are left as they are and nothing is saved this run";
    DebugLog::Write(line);
}

// Moves a corrupt settings.json to the first free corrupt name; returns what happened, for the
// log line. When it cannot, the run leaves the files alone rather than write over the file.
std::string SettingsStore::MoveAside(const Loaded& corrupt) {
    struct stat now {};
    if (files_->StatName(file_, now) != 0 || !S_ISREG(now.st_mode) ||
        now.st_dev != corrupt.info.st_dev || now.st_ino != corrupt.info.st_ino) {
        handsOff_ = Name(file_) + " changed while it was read";
        return "it changed while it was read";
    }
    for (int number = 0; number < kMaxCorruptFiles; ++number) {
        const std::filesystem::path aside =
            Sibling(number == 0 ? ".corrupt" : ".corrupt." + std::to_string(number));
        struct stat taken {};
        const int look = files_->StatName(aside, taken);
        if (look == 0) continue;  // an earlier corrupt file: never replaced
        const int error = look == ENOENT ? files_->Rename(file_, aside) : look;
        if (error == 0) return "moved aside to " + Name(aside);
        handsOff_ = Name(file_) + " is corrupt and could not be moved aside";
        return "could not be moved aside to " + Name(aside) + " (" + ErrnoText(error) + ")";
    }
    handsOff_ = Name(file_) + " is corrupt and could not be moved aside";
    return "could not be moved aside: " + std::to_string(kMaxCorruptFiles) +
           " corrupt files are kept already";
}

void SettingsStore::ReportOnce(unsigned kind, const std::string& line) {
    if ((reportedFailures_ & kind) != 0) return;
    reportedFailures_ |= kind;
    DebugLog::Write(line);
}

std::int32_t SettingsStore::GetInt(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value != nullptr ? *value : 0;
}

float SettingsStore::GetFloat(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return 0.0f;
    const auto* value = std::get_if<float>(&it->second);
    return value != nullptr ? *value : 0.0f;
}

std::string SettingsStore::GetString(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return {};
    const auto* value = std::get_if<std::string>(&it->second);
    return value != nullptr ? *value : std::string();
}

void SettingsStore::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, Value(std::in_place_type<std::string>, value));
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SettingsStore::Set(std::string_view key, Value value) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        // Writing the value a key already holds is no change, so it costs no save.
        if (SameValue(it->second, value)) return;
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    dirty_ = true;
}

bool SettingsStore::SaveIfDirty() {
    return dirty_ ? Save() : true;
}

bool SettingsStore::Failed(unsigned kind, const std::string& why, bool retried) {
    saveError_ = "settings not saved to " + Quoted(file_.string()) + ": " + why;
    ReportOnce(kind, saveError_ + (retried ? kKeepTrying : ""));
    return false;
}

bool SettingsStore::Save() {
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    if (!handsOff_.empty()) {
        return Failed(kFailHandsOff, handsOff_ + "; nothing is saved this run", false);
    }

    std::string bytes;
    std::string reason;
    if (!SerializeSettings(values_, bytes, reason)) return Failed(kFailSerialize, reason);

    const std::filesystem::path folder = file_.parent_path();
    if (!folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) return Failed(kFailFolder, "cannot create the folder (" + error.message() + ")");
    }
    if (const std::string problem = ReplaceProblem(*files_, file_); !problem.empty()) {
        return Failed(kFailFile, problem);
    }

    const std::filesystem::path temp = Sibling(".tmp");
    if (const int error = WriteNewFile(*files_, temp, bytes); error != 0) {
        return Failed(kFailWrite, "cannot write " + Name(temp) + " (" + ErrnoText(error) + ")");
    }
    const std::filesystem::path backup = Sibling(".bak");
    const PendingBackup pending = PrepareBackup(*files_, file_, backup);
    if (const int error = files_->Rename(temp, file_); error != 0) {
        files_->Remove(temp);
        if (!pending.temp.empty()) files_->Remove(pending.temp);
        return Failed(kFailReplace,
                      "cannot rename " + Name(temp) + " over it (" + ErrnoText(error) + ")");
    }
    if (const std::string problem = CommitBackup(*files_, pending, backup); !problem.empty()) {
        // The new values matter more than the backup, so the save stands.
        ReportOnce(kFailBackup, "settings saved to " + Quoted(file_.string()) +
                                    " without updating the backup: " + problem);
    }
    dirty_ = false;
    saveError_.clear();
    ++savesWritten_;

    if (const int error = SyncFolder(*files_, folder); error != 0) {
        ReportOnce(kFailFolderSync, "settings saved to " + Quoted(file_.string()) +
                                        ", but the folder could not be flushed (" +
                                        ErrnoText(error) + "); a power loss may undo the save");
    }
    return true;
}

SettingsStore& SettingsStore::Shared() {
    SettingsStore* installed = SharedSlot();
    return installed != nullptr ? *installed : BuiltInStore();
}

void SettingsStore::InstallShared(SettingsStore* store) {
    SharedSlot() = store;
}

std::filesystem::path SettingsStore::DefaultFile() {
    char* folder = SDL_GetPrefPath("OrbitalYard", "OrbitalYard");
    if (folder == nullptr) {
        DebugLog::Write(std::string("No user data folder for the settings (") + SDL_GetError() +
                        "); use --store PATH to choose a settings file");
        return {};
    }
    std::filesystem::path file = std::filesystem::path(folder) / "settings.json";
    SDL_free(folder);
    return file;
}

}  // namespace oy
