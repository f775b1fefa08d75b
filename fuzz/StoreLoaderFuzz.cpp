// Fuzzes the settings store's loading: the bytes become settings.json (and, after a line
// "#bak", settings.json.bak), a SettingsStore opens them through the real file system, and the
// promises a player relies on are checked:
// - what parses is what the store holds, and settings.json stays byte for byte as it was;
// - what does not parse is moved aside as settings.json.corrupt byte for byte, the backup is
//   left as it was, and the store holds the backup's values (or none);
// - whatever the store holds saves, and a fresh store loads back exactly those values, with the
//   previous file kept as the backup;
// - the format alone round-trips: parse, write, parse gives the same values.

#include <cstddef>
#include <cstdint>

#include "FuzzCheck.hpp"
#include "StoreScratch.hpp"
#include "platform/SettingsStore.hpp"

using oy::fuzz::Check;
using oy::fuzz::SameValues;
using oy::fuzz::StoreScratch;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StoreScratch::Create("oy-store-fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const oy::fuzz::StoreInput input =
        StoreScratch::Split(std::string_view(reinterpret_cast<const char*>(data), size));
    const oy::fuzz::ParsedSettings main = oy::fuzz::ParseChecked(input.main);
    const oy::fuzz::ParsedSettings backup =
        input.hasBackup ? oy::fuzz::ParseChecked(input.backup) : oy::fuzz::ParsedSettings{};
    StoreScratch::Write(input);

    static oy::fuzz::UnflushedFileSystem files;
    oy::SettingsValues held;
    {
        oy::SettingsStore store(StoreScratch::File(), files);
        held = store.Values();
        if (main.ok) {
            Check(SameValues(held, main.values), "the store holds the file's values");
            Check(StoreScratch::Read() == input.main, "loading leaves a good file as it was");
            Check(!StoreScratch::Exists(".corrupt"), "a good file is not moved aside");
        } else {
            Check(!StoreScratch::Exists(), "a corrupt file is moved aside");
            Check(StoreScratch::Read(".corrupt") == input.main, "the corrupt file is kept whole");
            Check(SameValues(held, backup.ok ? backup.values : oy::SettingsValues{}),
                  "a corrupt file falls back to the backup's values, or none");
        }
        if (input.hasBackup) {
            Check(StoreScratch::Read(".bak") == input.backup,
                  "loading leaves the backup as it was");
        }
        Check(store.Save(), "what was loaded saves");
    }
    oy::SettingsStore reloaded(StoreScratch::File(), files);
    Check(SameValues(reloaded.Values(), held), "a save loads back to the same values");
    if (main.ok) {
        Check(StoreScratch::Read(".bak") == input.main, "the save keeps the old file as backup");
    }
    return 0;
}
