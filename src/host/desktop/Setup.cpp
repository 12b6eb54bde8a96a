/*
 * Applies the parsed options in a fixed order and stops at the first problem, whose text goes back
 * to the caller. Configuration and assets come before the data folder, so a mistake in either
 * leaves that folder untouched.
 */
#include "host/desktop/Setup.h"

#include <fmt/format.h>

#include "core/Config.h"
#include "core/Utils.h"
#include "engine/base/Files.h"
#include "engine/base/Settings.h"

namespace cardhall {
namespace {

std::string useAssets(const std::filesystem::path& folder) {
    std::error_code error;
    // With an error code, a folder that cannot be examined gives false instead of an exception.
    if (!is_directory(folder / "MyRes", error)) {
        return fmt::format("找不到游戏的图片和声音：文件夹 {} 不存在，或其中没有 MyRes。请重新安装游戏。",
                           folder.string());
    }
    // Made absolute, so that a later change of the working directory does not matter.
    assets().setRoot(absolute(folder, error));
    return {};
}

std::string useConfig(const std::filesystem::path& file) {
    // Without a file, config() keeps what it has.
    if (file.empty()) return {};
    const FileRead read = readStoredFile(file);
    if (!read.isRead()) {
        const Utils::FileTrouble trouble = read.isMissing() ? Utils::FileTrouble{"它不存在", "请检查它的名字"}
                                                            : Utils::readTrouble(read.problem);
        return fmt::format("无法读取配置文件 {}：{}。{}。", file.string(), trouble.wrong, trouble.helps);
    }
    const std::string problem = config().merge(read.content);
    return problem.empty() ? problem
                           : fmt::format("配置文件 {} 有误（{}）。请改正这个文件。", file.string(), problem);
}
}  // namespace

std::string applyOptions(const Options& options, DataFolder& data) {
    std::string problem = useConfig(options.config);
    if (problem.empty()) problem = useAssets(options.assets);
    if (problem.empty()) problem = data.claim(options.data);
    // Comes last, because data.path() is set by claim() and the settings must not be opened in a
    // folder that another game holds.
    if (problem.empty()) settings().open(data.path() / "settings");
    return problem;
}

}  // namespace cardhall
