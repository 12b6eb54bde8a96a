/// Walking and cutting UTF-8 text. A byte that belongs to no well-formed character counts as one character.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// The bytes of the character that starts at `at`: 1 to 4, and 0 at the end of the text.
std::size_t step(std::string_view text, std::size_t at = 0);

/// The number of characters.
std::size_t count(std::string_view text);

/// The longest start of the text that has at most so many bytes and splits no character.
std::string_view cutToBytes(std::string_view text, std::size_t maxBytes);
std::string_view cutToCharacters(std::string_view text, std::size_t maxCharacters);

/// The text with U+FFFD in place of every stray byte and every zero byte.
std::string makeValid(std::string_view text);

}  // namespace engine::utf8
