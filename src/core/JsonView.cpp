#include "core/JsonView.h"

#include <json/reader.h>
#include <json/writer.h>

#include <cmath>
#include <memory>

namespace cardhall {
namespace {

constexpr int kMaxNesting = 100;
constexpr double kInt64Limit = 0x1p63;

std::unique_ptr<Json::CharReader> makeReader() {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["stackLimit"] = kMaxNesting;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

std::string write(const Json::Value& value, const char* indentation) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = indentation;
    builder["commentStyle"] = "None";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value) + '\n';
}

}  // namespace

JsonView JsonView::operator[](std::string_view key) const {
    const Json::Value* member = isObject() ? value_->find(key.data(), key.data() + key.size()) : nullptr;
    return member ? JsonView(*member) : JsonView();
}

JsonView JsonView::at(std::size_t index) const {
    if (index >= static_cast<std::size_t>(size())) return {};
    return (*value_)[static_cast<Json::ArrayIndex>(index)];
}

int JsonView::asInt() const {
    const std::int64_t number = asInt64();
    return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

std::int64_t JsonView::asInt64() const {
    if (value_->isInt64() || value_->isBool()) return value_->asInt64();
    const double number = asDouble();
    return std::abs(number) < kInt64Limit ? static_cast<std::int64_t>(number) : 0;
}

double JsonView::asDouble() const {
    return isNumber() ? value_->asDouble() : 0;
}

std::string JsonView::asString() const {
    return isString() ? value_->asString() : std::string();
}

bool JsonView::has(std::string_view key) const {
    return isObject() && value_->isMember(key.data(), key.data() + key.size());
}

std::vector<int> JsonView::asInts() const {
    std::vector<int> numbers;
    for (const JsonView element : *this) numbers.push_back(element.asInt());
    return numbers;
}

std::vector<std::pair<std::string, JsonView>> JsonView::members() const {
    std::vector<std::pair<std::string, JsonView>> found;
    if (!isObject()) return found;
    for (auto member = value_->begin(); member != value_->end(); ++member) {
        found.emplace_back(member.name(), JsonView(*member));
    }
    return found;
}

std::optional<Json::Value> parseJson(std::string_view text) {
    thread_local const auto reader = makeReader();
    try {
        Json::Value value;
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    } catch (const Json::Exception&) {
        // This is how the library reports too deep a nesting.
    }
    return std::nullopt;
}

std::string toCompactJson(const Json::Value& value) {
    return write(value, "");
}

std::string toStyledJson(const Json::Value& value) {
    return write(value, "   ");
}

}  // namespace cardhall
