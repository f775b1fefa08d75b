#pragma once
// The settings store's fuzz targets' shared ground: a scratch folder for settings.json and its
// siblings (in /dev/shm, or the temporary folder, one per process, removed at exit, or by a
// later run when a crash left it), the split of an input into settings.json and
// settings.json.bak (after a line "#bak"), and the checks on values that both targets make.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/FileSystem.hpp"
#include "platform/SettingsFormat.hpp"

namespace oy::fuzz {

// The real file system without flushing to the disk: durability is not what is fuzzed, and a
// flush per save would slow the fuzzer a hundredfold on a disk-backed folder.
class UnflushedFileSystem : public PosixFileSystem {
  public:
    int Sync(int) override { return 0; }
};

// One input's files.
struct StoreInput {
    std::string_view main;    // settings.json
    bool hasBackup = false;   // whether settings.json.bak exists
    std::string_view backup;  // settings.json.bak
};

// A settings file's bytes as the format reads them.
struct ParsedSettings {
    bool ok = false;
    SettingsValues values;
};

class StoreScratch {
  public:
    // Makes the folder; call once, from LLVMFuzzerInitialize.
    static void Create(std::string_view targetName);

    static StoreInput Split(std::string_view input);
    // Empties the folder and writes the input's files into it.
    static void Write(const StoreInput& input);

    // settings.json, or its sibling with this suffix (".bak").
    static std::filesystem::path File(const char* suffix = "");
    static bool Exists(const char* suffix = "");
    static std::string Read(const char* suffix = "");
};

// Parses, checking the failure reason's form; a parse that succeeds must also write and parse
// back to the same values.
ParsedSettings ParseChecked(std::string_view bytes);

// Equal keys and equal values, floats compared by their bits (NaN and -0.0 survive a save).
bool SameValues(const SettingsValues& a, const SettingsValues& b);

}  // namespace oy::fuzz
