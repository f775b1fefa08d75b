/*
 * Checks that SettingsStore returns typed values exactly and keeps them through damaged files,
 * failing system calls, unusual file types and sudden kills. A test lays out settings.json and its
 * siblings in a TestFolder, builds a store, which loads in its constructor, then changes and saves
 * values and compares return values, log lines and folder contents. FaultyFiles sits between the
 * store and the real file system and fails chosen operations. The last test kills a child process
 * in the middle of its saves and loads what it left. The debug log is shared by all of them, and
 * each new TestFolder clears it.
 */
#include "platform/SettingsStore.hpp"

#include "platform/DebugLog.hpp"
#include "support/FolderSnapshot.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

// POSIX leaves this declaration to the program; it hands the test's own environment to the spawned
// writer.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using oy::SettingsStore;

// A fresh folder per test, removed afterwards; also silences the debug log's echo and clears it.
class TestFolder {
  public:
    // The process id keeps test programs running side by side apart, and the counter separates
    // folders within one program. Process ids get reused, so a folder left by an earlier run is
    // removed first. As this also clears the log, a test that counts log lines has to create its
    // folders before the steps it counts.
    TestFolder() {
        static std::atomic<int> counter{0};
        path_ = fs::temp_directory_path() / ("oy-settings-test-" + std::to_string(::getpid()) +
                                             "-" + std::to_string(counter++));
        fs::remove_all(path_);
        fs::create_directories(path_);
        oy::DebugLog::SetEcho(false);
        oy::DebugLog::Clear();
    }
    ~TestFolder() {
        // The overload with an error code does not throw for a failed removal; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time, possibly while the other one is still
    // using it.
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const fs::path& Path() const { return path_; }
    fs::path File() const { return path_ / "settings.json"; }
    fs::path Sibling(const char* suffix) const {
        // The suffix goes after the full name, so ".corrupt.1" gives settings.json.corrupt.1.
        return path_ / (std::string("settings.json") + suffix);
    }

  private:
    fs::path path_;
};

std::string ReadBytes(const fs::path& file) {
    // A file that is missing or cannot be opened reads as an empty string, so a comparison with
    // known, non-empty bytes also proves that the file exists.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::set<std::string> FolderEntries(const fs::path& folder) {
    std::set<std::string> names;
    // Every entry is listed, hidden ones too, so comparing the whole set exposes a stray temporary
    // file.
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Equality that tells float bit patterns apart (NaN, -0.0) and never mixes types.
::testing::AssertionResult SameValues(
    const std::map<std::string, SettingsStore::Value, std::less<>>& a,
    const std::map<std::string, SettingsStore::Value, std::less<>>& b) {
    // With equal sizes, finding each key of a in b is enough to prove that both hold the same
    // keys.
    if (a.size() != b.size()) {
        return ::testing::AssertionFailure() << a.size() << " keys against " << b.size();
    }
    for (const auto& [key, value] : a) {
        const auto other = b.find(key);
        if (other == b.end())
            return ::testing::AssertionFailure() << "key \"" << key << "\" is missing";
        // The types have to match before the values are read, since std::get below throws when the
        // other value is not a float. It also keeps an int 3 apart from a float 3.0.
        if (value.index() != other->second.index()) {
            return ::testing::AssertionFailure() << "key \"" << key << "\" changed its type";
        }
        if (const auto* f = std::get_if<float>(&value)) {
            // Ordinary comparison would call a NaN different from itself and -0.0 equal to 0.0, so
            // the bits are compared instead.
            if (std::bit_cast<std::uint32_t>(*f) !=
                std::bit_cast<std::uint32_t>(std::get<float>(other->second))) {
                return ::testing::AssertionFailure()
                       << "float \"" << key << "\" changed from " << *f << " to "
                       << std::get<float>(other->second);
            }
        } else if (value != other->second) {
            return ::testing::AssertionFailure() << "key \"" << key << "\" changed its value";
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(SettingsStore, RoundTripKeepsTypesAndExactValues) {
    TestFolder folder;
    SettingsStore written(folder.File());
    written.SetInt("int zero", 0);
    written.SetInt("int negative", -1);
    written.SetInt("int min", std::numeric_limits<std::int32_t>::min());
    written.SetInt("int max", std::numeric_limits<std::int32_t>::max());
    written.SetFloat("float tenth", 0.1f);
    written.SetFloat("float odd", 1.170172f);
    written.SetFloat("float whole", 3.0f);
    written.SetFloat("float negative zero", -0.0f);
    // This is the smallest positive float; a text form that rounds too early would bring it back
    // as 0.
    written.SetFloat("float smallest", std::numeric_limits<float>::denorm_min());
    written.SetFloat("float lowest", std::numeric_limits<float>::lowest());
    // JSON has no number for infinity or NaN, so these two check that the store has a form of its
    // own for them.
    written.SetFloat("float infinity", std::numeric_limits<float>::infinity());
    written.SetFloat("float nan", std::numeric_limits<float>::quiet_NaN());
    written.SetString("string empty", "");
    written.SetString("string quotes", R"(say "hi" \ and \n stays)");
    written.SetString("string controls", "line\nbreak\ttab\x01");
    written.SetString("string unicode", "Größe 🚀 ✓ 月");
    // The length is given because a plain C string would end at the nul: 3 letters, the nul and 6
    // letters make 10 bytes.
    written.SetString("string nul", std::string_view("nul\0inside", 10));
    written.SetString("key \"with\" 🚀", "odd key");
    ASSERT_TRUE(written.Save());

    // A second store on the same path starts from the disk, so it can only know what Save really
    // wrote.
    SettingsStore read(folder.File());
    EXPECT_TRUE(SameValues(written.Values(), read.Values()));
    EXPECT_EQ(read.GetFloat("float tenth"), 0.1f);
    EXPECT_EQ(read.GetFloat("float odd"), 1.170172f);
    EXPECT_TRUE(std::isnan(read.GetFloat("float nan")));
    EXPECT_EQ(read.GetInt("int min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(read.GetString("string nul").size(), 10u);
    EXPECT_FALSE(read.IsDirty());
    EXPECT_TRUE(oy::DebugLog::Lines().empty());
}

TEST(SettingsStore, MissingKeysAndKeysOfAnotherTypeReadAsDefaults) {
    TestFolder folder;
    SettingsStore written(folder.File());
    written.SetInt("count", 7);
    written.SetFloat("ratio", 0.25f);
    written.SetString("name", "Ada");
    ASSERT_TRUE(written.Save());
    SettingsStore store(folder.File());

    EXPECT_FALSE(store.HasKey("never written"));
    EXPECT_EQ(store.GetInt("never written"), 0);
    EXPECT_EQ(store.GetFloat("never written"), 0.0f);
    EXPECT_EQ(store.GetString("never written"), "");

    // Nothing is converted between types: the int 7 read as a float gives 0.0 and not 7.0, and
    // read as a string gives an empty one.
    EXPECT_EQ(store.GetFloat("count"), 0.0f);
    EXPECT_EQ(store.GetString("count"), "");
    EXPECT_EQ(store.GetInt("ratio"), 0);
    EXPECT_EQ(store.GetString("ratio"), "");
    EXPECT_EQ(store.GetInt("name"), 0);
    EXPECT_EQ(store.GetFloat("name"), 0.0f);

    // A write of another type replaces the key's type.
    store.SetString("count", "seven");
    EXPECT_EQ(store.GetInt("count"), 0);
    EXPECT_EQ(store.GetString("count"), "seven");
}

TEST(SettingsStore, SaveIfDirtyWritesOnlyAfterAChange) {
    TestFolder folder;
    SettingsStore store(folder.File());
    EXPECT_FALSE(store.IsDirty());
    // Having nothing to write counts as success, and no file is made for an unchanged store.
    EXPECT_TRUE(store.SaveIfDirty());
    EXPECT_FALSE(fs::exists(folder.File()));

    store.SetInt("lives", 3);
    EXPECT_TRUE(store.IsDirty());
    EXPECT_TRUE(store.SaveIfDirty());
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(SettingsStore(folder.File()).GetInt("lives"), 3);

    // A marker proves whether the file gets written again.
    WriteBytes(folder.File(), "untouched");
    EXPECT_TRUE(store.SaveIfDirty());
    store.SetInt("lives", 3);  // the value it already holds
    EXPECT_FALSE(store.IsDirty());
    EXPECT_TRUE(store.SaveIfDirty());
    EXPECT_EQ(ReadBytes(folder.File()), "untouched");

    // A real change makes the store write again, and the save replaces the marker text without
    // minding what the file held.
    store.SetInt("lives", 4);
    EXPECT_TRUE(store.SaveIfDirty());
    EXPECT_EQ(SettingsStore(folder.File()).GetInt("lives"), 4);
}

TEST(SettingsStore, EachSaveKeepsThePreviousFileAsBackup) {
    TestFolder folder;
    SettingsStore store(folder.File());
    store.SetInt("version", 1);
    ASSERT_TRUE(store.Save());
    const std::string first = ReadBytes(folder.File());
    // The first save has no earlier file to keep, so a backup appears only from the second save
    // on.
    EXPECT_FALSE(fs::exists(folder.Sibling(".bak")));

    store.SetInt("version", 2);
    ASSERT_TRUE(store.Save());
    const std::string second = ReadBytes(folder.File());
    EXPECT_NE(first, second);
    EXPECT_EQ(ReadBytes(folder.Sibling(".bak")), first);

    store.SetInt("version", 3);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadBytes(folder.Sibling(".bak")), second);
    // Opened as a settings file of its own, the backup holds 2, one save behind the 3 in the main
    // file.
    EXPECT_EQ(SettingsStore(folder.Sibling(".bak")).GetInt("version"), 2);
    EXPECT_EQ(SettingsStore(folder.File()).GetInt("version"), 3);
    // No temporary file is left behind.
    EXPECT_EQ(FolderEntries(folder.Path()),
              (std::set<std::string>{"settings.json", "settings.json.bak"}));
}

TEST(SettingsStore, ReadsAHandWrittenFile) {
    TestFolder folder;
    WriteBytes(folder.File(), R"({"version": 1, "values": {
        "lives": {"int": -3}, "volume": {"float": 0.5}, "gain": {"float": 2},
        "far": {"float": "-inf"}, "pilot": {"string": "Ada \"Ace\" \u00e9"}}})");
    SettingsStore store(folder.File());
    EXPECT_EQ(store.GetInt("lives"), -3);
    EXPECT_EQ(store.GetFloat("volume"), 0.5f);
    EXPECT_EQ(store.GetFloat("gain"), 2.0f);
    EXPECT_EQ(store.GetFloat("far"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetString("pilot"), "Ada \"Ace\" é");
    EXPECT_EQ(store.Values().size(), 5u);
    EXPECT_TRUE(oy::DebugLog::Lines().empty());
}

struct BadFile {
    const char* what;
    std::string bytes;
};

// Files the store must refuse as a whole; `good` is a readable file to cut short.
std::vector<BadFile> BadFiles(const std::string& good) {
    // Each entry gives the store one reason to refuse the file. For example, 2147483648 is one
    // more than the largest 32-bit int, 1e300 is far beyond the largest float of about 3.4e38, and
    // half of a good file lacks its closing braces. The garbage entry passes a length because its
    // first byte is a nul, which would otherwise end the string at once.
    return {
        {"garbage bytes", std::string("\x00\xff\xfe not json \x01", 15)},
        {"truncated JSON", good.substr(0, good.size() / 2)},
        {"empty file", ""},
        {"array at the top", "[1, 2, 3]"},
        {"no version", R"({"values": {}})"},
        {"unknown version", R"({"version": 2, "values": {}})"},
        {"no values", R"({"version": 1})"},
        {"extra member", R"({"version": 1, "values": {}, "more": 1})"},
        {"bare value", R"({"version": 1, "values": {"lives": 7}})"},
        {"string as int", R"({"version": 1, "values": {"lives": {"int": "7"}}})"},
        {"fraction as int", R"({"version": 1, "values": {"lives": {"int": 7.5}}})"},
        {"int past 32 bits", R"({"version": 1, "values": {"lives": {"int": 2147483648}}})"},
        {"float past float range", R"({"version": 1, "values": {"v": {"float": 1e300}}})"},
        {"unknown type", R"({"version": 1, "values": {"on": {"bool": true}}})"},
        {"two types at once", R"({"version": 1, "values": {"lives": {"int": 7, "float": 7.0}}})"},
        {"invalid UTF-8", "{\"version\": 1, \"values\": {\"p\": {\"string\": \"\xff\"}}}"},
    };
}

// Writes a readable file holding lives=7 and pilot="Ada"; returns its bytes.
std::string WriteGoodFile(const fs::path& file) {
    SettingsStore store(file);
    store.SetInt("lives", 7);
    store.SetString("pilot", "Ada");
    // EXPECT is used because ASSERT returns without a value, which a function returning a string
    // does not allow.
    EXPECT_TRUE(store.Save());
    return ReadBytes(file);
}

TEST(SettingsStore, UnreadableFileIsMovedAsideAndTheBackupUsed) {
    // The good bytes come from a folder of their own, so making them leaves no files in the
    // folders under test.
    TestFolder scratch;
    const std::string good = WriteGoodFile(scratch.File());
    for (const BadFile& bad : BadFiles(good)) {
        SCOPED_TRACE(bad.what);
        // A new folder for each case also empties the log, so the count of one line below belongs
        // to this case alone.
        TestFolder folder;
        WriteBytes(folder.Sibling(".bak"), good);
        WriteBytes(folder.Sibling(".corrupt"), "an older corrupt file");
        WriteBytes(folder.File(), bad.bytes);

        SettingsStore store(folder.File());
        EXPECT_EQ(store.GetInt("lives"), 7);
        EXPECT_EQ(store.GetString("pilot"), "Ada");
        EXPECT_EQ(store.Values().size(), 2u);
        // The bad file is moved and not copied, so its old name is free until the next save.
        EXPECT_FALSE(fs::exists(folder.File()));
        // The earlier corrupt file stays; this one takes the next number.
        EXPECT_EQ(ReadBytes(folder.Sibling(".corrupt")), "an older corrupt file");
        EXPECT_EQ(ReadBytes(folder.Sibling(".corrupt.1")), bad.bytes);
        ASSERT_EQ(oy::DebugLog::Lines().size(), 1u);
        EXPECT_NE(oy::DebugLog::Lines()[0].find("settings.json.corrupt.1"), std::string::npos)
            << oy::DebugLog::Lines()[0];
        EXPECT_NE(oy::DebugLog::Lines()[0].find("settings.json.bak"), std::string::npos)
            << oy::DebugLog::Lines()[0];

        // The next save brings settings.json back and keeps the good backup.
        EXPECT_TRUE(store.SaveIfDirty());
        // That save wrote without any Set call before it, so values loaded from the backup must
        // leave the store dirty.
        EXPECT_EQ(SettingsStore(folder.File()).GetInt("lives"), 7);
        // With no settings.json in place there was no previous file to turn into a backup, so the
        // save left the good one as it was.
        EXPECT_EQ(ReadBytes(folder.Sibling(".bak")), good);
        EXPECT_EQ(oy::DebugLog::Lines().size(), 1u);
    }
}

TEST(SettingsStore, UnreadableFileWithoutAReadableBackupStartsEmpty) {
    TestFolder scratch;
    const std::string good = WriteGoodFile(scratch.File());
    for (const bool backupExists : {true, false}) {
        for (const BadFile& bad : BadFiles(good)) {
            SCOPED_TRACE(std::string(bad.what) +
                         (backupExists ? ", backup as bad" : ", no backup"));
            TestFolder folder;
            WriteBytes(folder.File(), bad.bytes);
            if (backupExists) WriteBytes(folder.Sibling(".bak"), bad.bytes);

            SettingsStore store(folder.File());
            EXPECT_TRUE(store.Values().empty());
            EXPECT_EQ(ReadBytes(folder.Sibling(".corrupt")), bad.bytes);
            // Only settings.json is moved aside; a backup that is just as bad stays under its
            // name.
            EXPECT_EQ(fs::exists(folder.Sibling(".bak")), backupExists);
            ASSERT_EQ(oy::DebugLog::Lines().size(), 1u);
            EXPECT_NE(oy::DebugLog::Lines()[0].find("settings.json.corrupt"), std::string::npos)
                << oy::DebugLog::Lines()[0];
        }
    }
}

TEST(SettingsStore, MissingFileWithABackupLoadsTheBackup) {
    TestFolder folder;
    const std::string good = WriteGoodFile(folder.File());
    // This is the state in which the main file is gone and its backup remains.
    fs::rename(folder.File(), folder.Sibling(".bak"));
    oy::DebugLog::Clear();

    SettingsStore store(folder.File());
    EXPECT_EQ(store.GetInt("lives"), 7);
    // Falling back to the backup is told in the log even though no file was damaged.
    EXPECT_EQ(oy::DebugLog::Lines().size(), 1u);
    EXPECT_FALSE(fs::exists(folder.Sibling(".corrupt")));
    // The values from the backup count as unsaved, so this call writes settings.json again without
    // a change by the caller.
    EXPECT_TRUE(store.SaveIfDirty());
    EXPECT_EQ(SettingsStore(folder.File()).GetInt("lives"), 7);
    EXPECT_EQ(ReadBytes(folder.Sibling(".bak")), good);
}

TEST(SettingsStore, SaveCreatesMissingFolders) {
    TestFolder folder;
    const fs::path file = folder.Path() / "not" / "yet" / "settings.json";
    SettingsStore store(file);
    // Missing folders are no error while loading; they are created by Save and cause no log line.
    EXPECT_TRUE(store.Values().empty());
    store.SetString("pilot", "Ada");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(file).GetString("pilot"), "Ada");
    EXPECT_TRUE(oy::DebugLog::Lines().empty());
}

TEST(SettingsStore, FailedSavesReturnFalseLogOnceAndKeepTheValues) {
    TestFolder folder;
    // A plain file where the settings folder should be makes every save fail, even as root.
    const fs::path blocker = folder.Path() / "blocker";
    WriteBytes(blocker, "not a folder");
    const fs::path file = blocker / "settings.json";
    SettingsStore store(file);
    store.SetInt("lives", 5);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.SaveIfDirty());
    EXPECT_FALSE(store.Save());
    // Three failed attempts leave one line, so a game that keeps trying to save does not fill the
    // log.
    EXPECT_EQ(oy::DebugLog::Lines().size(), 1u);
    // A failed save must leave the dirty mark in place, or a later SaveIfDirty would skip the
    // values that never reached the disk.
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(store.GetInt("lives"), 5);

    // The same store recovers once the obstacle is gone: the next save creates the folder and
    // writes the 5 it kept in memory.
    fs::remove(blocker);
    EXPECT_TRUE(store.SaveIfDirty());
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(SettingsStore(file).GetInt("lives"), 5);
}

// --- A failing or hostile file system: what the store touches and what it leaves alone. ---

// The real file system with chosen operations failing. Each rule fails the next `times` calls of
// one operation on a name ending in `nameEnd` (for Rename and Link, the name moved from).
class FaultyFiles : public oy::PosixFileSystem {
  public:
    // The order must match the names in OpName, which uses the enumerator as an index.
    enum class Op { Open, Read, Write, Sync, Rename, Link };
    // Failing counts this down like any other number, but no test makes enough calls to use it up.
    static constexpr int kAlways = std::numeric_limits<int>::max();

    void Fail(Op op, int error, std::string nameEnd, int times = kAlways) {
        rules_.push_back({op, error, std::move(nameEnd), times});
    }

    int Open(const Path& file, int flags, unsigned mode, int& fd) override {
        // An injected error returns before the real call, so the disk is not touched and fd keeps
        // its old value. The other overrides follow the same pattern.
        if (const int error = Failing(Op::Open, file.string())) return error;
        const int error = PosixFileSystem::Open(file, flags, mode, fd);
        // Read, Write and Sync get only a descriptor, so the path is remembered here for rules
        // that match by name.
        if (error == 0) names_[fd] = file.string();
        return error;
    }
    int Read(int fd, char* buffer, std::size_t size, std::size_t& done) override {
        // The count is cleared first, so a failing call reports no progress instead of leaving an
        // old number with the caller.
        done = 0;
        if (const int error = Failing(Op::Read, names_[fd])) return error;
        return PosixFileSystem::Read(fd, buffer, size, done);
    }
    int Write(int fd, const char* bytes, std::size_t size, std::size_t& done) override {
        done = 0;
        if (const int error = Failing(Op::Write, names_[fd])) return error;
        return PosixFileSystem::Write(fd, bytes, size, done);
    }
    int Sync(int fd) override {
        if (const int error = Failing(Op::Sync, names_[fd])) return error;
        return PosixFileSystem::Sync(fd);
    }
    int Close(int fd) override {
        // The system hands out closed descriptor numbers again, so the name must go together with
        // the descriptor.
        names_.erase(fd);
        return PosixFileSystem::Close(fd);
    }
    int Rename(const Path& from, const Path& to) override {
        if (const int error = Failing(Op::Rename, from.string())) return error;
        return PosixFileSystem::Rename(from, to);
    }
    int Link(const Path& from, const Path& to) override {
        if (const int error = Failing(Op::Link, from.string())) return error;
        return PosixFileSystem::Link(from, to);
    }

  private:
    struct Rule {
        Op op;
        int error;
        std::string nameEnd;
        int times;
    };

    // Returns the error of the first matching rule that has calls left, or 0 to let the real
    // operation run. With times 2, the first two matching calls fail and the third goes through.
    // The name has to end in the rule's text, so "/settings.json" matches neither
    // settings.json.bak nor settings.json.tmp.
    int Failing(Op op, const std::string& name) {
        for (Rule& rule : rules_) {
            if (rule.op == op && rule.times > 0 && name.ends_with(rule.nameEnd)) {
                --rule.times;
                return rule.error;
            }
        }
        return 0;
    }

    std::vector<Rule> rules_;
    std::map<int, std::string> names_;
};

using Op = FaultyFiles::Op;

const char* OpName(Op op) {
    // The entries follow the order of Op; a new operation needs its name at the same position.
    constexpr const char* kNames[] = {"open", "read", "write", "fsync", "rename", "link"};
    return kNames[static_cast<int>(op)];
}

// A folder whose settings.json (lives 9) is newer than its settings.json.bak (lives 7).
void WriteNewerFileAndOlderBackup(const TestFolder& folder) {
    // The second save turns the file holding 7 into the backup and writes 9, so the number a test
    // reads back tells which of the two files was loaded.
    SettingsStore store(folder.File());
    store.SetInt("lives", 7);
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(store.Save());
    store.SetInt("lives", 9);
    ASSERT_TRUE(store.Save());
    oy::DebugLog::Clear();
}

::testing::AssertionResult Unchanged(const oy::test::FolderSnapshot& before,
                                     const fs::path& folder) {
    // The snapshot is taken again from the disk, and a mismatch prints both states in full.
    const oy::test::FolderSnapshot after = oy::test::SnapshotOf(folder.string());
    if (after == before) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the folder changed from\n"
                                         << oy::test::Describe(before) << "to\n"
                                         << oy::test::Describe(after);
}

TEST(SettingsStore, BriefReadFailuresAreTriedAgainAndTheNewestFileIsUsed) {
    for (const Op op : {Op::Open, Op::Read}) {
        // Each of these errors may pass by itself, so a single one must not make the store turn to
        // older values.
        for (const int error : {EINTR, EMFILE, EIO, ENOMEM, EACCES}) {
            SCOPED_TRACE(std::string(OpName(op)) + " fails twice with " + std::strerror(error));
            TestFolder folder;
            WriteNewerFileAndOlderBackup(folder);
            const oy::test::FolderSnapshot before = oy::test::SnapshotOf(folder.Path().string());
            FaultyFiles files;
            // Two failures are followed by a working third attempt. A store that gave up sooner
            // would show 7 from the backup, or no values, instead of 9.
            files.Fail(op, error, "/settings.json", 2);

            SettingsStore store(folder.File(), files);
            EXPECT_EQ(store.GetInt("lives"), 9);
            EXPECT_FALSE(store.IsDirty());
            EXPECT_TRUE(oy::DebugLog::Lines().empty()) << oy::DebugLog::Lines()[0];
            EXPECT_TRUE(Unchanged(before, folder.Path()));
            // Having got through in the end, the store may save as usual; the refusal in the next
            // test is for files that stay unreadable.
            store.SetInt("lives", 10);
            EXPECT_TRUE(store.Save());
            EXPECT_EQ(SettingsStore(folder.File()).GetInt("lives"), 10);
        }
    }
}

TEST(SettingsStore, AFileThatCannotBeReadIsLeftAsItIsAndNothingIsSavedThisRun) {
    for (const char* failing : {"/settings.json", "/settings.json.bak"}) {
        for (const Op op : {Op::Open, Op::Read}) {
            for (const int error : {EMFILE, EIO, ENOMEM, EACCES}) {
                SCOPED_TRACE(std::string(OpName(op)) + " of " + failing + " keeps failing with " +
                             std::strerror(error));
                TestFolder folder;
                WriteNewerFileAndOlderBackup(folder);
                // The backup is only read when settings.json is gone.
                if (std::string_view(failing).ends_with(".bak")) fs::remove(folder.File());
                const oy::test::FolderSnapshot before =
                    oy::test::SnapshotOf(folder.Path().string());
                FaultyFiles files;
                // Without a count the rule keeps failing, so trying again does not help.
                files.Fail(op, error, failing);

                SettingsStore store(folder.File(), files);
                EXPECT_FALSE(store.IsDirty());
                ASSERT_EQ(oy::DebugLog::Lines().size(), 1u);
                EXPECT_NE(oy::DebugLog::Lines()[0].find("nothing is saved this run"),
                          std::string::npos)
                    << oy::DebugLog::Lines()[0];
                // Nothing may be moved to a .corrupt name here, because a failed read says nothing
                // about whether the contents are good.
                EXPECT_TRUE(Unchanged(before, folder.Path()));

                store.SetInt("lives", 11);
                // New values are still taken in memory but not written: the file that could not be
                // read may hold good settings, and a save would replace them with this run's
                // incomplete set.
                EXPECT_FALSE(store.Save());
                EXPECT_NE(store.SaveError().find("nothing is saved this run"), std::string::npos)
                    << store.SaveError();
                EXPECT_TRUE(Unchanged(before, folder.Path()));
            }
        }
    }
}

TEST(SettingsStore, WhatIsNotARegularFileIsNeverReadMovedOrReplaced) {
    using oy::test::SpecialFile;
    for (const SpecialFile kind : {SpecialFile::Folder, SpecialFile::Pipe, SpecialFile::Socket,
                                   SpecialFile::NullDevice, SpecialFile::LinkToFolder}) {
        SCOPED_TRACE(std::string("settings.json is ") + oy::test::NameOf(kind));
        TestFolder folder;
        // WriteGoodFile needs the real name to make its bytes; they are copied to the backup, and
        // the file is then removed so that the special file can take its place.
        WriteBytes(folder.Sibling(".bak"), WriteGoodFile(folder.File()));
        fs::remove(folder.File());
        std::string why;
        if (!oy::test::MakeSpecialFile(kind, folder.File().string(), why)) {
            // Shown by the other kinds, which take the same path through the store.
            std::printf("[ skipped  ] %s: %s\n", oy::test::NameOf(kind), why.c_str());
            continue;
        }
        oy::DebugLog::Clear();
        // The snapshot is taken with the special file in place, so the comparison at the end shows
        // whether the store moved or replaced it.
        const oy::test::FolderSnapshot before = oy::test::SnapshotOf(folder.Path().string());

        SettingsStore store(folder.File());  // a pipe must not make this wait for a writer
        EXPECT_EQ(store.GetInt("lives"), 7) << "the backup's values are used for this run";
        ASSERT_EQ(oy::DebugLog::Lines().size(), 1u);
        EXPECT_NE(oy::DebugLog::Lines()[0].find("not a regular file"), std::string::npos)
            << oy::DebugLog::Lines()[0];
        store.SetInt("lives", 8);
        // Unlike a missing or corrupt file, this one blocks saving although the backup was loaded,
        // since a save would put a regular file in place of whatever stands there.
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(Unchanged(before, folder.Path()));
    }
}

TEST(SettingsStore, ABackupNameThatIsNotARegularFileIsNeverReplaced) {
    using oy::test::SpecialFile;
    for (const SpecialFile kind : {SpecialFile::Folder, SpecialFile::Pipe, SpecialFile::NullDevice,
                                   SpecialFile::LinkToFolder}) {
        SCOPED_TRACE(std::string("settings.json.bak is ") + oy::test::NameOf(kind));
        TestFolder folder;
        std::string why;
        if (!oy::test::MakeSpecialFile(kind, folder.Sibling(".bak").string(), why)) {
            std::printf("[ skipped  ] %s: %s\n", oy::test::NameOf(kind), why.c_str());
            continue;
        }
        // Only the backup's own entry is compared later, because settings.json is expected to
        // appear and change in this test.
        const oy::test::FolderEntry backup =
            oy::test::SnapshotOf(folder.Path().string())["settings.json.bak"];

        SettingsStore store(folder.File());
        // Two saves are needed: the first finds no previous file to keep, and the second is the
        // one that would update the backup.
        for (const int lives : {1, 2}) {
            store.SetInt("lives", lives);
            // A backup that cannot be updated does not stop the save; it costs a log line and
            // nothing else.
            EXPECT_TRUE(store.Save()) << store.SaveError();
        }
        EXPECT_EQ(SettingsStore(folder.File()).GetInt("lives"), 2);
        EXPECT_EQ(oy::test::SnapshotOf(folder.Path().string())["settings.json.bak"], backup);
        EXPECT_TRUE(oy::DebugLog::Contains("without updating the backup"));
    }
}

TEST(SettingsStore, AFileLargerThanTheLimitIsNotReadAndLeftAsItIs) {
    TestFolder folder;
    WriteGoodFile(folder.File());
    // One byte over the limit is the smallest size that must be refused.
    fs::resize_file(folder.File(), SettingsStore::kMaxFileBytes + 1);  // sparse: no disk used
    oy::DebugLog::Clear();
    const oy::test::FolderSnapshot before = oy::test::SnapshotOf(folder.Path().string());

    SettingsStore store(folder.File());
    // There is no backup in this folder, so the store has no values to offer for this run.
    EXPECT_TRUE(store.Values().empty());
    ASSERT_EQ(oy::DebugLog::Lines().size(), 1u);
    EXPECT_NE(oy::DebugLog::Lines()[0].find("larger than 16 MiB"), std::string::npos)
        << oy::DebugLog::Lines()[0];
    store.SetInt("lives", 1);
    // As with a file that cannot be read, the contents are unknown to the store, so saving is
    // refused instead of writing over them.
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(Unchanged(before, folder.Path()));
}

TEST(SettingsStore, FailedSavesLeaveTheFileAndItsBackupAsTheyWere) {
    struct Case {
        Op op;
        int error;
        const char* nameEnd;
    };
    // The cases follow a save from start to end: opening the temporary file, writing it, syncing
    // it to the disk and renaming it to settings.json. The rename rules name the temporary file as
    // well, because FaultyFiles matches the name moved from.
    const Case cases[] = {
        {Op::Open, EACCES, "/settings.json.tmp"},   // a folder it may not write
        {Op::Write, ENOSPC, "/settings.json.tmp"},  // a full disk
        {Op::Write, EIO, "/settings.json.tmp"},    {Op::Sync, EIO, "/settings.json.tmp"},
        {Op::Rename, EIO, "/settings.json.tmp"},   {Op::Rename, EROFS, "/settings.json.tmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(OpName(c.op)) + " of " + c.nameEnd + " fails with " +
                     std::strerror(c.error));
        TestFolder folder;
        WriteNewerFileAndOlderBackup(folder);
        const oy::test::FolderSnapshot before = oy::test::SnapshotOf(folder.Path().string());
        FaultyFiles files;
        SettingsStore store(folder.File(), files);
        // The rule is added after the store has loaded, so only the save runs into it.
        files.Fail(c.op, c.error, c.nameEnd);

        store.SetInt("lives", 12);
        EXPECT_FALSE(store.Save());
        // The message must carry the system's own text for the error, so that the player can tell
        // a full disk from a missing permission.
        EXPECT_NE(store.SaveError().find(std::strerror(c.error)), std::string::npos)
            << store.SaveError();
        EXPECT_EQ(store.SaveError().find('\n'), std::string::npos);
        EXPECT_TRUE(store.IsDirty());
        // The snapshot covers the whole folder, so a leftover temporary file would fail here, and
        // so would a backup that had already moved on from 7 to 9 when the final rename failed.
        EXPECT_TRUE(Unchanged(before, folder.Path()));
    }
}

TEST(SettingsStore, AReadOnlyFileIsNotReplaced) {
    TestFolder folder;
    WriteNewerFileAndOlderBackup(folder);
    // Renaming over a file needs write permission for the folder and not for the file, so the
    // system would let the replacement happen; the store has to look at the file's own permissions
    // to respect them.
    fs::permissions(folder.File(), fs::perms::owner_read | fs::perms::group_read);
    const oy::test::FolderSnapshot before = oy::test::SnapshotOf(folder.Path().string());
    SettingsStore store(folder.File());
    store.SetInt("lives", 13);
    EXPECT_FALSE(store.Save());
    EXPECT_NE(store.SaveError().find("read-only"), std::string::npos) << store.SaveError();
    EXPECT_TRUE(Unchanged(before, folder.Path()));
}

TEST(SettingsStore, PlantedTemporaryNamesAreNeverFollowedOrWritten) {
    // A symbolic link leads to the victim by name, a dangling one would let a write create the
    // missing target, and a hard link is the victim's own data under a second name.
    enum class Plant { SymbolicLink, DanglingLink, HardLink };
    struct Case {
        const char* what;
        const char* name;
        Plant plant;
        bool noHardLinks;  // the file system cannot link, so the backup is a copy
    };
    const Case cases[] = {
        {"a link as the temporary file", ".tmp", Plant::SymbolicLink, false},
        {"a link to a missing file as the temporary file", ".tmp", Plant::DanglingLink, false},
        {"a hard link as the temporary file", ".tmp", Plant::HardLink, false},
        {"a link as the backup's temporary file", ".bak.tmp", Plant::SymbolicLink, false},
        {"a link as the backup's copy", ".bak.tmp", Plant::SymbolicLink, true},
        {"a hard link as the backup's copy", ".bak.tmp", Plant::HardLink, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder folder;
        // The victim lives in a second folder, so a snapshot of that folder shows any write that
        // went through the planted name.
        TestFolder elsewhere;
        const fs::path victim = elsewhere.Path() / "someone else's file";
        WriteBytes(victim, "not the game's");
        WriteNewerFileAndOlderBackup(folder);
        const fs::path planted = folder.Sibling(c.name);
        switch (c.plant) {
            case Plant::SymbolicLink:
                fs::create_symlink(victim, planted);
                break;
            case Plant::DanglingLink:
                // With the target gone, a write through the link would create it, which the
                // snapshot of the empty folder reveals.
                fs::remove(victim);
                fs::create_symlink(victim, planted);
                break;
            case Plant::HardLink:
                fs::create_hard_link(victim, planted);
                break;
        }
        // This has to come after the planting, because the dangling case removes the victim first.
        const oy::test::FolderSnapshot victimBefore =
            oy::test::SnapshotOf(elsewhere.Path().string());
        // These bytes are what the backup must hold after the save, whether it was made by a link
        // or by a copy.
        const std::string previous = ReadBytes(folder.File());
        FaultyFiles files;
        // The rule names settings.json because that is the file being linked from; the error
        // pushes the store to its other way of making the backup.
        if (c.noHardLinks) files.Fail(Op::Link, EPERM, "/settings.json");

        SettingsStore store(folder.File(), files);
        store.SetInt("lives", 14);
        // A planted name does not make the save fail; the store gets past it and finishes the job.
        EXPECT_TRUE(store.Save()) << store.SaveError();
        EXPECT_TRUE(Unchanged(victimBefore, elsewhere.Path()));
        EXPECT_EQ(SettingsStore(folder.File()).GetInt("lives"), 14);
        EXPECT_EQ(ReadBytes(folder.Sibling(".bak")), previous);
        // The planted entry is gone as well, since both temporary names are cleared away by the
        // end of the save.
        EXPECT_EQ(FolderEntries(folder.Path()),
                  (std::set<std::string>{"settings.json", "settings.json.bak"}));
    }
}

TEST(SettingsStore, SharedIsTheInstalledStoreOrAnInMemoryOne) {
    TestFolder folder;
    // Passing null removes any store installed before, so that Shared falls back to the built-in
    // one.
    SettingsStore::InstallShared(nullptr);
    SettingsStore& builtIn = SettingsStore::Shared();
    // The empty path is what marks a store that lives in memory only.
    EXPECT_TRUE(builtIn.File().empty());

    {
        SettingsStore mine(folder.File());
        // The installed store is borrowed and not owned: it is a local variable here and must be
        // taken out of use before it goes away.
        SettingsStore::InstallShared(&mine);
        EXPECT_EQ(&SettingsStore::Shared(), &mine);
        SettingsStore::Shared().SetInt("through shared", 9);
        EXPECT_EQ(mine.GetInt("through shared"), 9);
        SettingsStore::InstallShared(nullptr);
        EXPECT_EQ(&SettingsStore::Shared(), &builtIn);

        // A store that goes away while installed does not leave Shared() dangling.
        SettingsStore::InstallShared(&mine);
    }
    // The block ended with mine still installed, so its destructor must have withdrawn it;
    // otherwise Shared would return a pointer to a dead object.
    EXPECT_EQ(&SettingsStore::Shared(), &builtIn);
    // The value went into mine alone; changing the installed store carries nothing over to the
    // built-in one.
    EXPECT_FALSE(builtIn.HasKey("through shared"));
}

TEST(SettingsStore, DefaultFileIsInTheUserDataFolder) {
    TestFolder folder;
    const char* old = std::getenv("XDG_DATA_HOME");
    // The text is copied because the pointer from getenv may stop being valid once setenv changes
    // the variable.
    const std::string saved = old != nullptr ? old : "";
    ::setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    const fs::path file = SettingsStore::DefaultFile();
    // The environment belongs to the whole process, so it is put back before any check. An unset
    // variable is unset again, as an empty one is not the same thing.
    if (old != nullptr) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }

    EXPECT_EQ(file.lexically_normal(),
              (folder.Path() / "OrbitalYard" / "OrbitalYard" / "settings.json").lexically_normal());
    // The test folder started out empty, so DefaultFile itself must have created the two folders
    // inside it.
    EXPECT_TRUE(fs::is_directory(file.parent_path()));
}

// --- Crash safety: a writer killed at random moments never leaves a broken or mixed file. ---

// Must match LongText in tests/children/settings_writer_child.cpp.
std::string WriterLongText(std::int32_t n) {
    // Length and letter both depend on n, so text from two different saves does not fit together.
    // For n = 1 the length is 200 + 7919 = 8119 times the letter b, followed by #1; for n = 6 the
    // product 47514 wraps to 7514, giving 7714 times g and #6.
    const auto length = static_cast<std::size_t>(200 + (n * 7919) % 40000);
    return std::string(length, static_cast<char>('a' + n % 26)) + "#" + std::to_string(n);
}

// Holds the child's process id and the reading end of the pipe on its standard output; both stay
// -1 when the start failed. KillWriter closes the pipe and collects the process, so it has to be
// called once for each writer that was started.
struct Writer {
    pid_t pid = -1;
    int output = -1;
};

Writer StartWriter(const fs::path& file) {
    // Index 0 is the reading end, kept by the test, and index 1 the writing end, given to the
    // child. The test closes its own copy of the writing end after the spawn, as the pipe would
    // otherwise never report its end when the child stops.
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child the writing end becomes standard output first; after that both original
    // descriptors can be closed, since the duplicate stays open.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    // The argument array wants writable character pointers, so the strings are local variables
    // that live until the spawn has returned.
    std::string program = SETTINGS_WRITER_CHILD_PATH;
    std::string argument = file.string();
    char* argv[] = {program.data(), argument.data(), nullptr};
    Writer writer;
    const int failed = posix_spawn(&writer.pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    // posix_spawn returns its error number directly. On failure the remaining pipe end is closed
    // here, because the empty Writer carries no descriptor for the caller to close.
    if (failed != 0) {
        ::close(pipeFds[0]);
        return {};
    }
    writer.output = pipeFds[0];
    return writer;
}

// True once the writer has reported its first save.
bool WaitForFirstSave(const Writer& writer, int timeoutMs) {
    pollfd waiting{writer.output, POLLIN, 0};
    // Anything but 1 means a timeout or an error. A child that has ended also wakes poll, but then
    // the read below gives 0 bytes, so that case returns false as well.
    if (::poll(&waiting, 1, timeoutMs) != 1) return false;
    char buffer[16];
    return ::read(writer.output, buffer, sizeof buffer) > 0;
}

// Kills the writer; true when it was still running (it stops on its own only when a save fails).
bool KillWriter(const Writer& writer) {
    ::kill(writer.pid, SIGKILL);
    // Waiting collects the child and makes sure that it has stopped, so no write can still be
    // under way when the test looks at the folder.
    int status = 0;
    ::waitpid(writer.pid, &status, 0);
    ::close(writer.output);
    // A child that had already ended keeps its own exit status, as the late signal no longer
    // affects it; this is how a writer stopped by a failed save is told apart.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

::testing::AssertionResult HoldsOneCompleteWrite(const SettingsStore& store) {
    // A missing counter, or one of another type, reads as 0 and is caught by the next line.
    const std::int32_t n = store.GetInt("n");
    if (n < 1) return ::testing::AssertionFailure() << "counter is " << n;
    // A complete write has exactly four keys: n, s, long and half. The other three are derived
    // from n, so a mixture of two saves shows up as a mismatch.
    if (store.Values().size() != 4)
        return ::testing::AssertionFailure() << store.Values().size() << " keys";
    if (store.GetString("s") != "value-" + std::to_string(n)) {
        return ::testing::AssertionFailure()
               << "s is \"" << store.GetString("s") << "\" for n " << n;
    }
    if (store.GetString("long") != WriterLongText(n)) {
        return ::testing::AssertionFailure() << "long string of " << store.GetString("long").size()
                                             << " bytes does not belong to n " << n;
    }
    // Exact comparison works because both sides do the same float calculation and the store brings
    // floats back bit for bit.
    if (store.GetFloat("half") != static_cast<float>(n) * 0.5f) {
        return ::testing::AssertionFailure()
               << "half is " << store.GetFloat("half") << " for n " << n;
    }
    return ::testing::AssertionSuccess();
}

TEST(SettingsStore, WriterKilledAtRandomMomentsLeavesOneCompleteFile) {
    TestFolder folder;
    constexpr int kIterations = 300;
    // The fixed seed repeats the same delays in each run, although the moment each kill lands
    // still depends on how the system schedules the child.
    std::mt19937 random(20240611u);
    // A late kill comes up to 6 ms after the first reported save, an early one up to 10 ms after
    // the start of the process.
    std::uniform_int_distribution<int> lateDelayUs(0, 6000);
    std::uniform_int_distribution<int> earlyDelayUs(0, 10000);
    int killedWithTemporaryFile = 0;
    int killedBeforeAnyFile = 0;
    const auto start = std::chrono::steady_clock::now();

    for (int iteration = 0; iteration < kIterations; ++iteration) {
        // Every tenth run starts from an empty folder and is killed at once, maybe in its first
        // save.
        const bool early = iteration % 10 == 0;
        SCOPED_TRACE("iteration " + std::to_string(iteration) + (early ? " (early kill)" : ""));
        // Iterations 0, 10, 20 and so on, 30 of the 300, start from an empty folder. The nine
        // after each keep what the killed writer left, so temporary files from one kill are still
        // there when the next writer starts.
        if (early) {
            fs::remove_all(folder.Path());
            fs::create_directories(folder.Path());
        }
        const Writer writer = StartWriter(folder.File());
        ASSERT_GT(writer.pid, 0) << "cannot start " << SETTINGS_WRITER_CHILD_PATH;
        // Once the first save is reported a settings file must exist, so from then on an empty
        // store counts as a failure.
        if (!early) {
            if (!WaitForFirstSave(writer, 5000)) {
                // FAIL returns from the test, so the child has to be stopped first or it would go
                // on running.
                KillWriter(writer);
                FAIL() << "the writer made no save within 5 s";
            }
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(early ? earlyDelayUs(random) : lateDelayUs(random)));
        ASSERT_TRUE(KillWriter(writer)) << "the writer stopped by itself (a failed save)";
        // The temporary files are only counted, to show how many kills landed inside a save; they
        // are not an error and stay where they are.
        if (fs::exists(folder.Sibling(".tmp")) || fs::exists(folder.Sibling(".bak.tmp")))
            ++killedWithTemporaryFile;

        // Only lines from the load that follows matter, so older ones are dropped first.
        oy::DebugLog::Clear();
        const SettingsStore store(folder.File());
        // An empty log proves more than readable values: the store had no need to fall back to the
        // backup, so settings.json itself was whole, or nothing had been saved yet.
        ASSERT_TRUE(oy::DebugLog::Lines().empty()) << oy::DebugLog::Lines()[0];
        ASSERT_FALSE(fs::exists(folder.Sibling(".corrupt")));
        // Only an early kill may find no values at all, as it can strike before the first save is
        // complete.
        if (early && store.Values().empty()) {
            ++killedBeforeAnyFile;
            continue;
        }
        ASSERT_TRUE(HoldsOneCompleteWrite(store));
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The counts are printed and not checked, because they depend on the speed of the machine; a
    // run with no temporary files left over has tested little of the save itself.
    std::printf(
        "[ info     ] %d kills in %.1f s; %d left a temporary file, %d came before any file\n",
        kIterations, seconds, killedWithTemporaryFile, killedBeforeAnyFile);
}

}  // namespace
