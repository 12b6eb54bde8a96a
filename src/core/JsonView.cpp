/*
 * Parses text into Json::Value trees, reads them through JsonView and writes them back as text.
 * parseJson() gives its caller the tree, while a JsonView is only a pointer into one, so the tree
 * must stay alive and unchanged as long as views of it are in use. The library's writer produces
 * the compact form, and StyledWriter builds the styled one in a single growing string, deciding
 * for each array whether its elements share a line.
 */
#include "core/JsonView.h"

#include <json/reader.h>
#include <json/writer.h>

#include <cmath>
#include <memory>

namespace cardhall {
namespace {

// The library throws when a text nests deeper than this, which also bounds how deep StyledWriter
// recurses into a parsed value.
constexpr int kMaxNesting = 100;
// 2^63 itself no longer fits an int64, and 2^63 - 1 has no exact double, hence the strict
// less-than in asInt64().
constexpr double kInt64Limit = 0x1p63;

std::unique_ptr<Json::CharReader> makeReader() {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["stackLimit"] = kMaxNesting;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

// The library ends its text without a line feed, so one is appended.
std::string toCompact(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["commentStyle"] = "None";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value) + '\n';
}

/// The styled layout, which the game servers read byte for byte: a member or an element on each line,
/// three spaces deeper for each level; a nested object or array opens on its key's line; an array of
/// scalars that fits in a short line stays on one line, "[ 1, 2 ]"; "{}" and "[]" when empty; text in
/// UTF-8 as it is, with only quotes, backslashes and control characters escaped.
class StyledWriter {
public:
    // Moves the text out, so a writer serves for one document only.
    std::string write(const Json::Value& root) {
        writeValue(root);
        document_ += '\n';
        return std::move(document_);
    }

private:
    static constexpr std::size_t kRightMargin = 74;
    static constexpr std::string_view kIndentation = "   ";

    static std::string quoted(std::string_view text) {
        static constexpr char kHex[] = "0123456789ABCDEF";
        std::string result = "\"";
        for (const char c : text) {
            switch (c) {
            case '"': result += "\\\""; break;
            case '\\': result += "\\\\"; break;
            case '\b': result += "\\b"; break;
            case '\f': result += "\\f"; break;
            case '\n': result += "\\n"; break;
            case '\r': result += "\\r"; break;
            case '\t': result += "\\t"; break;
            default:
                // Bytes of multi-byte UTF-8 characters are negative where char is signed; without
                // the cast they would pass for control characters.
                if (static_cast<unsigned char>(c) < 0x20) {
                    result += "\\u00";
                    result += kHex[c >> 4];
                    result += kHex[c & 0xF];
                } else {
                    result += c;
                }
            }
        }
        return result += '"';
    }

    void writeValue(const Json::Value& value) {
        switch (value.type()) {
        case Json::nullValue: return pushValue("null");
        case Json::intValue: return pushValue(std::to_string(value.asLargestInt()));
        case Json::uintValue: return pushValue(std::to_string(value.asLargestUInt()));
        case Json::realValue: return pushValue(Json::valueToString(value.asDouble()));
        case Json::booleanValue: return pushValue(value.asBool() ? "true" : "false");
        case Json::stringValue: {
            const char* begin = nullptr;
            const char* end = nullptr;
            // Taken as a range, so that a text with a zero byte inside is not cut short there.
            value.getString(&begin, &end);
            return pushValue(quoted({begin, static_cast<std::size_t>(end - begin)}));
        }
        case Json::arrayValue: return writeArray(value);
        case Json::objectValue: return writeObject(value);
        }
    }

    void writeObject(const Json::Value& value) {
        // Goes through pushValue() as a scalar does, so that an empty object can stand in a
        // one-line array.
        if (value.empty()) return pushValue("{}");
        writeWithIndent("{");
        indent_ += kIndentation;
        // The names come in ascending order, so the output does not depend on the order of
        // insertion.
        const std::vector<std::string> names = value.getMemberNames();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i > 0) document_ += ',';
            writeWithIndent(quoted(names[i]));
            document_ += " : ";
            writeValue(value[names[i]]);
        }
        indent_.resize(indent_.size() - kIndentation.size());
        writeWithIndent("}");
    }

    void writeArray(const Json::Value& value) {
        const Json::ArrayIndex size = value.size();
        if (size == 0) return pushValue("[]");
        // Besides answering, this call fills elements_, which both branches below rely on.
        if (!isMultiLine(value)) {
            document_ += "[ ";
            for (Json::ArrayIndex i = 0; i < size; ++i) {
                if (i > 0) document_ += ", ";
                document_ += elements_[i];
            }
            document_ += " ]";
            return;
        }
        writeWithIndent("[");
        indent_ += kIndentation;
        // A long array of scalars was written out already while it was measured.
        const std::vector<std::string> written = std::move(elements_);
        for (Json::ArrayIndex i = 0; i < size; ++i) {
            if (i > 0) document_ += ',';
            // Empty when isMultiLine() answered before measuring. Each element is then written in
            // place, and a nested bracket opens right after the indentation.
            if (!written.empty()) {
                writeWithIndent(written[i]);
            } else {
                writeIndent();
                writeValue(value[i]);
            }
        }
        indent_.resize(indent_.size() - kIndentation.size());
        writeWithIndent("]");
    }

