/// MD5 digests (RFC 1321) as 32 lower-case hexadecimal digits, which the API wants for its signatures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace cardhall::MD5 {

std::string MD5CalString(std::string_view text);

/// Of the first `limit` bytes of a file; nothing when it cannot be read.
std::optional<std::string> MD5Cal(const std::filesystem::path& file,
                                  std::uint64_t limit = std::numeric_limits<std::uint64_t>::max());

}  // namespace cardhall::MD5
