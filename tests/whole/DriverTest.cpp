/*
 * Runs the driver as a child process on a scripted command file, then checks its exit status,
 * output streams and screenshot.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/JsonView.h"
#include "engine/base/Files.h"
#include "engine/draw/ImageFile.h"
#include "support/TempDir.h"

namespace support {
namespace {

using testing::HasSubstr;

TEST(DriverTest, PlaysItsCommandsAndStopsAtTheFirstThatFails) {
    const TempDir folder;
    // The driver is looked up beside the running test binary, so both must sit in one directory.
    const auto driver = std::filesystem::read_symlink("/proc/self/exe").replace_filename("cardhall-drive");
    ASSERT_TRUE(engine::replaceFile(folder.path() / "commands",
                                    "wait 3\nback\nwait 0.5\nshot exit.png\ntree\npress absent.png\ntree\n"));
    // Changing directory first makes out, err and the relative exit.png land in the temporary
    // folder.
    const std::string command =
        fmt::format("cd '{}' && '{}' --data data --window 1024x768 <commands >out 2>err",
                    folder.path().string(), driver.string());
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 1);

    const std::string out = engine::readFile(folder.path() / "out").value();
    // One newline means one tree was printed: the second tree command follows the failing press
    // and must not run.
    EXPECT_EQ(std::ranges::count(out, '\n'), 1);
    EXPECT_EQ(cardhall::parseJson(out).value()["scene"]["children"][0]["class"], "Lobby");
    EXPECT_THAT(out, HasSubstr("真的要退出吗"));
    EXPECT_THAT(engine::readFile(folder.path() / "err").value(),
                HasSubstr("press absent.png: no visible sprite"));
    EXPECT_EQ(engine::measureImage(folder.path() / "exit.png"), engine::Size(1024, 768));
}

}  // namespace
}  // namespace support
