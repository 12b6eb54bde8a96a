/// The command line that the game and its driver share.
#pragma once

#include <cstdint>
#include <filesystem>
#include <variant>

#include "core/Core.h"
#include "engine/base/Geometry.h"

namespace cardhall {

enum class Program { Game, Driver };

/// No side of the window is shorter, neither as given by --window nor as dragged at run time.
inline constexpr int kShortestWindowSide = 160;

struct Options {
    std::filesystem::path config;  ///< empty for none
    std::filesystem::path data;
    std::filesystem::path assets;
    Size window{1280, 720};
    std::uint32_t seed = 1;  ///< the driver's alone
};

/// The options, or the status to exit with after the help or the complaint that this has printed.
std::variant<Options, int> parseOptions(Program program, int argc, const char* const* argv);

}  // namespace cardhall
