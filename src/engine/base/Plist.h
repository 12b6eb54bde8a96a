/// The dictionaries of an XML property list, as sprite sheets and particle files use them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Plist {
    /// An unreadable or damaged file is logged and reads as empty.
    static Plist read(const std::filesystem::path& file);

    /// An absent key reads as an empty value.
    const Plist& operator[](std::string_view name) const;

    float number() const;
    /// The first `count` numbers of a text such as "{{2,4},{80,60}}", filled up with zeros.
    std::vector<float> numbers(std::size_t count) const;

    std::string key;
    std::string text;  ///< "true" or "false" for a flag
    std::vector<Plist> members;
};

}  // namespace engine
