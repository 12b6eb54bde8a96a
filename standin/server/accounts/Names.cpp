#include "server/accounts/Names.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace standin {
namespace {

using Ranges = std::vector<std::pair<char32_t, char32_t>>;  ///< inclusive

constexpr std::string_view kDefaultPrefix = "玩家";
constexpr std::string_view kHidden = "昵称不能含有看不见的字符";

/// Characters that draw nothing, steer the text or break the line: controls, zero-width and joining
/// characters, direction marks and isolates, fillers, variation selectors, the object replacement character,
/// the unassigned gaps among the Hebrew presentation forms, which no font draws, and tags.
const Ranges kInvisible{
    {0x0000, 0x001F}, {0x007F, 0x009F}, {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},
    {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180B, 0x180F},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x206F}, {0x2800, 0x2800}, {0x3164, 0x3164},   {0xFB37, 0xFB37},   {0xFB3D, 0xFB3D},
    {0xFB3F, 0xFB3F}, {0xFB42, 0xFB42}, {0xFB45, 0xFB45},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFC}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}};
/// Symbols that a phone draws as emoji: they take a presentation selector, and a joiner may put two of them
/// together into one.
const Ranges kPictographs{{0x00A9, 0x00A9}, {0x00AE, 0x00AE},  {0x203C, 0x203C}, {0x2049, 0x2049},
                          {0x2122, 0x2122}, {0x2139, 0x2139},  {0x2194, 0x21AA}, {0x231A, 0x23FF},
                          {0x24C2, 0x24C2}, {0x25AA, 0x25FE},  {0x2600, 0x27BF}, {0x2934, 0x2935},
                          {0x2B05, 0x2B55}, {0x3030, 0x3030},  {0x303D, 0x303D}, {0x3297, 0x3297},
                          {0x3299, 0x3299}, {0x1F000, 0x1FAFF}};
constexpr char32_t kJoiner = 0x200D, kTextStyle = 0xFE0E, kEmojiStyle = 0xFE0F, kKeycap = 0x20E3;
/// Blanks beside the space. Inside a name they would pass for it.
const Ranges kOtherBlanks{{0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200A},
                          {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000}};

bool isAmong(char32_t code, const Ranges& ranges) {
    return std::ranges::any_of(
        ranges, [code](const auto& range) { return code >= range.first && code <= range.second; });
}

bool isBlank(char32_t code) {
    return code == ' ' || isAmong(code, kOtherBlanks);
}

bool isDigit(char32_t code) {
    return (code >= '0' && code <= '9') || (code >= U'０' && code <= U'９');
}

struct Character {
    char32_t code;
    std::size_t at;
    std::size_t size;
};

bool isPictograph(char32_t code) {
    return isAmong(code, kPictographs);
}

/// Whether the character at `i` belongs to the one that it follows: a presentation selector after a symbol,
/// or after the digit, "#" or "*" of a keycap; a joiner between two pictographs, the first perhaps with its
/// selector.
bool isPartOfTheCharacterBefore(const std::vector<Character>& characters, std::size_t i) {
    const auto codeAt = [&](std::size_t at) { return at < characters.size() ? characters[at].code : 0; };
    const char32_t code = characters[i].code, before = i > 0 ? codeAt(i - 1) : 0;
    if (code == kTextStyle || code == kEmojiStyle) {
        const bool keycap = (before >= '0' && before <= '9') || before == '#' || before == '*';
        return isPictograph(before) || (keycap && codeAt(i + 1) == kKeycap);
    }
    if (code != kJoiner || !isPictograph(codeAt(i + 1))) return false;
    return isPictograph(before) || (before == kEmojiStyle && i > 1 && isPictograph(codeAt(i - 2)));
}

/// The characters of well-formed UTF-8, or nothing: no stray byte, overlong form or surrogate.
std::optional<std::vector<Character>> decode(std::string_view text) {
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    std::vector<Character> characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t size = lead < 0x80   ? 1
                                 : lead < 0xC0 ? 0
                                 : lead < 0xE0 ? 2
                                 : lead < 0xF0 ? 3
                                 : lead < 0xF5 ? 4
                                               : 0;
        if (size == 0 || at + size > text.size()) return std::nullopt;
        char32_t code = size == 1 ? lead : lead & (0x7F >> size);
        for (std::size_t i = 1; i < size; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            code = code << 6 | (next & 0x3F);
        }
        if (code < kLeast[size] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
        characters.push_back({code, at, size});
        at += size;
    }
    return characters;
}

std::string encode(char32_t code) {
    if (code < 0x80) return {static_cast<char>(code)};
    if (code < 0x800) return {static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))};
    return {static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
            static_cast<char>(0x80 | (code & 0x3F))};
}

/// "玩家" and digits, ASCII or full-width.
bool hasDefaultForm(std::string_view name) {
    if (!name.starts_with(kDefaultPrefix) || name.size() == kDefaultPrefix.size()) return false;
    const auto rest = decode(name.substr(kDefaultPrefix.size()));
    return rest &&
           std::ranges::all_of(*rest, [](const Character& character) { return isDigit(character.code); });
}

}  // namespace

const std::string& blanks() {
    static const std::string all = [] {
        std::string text = " ";
        for (const auto& [first, last] : kOtherBlanks) {
            for (char32_t code = first; code <= last; ++code) text += encode(code);
        }
        return text;
    }();
    return all;
}

std::string defaultName(int uid) {
    return fmt::format("{}{}", kDefaultPrefix, uid);
}

std::string trimmedName(std::string_view name) {
    const auto characters = decode(name);
    if (!characters) return std::string(name);
    const auto blank = [](const Character& character) { return isBlank(character.code); };
    const auto first = std::ranges::find_if_not(*characters, blank);
    if (first == characters->end()) return {};
    const auto last = std::ranges::find_if_not(characters->rbegin(), characters->rend(), blank);
    return std::string(name.substr(first->at, last->at + last->size - first->at));
}

std::optional<std::string_view> objectionToName(std::string_view name, int uid) {
    const auto characters = decode(name);
    if (!characters) return kHidden;
    for (std::size_t i = 0; i < characters->size(); ++i) {
        const char32_t code = (*characters)[i].code;
        const bool hidden = isAmong(code, kInvisible) || isAmong(code, kOtherBlanks);
        if (hidden && !isPartOfTheCharacterBefore(*characters, i)) return kHidden;
    }
    if (name == kSystemName || name == kSystemBankerName) return "该昵称不能使用";
    if (hasDefaultForm(name) && name != defaultName(uid)) return "该昵称已被使用";
    return std::nullopt;
}

}  // namespace standin
