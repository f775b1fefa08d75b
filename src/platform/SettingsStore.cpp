#include "platform/SettingsStore.hpp"

#include "platform/DebugLog.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

// File format (settings.json): one object with a format version and the values by key; every
// value is an object with a single member whose name is its type, so types survive a round trip:
//
//   {"version": 1, "values": {"lives": {"int": 3}, "volume": {"float": 0.5},
//                             "pilot": {"string": "Ada"}}}
//
// "int" is a JSON integer in the 32-bit range. "float" is a JSON number holding the float widened
// to double (printed with enough digits to come back bit for bit), or "inf", "-inf" or "nan".
// Anything else (other members, other types, numbers out of range) makes the whole file
// unreadable: a half-understood file is not trusted.
//
// Next to it: settings.json.tmp (a save in progress), settings.json.bak (the file before the last
// save) with settings.json.bak.tmp on its way there, and settings.json.corrupt (the last file
// that could not be read). The fixed temporary names assume one writing process at a time.

namespace oy {
namespace {

using ValueMap = std::map<std::string, SettingsStore::Value, std::less<>>;

constexpr std::int64_t kFormatVersion = 1;

// Failure kinds for ReportOnce.
enum : unsigned {
    kFailSerialize = 1u << 0,
    kFailFolder = 1u << 1,
    kFailWrite = 1u << 2,
    kFailBackup = 1u << 3,
    kFailReplace = 1u << 4,
    kFailFolderSync = 1u << 5,
};

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

std::string Name(const std::filesystem::path& file) {
    return file.filename().string();
}

std::string ErrnoText(int error) {
    return std::generic_category().message(error);
}

struct ReadResult {
    enum class Status { Ok, Missing, Unreadable };
    Status status = Status::Missing;
    ValueMap values;
    std::string reason;
};

ReadResult Unreadable(std::string reason) {
    ReadResult result;
    result.status = ReadResult::Status::Unreadable;
    result.reason = std::move(reason);
    return result;
}

// Reads a whole file; on failure returns false with the errno value in `error`.
bool ReadBytes(const std::filesystem::path& file, std::string& bytes, int& error) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return false;
    }
    bytes.clear();
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            error = errno;
            ::close(fd);
            return false;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return true;
}

// Converts one {"type": value} entry; returns why it does not fit, or "" when it does.
std::string EntryFromJson(const nlohmann::json& entry, SettingsStore::Value& out) {
    if (!entry.is_object() || entry.size() != 1) return "is not an object with one member";
    const std::string& type = entry.begin().key();
    const nlohmann::json& value = entry.begin().value();
    if (type == "int") {
        if (!value.is_number_integer()) return "is not an integer";
        if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(INT32_MAX)) return "is out of the 32-bit range";
            out = static_cast<std::int32_t>(u);
            return {};
        }
        const auto i = value.get<std::int64_t>();
        if (i < INT32_MIN || i > INT32_MAX) return "is out of the 32-bit range";
        out = static_cast<std::int32_t>(i);
        return {};
    }
    if (type == "float") {
        if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            if (text == "inf") {
                out = std::numeric_limits<float>::infinity();
            } else if (text == "-inf") {
                out = -std::numeric_limits<float>::infinity();
            } else if (text == "nan") {
                out = std::numeric_limits<float>::quiet_NaN();
            } else {
                return "is not a number";
            }
            return {};
        }
        if (!value.is_number()) return "is not a number";
        const auto d = value.get<double>();
        if (!(std::fabs(d) <= static_cast<double>(FLT_MAX))) return "is out of the float range";
        out = static_cast<float>(d);
        return {};
    }
    if (type == "string") {
        if (!value.is_string()) return "is not a string";
        out = value.get<std::string>();
        return {};
    }
    return "has unknown type \"" + type + "\"";
}

ReadResult ReadSettingsFile(const std::filesystem::path& file) {
    std::string bytes;
    int error = 0;
    if (!ReadBytes(file, bytes, error)) {
        if (error == ENOENT || error == ENOTDIR) return {};
        return Unreadable(ErrnoText(error));
    }
    if (bytes.empty()) return Unreadable("empty file");
    try {
        const nlohmann::json doc = nlohmann::json::parse(bytes);
        if (!doc.is_object() || doc.size() != 2) {
            return Unreadable("not an object with \"version\" and \"values\"");
        }
        const auto version = doc.find("version");
        if (version == doc.end() || !version->is_number_integer() ||
            version->get<std::int64_t>() != kFormatVersion) {
            return Unreadable("missing or unknown \"version\"");
        }
        const auto values = doc.find("values");
        if (values == doc.end() || !values->is_object()) return Unreadable("no \"values\" object");
        ReadResult result;
        for (const auto& [key, entry] : values->items()) {
            SettingsStore::Value value;
            const std::string problem = EntryFromJson(entry, value);
            if (!problem.empty()) return Unreadable("value \"" + key + "\" " + problem);
            result.values.emplace(key, std::move(value));
        }
        result.status = ReadResult::Status::Ok;
        return result;
    } catch (const nlohmann::json::parse_error& e) {
        return Unreadable("invalid JSON at byte " + std::to_string(e.byte));
    } catch (const std::exception& e) {
        return Unreadable(e.what());
    }
}

