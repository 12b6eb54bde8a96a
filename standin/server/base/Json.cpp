/*
 * Reads and writes JSON through JsonCpp. Text that cannot be parsed gives no value, and a lookup
 * that finds nothing gives a default view, so code that handles messages can ask for members
 * without first testing for them.
 */
#include "server/base/Json.h"

#include <charconv>
#include <memory>
#include <sstream>

namespace standin {
namespace {

constexpr int kDeepestNesting = 32;

std::unique_ptr<Json::CharReader> makeReader() {
    Json::CharReaderBuilder builder;
    // Otherwise the reader would accept a valid value followed by other text, such as {} x.
    builder["failIfExtra"] = true;
    // JsonCpp throws when nesting passes this limit, which parseJson() turns into no value.
    builder["stackLimit"] = kDeepestNesting;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

Json::StreamWriterBuilder writerStyle(const char* indentation) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = indentation;
    builder["commentStyle"] = "None";
    builder["emitUTF8"] = true;
    return builder;
}

}  // namespace

JsonView JsonView::operator[](std::string_view key) const {
    // The key is passed as a range, since a string_view need not end in a zero.
    const Json::Value* member =
        value_->isObject() ? value_->find(key.data(), key.data() + key.size()) : nullptr;
    return member ? JsonView(*member) : JsonView();
}

JsonView JsonView::operator[](int index) const {
    return index >= 0 && index < size() ? JsonView((*value_)[index]) : JsonView();
}

int JsonView::asId() const {
    if (!value_->isString()) return asInt();
    const std::string text = asText();
    int id = 0;
    const char* end = text.data() + text.size();
    // The whole text must be a number: "12" gives 12 and "12a" gives 0. A number too large for an
    // int is read to its end but leaves id at 0.
    return std::from_chars(text.data(), end, id).ptr == end ? id : 0;
}

std::vector<JsonView> JsonView::items() const {
    if (!value_->isArray()) return {};
    return {value_->begin(), value_->end()};
}

std::optional<JsonView> JsonView::withId(int id) const {
    for (const JsonView item : items()) {
        if (item["id"].asInt() == id) return item;
    }
    return std::nullopt;
}

Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    // Starting from an object makes an empty list come out as {} and not as null. A repeated key
    // keeps its last value.
    Json::Value result(Json::objectValue);
    for (const auto& [key, value] : members) result[key] = value;
    return result;
}

std::optional<Json::Value> parseJson(std::string_view text) {
    // A reader holds state while it parses, so each thread has its own.
    thread_local const auto reader = makeReader();
    Json::Value value;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    } catch (const Json::Exception&) {  // nested too deeply
    }
    return std::nullopt;
}

std::string compactJson(const Json::Value& value) {
    static const auto style = writerStyle("");
    return Json::writeString(style, value);
}

std::string styledJson(const Json::Value& value) {
    static const auto style = writerStyle("   ");
    return Json::writeString(style, value) + '\n';
}

}  // namespace standin
