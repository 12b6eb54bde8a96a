/// Makes an avatar of any picture that the player picks.
#pragma once

#include <filesystem>

namespace cardhall {

inline constexpr int kAvatarPixels = 256;

/// Saves the picture's middle square as a small PNG. False, with `avatar` as it was, when the file is no
/// picture or the avatar cannot be written.
bool saveAsAvatar(const std::filesystem::path& picture, const std::filesystem::path& avatar);

}  // namespace cardhall