std::string Serialize(const ValueMap& values) {
    // ordered_json only so that "version" comes first for a human reader.
    nlohmann::ordered_json entries = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) {
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            entry["int"] = *i;
        } else if (const auto* f = std::get_if<float>(&value)) {
            if (std::isnan(*f)) {
                entry["float"] = "nan";
            } else if (std::isinf(*f)) {
                entry["float"] = *f > 0 ? "inf" : "-inf";
            } else {
                entry["float"] = static_cast<double>(*f);
            }
        } else {
            entry["string"] = std::get<std::string>(value);
        }
        entries[key] = std::move(entry);
    }
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    doc["version"] = kFormatVersion;
    doc["values"] = std::move(entries);
    // Invalid UTF-8 is replaced rather than failing the save: the file must stay valid JSON.
    return doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

// Writes `bytes` to `file` and flushes them to the disk; returns 0 or an errno value.
int WriteDurably(const std::filesystem::path& file, const std::string& bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return error;
        }
        done += static_cast<std::size_t>(put);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    if (::close(fd) != 0) return errno;
    return 0;
}

// Makes `backup` hold what `file` holds now, replacing the old backup in one rename so there is
// always a complete backup. A hard link needs no copy; file systems without links get a copy.
// Returns 0 (also when there is no file to keep) or an errno value.
int KeepBackup(const std::filesystem::path& file, const std::filesystem::path& backup) {
    const std::filesystem::path temp = WithSuffix(backup, ".tmp");
    ::unlink(temp.c_str());
    if (::link(file.c_str(), temp.c_str()) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return 0;
        std::string bytes;
        int error = 0;
        if (!ReadBytes(file, bytes, error)) return error == ENOENT ? 0 : error;
        error = WriteDurably(temp, bytes);
        if (error != 0) {
            ::unlink(temp.c_str());
            return error;
        }
    }
    if (::rename(temp.c_str(), backup.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return error;
    }
    return 0;
}

int SyncFolder(const std::filesystem::path& folder) {
    const std::filesystem::path target = folder.empty() ? std::filesystem::path(".") : folder;
    const int fd = ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int error = ::fsync(fd) != 0 ? errno : 0;
    ::close(fd);
    // Some file systems cannot sync a folder; the rename has happened all the same.
    return error == EINVAL ? 0 : error;
}

bool SameValue(const SettingsStore::Value& a, const SettingsStore::Value& b) {
    if (a.index() != b.index()) return false;
    if (const auto* f = std::get_if<float>(&a)) {
        // Bits, not ==: NaN equals itself and -0.0 differs from 0.0, as they do on the disk.
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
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

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    if (!file_.empty()) Open();
}

SettingsStore::~SettingsStore() {
    if (SharedSlot() == this) SharedSlot() = nullptr;
}

void SettingsStore::Open() {
    const ReadResult main = ReadSettingsFile(file_);
    if (main.status == ReadResult::Status::Ok) {
        values_ = main.values;
        return;
    }
    const std::filesystem::path backupFile = WithSuffix(file_, ".bak");
    const ReadResult backup = ReadSettingsFile(backupFile);
    std::string line;
    if (main.status == ReadResult::Status::Missing) {
        if (backup.status == ReadResult::Status::Missing) return;  // a first start
        line = Name(file_) + " is missing; ";
    } else {
        const std::filesystem::path corrupt = WithSuffix(file_, ".corrupt");
        line = Name(file_) + " could not be read (" + main.reason + "); ";
        if (::rename(file_.c_str(), corrupt.c_str()) == 0) {
            line += "moved aside to " + Name(corrupt) + "; ";
        } else {
            line += "could not be moved aside to " + Name(corrupt) + " (" + ErrnoText(errno) +
                    "), it will be overwritten at the next save; ";
            backupOnSave_ = false;
        }
    }
    if (backup.status == ReadResult::Status::Ok) {
        values_ = backup.values;
        // Write settings.json again at the next save.
        dirty_ = true;
        line += "using " + Name(backupFile);
    } else if (backup.status == ReadResult::Status::Missing) {
        line += "no " + Name(backupFile) + " either, starting with no saved settings";
    } else {
        line += Name(backupFile) + " could not be read either (" + backup.reason +
                "), starting with no saved settings";
    }
    DebugLog::Write(line);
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

bool SettingsStore::Save() {
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    const std::string notSaved = "Settings not saved to " + file_.string() + ": ";
    const std::string keepTrying = "; the values stay in memory and the next save tries again";
    std::string bytes;
    try {
        bytes = Serialize(values_);
    } catch (const std::exception& e) {
        ReportOnce(kFailSerialize, notSaved + e.what() + keepTrying);
        return false;
    }

    const std::filesystem::path folder = file_.parent_path();
    if (!folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            ReportOnce(kFailFolder, notSaved + "cannot create the folder (" + error.message() +
                                        ")" + keepTrying);
            return false;
        }
    }

    const std::filesystem::path temp = WithSuffix(file_, ".tmp");
    if (const int error = WriteDurably(temp, bytes); error != 0) {
        ::unlink(temp.c_str());
        ReportOnce(kFailWrite, notSaved + "cannot write " + Name(temp) + " (" + ErrnoText(error) +
                                   ")" + keepTrying);
        return false;
    }

    if (backupOnSave_) {
        if (const int error = KeepBackup(file_, WithSuffix(file_, ".bak")); error != 0) {
            // The new values matter more than the backup, so the save goes on.
            ReportOnce(kFailBackup, "Settings saved to " + file_.string() +
                                        " without updating the backup (" + ErrnoText(error) + ")");
        }
    }

    if (::rename(temp.c_str(), file_.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        ReportOnce(kFailReplace, notSaved + "cannot rename " + Name(temp) + " over it (" +
                                     ErrnoText(error) + ")" + keepTrying);
        return false;
    }
    backupOnSave_ = true;
    dirty_ = false;

    if (const int error = SyncFolder(folder); error != 0) {
        ReportOnce(kFailFolderSync, "Settings saved to " + file_.string() +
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
