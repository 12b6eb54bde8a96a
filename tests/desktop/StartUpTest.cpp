/*
 * Covers the way from the command line to a configured game. Parsing gives either options or an
 * exit status, and applying the options reads the config file, checks the assets and claims the
 * data folder. The second step returns an empty text on success and a message for the player
 * otherwise. It changes shared singletons, which the fixture destroys after each test.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Config.h"
#include "core/Utils.h"
#include "engine/base/Files.h"
#include "host/desktop/Setup.h"
#include "support/Obstacles.h"
#include "support/TempDir.h"

namespace cardhall {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

std::variant<Options, int> parse(std::vector<const char*> words, Program program = Program::Game) {
    // The parser expects the program name in front, as main receives it.
    words.insert(words.begin(), "cardhall");
    return parseOptions(program, static_cast<int>(words.size()), words.data());
}

TEST(OptionsTest, DataDefaultsToTheUsersDataDirectory) {
    setenv("HOME", "/home/li", 1);
    // A relative XDG_DATA_HOME is ignored, so the default falls back to .local/share under HOME.
    setenv("XDG_DATA_HOME", "not/absolute", 1);
    EXPECT_EQ(std::get<Options>(parse({})).data, "/home/li/.local/share/cardhall");
    setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(std::get<Options>(parse({})).data, "/xdg/cardhall");

    const auto given = std::get<Options>(
        parse({"--data", "my data", "--window", "1024x768", "--seed", "9"}, Program::Driver));
    EXPECT_EQ(given.data, "my data");
    EXPECT_EQ(given.window, Size(1024, 768));
    EXPECT_EQ(given.seed, 9u);
}

TEST(OptionsTest, ABadOptionGivesOneLineAndAFailingStatus) {
    // The words cover an unknown option, one of the other program, a missing value, and window
    // sizes with no height, a zero, trailing text or a number too large for an int.
    for (const char* word : {"--colour", "--seed=1", "--data", "--window=800", "--window=800x",
                             "--window=0x600", "--window=800x600px", "--window=800x99999999999"}) {
        testing::internal::CaptureStderr();
        const auto parsed = parse({word});
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("cardhall: [^\n]+\n"))
            << word;
        EXPECT_THAT(parsed, testing::VariantWith<int>(2)) << word;
    }
}

class SetupTest : public testing::Test {
protected:
    // The asset check looks for this folder, so the tests start with one that passes.
    void SetUp() override { fs::create_directory(options.assets / "MyRes"); }
    void TearDown() override { destroySingletons(); }

    std::string applyWith(std::string_view json) {
        options.config = folder.path() / "client.json";
        Utils::putStrToFile(options.config, json);
        // The same options and data folder serve repeated calls, so a test can change one option
        // and apply again.
        return applyOptions(options, data);
    }

    support::TempDir folder;
    // Neither "new" nor "data" exists yet, so a successful start has to create both.
    Options options{.data = folder.path() / "new/data", .assets = folder.path()};
    DataFolder data;
};

TEST_F(SetupTest, TheFileSetsItsKeysAndTheDataFolderIsPrivate) {
    ASSERT_EQ(applyWith(R"({"api_url": "http://a/api.php?", "scramble_byte": 255})"), "");
    EXPECT_EQ(config().api_url, "http://a/api.php?");
    // 255 is the largest value accepted; 256 is refused in the next test. A key that the file
    // leaves out, such as channel_id, keeps its default.
    EXPECT_EQ(config().scramble_byte, 255);
    EXPECT_EQ(config().channel_id, "cardhall0001");
    EXPECT_EQ(assets().root(), folder.path());
    EXPECT_EQ(fs::status(options.data).permissions(), fs::perms::owner_all);
}

TEST_F(SetupTest, EachProblemIsNamed) {
    // The 5,000 open brackets must end in the same message as other bad input, and not in an
    // exception or an exhausted stack.
    const std::pair<std::string, const char*> cases[] = {
        {"", "not a JSON object"},
        {"[1]", "not a JSON object"},
        {std::string(5000, '['), "not a JSON object"},
        {R"({"api_url": 1})", R"("api_url" must be a text)"},
        {R"({"scramble_byte": 256})", "from 0 to 255"},
        {R"({"game_server": "1"})", "must be a number"},
        {R"({"apiurl": "x"})", R"("apiurl" is not a setting)"},
    };
    for (const auto& [json, problem] : cases) EXPECT_THAT(applyWith(json), HasSubstr(problem));

    const fs::path lock = options.data / "lock";
    const std::pair<support::Obstacle, const char*> locks[] = {
        {support::Obstacle::Folder, "这里是一个文件夹，不是文件。请把这个文件夹移走，然后重新启动游戏。"},
        {support::Obstacle::Pipe, "这里不是普通文件，而是管道、设备或套接字。请把它移走，然后重新启动游戏。"},
    };
    for (const auto& [obstacle, told] : locks) {
        // The refused settings above need not have created the data folder, and the obstacle needs
        // a place to stand. It is removed again after its case.
        fs::create_directories(options.data);
        support::place(obstacle, lock);
        EXPECT_EQ(applyWith("{}"), fmt::format("无法锁定数据文件夹 {}，它的锁文件 {}：{}",
                                               options.data.string(), lock.string(), told));
        fs::remove(lock);
    }
    const fs::path own = options.data;
    // applyWith writes the config as a regular file, so a folder below it cannot be made.
    options.data = options.config / "data";
    EXPECT_EQ(applyWith("{}"), fmt::format("无法使用数据文件夹 {}：它所在的文件夹的位置上是一个文件。"
                                           "请把那个文件移走，然后重新启动游戏。",
                                           options.data.string()));
    options.data = own;
    options.assets /= "absent";
    EXPECT_THAT(applyWith("{}"), HasSubstr("其中没有 MyRes。请重新安装游戏。"));
    // Applied directly, because applyWith would set the config path again. The assets are still
    // wrong here, so the message also shows that the config file is read before they are checked.
    options.config = options.assets;
    EXPECT_THAT(applyOptions(options, data), HasSubstr("无法读取配置文件"));
}

TEST_F(SetupTest, ADataFolderServesOneGameAtATime) {
    {
        // Both holders live in one process, so the lock has to tell them apart there. A POSIX
        // record lock belongs to the whole process and would let the second in. The end of the
        // block gives the folder up, after which the same call succeeds.
        DataFolder first;
        ASSERT_EQ(first.claim(options.data), "");
        EXPECT_EQ(applyOptions(options, data),
                  fmt::format("另一个游戏正在使用数据文件夹 {}。请先关闭那个游戏，然后重新启动。",
                              options.data.string()));
    }
    EXPECT_EQ(applyOptions(options, data), "");
}

}  // namespace
}  // namespace cardhall
