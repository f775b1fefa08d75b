// The program and the path given as --store: what it accepts, what it refuses before touching
// anything, and that a save it cannot make ends the run with a failure.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/ChildProgram.hpp"
#include "support/FolderSnapshot.hpp"
#include "support/RunProgram.hpp"

namespace oy {
namespace {

namespace fs = std::filesystem;
using test::FolderSnapshot;
using test::ProgramRun;
using test::SnapshotOf;
using test::SpecialFile;
using test::TempFolder;

const std::string kProgram = ORBITALYARD_PATH;

// A short headless run on this store; one that hangs (a store that blocks) fails in a minute.
ProgramRun RunOn(const std::string& store, std::vector<std::string> more = {}) {
    // The extra arguments go after these. A tenth of a second is enough for the game's first-start
    // write, which several tests below look for in the store.
    std::vector<std::string> args = {"--headless", "--seconds", "0.1", "--store", store};
    args.insert(args.end(), more.begin(), more.end());
    return test::RunWithEnvironment(kProgram, args, {}, std::chrono::minutes(1));
}

void WriteFile(const std::string& path, const std::string& text) {
    // Binary mode and the string's own length keep each byte as given, NULs included. The
    // temporary stream closes here, so a program started next reads the whole text.
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const std::string& path) {
    // A file that cannot be opened reads as an empty string, so a missing file shows up as a
    // failed comparison in the caller, not as an exception.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string FirstLine(const std::string& text) {
    // Without a newline, find gives npos and substr returns the whole text.
    return text.substr(0, text.find('\n'));
}

::testing::AssertionResult Unchanged(const FolderSnapshot& before, const std::string& folder) {
    // Takes the second snapshot itself, so the caller must have taken `before` ahead of the run.
    // Returning an AssertionResult lets EXPECT_TRUE print both listings when they differ.
    const FolderSnapshot after = SnapshotOf(folder);
    if (after == before) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the folder changed from\n"
                                         << test::Describe(before) << "to\n"
                                         << test::Describe(after);
}

// A store file as the game writes it, holding some progress.
constexpr const char* kProgress = R"({"version": 1, "values": {"Master_LIVES_Int": {"int": 2}}})";

// Status 2 is the refusal of an argument, printed with the usage text; a save that fails during an
// accepted run gives status 1 instead. The last case puts a pipe where a parent folder should be,
// so the path can be neither opened nor made.
TEST(StoreFile, WhatIsNotASettingsFileIsRefusedAndLeftAsItWas) {
    struct Case {
        const char* what;
        SpecialFile kind;
        const char* suffix;  // appended to the path given
        const char* fragment;
    };
    const Case cases[] = {
        {"a folder", SpecialFile::Folder, "", "is a folder, not a settings file"},
        {"a folder, with a slash", SpecialFile::Folder, "/", "is a folder"},
        {"a link to a folder", SpecialFile::LinkToFolder, "", "which is a folder"},
        {"a pipe", SpecialFile::Pipe, "", "is a pipe"},
        {"a socket", SpecialFile::Socket, "", "is a socket"},
        {"the null device", SpecialFile::NullDevice, "", "is a device"},
        {"a file in a pipe", SpecialFile::Pipe, "/settings.json", "is not a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string target = folder / "Documents";
        std::string why;
        // A kind that cannot be made here is reported with its reason and passed over, and the
        // remaining cases still run.
        if (!test::MakeSpecialFile(c.kind, target, why)) {
            // As a normal user no device can be made; the pipe and the socket take the same
            // path through the program.
            std::printf("[ skipped  ] %s: %s\n", c.what, why.c_str());
            continue;
        }
        // Gives the folder some content that a wrong write or clean-up would disturb. It has to be
        // there before the snapshots are taken.
        if (c.kind == SpecialFile::Folder) WriteFile(target + "/thesis.txt", "years of work");
        // Two snapshots: one of the folder around the target, where a stray backup or temporary
        // file would appear, and one of the target itself.
        const FolderSnapshot outside = SnapshotOf(folder.Path());
        const FolderSnapshot inside = SnapshotOf(target);

        const std::string given = target + c.suffix;
        const ProgramRun run = RunOn(given);
        EXPECT_EQ(run.status, 2) << run.err;
        // rfind with position 0 tests for a prefix: it gives 0 if the line starts with this text
        // and npos otherwise. The path is expected as typed, so the second case must show its
        // trailing slash.
        EXPECT_EQ(FirstLine(run.err).rfind("orbitalyard: --store '" + given + "' ", 0), 0u)
            << run.err;
        EXPECT_NE(FirstLine(run.err).find(c.fragment), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("usage: orbitalyard"), std::string::npos);
        EXPECT_TRUE(Unchanged(outside, folder.Path()));
        EXPECT_TRUE(Unchanged(inside, target));
    }
}

TEST(StoreFile, ALinkToASettingsFileIsFollowedAndStaysALink) {
    TempFolder folder;
    fs::create_directory(folder / "real");
    const std::string real = folder / "real/settings.json";
    WriteFile(real, kProgress);
    fs::create_symlink(real, folder / "link.json");

    const ProgramRun run = RunOn(folder / "link.json", {"--dump-state", folder / "state.json"});
    ASSERT_EQ(run.status, 0) << run.err;
    // is_symlink looks at the link itself. A save that renamed a new file over the given path
    // would leave a regular file here and fail this.
    EXPECT_TRUE(fs::is_symlink(folder / "link.json"));
    // The dumped value 2 comes from kProgress, so the store was read through the link.
    EXPECT_NE(ReadFile(folder / "state.json").find("\"Master_LIVES_Int\": 2"), std::string::npos);
    // The game's first-start write lands in the real file; the previous one is its backup.
    EXPECT_NE(ReadFile(real).find("Master_SRONESTATE_Int"), std::string::npos);
    // The backup sits beside the real file, not beside the link, and holds the earlier text byte
    // for byte.
    EXPECT_EQ(ReadFile(real + ".bak"), kProgress);
}

TEST(StoreFile, AMissingFileIsMadeWithTheFoldersItNeeds) {
    TempFolder folder;
    // Neither `new` nor `nested` exists yet, so both levels have to be made.
    const std::string store = folder / "new/nested/settings.json";
    const ProgramRun run = RunOn(store);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(ReadFile(store).find("\"version\": 1"), std::string::npos);
}

TEST(StoreFile, EachCorruptFileIsKeptBesideTheEarlierOnes) {
    TempFolder folder;
    const std::string store = folder / "settings.json";
    // The backup is the sole source of progress here: neither broken text mentions
    // Master_LIVES_Int, so finding that key in the store at the end proves it was restored from
    // the backup.
    WriteFile(store + ".bak", kProgress);
    // Two rounds on one store. The first broken text is kept as .corrupt; that name is then taken,
    // so the second goes to .corrupt.1 and the first survives. Both runs still end with status 0.
    for (const char* bad : {"{ first broken", "{ second broken"}) {
        WriteFile(store, bad);
        const ProgramRun run = RunOn(store);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.err.find("could not be read"), std::string::npos) << run.err;
    }
    EXPECT_EQ(ReadFile(store + ".corrupt"), "{ first broken");
    EXPECT_EQ(ReadFile(store + ".corrupt.1"), "{ second broken");
    EXPECT_NE(ReadFile(store).find("Master_LIVES_Int"), std::string::npos);
}

TEST(StoreFile, ASaveThatCannotBeMadeEndsTheRunWithStatusOne) {
    struct Case {
        const char* what;
        std::string store;  // relative to the folder, or absolute
        bool needsNonRoot;  // root may write where the permissions say no
    };
    // The first two cases run as root too: the read-only file must be refused even where root
    // could write it, and /proc takes no new folders from any user.
    const Case cases[] = {
        {"a read-only settings file", "settings.json", false},
        {"a folder that cannot be made", "/proc/oy-no-such-folder/settings.json", false},
        {"a folder that may not be written", "locked/settings.json", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsNonRoot && ::geteuid() == 0) {
            std::printf("[ skipped  ] %s: root may write any folder\n", c.what);
            continue;
        }
        // Without a /proc the path would be an ordinary one that root could create, so the case
        // would prove nothing.
        if (c.store.starts_with("/proc/") && !fs::is_directory("/proc")) continue;
        TempFolder folder;
        const std::string store = c.store.starts_with("/") ? c.store : folder / c.store;
        // No Master_SRONESTATE_Int: the game writes it at its first start, so it must save.
        if (c.store == "settings.json") {
            // The file is written first and made read-only afterwards; the other order would stop
            // this test's own write.
            WriteFile(store, R"({"version": 1, "values": {}})");
            fs::permissions(store, fs::perms::owner_read);
        } else if (c.store.starts_with("locked/")) {
            fs::create_directory(folder / "locked");
            // Read and execute let the folder be entered and listed, while the absent write
            // permission keeps new files from being made in it.
            fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        }
        // Taken after the permissions are set, so that they belong to the expected state. For the
        // /proc case this folder is empty and must stay so.
        const FolderSnapshot before = SnapshotOf(folder.Path());

        const ProgramRun run = RunOn(store);
        // Status 1, not 2: the arguments were accepted and the run was played, but its progress
        // could not be kept.
        EXPECT_EQ(run.status, 1) << run.err;
        const std::string verdict = "orbitalyard: settings not saved to '" + store + "'";
        EXPECT_NE(run.err.find(verdict), std::string::npos) << run.err;
        EXPECT_TRUE(Unchanged(before, folder.Path()));
        // Lifts the lock again, since nothing can be removed from a folder without write
        // permission. In the other cases `locked` does not exist, and the error_code overload
        // reports that without throwing.
        std::error_code ignored;
        fs::permissions(folder / "locked", fs::perms::owner_all, ignored);
    }
}

TEST(StoreFile, PlantedTemporaryFilesAreNotFollowed) {
    // Both links sit at the store's name plus .tmp. Opening that name for writing would alter
    // notes.txt either way, but a hard link is a regular file, so a check for symbolic links alone
    // would miss it.
    for (const bool hardLink : {false, true}) {
        SCOPED_TRACE(hardLink ? "a hard link" : "a symbolic link");
        TempFolder folder;
        TempFolder elsewhere;
        const std::string victim = elsewhere / "notes.txt";
        WriteFile(victim, "not the game's");
        const std::string store = folder / "settings.json";
        if (hardLink) {
            fs::create_hard_link(victim, store + ".tmp");
        } else {
            fs::create_symlink(victim, store + ".tmp");
        }
        // Taken after linking, because making a hard link already raises the victim's link count.
        const FolderSnapshot victimBefore = SnapshotOf(elsewhere.Path());

        const ProgramRun run = RunOn(store);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_TRUE(Unchanged(victimBefore, elsewhere.Path()));
        EXPECT_NE(ReadFile(store).find("Master_SRONESTATE_Int"), std::string::npos);
        // symlink_status asks about the name itself, so a link left behind counts as existing
        // whatever it points to.
        EXPECT_FALSE(fs::exists(fs::symlink_status(store + ".tmp")));
    }
}

TEST(StoreFile, MessagesShowWhatWasTypedEscapedOnOneLine) {
    TempFolder folder;
    const std::string script = folder / "nul.txt";
    // The length is given because a plain literal would end at the NUL: 6 characters before it,
    // the NUL itself and 14 after it, newline included, make 21.
    WriteFile(script, std::string("0.5 pr\0ess Canvas/Go\n", 21));
    const std::string oddFolder = folder / "two\nlines";
    fs::create_directory(oddFolder);
    struct Case {
        std::vector<std::string> args;
        std::string line;  // the whole first line of standard error
    };
    // Control bytes must come out as visible text: NUL as \0, the escape byte as \x1b, a newline
    // as \n and a tab as \t. The doubled backslashes in the expected lines stand for single ones
    // in the output.
    const Case cases[] = {
        {{"--scene", "Ga\x1b[2Jme"},
         "orbitalyard: no scene is called 'Ga\\x1b[2Jme' (scenes: Main, Game, Training, "
         "ResetDefaults, "
         "Showcase)"},
        {{"--script", script},
         "orbitalyard: " + script +
             ":1: unknown action 'pr\\0ess' (expected press, release, click, key, slider or "
             "screenshot)"},
        {{"--store", oddFolder},
         "orbitalyard: --store '" + folder.Path() +
             "/two\\nlines' is a folder, not a settings file (name a file in it, such as '" +
             folder.Path() + "/two\\nlines/settings.json')"},
        {{"--seconds", "1\t2"},
         "orbitalyard: --seconds takes a number of seconds >= 0, not '1\\t2'"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--headless", "--seconds", "0.1"};
        // This case brings its own --seconds, so the default is dropped to keep the option from
        // being given twice. The same goes for --store below.
        if (c.args[0] == "--seconds") args = {"--headless"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        if (c.args[0] != "--store") args.insert(args.end(), {"--store", folder / "s.json"});
        const ProgramRun run = test::RunProgram(kProgram, args);
        EXPECT_EQ(run.status, 2) << run.err;
        // The line is compared whole. A raw newline from the folder's name would cut it short at
        // `two` and fail here.
        EXPECT_EQ(FirstLine(run.err), c.line);
        EXPECT_NE(run.err.find("usage: orbitalyard"), std::string::npos) << run.err;
    }
}

TEST(StoreFile, InputsLargerThanTheLimitAreRefused) {
    TempFolder folder;
    const std::string bigScript = folder / "big.txt";
    const std::string bigStore = folder / "big.json";
    // 16 * 1024 * 1024 + 1 = 16777217 bytes, a single byte over the limit, so a limit set even
    // slightly higher would be noticed.
    constexpr std::uintmax_t kOverLimit = 16u * 1024u * 1024u + 1u;
    // Sparse files: the size is there without the bytes on the disk.
    WriteFile(bigScript, "0 key W down\n");
    // The valid text stays at the start and the added bytes read as zeros, so the expected message
    // has to come from the size and not from a bad first line.
    fs::resize_file(bigScript, kOverLimit);
    WriteFile(bigStore, kProgress);
    fs::resize_file(bigStore, kOverLimit);
    const FolderSnapshot before = SnapshotOf(folder.Path());
    struct Case {
        std::vector<std::string> args;
        std::string fragment;
    };
    const Case cases[] = {
        {{"--script", bigScript, "--store", folder / "s.json"}, "larger than 16 MiB"},
        // Not a regular file: it is read, but never past the limit.
        {{"--script", "/dev/zero", "--store", folder / "s.json"}, "larger than 16 MiB"},
        {{"--store", bigStore}, "more than a settings file may hold (16 MiB)"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--headless", "--seconds", "0.1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProgramRun run = test::RunProgram(kProgram, args);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(FirstLine(run.err).find(c.fragment), std::string::npos) << run.err;
        // The script cases name an s.json that does not exist. An unchanged folder shows that the
        // refusal came before any store was created.
        EXPECT_TRUE(Unchanged(before, folder.Path()));
    }
}

}  // namespace
}  // namespace oy
