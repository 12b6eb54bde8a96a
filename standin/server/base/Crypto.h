/// Secrets, digests and password hashes.
#pragma once

#include <string>
#include <string_view>

namespace standin {

/// Unguessable lower-case letters and digits.
std::string randomToken(int length);

/// As lower-case hexadecimal digits. MD5 is what the client signs with; digestOf() is for storing tokens.
std::string md5Of(std::string_view text);
std::string digestOf(std::string_view text);

/// Takes the same time wherever the two differ.
bool sameSecret(std::string_view one, std::string_view other);

/// A `cheap` hash is for tests alone.
std::string hashPassword(std::string_view password, bool cheap);
bool passwordMatches(const std::string& hash, std::string_view password);

}  // namespace standin
