/// The folder with a player's account and settings, which one running game has to itself.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/Core.h"
#include "engine/base/Handle.h"

namespace cardhall {

class DataFolder {
public:
    /// Makes the folder if need be, private to the user, and locks it for as long as this object or the
    /// process lives. Returns what went wrong, or nothing.
    [[nodiscard]] std::string claim(const std::filesystem::path& folder);

    /// Absolute.
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    Handle<std::FILE, std::fclose> lock_;
};

}  // namespace cardhall
