/*
 * Records the entries of one folder in a map by name, for comparing before and after, and makes
 * the unusual entries such a comparison is tried on. SnapshotOf looks at each entry without
 * following links and reads contents only from regular files and links. MakeSpecialFile reports
 * success by its result and the reason for a failure through `why`, which it leaves untouched on
 * success.
 */
#include "support/FolderSnapshot.hpp"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace oy::test {
namespace {

char KindOf(mode_t mode) {
    if (S_ISREG(mode)) return 'f';
    if (S_ISDIR(mode)) return 'd';
    if (S_ISLNK(mode)) return 'l';
    if (S_ISFIFO(mode)) return 'p';
    if (S_ISSOCK(mode)) return 's';
    if (S_ISCHR(mode)) return 'c';
    if (S_ISBLK(mode)) return 'b';
    return '?';
}

// Reads errno, so it has to be called directly after the failed call, before another one can
// change it.
std::string Failure(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

FolderSnapshot SnapshotOf(const std::string& folder) {
    FolderSnapshot snapshot;
    std::error_code error;
    // The error code form does not throw when the folder cannot be opened: a missing folder gives
    // an empty snapshot, the same as an empty folder.
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        const std::string path = item.path().string();
        struct stat info {};
        // lstat describes a link itself, where stat would describe its target and fail on a
        // dangling link. An entry that vanishes between listing and this call is skipped.
        if (::lstat(path.c_str(), &info) != 0) continue;
        FolderEntry entry;
        entry.kind = KindOf(info.st_mode);
        entry.inode = info.st_ino;
        // Pipes and devices must not be opened here: opening a pipe for reading blocks until
        // something opens it for writing.
        if (entry.kind == 'f') {
            std::ifstream in(path, std::ios::binary);
            entry.contents.assign(std::istreambuf_iterator<char>(in), {});
        } else if (entry.kind == 'l') {
            entry.contents = std::filesystem::read_symlink(item.path(), error).string();
        }
        // The map sorts by name, so the order in which the system lists the folder has no effect
        // on equality.
        snapshot[item.path().filename().string()] = entry;
    }
    return snapshot;
}

std::string Describe(const FolderSnapshot& snapshot) {
    std::string text;
    for (const auto& [name, entry] : snapshot) {
        text += "  " + name + " (" + entry.kind + ", inode " + std::to_string(entry.inode) + ", " +
                std::to_string(entry.contents.size()) + " bytes)\n";
    }
    // An empty snapshot still gives a visible line in a failure message.
    return text.empty() ? "  (empty)\n" : text;
}

const char* NameOf(SpecialFile kind) {
    switch (kind) {
        case SpecialFile::Folder:
            return "a folder";
        case SpecialFile::Pipe:
            return "a pipe";
        case SpecialFile::Socket:
            return "a socket";
        case SpecialFile::NullDevice:
            return "a null device";
        case SpecialFile::LinkToFolder:
            return "a link to a folder";
    }
    return "?";
}

// An existing entry at `path` is not replaced: the system calls used here fail on it, and `why`
// says so.
bool MakeSpecialFile(SpecialFile kind, const std::string& path, std::string& why) {
    switch (kind) {
        case SpecialFile::Folder:
            if (::mkdir(path.c_str(), 0755) == 0) return true;
            why = Failure("mkdir");
            return false;
        case SpecialFile::Pipe:
            if (::mkfifo(path.c_str(), 0644) == 0) return true;
            why = Failure("mkfifo");
            return false;
        case SpecialFile::Socket: {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // sun_path is a fixed array that must also hold the closing zero, so a path of exactly
            // its size is already too long. The copy below takes that zero along with `size() +
            // 1`.
            if (path.size() >= sizeof address.sun_path) {
                why = "socket path too long";
                return false;
            }
            std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const bool bound =
                fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            // Composed before the close, which could overwrite errno.
            if (!bound) why = Failure("socket");
            // Closing the descriptor does not remove the socket's entry from the folder, and that
            // entry is what is wanted.
            if (fd >= 0) ::close(fd);
            return bound;
        }
        case SpecialFile::NullDevice:
            // The null device's own numbers: reading it gives nothing, writing it is lost.
            if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) return true;
            why = Failure("mknod (making a device needs root)");
            return false;
        case SpecialFile::LinkToFolder: {
            // The link stores this text as it stands, so a relative path would be looked up from
            // the link's own folder. A snapshot of the parent folder then shows two new entries,
            // the link and its target.
            const std::string target = path + ".target";
            if (::mkdir(target.c_str(), 0755) == 0 &&
                ::symlink(target.c_str(), path.c_str()) == 0) {
                return true;
            }
            why = Failure("mkdir or symlink");
            return false;
        }
    }
    return false;
}

}  // namespace oy::test
