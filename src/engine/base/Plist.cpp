/*
 * Builds a tree of Plist values from the XML dictionaries and answers lookups in it. Whatever is
 * absent comes back as an empty value that reads as zeros, so a chain of lookups needs no checks
 * in between.
 */
#include "engine/base/Plist.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kMaxDepth = 8;

Plist readValue(pugi::xml_node element, int depth) {
    const std::string_view kind = element.name();
    Plist value;
    // A flag's element has no content, so its name becomes the text.
    value.text = kind == "true" || kind == "false" ? kind : element.child_value();
    if (kind != "dict" || depth == kMaxDepth) return value;
    for (const pugi::xml_node key : element.children("key")) {
        // The value is the element after the key. A key without one gives a null node, which reads
        // as an empty value.
        value.members.push_back(readValue(key.next_sibling(), depth + 1));
        value.members.back().key = key.child_value();
    }
    return value;
}

}  // namespace

Plist Plist::read(const std::filesystem::path& file) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(file.c_str());
    const pugi::xml_node root = document.child("plist").child("dict");
    if (parsed && root) return readValue(root, 0);
    logError("Plist::read [{}] {}", file.string(), parsed ? "holds no dictionary" : parsed.description());
    return {};
}

const Plist& Plist::operator[](std::string_view name) const {
    static const Plist absent;
    for (const Plist& member : members) {
        if (member.key == name) return member;
    }
    return absent;
}

float Plist::number() const {
    return numbers(1).front();
}

std::vector<float> Plist::numbers(std::size_t count) const {
    std::vector<float> found;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at < end;) {
        float value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error == std::errc()) found.push_back(std::isfinite(value) ? value : 0);
        // Where no number starts, `next` equals `at` and one character is skipped: in "{2,4}" the
        // braces and the comma are stepped over, and 2 and 4 are found.
        at = std::max(next, at + 1);
    }
    found.resize(count);
    return found;
}

}  // namespace engine
