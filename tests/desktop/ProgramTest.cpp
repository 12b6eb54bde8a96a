#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "core/Utils.h"
#include "host/desktop/DataFolder.h"
#include "support/TempDir.h"

namespace cardhall {
namespace {

/// The real program, on a machine without a display.
TEST(ProgramTest, WhatKeepsTheGameFromStartingIsToldInOneLine) {
    const support::TempDir folder;
    DataFolder taken;
    ASSERT_EQ(taken.claim(folder.path() / "taken"), "");
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("cardhall");

    const std::pair<const char*, std::string> cases[] = {
        {"--window big", "--window"},
        {"--config absent.json", "absent.json"},
        {"--assets absent", "asset folder"},
        {"--data taken", "already running"},
        {"", "no display"},
    };
    for (const auto& [options, told] : cases) {
        const std::string command = fmt::format(
            "cd '{0}' && env -i HOME='{0}' XDG_RUNTIME_DIR='{0}' ASAN_OPTIONS=detect_leaks=0 '{1}' {2} "
            "2>told",
            folder.path().string(), program.string(), options);
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << options;
        EXPECT_THAT(Utils::getStrFromFile(folder.path() / "told"),
                    testing::MatchesRegex("cardhall: [^\n]*" + told + "[^\n]*\n"));
    }
}

}  // namespace
}  // namespace cardhall
