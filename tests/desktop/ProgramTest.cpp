/*
 * Starts the built game as a separate process under conditions in which it cannot run, and reads
 * what it prints. Each case must end with a failing status and exactly one line of explanation,
 * after warnings at most. The obstacles are prepared first in a temporary folder, which is also
 * the working directory of the command, so the options can use relative names.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "core/Utils.h"
#include "host/desktop/DataFolder.h"
#include "support/Obstacles.h"
#include "support/TempDir.h"

namespace cardhall {
namespace {

/// The real program, on a machine without a display.
TEST(ProgramTest, WhatKeepsTheGameFromStartingIsToldInOneLine) {
    const support::TempDir folder;
    DataFolder taken;
    // Held until the test ends, so that the case with this folder finds it in use.
    ASSERT_EQ(taken.claim(folder.path() / "taken"), "");
    // The link leads to the test program itself, and the game is expected beside it.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("cardhall");

    std::filesystem::create_directory(folder.path() / "piped");
    support::place(support::Obstacle::Pipe, folder.path() / "piped/settings");

    const std::pair<const char*, std::string> cases[] = {
        {"--window big", "--window"},
        {"--config absent.json", "无法读取配置文件 absent.json：它不存在。请检查它的名字。"},
        {"--assets absent", "其中没有 MyRes。请重新安装游戏。"},
        {"--data taken", "另一个游戏正在使用数据文件夹 taken。请先关闭那个游戏"},
        {"", "无法打开游戏窗口（no display"},
        {"--data piped", "无法打开游戏窗口"},  // settings that cannot be read are kept in memory
    };
    for (const auto& [options, told] : cases) {
        // env -i removes the display variables along with the rest of the environment. The timeout
        // ends a game that starts after all, and the missing message then fails the case.
        const std::string command = fmt::format(
            "cd '{0}' && env -i HOME='{0}' XDG_RUNTIME_DIR='{0}' ASAN_OPTIONS=detect_leaks=0 timeout 60 "
            "'{1}' "
            "{2} 2>told",
            folder.path().string(), program.string(), options);
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << options;
        // The expected text becomes part of a regular expression, so a new case must mind
        // characters with a special meaning there.
        EXPECT_THAT(Utils::getStrFromFile(folder.path() / "told"),
                    testing::MatchesRegex("(warning: [^\n]*\n)*cardhall: [^\n]*" + told + "[^\n]*\n"));
    }
}

}  // namespace
}  // namespace cardhall
