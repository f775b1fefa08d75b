#pragma once
// What a folder holds, name by name (not recursing): each entry's kind, inode and contents (a
// regular file's bytes, a link's target). Two snapshots are equal only when nothing in the folder
// was created, removed, moved, replaced or written, so a test can show that a program left a
// folder exactly as it was.
//
// MakeSpecialFile makes the entries that are not regular files, for tests of code that must
// leave them alone.

#include <map>
#include <string>

namespace oy::test {

struct FolderEntry {
    char kind = '?';  // f file, d folder, l link, p pipe, s socket, c or b device, ? other
    unsigned long long inode = 0;
    std::string contents;
    bool operator==(const FolderEntry&) const = default;
};

using FolderSnapshot = std::map<std::string, FolderEntry>;

FolderSnapshot SnapshotOf(const std::string& folder);
// One line per entry, for failure messages.
std::string Describe(const FolderSnapshot& snapshot);

enum class SpecialFile { Folder, Pipe, Socket, NullDevice, LinkToFolder };

const char* NameOf(SpecialFile kind);
// Makes one at `path` (a link to a folder made beside it). False, with why, when it cannot: a
// device node needs root (and a system that lets root make one).
bool MakeSpecialFile(SpecialFile kind, const std::string& path, std::string& why);

}  // namespace oy::test
