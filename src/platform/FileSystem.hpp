#pragma once
// The file operations the settings store makes, behind an interface so that a test can make any
// of them fail (a full disk, EIO, too many open files, a folder it may not write) and check what
// the store does then. FileSystem::Posix() is the real one; a test derives from PosixFileSystem
// and overrides the operations it breaks.
//
// Every operation returns 0 or the errno value of its failure; none of them leaves its error in
// errno for the caller. An interrupted call (EINTR) comes back like any other error: the caller
// decides whether to try again.
//
// ReadWholeFile is the one bounded reader of whole files (the settings store, input scripts).

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace oy {

class FileSystem {
  public:
    using Path = std::filesystem::path;

    virtual ~FileSystem() = default;

    // open(2): `fd` is set on success.
    virtual int Open(const Path& file, int flags, unsigned mode, int& fd) = 0;
    // read(2) and write(2): `done` is the byte count moved (0 from Read is the end of the file).
    virtual int Read(int fd, char* buffer, std::size_t size, std::size_t& done) = 0;
    virtual int Write(int fd, const char* bytes, std::size_t size, std::size_t& done) = 0;
    virtual int Sync(int fd) = 0;
    virtual int Close(int fd) = 0;
    // fstat(2) of an open file, and lstat(2) of a name (a link is not followed).
    virtual int StatOpen(int fd, struct stat& info) = 0;
    virtual int StatName(const Path& file, struct stat& info) = 0;
    virtual int Rename(const Path& from, const Path& to) = 0;
    virtual int Link(const Path& from, const Path& to) = 0;
    virtual int Remove(const Path& file) = 0;

    // The process's real file system.
    static FileSystem& Posix();
};

class PosixFileSystem : public FileSystem {
  public:
    int Open(const Path& file, int flags, unsigned mode, int& fd) override;
    int Read(int fd, char* buffer, std::size_t size, std::size_t& done) override;
    int Write(int fd, const char* bytes, std::size_t size, std::size_t& done) override;
    int Sync(int fd) override;
    int Close(int fd) override;
    int StatOpen(int fd, struct stat& info) override;
    int StatName(const Path& file, struct stat& info) override;
    int Rename(const Path& from, const Path& to) override;
    int Link(const Path& from, const Path& to) override;
    int Remove(const Path& file) override;
};

// open(2) flag that refuses a symbolic link as the last part of a path; 0 on a platform that has
// none, where exclusive creation alone still never follows a link.
extern const int kOpenNoFollow;

struct WholeFile {
    enum class Status {
        Ok,          // `bytes` holds the whole file
        Missing,     // no such file (or a part of its folder path is missing)
        NotRegular,  // a folder, device, pipe, socket or link: not opened for reading, or not read
        TooLarge,    // more than the limit: nothing kept
        Failed,      // the file system failed: `error` says how
    };
    Status status = Status::Missing;
    std::string bytes;
    int error = 0;
    struct stat info {};  // what was read (Ok), for checking that a name still means that file
};

// Reads a file of at most `limit` bytes from start to end, retrying interrupted calls. With
// `regularOnly` anything but a regular file is NotRegular and never read from (opening a pipe
// does not wait for a writer, a link is not followed); without it, pipes and devices are read
// too, still never past the limit.
WholeFile ReadWholeFile(FileSystem& files, const std::filesystem::path& file, std::size_t limit,
                        bool regularOnly);

}  // namespace oy
