/*
 * Merges a JSON text into the settings, key by key. Two tables map each key to a member of Config,
 * and the table that holds the key decides which type is accepted. A new text or number setting
 * therefore needs only its member and a table entry.
 */
#include "core/Config.h"

#include <fmt/format.h>

#include <map>

#include "core/JsonView.h"

namespace cardhall {
namespace {

constexpr int kLargestNumber = 255;

const std::map<std::string, std::string Config::*> kTexts{
    {"api_url", &Config::api_url},           {"image_url", &Config::image_url},
    {"test_api_url", &Config::test_api_url}, {"test_image_url", &Config::test_image_url},
    {"signing_key", &Config::signing_key},   {"channel_id", &Config::channel_id},
};

const std::map<std::string, int Config::*> kNumbers{
    {"game_server", &Config::game_server},
    {"scramble_byte", &Config::scramble_byte},
    {"login_setting", &Config::login_setting},
};

}  // namespace

// Unlike a server's answer, this file is written by hand, so a slip in it is reported and not read as 0.
std::string Config::merge(std::string_view json) {
    // Text that does not parse becomes a null value and so gets the same message as an array or a
    // bare number.
    const Json::Value root = parseJson(json).value_or(Json::Value());
    if (!root.isObject()) return "it is not a JSON object";

    // Values are stored as the loop goes, so keys visited before a faulty one have already taken
    // effect when the message is returned.
    for (const std::string& key : root.getMemberNames()) {
        const Json::Value& value = root[key];
        if (kTexts.contains(key)) {
            if (!value.isString()) return fmt::format("\"{}\" must be a text", key);
            this->*kTexts.at(key) = value.asString();
        } else if (kNumbers.contains(key)) {
            // isUInt comes first and turns away texts, -1 and 1.5 before asUInt reads the value;
            // 255 passes, 256 does not.
            if (!value.isUInt() || value.asUInt() > kLargestNumber) {
                return fmt::format("\"{}\" must be a number from 0 to {}", key, kLargestNumber);
            }
            this->*kNumbers.at(key) = value.asInt();
        } else {
            return fmt::format("\"{}\" is not a setting", key);
        }
    }
    return {};
}

}  // namespace cardhall
