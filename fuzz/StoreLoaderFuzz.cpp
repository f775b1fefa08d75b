// Fuzzes the settings store's loading: the bytes become settings.json (and, after a line
// "#bak", settings.json.bak), a SettingsStore opens them through the real file system, and the
// promises a player relies on are checked:
// - what parses is what the store holds, and settings.json stays byte for byte as it was;
// - what does not parse is moved aside as settings.json.corrupt byte for byte, the backup is
//   left as it was, and the store holds the backup's values (or none);
// - whatever the store holds saves, and a fresh store loads back exactly those values, with the
//   previous file kept as the backup;
// - the format alone round-trips: parse, write, parse gives the same values.
// The folder is a scratch one in /dev/shm (or the temporary folder), one per process.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "FuzzCheck.hpp"
#include "platform/DebugLog.hpp"
#include "platform/FileSystem.hpp"
#include "platform/SettingsFormat.hpp"
#include "platform/SettingsStore.hpp"

namespace {

namespace fs = std::filesystem;
using oy::fuzz::Check;

// The line that splits an input into settings.json and settings.json.bak.
constexpr std::string_view kBackupSeparator = "\n#bak\n";

// The real file system without flushing to the disk: durability is not what is fuzzed here, and
// a flush per save would slow the fuzzer a hundredfold on a disk-backed folder.
class UnflushedFileSystem : public oy::PosixFileSystem {
  public:
    int Sync(int) override { return 0; }
};

fs::path& Folder() {
    static fs::path folder;
    return folder;
}

void RemoveFolder() {
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
}

fs::path File(const char* suffix = "") {
    return Folder() / (std::string("settings.json") + suffix);
}

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(file, ignored));
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Equal keys and equal values, floats compared by their bits (NaN and -0.0 survive a save).
bool SameValues(const oy::SettingsValues& a, const oy::SettingsValues& b) {
    if (a.size() != b.size()) return false;
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        if (ia->first != ib->first || ia->second.index() != ib->second.index()) return false;
        if (const auto* f = std::get_if<float>(&ia->second)) {
            if (std::memcmp(f, &std::get<float>(ib->second), sizeof(float)) != 0) return false;
        } else if (ia->second != ib->second) {
            return false;
        }
    }
    return true;
}

struct Parsed {
    bool ok = false;
    oy::SettingsValues values;
};

Parsed Parse(std::string_view bytes) {
    Parsed parsed;
    std::string reason;
    parsed.ok = oy::ParseSettings(bytes, parsed.values, reason);
    Check(parsed.ok == reason.empty(), "a parse gives a reason exactly when it fails");
    Check(reason.find('\n') == std::string::npos, "a parse failure is one line");
    return parsed;
}

void CheckFormatRoundTrip(const Parsed& parsed) {
    if (!parsed.ok) return;
    std::string bytes, reason;
    Check(oy::SerializeSettings(parsed.values, bytes, reason), "parsed values serialize");
    const Parsed again = Parse(bytes);
    Check(again.ok, "serialized values parse");
    Check(SameValues(again.values, parsed.values), "parse, write, parse keeps the values");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    oy::DebugLog::SetEcho(false);
    const fs::path shm = "/dev/shm";
    std::error_code error;
    const fs::path base = fs::is_directory(shm, error) ? shm : fs::temp_directory_path();
    Folder() = base / ("oy-store-fuzz-" + std::to_string(::getpid()));
    RemoveFolder();
    fs::create_directories(Folder());
    std::atexit(RemoveFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find(kBackupSeparator);
    const std::string_view mainBytes = input.substr(0, split);
    const bool hasBackup = split != std::string_view::npos;
    const std::string_view backupBytes =
        hasBackup ? input.substr(split + kBackupSeparator.size()) : std::string_view();

    const Parsed main = Parse(mainBytes);
    const Parsed backup = hasBackup ? Parse(backupBytes) : Parsed{};
    CheckFormatRoundTrip(main);
    CheckFormatRoundTrip(backup);

    for (const auto& entry : fs::directory_iterator(Folder())) fs::remove(entry.path());
    WriteBytes(File(), mainBytes);
    if (hasBackup) WriteBytes(File(".bak"), backupBytes);
    oy::DebugLog::Clear();

    static UnflushedFileSystem files;
    oy::SettingsValues held;
    {
        oy::SettingsStore store(File(), files);
        held = store.Values();
        if (main.ok) {
            Check(SameValues(held, main.values), "the store holds the file's values");
            Check(ReadBytes(File()) == mainBytes, "loading leaves a good file as it was");
            Check(!Exists(File(".corrupt")), "a good file is not moved aside");
        } else {
            Check(!Exists(File()), "a corrupt file is moved aside");
            Check(ReadBytes(File(".corrupt")) == mainBytes, "the corrupt file is kept whole");
            Check(SameValues(held, backup.ok ? backup.values : oy::SettingsValues{}),
                  "a corrupt file falls back to the backup's values, or none");
        }
        if (hasBackup) {
            Check(ReadBytes(File(".bak")) == backupBytes, "loading leaves the backup as it was");
        }
        Check(store.Save(), "what was loaded saves");
    }
    oy::SettingsStore reloaded(File(), files);
    Check(SameValues(reloaded.Values(), held), "a save loads back to the same values");
    if (main.ok)
        Check(ReadBytes(File(".bak")) == mainBytes, "the save keeps the old file as backup");
    return 0;
}
