// Fuzzes the settings store against a failing file system: the first two bytes choose one file
// operation to fail (the n-th the store makes) and its error, the rest are settings.json and
// settings.json.bak as for StoreLoaderFuzz. Whatever fails, no stored progress is lost:
// - after opening, settings.json's bytes are still whole (in place or as settings.json.corrupt),
//   the backup is as it was, and the store holds the file's values, the backup's, or none;
// - a save that fails leaves settings.json and its backup exactly as they were, and a save that
//   succeeds loads back to the store's values while a good old file stays in place or as the
//   backup; the next save, with the file system well again, keeps to the same rules.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzCheck.hpp"
#include "StoreScratch.hpp"
#include "platform/SettingsStore.hpp"

namespace {

using oy::fuzz::Check;
using oy::fuzz::SameValues;
using oy::fuzz::StoreScratch;

// The errors a disk, a full or read-only folder or a busy process give. ENOENT and EEXIST are
// left out: they are answers about a name, not failures, and injected they tell the store that
// an existing settings.json is missing (it then starts afresh, rightly, as on a first start).
constexpr int kErrors[] = {EIO, ENOSPC, EINTR, EACCES, EMFILE, EXDEV, EPERM, EINVAL, EROFS, EBUSY};

// The real file system where the n-th operation (counting from 1) fails once with `error`. A
// failing close still closes, as close(2) does.
class FaultyFileSystem : public oy::fuzz::UnflushedFileSystem {
  public:
    void Arm(unsigned failAt, int error) {
        calls_ = 0;
        failAt_ = failAt;
        error_ = error;
    }

    int Open(const Path& file, int flags, unsigned mode, int& fd) override {
        return Hit() ? error_ : PosixFileSystem::Open(file, flags, mode, fd);
    }
    int Read(int fd, char* buffer, std::size_t size, std::size_t& done) override {
        return Hit() ? error_ : PosixFileSystem::Read(fd, buffer, size, done);
    }
    int Write(int fd, const char* bytes, std::size_t size, std::size_t& done) override {
        return Hit() ? error_ : PosixFileSystem::Write(fd, bytes, size, done);
    }
    int Sync(int fd) override { return Hit() ? error_ : UnflushedFileSystem::Sync(fd); }
    int Close(int fd) override {
        const int error = PosixFileSystem::Close(fd);
        return Hit() ? error_ : error;
    }
    int StatOpen(int fd, struct stat& info) override {
        return Hit() ? error_ : PosixFileSystem::StatOpen(fd, info);
    }
    int StatName(const Path& file, struct stat& info) override {
        return Hit() ? error_ : PosixFileSystem::StatName(file, info);
    }
    int Rename(const Path& from, const Path& to) override {
        return Hit() ? error_ : PosixFileSystem::Rename(from, to);
    }
    int Link(const Path& from, const Path& to) override {
        return Hit() ? error_ : PosixFileSystem::Link(from, to);
    }
    int Remove(const Path& file) override { return Hit() ? error_ : PosixFileSystem::Remove(file); }

  private:
    bool Hit() { return ++calls_ == failAt_; }

    unsigned calls_ = 0;
    unsigned failAt_ = 0;
    int error_ = 0;
};

// A file's bytes, or none when it does not exist.
std::optional<std::string> Snapshot(const char* suffix) {
    if (!StoreScratch::Exists(suffix)) return std::nullopt;
    return StoreScratch::Read(suffix);
}

void CheckSave(oy::SettingsStore& store, const oy::fuzz::StoreInput& input,
               const oy::fuzz::ParsedSettings& main) {
    const std::optional<std::string> file = Snapshot("");
    const std::optional<std::string> backup = Snapshot(".bak");
    if (!store.Save()) {
        Check(Snapshot("") == file, "a failed save leaves settings.json as it was");
        Check(Snapshot(".bak") == backup, "a failed save leaves the backup as it was");
        return;
    }
    static oy::fuzz::UnflushedFileSystem files;
    const oy::SettingsStore reloaded(StoreScratch::File(), files);
    Check(SameValues(reloaded.Values(), store.Values()), "a save loads back to the same values");
    if (main.ok) {
        Check(SameValues(store.Values(), main.values) || Snapshot(".bak") == input.main ||
                  Snapshot(".corrupt") == input.main,
              "a good file's values are saved, or the file is kept whole");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StoreScratch::Create("oy-store-fault-fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const unsigned failAt = data[0];
    const int error = kErrors[data[1] % std::size(kErrors)];
    const oy::fuzz::StoreInput input =
        StoreScratch::Split(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
    const oy::fuzz::ParsedSettings main = oy::fuzz::ParseChecked(input.main);
    const oy::fuzz::ParsedSettings backup =
        input.hasBackup ? oy::fuzz::ParseChecked(input.backup) : oy::fuzz::ParsedSettings{};
    StoreScratch::Write(input);

    static FaultyFileSystem files;
    files.Arm(failAt, error);
    oy::SettingsStore store(StoreScratch::File(), files);
    Check((StoreScratch::Exists() && StoreScratch::Read() == input.main) ||
              StoreScratch::Read(".corrupt") == input.main,
          "opening keeps settings.json whole, in place or moved aside");
    if (input.hasBackup) {
        Check(StoreScratch::Read(".bak") == input.backup, "opening leaves the backup as it was");
    }
    const oy::SettingsValues& held = store.Values();
    Check(held.empty() || (main.ok && SameValues(held, main.values)) ||
              (backup.ok && SameValues(held, backup.values)),
          "the store holds the file's values, the backup's, or none");

    CheckSave(store, input, main);
    CheckSave(store, input, main);
    return 0;
}
