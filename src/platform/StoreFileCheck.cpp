#include "platform/StoreFileCheck.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

#include "platform/QuotedText.hpp"
#include "platform/SettingsStore.hpp"

namespace oy {
namespace {

std::string ErrnoText(int error) {
    return std::generic_category().message(error);
}

StoreFileCheck Refused(std::string problem) {
    StoreFileCheck check;
    check.problem = std::move(problem);
    return check;
}

StoreFileCheck Accepted(std::filesystem::path file) {
    StoreFileCheck check;
    check.ok = true;
    check.file = std::move(file);
    return check;
}

// What kind of thing a name that is not a regular file is, for the message.
std::string KindOf(const std::filesystem::path& path, mode_t mode) {
    if (S_ISDIR(mode)) {
        return "is a folder, not a settings file (name a file in it, such as " +
               Quoted((path / "settings.json").string()) + ")";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a settings file";
    if (S_ISFIFO(mode)) return "is a pipe, not a settings file";
    if (S_ISSOCK(mode)) return "is a socket, not a settings file";
    return "is not a regular file";
}

StoreFileCheck CheckRegularFile(const std::filesystem::path& file, const struct stat& info) {
    if (static_cast<std::uintmax_t>(info.st_size) > SettingsStore::kMaxFileBytes) {
        return Refused("is " + std::to_string(info.st_size) +
                       " bytes, more than a settings file may hold (" +
                       std::to_string(SettingsStore::kMaxFileBytes / (1024 * 1024)) + " MiB)");
    }
    return Accepted(file);
}

// A missing file can be made when the nearest existing folder of its path is a folder.
StoreFileCheck CheckMissingFile(const std::filesystem::path& path) {
    const std::filesystem::path name = path.filename();
    if (name.empty() || name == "." || name == "..") {
        return Refused("names a folder, not a settings file");
    }
    std::filesystem::path folder = path.parent_path();
    while (!folder.empty()) {
        struct stat info {};
        if (::stat(folder.c_str(), &info) == 0) {
            if (S_ISDIR(info.st_mode)) return Accepted(path);
            return Refused("cannot be made: " + Quoted(folder.string()) + " is not a folder");
        }
        if (errno != ENOENT && errno != ENOTDIR) {
            return Refused("cannot be made: " + Quoted(folder.string()) + " cannot be checked (" +
                           ErrnoText(errno) + ")");
        }
        const std::filesystem::path up = folder.parent_path();
        if (up == folder) break;
        folder = up;
    }
    return Accepted(path);  // a relative path in the current folder
}

}  // namespace

StoreFileCheck CheckStoreFile(const std::filesystem::path& path) {
    if (path.empty()) return Refused("is empty");
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        // ENOTDIR: a part of the folder path is a file; the walk up names it.
        if (errno == ENOENT || errno == ENOTDIR) return CheckMissingFile(path);
        return Refused("cannot be checked (" + ErrnoText(errno) + ")");
    }
    if (S_ISREG(info.st_mode)) return CheckRegularFile(path, info);
    if (!S_ISLNK(info.st_mode)) return Refused(KindOf(path, info.st_mode));

    // A link: the store reads and replaces the file it names, never the link itself.
    std::error_code error;
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    if (error) return Refused("is a link that leads nowhere (" + error.message() + ")");
    if (::lstat(target.c_str(), &info) != 0) {
        return Refused("is a link to a file that cannot be checked (" + ErrnoText(errno) + ")");
    }
    if (!S_ISREG(info.st_mode)) {
        return Refused("is a link to " + Quoted(target.string()) + ", which " +
                       KindOf(target, info.st_mode));
    }
    return CheckRegularFile(target, info);
}

}  // namespace oy
