/// Reading JSON that cannot be trusted, and the two forms in which the game writes it.
#pragma once

#include <json/value.h>

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cardhall {

/// Never throws and never inserts: what is missing, of another type or too large reads as 0 or empty.
/// Like a string_view, it must not outlive the value that it looks at.
class JsonView {
public:
    class Iterator;

    JsonView() = default;
    JsonView(const Json::Value& value) : value_(&value) {}

    JsonView operator[](std::string_view key) const;
    JsonView operator[](std::integral auto index) const { return at(static_cast<std::size_t>(index)); }

    int asInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;
    std::string asString() const;

    bool isNull() const { return value_->isNull(); }
    bool isNumber() const { return value_->isNumeric(); }
    bool isString() const { return value_->isString(); }
    bool isArray() const { return value_->isArray(); }
    bool isObject() const { return value_->isObject(); }
    /// Whether this is an object with that member, be it null.
    bool has(std::string_view key) const;

    /// The elements of an array; anything else has none.
    int size() const { return isArray() ? static_cast<int>(value_->size()) : 0; }
    bool empty() const { return size() == 0; }
    Iterator begin() const;
    Iterator end() const;
    std::vector<int> asInts() const;

    /// The members of an object, by ascending key; anything else has none.
    std::vector<std::pair<std::string, JsonView>> members() const;

    /// For keeping a copy.
    const Json::Value& value() const { return *value_; }

private:
    JsonView at(std::size_t index) const;

    const Json::Value* value_ = &Json::Value::nullSingleton();
};

class JsonView::Iterator {
public:
    using value_type = JsonView;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(JsonView array, int index) : array_(array), index_(index) {}

    JsonView operator*() const { return array_[index_]; }
    Iterator& operator++() {
        ++index_;
        return *this;
    }
    Iterator operator++(int) { return {array_, index_++}; }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

private:
    JsonView array_;
    int index_ = 0;
};

inline JsonView::Iterator JsonView::begin() const {
    return {*this, 0};
}

inline JsonView::Iterator JsonView::end() const {
    return {*this, size()};
}

/// Nothing when the text is not JSON or is nested too deeply. Comments are allowed.
std::optional<Json::Value> parseJson(std::string_view text);

/// Without spaces, in UTF-8, ending with a line feed: the parameters of the HTTP API.
std::string toCompactJson(const Json::Value& value);
/// A member on each line, indented by three spaces, ending with a line feed: packets and chat files. The
/// layout is fixed to the byte (see StyledWriter), since servers compare packets byte for byte.
std::string toStyledJson(const Json::Value& value);

}  // namespace cardhall
