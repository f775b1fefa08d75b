/*
 * Wraps the POSIX file calls so that each returns its error as a value, and builds a bounded
 * whole-file reader on top of them. ReadWholeFile goes through the FileSystem it is given, so
 * replaced operations affect it too. It checks the name if asked, opens it, checks the open file,
 * then reads until the end or the limit. Once the file is open, each outcome passes through the
 * same Close.
 */
#include "platform/FileSystem.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>

namespace oy {

#ifdef O_NOFOLLOW
const int kOpenNoFollow = O_NOFOLLOW;
#else
const int kOpenNoFollow = 0;
#endif

namespace {

// errno means something only after a failure, so a success returns 0 whatever errno still holds.
int ErrorOf(int result) {
    return result == 0 ? 0 : errno;
}

}  // namespace

int PosixFileSystem::Open(const Path& file, int flags, unsigned mode, int& fd) {
    fd = ::open(file.c_str(), flags, static_cast<mode_t>(mode));
    return fd < 0 ? errno : 0;
}

int PosixFileSystem::Read(int fd, char* buffer, std::size_t size, std::size_t& done) {
    const ssize_t got = ::read(fd, buffer, size);
    // `done` is 0 both at the end of the file and on failure; only the returned error tells them
    // apart. A short count is a success, so callers must loop.
    done = got > 0 ? static_cast<std::size_t>(got) : 0;
    return got < 0 ? errno : 0;
}

int PosixFileSystem::Write(int fd, const char* bytes, std::size_t size, std::size_t& done) {
    const ssize_t put = ::write(fd, bytes, size);
    done = put > 0 ? static_cast<std::size_t>(put) : 0;
    return put < 0 ? errno : 0;
}

int PosixFileSystem::Sync(int fd) {
    return ErrorOf(::fsync(fd));
}

int PosixFileSystem::Close(int fd) {
    return ErrorOf(::close(fd));
}

int PosixFileSystem::StatOpen(int fd, struct stat& info) {
    return ErrorOf(::fstat(fd, &info));
}

int PosixFileSystem::StatName(const Path& file, struct stat& info) {
    return ErrorOf(::lstat(file.c_str(), &info));
}

int PosixFileSystem::Rename(const Path& from, const Path& to) {
    return ErrorOf(::rename(from.c_str(), to.c_str()));
}

// Link fails with EEXIST if `to` already exists, where Rename would replace an existing file.
int PosixFileSystem::Link(const Path& from, const Path& to) {
    return ErrorOf(::link(from.c_str(), to.c_str()));
}

int PosixFileSystem::Remove(const Path& file) {
    return ErrorOf(::unlink(file.c_str()));
}

FileSystem& FileSystem::Posix() {
    static PosixFileSystem files;
    return files;
}

namespace {

// `bytes` stays empty and `info` zeroed, so assigning this over a result also discards the details
// gathered so far.
WholeFile Outcome(WholeFile::Status status, int error = 0) {
    WholeFile result;
    result.status = status;
    result.error = error;
    return result;
}

WholeFile OutcomeOfOpenError(int error) {
    if (error == ENOENT || error == ENOTDIR) return Outcome(WholeFile::Status::Missing);
    return Outcome(WholeFile::Status::Failed, error);
}

// Appends the rest of `fd` to `bytes`, stopping one byte past `limit`.
WholeFile::Status ReadToEnd(FileSystem& files, int fd, std::size_t limit, std::string& bytes,
                            int& error) {
    std::array<char, 16384> buffer{};
    for (;;) {
        std::size_t got = 0;
        error = files.Read(fd, buffer.data(), buffer.size(), got);
        // An interrupted read moved no bytes, so repeating it neither loses nor doubles data.
        if (error == EINTR) continue;
        if (error != 0) return WholeFile::Status::Failed;
        if (got == 0) return WholeFile::Status::Ok;
        bytes.append(buffer.data(), got);
        // Checked after the append: with a limit of 100, exactly 100 bytes pass and the next read
        // finds the end, while 101 give TooLarge.
        if (bytes.size() > limit) return WholeFile::Status::TooLarge;
    }
}

}  // namespace

WholeFile ReadWholeFile(FileSystem& files, const std::filesystem::path& file, std::size_t limit,
                        bool regularOnly) {
    struct stat info {};
    if (regularOnly) {
        // Look before opening: opening a device or a pipe can itself have effects.
        const int error = files.StatName(file, info);
        if (error != 0) return OutcomeOfOpenError(error);
        if (!S_ISREG(info.st_mode)) return Outcome(WholeFile::Status::NotRegular);
    }
    // No-follow and non-blocking so that a name swapped for a link or a pipe since the look
    // above is refused, not followed or waited on; neither changes how a regular file reads.
    const int flags = O_RDONLY | O_CLOEXEC | (regularOnly ? kOpenNoFollow | O_NONBLOCK : 0);
    int fd = -1;
    int error = 0;
    do {
        error = files.Open(file, flags, 0, fd);
    } while (error == EINTR);
    // With no-follow set, ELOOP can mean that the name itself is a link, which counts as the wrong
    // kind of file rather than a failure.
    if (error == ELOOP && regularOnly) return Outcome(WholeFile::Status::NotRegular);
    if (error != 0) return OutcomeOfOpenError(error);

    WholeFile result;
    // Asks about the descriptor, not the name, so the answer describes the file that will be read
    // even if the name now points elsewhere.
    error = files.StatOpen(fd, result.info);
    if (error != 0) {
        result = Outcome(WholeFile::Status::Failed, error);
    } else if (regularOnly && !S_ISREG(result.info.st_mode)) {
        result = Outcome(WholeFile::Status::NotRegular);
    } else if (S_ISREG(result.info.st_mode) &&
               static_cast<std::uintmax_t>(result.info.st_size) > limit) {
        // A regular file already over the limit is turned away before any memory is reserved for
        // it.
        result = Outcome(WholeFile::Status::TooLarge);
    } else {
        if (S_ISREG(result.info.st_mode)) {
            result.bytes.reserve(static_cast<std::size_t>(result.info.st_size));
        }
        // The limit is still enforced while reading, since a file can grow after its size was
        // taken and a pipe reports no usable size.
        result.status = ReadToEnd(files, fd, limit, result.bytes, result.error);
        // Drops a partial read, so `bytes` has content only when the status is Ok.
        if (result.status != WholeFile::Status::Ok) result.bytes = std::string();
    }
    // The close result is ignored because it cannot change what was read.
    files.Close(fd);
    return result;
}

}  // namespace oy
