#include "host/desktop/Setup.h"

#include <fmt/format.h>

#include "core/Config.h"
#include "engine/base/Files.h"
#include "engine/base/Settings.h"

namespace cardhall {
namespace {

std::string useAssets(const std::filesystem::path& folder) {
    std::error_code error;
    if (!is_directory(folder / "MyRes", error)) {
        return fmt::format("the asset folder {} is missing or holds no MyRes/", folder.string());
    }
    assets().setRoot(absolute(folder, error));
    return {};
}

std::string useConfig(const std::filesystem::path& file) {
    if (file.empty()) return {};
    const auto text = readFile(file);
    const std::string problem = text ? config().merge(*text) : "it cannot be read";
    return problem.empty() ? problem
                           : fmt::format("cannot use the configuration {}: {}", file.string(), problem);
}

}  // namespace

std::string applyOptions(const Options& options, DataFolder& data) {
    std::string problem = useConfig(options.config);
    if (problem.empty()) problem = useAssets(options.assets);
    if (problem.empty()) problem = data.claim(options.data);
    if (problem.empty()) settings().open(data.path() / "settings");
    return problem;
}

}  // namespace cardhall
