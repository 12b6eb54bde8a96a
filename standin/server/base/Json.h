/// Reading JSON that is not trusted, and writing it with little ceremony.
#pragma once

#include <json/json.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace standin {

/// A read-only look at a value that someone else owns. What is missing or mistyped reads as 0 or empty.
class JsonView {
public:
    JsonView(const Json::Value& value = Json::Value::nullSingleton()) : value_(&value) {}

    JsonView operator[](std::string_view key) const;
    JsonView operator[](int index) const;
    bool has(std::string_view key) const { return !(*this)[key].raw().isNull(); }

    /// 0 also for a number that does not fit.
    int asInt() const { return value_->isInt() ? value_->asInt() : 0; }
    /// An integer, or a text of digits: the client sends ids in both forms.
    int asId() const;
    std::string asText() const { return value_->isString() ? value_->asString() : std::string(); }

    /// Of an array.
    int size() const { return value_->isArray() ? static_cast<int>(value_->size()) : 0; }
    std::vector<JsonView> items() const;
    /// The first element of an array of objects that has this "id".
    std::optional<JsonView> withId(int id) const;

    const Json::Value& raw() const { return *value_; }

private:
    const Json::Value* value_;
};

/// `object({{"cmd", 4001}, {"uid", uid}})`
Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members = {});

/// An array, also when the range is empty.
template <class Range>
Json::Value arrayOf(const Range& range) {
    Json::Value array(Json::arrayValue);
    for (const auto& element : range) array.append(element);
    return array;
}

std::optional<Json::Value> parseJson(std::string_view text);
std::string compactJson(const Json::Value& value);
/// The form of the game servers' messages: three-space indentation and a final line feed.
std::string styledJson(const Json::Value& value);

}  // namespace standin
