/*
 * Turns the command line into Options, or into an exit status once the help or a complaint has
 * been printed. Defaults are filled in first, and the parser overwrites those that the user names.
 * The game and the driver share the same options, except that the driver alone takes a seed.
 */
#include "host/desktop/Options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <sstream>

namespace cardhall {
namespace {

constexpr int kUsageStatus = 2;
constexpr int kLongestSide = 8192;

// An unset variable and an empty one both give an empty path.
std::filesystem::path fromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

/// Empty when the user has no home.
std::filesystem::path defaultDataFolder() {
    // A relative XDG_DATA_HOME is passed over in favour of HOME.
    if (const auto data = fromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "cardhall";
    const auto home = fromEnvironment("HOME");
    // An empty home stays empty; joined to the rest, it would become a folder relative to wherever
    // the game was started.
    return home.empty() ? home : home / ".local/share/cardhall";
}

Size parseWindow(const std::string& text) {
    std::istringstream stream(text);
    int width = 0, height = 0;
    char by = 0;
    // With noskipws, "1280 x 720" is refused instead of being read as if it had no spaces.
    stream >> std::noskipws >> width >> by >> height;
    // Reading must stop at the end of the text, so "1280x720p" fails on its last letter. "1280x"
    // does reach the end, but leaves the height at 0, below the least side.
    if (!stream.eof() || by != 'x' || std::min(width, height) < kShortestWindowSide ||
        std::max(width, height) > kLongestSide) {
        throw CLI::ValidationError("--window",
                                   fmt::format("expected a size such as 1280x720, each side from {} to {}",
                                               kShortestWindowSide, kLongestSide));
    }
    return {width, height};
}

}  // namespace

std::variant<Options, int> parseOptions(Program program, int argc, const char* const* argv) {
    const bool isGame = program == Program::Game;
    CLI::App app(isGame ? "Cardhall, a suite of play-money card games"
                        : "Plays Cardhall without a window, by commands on standard input",
                 isGame ? "cardhall" : "cardhall-drive");
    Options options{.data = defaultDataFolder(), .assets = CARDHALL_ASSETS};

    app.add_option("--config", options.config,
                   "Server addresses and keys, as JSON (default: the built-in server)")
        ->type_name("FILE");
    // Without a default folder the user must name one, so options.data is not left empty for want
    // of a home.
    app.add_option("--data", options.data, "Where the account and the settings are kept")
        ->type_name("DIR")
        ->default_str(options.data)
        ->required(options.data.empty());
    app.add_option("--assets", options.assets, "The folder that holds MyRes/")->type_name("DIR");
    app.add_option_function<std::string>(
           "--window", [&](const std::string& text) { options.window = parseWindow(text); },
           "The window's size in pixels")
        ->type_name("WxH")
        ->default_str("1280x720");
    if (!isGame) app.add_option("--seed", options.seed, "The seed of all chance")->type_name("N");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // The request for help arrives as an exception too. Success derives from ParseError, so it
        // must be caught first, or the help would be reported as an error.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (try --help)\n", app.get_name(), error.what());
        return kUsageStatus;
    }
    return options;
}

}  // namespace cardhall
