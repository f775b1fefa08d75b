/*
 * Gives the store fuzz targets a private folder to work in and the checks they share on settings
 * text. Create runs once, before anything else, and fixes the folder that the other StoreScratch
 * functions build their paths from. For each input, Split cuts the bytes in two, ParseChecked
 * tests the format in memory, and Write lays the files down for a store to open; Exists and Read
 * then show what the store made of them.
 */
#include "StoreScratch.hpp"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <variant>

#include "FuzzCheck.hpp"
#include "platform/DebugLog.hpp"

namespace oy::fuzz {
namespace {

namespace fs = std::filesystem;

// The line that splits an input into settings.json and settings.json.bak.
constexpr std::string_view kBackupSeparator = "\n#bak\n";

fs::path& Folder() {
    // Create fills this before it registers RemoveFolder, so at exit the handler runs while the
    // path still exists.
    static fs::path folder;
    return folder;
}

void RemoveFolder() {
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
}

// Removes the folders that runs of this target which are gone left behind (a crash or an
// interrupted run ends without its exit handlers), so that /dev/shm does not fill up.
void RemoveStaleFolders(const fs::path& base, const std::string& prefix) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(base, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::string pid = name.substr(prefix.size());
        // A process id has at most 7 digits on Linux (pid_max is at most 4194304).
        if (pid.empty() || pid.size() > 7 ||
            pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // Signal 0 sends nothing and only asks whether the process exists. Only ESRCH proves it
        // gone; EPERM means it runs under another user, so its folder stays.
        if (::kill(static_cast<pid_t>(std::stol(pid)), 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        fs::remove_all(entry.path(), ignored);
    }
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

void StoreScratch::Create(std::string_view targetName) {
    DebugLog::SetEcho(false);
    const fs::path shm = "/dev/shm";
    std::error_code error;
    const fs::path base = fs::is_directory(shm, error) ? shm : fs::temp_directory_path();
    const std::string prefix = std::string(targetName) + "-";
    RemoveStaleFolders(base, prefix);
    Folder() = base / (prefix + std::to_string(::getpid()));
    // An earlier process with the same id may have left files here.
    RemoveFolder();
    fs::create_directories(Folder());
    std::atexit(RemoveFolder);
}

StoreInput StoreScratch::Split(std::string_view input) {
    StoreInput split;
    // The first separator splits, and its newlines belong to neither part: "a\n#bak\nb" gives "a"
    // and "b". Without one, at is npos and substr takes the whole input.
    const std::size_t at = input.find(kBackupSeparator);
    split.main = input.substr(0, at);
    split.hasBackup = at != std::string_view::npos;
    if (split.hasBackup) split.backup = input.substr(at + kBackupSeparator.size());
    return split;
}

void StoreScratch::Write(const StoreInput& input) {
    // Files left from the previous input would otherwise pass for this one's results.
    for (const auto& entry : fs::directory_iterator(Folder())) fs::remove(entry.path());
    WriteBytes(File(), input.main);
    if (input.hasBackup) WriteBytes(File(".bak"), input.backup);
    DebugLog::Clear();
}

fs::path StoreScratch::File(const char* suffix) {
    return Folder() / (std::string("settings.json") + suffix);
}

bool StoreScratch::Exists(const char* suffix) {
    std::error_code ignored;
    // symlink_status does not follow links, so a dangling link counts as existing.
    return fs::exists(fs::symlink_status(File(suffix), ignored));
}

std::string StoreScratch::Read(const char* suffix) {
    // A missing file reads as empty, just like an empty one; Exists tells them apart.
    std::ifstream in(File(suffix), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ParsedSettings ParseChecked(std::string_view bytes) {
    ParsedSettings parsed;
    std::string reason;
    parsed.ok = ParseSettings(bytes, parsed.values, reason);
    Check(parsed.ok == reason.empty(), "a parse gives a reason exactly when it fails");
    Check(reason.find('\n') == std::string::npos, "a parse failure is one line");
    if (!parsed.ok) return parsed;

    std::string written;
    Check(SerializeSettings(parsed.values, written, reason), "parsed values serialize");
    SettingsValues again;
    Check(ParseSettings(written, again, reason), "serialized values parse");
    Check(SameValues(again, parsed.values), "parse, write, parse keeps the values");
    return parsed;
}

bool SameValues(const SettingsValues& a, const SettingsValues& b) {
    if (a.size() != b.size()) return false;
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        if (ia->first != ib->first || ia->second.index() != ib->second.index()) return false;
        // Floats are compared by their bits: a NaN matches itself, while 0.0 and -0.0 differ. The
        // index check above ensures that both sides hold a float.
        if (const auto* f = std::get_if<float>(&ia->second)) {
            if (std::memcmp(f, &std::get<float>(ib->second), sizeof(float)) != 0) return false;
        } else if (ia->second != ib->second) {
            return false;
        }
    }
    return true;
}

}  // namespace oy::fuzz
