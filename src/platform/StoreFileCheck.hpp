#pragma once
// Whether a path may serve as the settings store file, checked before the store opens it, so
// that a mistaken path (a folder such as ~/Documents, the null device, a pipe) is refused before
// anything is read, moved, created or written.
//
// Accepted: a regular file of at most SettingsStore::kMaxFileBytes; a link to one (the store then
// works on the file the link names, so the link stays a link); a missing file whose folder exists
// or can be made (the nearest folder of its path that exists is a folder). Anything else is
// refused with the reason. Nothing here changes the disk.

#include <filesystem>
#include <string>

namespace oy {

struct StoreFileCheck {
    bool ok = false;
    std::filesystem::path file;  // the file to use: the path given, or the file its link names
    std::string problem;         // why not, to follow the quoted path ("is a folder ...")
};

StoreFileCheck CheckStoreFile(const std::filesystem::path& path);

}  // namespace oy