    /// On several lines when it holds a non-empty object or array, or when one line would reach the margin.
    /// Otherwise the elements are left written in elements_.
    bool isMultiLine(const Json::Value& value) {
        const Json::ArrayIndex size = value.size();
        elements_.clear();
        // An element takes at least one character and two of separator: 25 elements give 75 and
        // are split unmeasured, 24 give 72 and are measured.
        if (std::size_t{size} * 3 >= kRightMargin) return true;
        for (const Json::Value& element : value) {
            if ((element.isArray() || element.isObject()) && !element.empty()) return true;
        }
        // Diverts pushValue() into elements_. Non-empty containers were ruled out above, so each
        // element adds exactly one entry and no nested call clears the list.
        collecting_ = true;
        // For 1 and 2 this is 4 + 2, and their two digits make 8, the length of "[ 1, 2 ]". The
        // array must not be empty, or size - 1 would wrap; writeArray() sees to that.
        std::size_t lineLength = 4 + (size - 1) * 2;  // "[ ", ", " between, " ]"
        for (const Json::Value& element : value) {
            writeValue(element);
            lineLength += elements_.back().size();
        }
        collecting_ = false;
        return lineLength >= kRightMargin;
    }

    void pushValue(std::string text) {
        if (collecting_) {
            elements_.push_back(std::move(text));
        } else {
            document_ += text;
        }
    }

    /// A new line at the current depth, unless the line already ends with the space after a key.
    void writeIndent() {
        if (!document_.empty()) {
            // The space is the one after a key's colon or the end of an indentation just written,
            // so a bracket opens on that same line.
            if (document_.back() == ' ') return;
            if (document_.back() != '\n') document_ += '\n';
        }
        document_ += indent_;
    }

    void writeWithIndent(std::string_view text) {
        writeIndent();
        document_ += text;
    }

    std::string document_;
    std::string indent_;
    std::vector<std::string> elements_;
    bool collecting_ = false;
};

}  // namespace

JsonView JsonView::operator[](std::string_view key) const {
    // The type is checked first because the library's find() throws on a value such as a number or
    // an array.
    const Json::Value* member = isObject() ? value_->find(key.data(), key.data() + key.size()) : nullptr;
    return member ? JsonView(*member) : JsonView();
}

JsonView JsonView::at(std::size_t index) const {
    // A negative index has become a huge unsigned one by now, so this one test rejects both ends,
    // and also whatever is not an array.
    if (index >= static_cast<std::size_t>(size())) return {};
    return (*value_)[static_cast<Json::ArrayIndex>(index)];
}

int JsonView::asInt() const {
    const std::int64_t number = asInt64();
    // Out of range gives 0, not the nearest limit: 3000000000 reads as 0.
    return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

std::int64_t JsonView::asInt64() const {
    // Booleans are taken here, true as 1, since asDouble() counts them as no number and gives 0.
    if (value_->isInt64() || value_->isBool()) return value_->asInt64();
    const double number = asDouble();
    // Drops the fraction, so 2.9 reads as 2. NaN fails the comparison and gives 0 too, which keeps
    // the cast defined.
    return std::abs(number) < kInt64Limit ? static_cast<std::int64_t>(number) : 0;
}

double JsonView::asDouble() const {
    return isNumber() ? value_->asDouble() : 0;
}

std::string JsonView::asString() const {
    // Stricter than the library's asString(), which would turn a number into text.
    return isString() ? value_->asString() : std::string();
}

bool JsonView::has(std::string_view key) const {
    return isObject() && value_->isMember(key.data(), key.data() + key.size());
}

std::vector<int> JsonView::asInts() const {
    std::vector<int> numbers;
    // An element that is no number still adds its 0, so positions match those of the array.
    for (const JsonView element : *this) numbers.push_back(element.asInt());
    return numbers;
}

std::vector<std::pair<std::string, JsonView>> JsonView::members() const {
    std::vector<std::pair<std::string, JsonView>> found;
    if (!isObject()) return found;
    for (auto member = value_->begin(); member != value_->end(); ++member) {
        // The name is a copy, but the view points into the tree.
        found.emplace_back(member.name(), JsonView(*member));
    }
    return found;
}

std::optional<Json::Value> parseJson(std::string_view text) {
    // One reader for each thread, built at its first call and reused, so threads need no lock.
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
    return toCompact(value);
}

std::string toStyledJson(const Json::Value& value) {
    return StyledWriter().write(value);
}

}  // namespace cardhall
