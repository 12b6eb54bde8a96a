/*
 * Cuts, counts and repairs text by walking it with step(), which matches the bytes at a position
 * against a table of well-formed sequences. Where none matches it still moves one byte, so every
 * walk comes to an end.
 */
#include "engine/base/Utf8.h"

#include <algorithm>

namespace engine::utf8 {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

/// The well-formed sequences. The range of the second byte rules out overlong forms and surrogates.
struct Form {
    unsigned char firstLead, lastLead, secondLow, secondHigh;
    std::size_t length;
};
// C0, C1 and F5 upward have no row, and F4 stops at 8F because U+10FFFF is the last character. E0
// 80 80 matches nothing, as E0 needs a second byte from A0.
constexpr Form kForms[] = {
    {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3}, {0xE1, 0xEC, 0x80, 0xBF, 3},
    {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4},
    {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
};

bool isBetween(char byte, unsigned char low, unsigned char high) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= low && value <= high;
}

bool startsWith(std::string_view text, const Form& form) {
    return text.size() >= form.length && isBetween(text[0], form.firstLead, form.lastLead) &&
           isBetween(text[1], form.secondLow, form.secondHigh) &&
           std::ranges::all_of(text.substr(2, form.length - 2),
                               [](char byte) { return isBetween(byte, 0x80, 0xBF); });
}

}  // namespace

std::size_t step(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    for (const Form& form : kForms) {
        if (startsWith(text.substr(at), form)) return form.length;
    }
    return 1;
}

std::size_t count(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); at += step(text, at)) ++characters;
    return characters;
}

// With "a" followed by a two-byte character, a limit of 2 gives just "a": the second character
// would end at 3.
std::string_view cutToBytes(std::string_view text, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < text.size() && end + step(text, end) <= maxBytes) end += step(text, end);
    return text.substr(0, end);
}

std::string_view cutToCharacters(std::string_view text, std::size_t maxCharacters) {
    std::size_t end = 0;
    for (; end < text.size() && maxCharacters > 0; --maxCharacters) end += step(text, end);
    return text.substr(0, end);
}

std::string makeValid(std::string_view text) {
    std::string valid;
    while (!text.empty()) {
        const std::size_t length = step(text);
        // step() gives 1 for ASCII too, so the byte's value tells the two apart. A stray byte
        // grows to three, so the result can be longer than the input.
        const bool stray = length == 1 && !isBetween(text[0], 0x01, 0x7F);
        valid += stray ? kReplacement : text.substr(0, length);
        text.remove_prefix(length);
    }
    return valid;
}

}  // namespace engine::utf8
