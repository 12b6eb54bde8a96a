/*
 * Checks what the host and the helpers in Utils and MD5 write to and read from a real folder. The
 * fixture installs a LocalHost on a game folder inside a temporary one, and the chat helpers reach
 * that folder through the installed host. Results are compared with the bytes on disk, so a value
 * that was merely remembered would not pass.
 */
#include <gtest/gtest.h>

#include "core/LocalHost.h"
#include "core/MD5.h"
#include "core/Utils.h"
#include "engine/base/Files.h"
#include "support/TempDir.h"

namespace cardhall {
namespace {

class StorageTest : public testing::Test {
protected:
    void SetUp() override { installHost<LocalHost>(game); }
    void TearDown() override { destroySingletons(); }

    support::TempDir folder;
    std::filesystem::path game = folder.path() / "game";
};

TEST_F(StorageTest, ChatsAreKeptForEachAccountAndFriend) {
    // Writing a chat does not make its folder, so preMkdirOfChat has to come first. Calling it
    // again on an existing folder still counts as success.
    EXPECT_FALSE(Utils::putChatToFile(7, 8, "too early"));
    ASSERT_TRUE(Utils::preMkdirOfChat(7));
    ASSERT_TRUE(Utils::preMkdirOfChat(7));
    EXPECT_TRUE(Utils::putChatToFile(7, 8, "你好"));

    EXPECT_EQ(Utils::getStrFromFile(game / "chats/7/8.json"), "你好");
    EXPECT_EQ(Utils::getChatFromFile(7, 8), "你好");
    EXPECT_EQ(Utils::getChatFromFile(8, 7), "");

    installHost<Host>();  // which has no folder
    EXPECT_FALSE(Utils::preMkdirOfChat(7));
    EXPECT_FALSE(Utils::putChatToFile(7, 8, "lost"));
}

TEST_F(StorageTest, LongPathsAreMadeWhole) {
    // Three names of 200 characters give a path of over 600, while each name stays below the usual
    // limit of 255 for one component.
    const std::string name(200, 'd');
    const auto deep = game / name / name / name / "last";
    EXPECT_TRUE(Utils::makeMultiDir(deep));
    EXPECT_TRUE(is_directory(deep));
    ASSERT_TRUE(Utils::putStrToFile(game / "file", ""));
    // A regular file stands where a parent folder is needed, so the failure must be reported.
    EXPECT_FALSE(Utils::makeMultiDir(game / "file/folder"));
}

TEST_F(StorageTest, StoredTextsStayInsideTheFolder) {
    host().putStringToFile(".account", "text");
    // A second host on the same folder reads the text back, which proves that it reached the disk.
    EXPECT_EQ(LocalHost(game).getStringFromFile(".account"), "text");

    // The file lies beside the game folder, exactly where "../outside" would lead. Reading must
    // give an empty text although the file exists, and writing must leave its content alone.
    ASSERT_TRUE(Utils::putStrToFile(folder.path() / "outside", "theirs"));
    host().putStringToFile("../outside", "ours");
    EXPECT_EQ(host().getStringFromFile("../outside"), "");
    EXPECT_EQ(Utils::getStrFromFile(folder.path() / "outside"), "theirs");
}

TEST_F(StorageTest, APickedAvatarComesBeforeADownloadedOneAndOnlyAPictureCounts) {
    // One pixel of this format takes three bytes after a header of eleven, so the first 12 bytes
    // used below are a picture cut off after one colour value.
    const std::string downloaded = "P6 1 1 255\nabc", picked = "P6 1 1 255\nxyz";
    const std::filesystem::path downloadedFile = game / "avatars/7.mypng",
                                pickedFile = host().getAvatarPath(7);
    const struct {
        std::string downloadedBytes, pickedBytes;
        std::optional<std::string> found;
    } cases[] = {
        {"", "", std::nullopt},       {downloaded, "", downloaded},
        {downloaded, picked, picked}, {downloaded, picked.substr(0, 12), downloaded},
        {"<html>", "", std::nullopt}, {downloaded.substr(0, 12), picked.substr(0, 12), std::nullopt},
    };
    for (const auto& [downloadedBytes, pickedBytes, found] : cases) {
        for (const auto& [file, bytes] :
             {std::pair(downloadedFile, downloadedBytes), {pickedFile, pickedBytes}}) {
            // Both files go before each case, so an empty text means an absent file and no picture
            // is left over from the case before.
            std::filesystem::remove(file);
            if (!bytes.empty()) {
                ASSERT_TRUE(Utils::putStrToFile(file, bytes));
            }
        }
        const std::string answer = host().getAvatarFile(7);
        EXPECT_EQ(answer == "noFile" ? std::nullopt : readFile(answer), found)
            << downloadedBytes << pickedBytes;
    }
}

TEST_F(StorageTest, AFileIsDigestedUpToTheLimit) {
    std::string bytes;
    // The period of 251 shares no factor with a buffer size that is a power of two, so a block
    // read twice or out of order would change the digest. The limit of 4,100 ends four bytes past
    // 4,096, which tries a cut just after such a boundary.
    for (int i = 0; i < 10'000; ++i) bytes += static_cast<char>(i % 251);
    ASSERT_TRUE(Utils::putStrToFile(game / "file", bytes));

    EXPECT_EQ(MD5::MD5Cal(game / "file"), MD5::MD5CalString(bytes));
    EXPECT_EQ(MD5::MD5Cal(game / "file", 4'100), MD5::MD5CalString(bytes.substr(0, 4'100)));
    EXPECT_EQ(MD5::MD5Cal(game / "absent"), std::nullopt);
}

}  // namespace
}  // namespace cardhall
