/// The settings of a build: which servers it talks to and how. The keys are those of the --config file.
#pragma once

#include <string>
#include <string_view>

#include "core/Core.h"
#include "engine/base/Singleton.h"

namespace cardhall {

struct Config : Singleton<Config> {
    /// Takes the keys that the JSON object has and keeps the other values. Returns what is wrong with the
    /// text, or nothing.
    [[nodiscard]] std::string merge(std::string_view json);

    std::string api_url;    ///< ends with "api.php?"
    std::string image_url;  ///< a host with an optional port and scheme
    std::string test_api_url, test_image_url;
    int game_server = 0;      ///< 1 selects the test pair
    std::string signing_key;  ///< signs the registration requests; never logged
    int scramble_byte = 0;    ///< 0 to 255, the same as the game servers'
    std::string channel_id = "cardhall0001";
    int login_setting = 0;  ///< 1 logs in through the partner service
};

inline Config& config() {
    return Config::getInstance();
}

}  // namespace cardhall
