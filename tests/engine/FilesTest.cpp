/*
 * Checks how files are read and replaced on disk, and how the settings built on that behave across
 * restarts and damage. Each test works on one path in its own temporary folder, and puts there a
 * plain file, broken text or something that is no file at all. What matters throughout is that a
 * missing file, an unreadable one and an empty one stay distinct, and that a failure leaves what
 * was on disk alone.
 */
#include "engine/base/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/base/Settings.h"
#include "support/Obstacles.h"
#include "support/TempDir.h"

namespace engine {
namespace {

class FilesTest : public testing::Test {
protected:
    // Settings are a singleton, so without this their values and open path would reach the next
    // test. It runs before the folder is deleted.
    void TearDown() override { destroySingletons(); }

    support::TempDir folder;
    std::filesystem::path file = folder.path() / "file";
};

TEST_F(FilesTest, BytesComeBackAsWrittenAndOnlyTheUserMayReadThem) {
    // Zero bytes, a line end of two characters and a byte that is not UTF-8 would each show up
    // text handling on the way.
    const std::string bytes = std::string(40'000, '\0') + "\r\n\xff";
    ASSERT_TRUE(replaceFile(file, bytes));
    EXPECT_EQ(readFile(file), bytes);
    ASSERT_TRUE(replaceFile(file, ""));
    // An empty file gives an empty string, while a failed read gives nullopt.
    EXPECT_EQ(readFile(file), "");
    using std::filesystem::perms;
    EXPECT_EQ(status(file).permissions(), perms::owner_read | perms::owner_write);

    EXPECT_EQ(readFile(folder.path() / "absent"), std::nullopt);
    EXPECT_EQ(readFile(folder.path()), std::nullopt);
    EXPECT_FALSE(replaceFile(folder.path() / "absent/file", "text"));
}

TEST_F(FilesTest, OnlyAFileThatIsNotThereIsMissing) {
    EXPECT_TRUE(readStoredFile(folder.path() / "absent").isMissing());
    ASSERT_TRUE(replaceFile(file, "text"));
    EXPECT_EQ(readStoredFile(file).content, "text");
    // The path leads through a plain file, so opening it fails for another reason than absence,
    // and must not pass for a fresh start.
    EXPECT_TRUE(readStoredFile(file / "below").isUnreadable());

    const FileRead inFolder = readStoredFile(folder.path());
    EXPECT_TRUE(inFolder.isUnreadable());
    EXPECT_EQ(inFolder.why(), "it is a folder");
    support::placeUnopenable(folder.path() / "socket");
    EXPECT_TRUE(readStoredFile(folder.path() / "socket").isUnreadable());

    // Opening a pipe without a writer blocks and an endless device never reaches its end, so these
    // have to be recognised before their content is read.
    const std::pair<support::Obstacle, const char*> others[] = {
        {support::Obstacle::Pipe, "it is not a plain file"},
        {support::Obstacle::EndlessDevice, "it is not a plain file"},
        {support::Obstacle::Huge, "it is far too large"},
    };
    int placed = 0;
    for (const auto& [obstacle, why] : others) {
        const std::filesystem::path other = folder.path() / std::to_string(++placed);
        support::place(obstacle, other);
        const FileRead read = readStoredFile(other);
        EXPECT_TRUE(read.isUnreadable()) << why;
        EXPECT_EQ(read.why(), why);
    }
}

TEST_F(FilesTest, AWriteThatFailsHalfWayLeavesTheOldFileAndNoDraft) {
    ASSERT_TRUE(replaceFile(file, "old"));
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit is lowered. An ordinary process could not raise a lowered hard limit
    // again.
    const rlimit small{1000, before.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write past 1000 bytes fail
    // with an error that replaceFile() can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool replaced = replaceFile(file, std::string(2000, 'x'));
    // The limit holds for the whole process, so it is lifted before anything else writes, such as
    // a failure message.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(readFile(file), "old");
    // The one entry is the old file, so no partly written draft is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(FilesTest, FlushedSettingsOutlastARestart) {
    settings().open(file);
    settings().set("bg Music", 0.37);
    settings().set("quiet", 1);
    ASSERT_TRUE(settings().flush());
    settings().set("unflushed", 1);

    // Stands for the restart: the next settings() is a new object that knows only what flush()
    // wrote.
    destroySingletons();
    settings().open(file);
    EXPECT_EQ(settings().getDouble("bg Music"), 0.37);
    EXPECT_EQ(settings().getInt("quiet"), 1);
    EXPECT_EQ(settings().getInt("unflushed", 9), 9);
}

TEST_F(FilesTest, SettingsThatCannotBeReadAreNotWrittenOver) {
    for (const support::Obstacle obstacle :
         {support::Obstacle::Socket, support::Obstacle::Pipe, support::Obstacle::Folder}) {
        const std::filesystem::file_type type = support::place(obstacle, file);
        settings().open(file);
        settings().set("quiet", 1);
        EXPECT_FALSE(settings().flush());
        EXPECT_EQ(settings().getInt("quiet"), 1);
        // symlink_status() looks at the entry itself, so a changed type would mean that the flush
        // had put a file in its place.
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), type);
        std::filesystem::remove(file);
    }
}

TEST_F(FilesTest, DamagedSettingsReadAsEmpty) {
    // In turn a value that is no number, a key cut short, a number too large for a double and
    // bytes that are not UTF-8. The sound first line is given up with the rest, so "quiet" falls
    // back to 9.
    for (const char* damaged :
         {"\"quiet\" 1\n\"sound\" x\n", "\"quiet\" 1\n\"sou", "\"quiet\" 1\n\"sound\" 1e999", "\xff\xfe"}) {
        ASSERT_TRUE(replaceFile(file, damaged));
        settings().open(file);
        EXPECT_EQ(settings().getInt("quiet", 9), 9) << damaged;
        settings().set("sound", 1);
        ASSERT_TRUE(settings().flush());

        std::vector<std::string> kept;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path().filename().string().starts_with("file.damaged-"))
                kept.push_back(readFile(entry.path()).value_or("(unreadable)"));
            // Clears this round's copy away, so that the next round finds just its own.
            if (entry.path() != file) std::filesystem::remove(entry.path());
        }
        EXPECT_THAT(kept, testing::ElementsAre(damaged)) << "kept beside it before it was replaced";
    }
}

}  // namespace
}  // namespace engine
