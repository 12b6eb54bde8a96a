/// A newer version of the game, as the server's answer to the update check describes it.
#pragma once

#include <string>

#include "core/JsonView.h"

namespace cardhall {

class UpdateOffer {
public:
    explicit UpdateOffer(const JsonView& data);

    std::string text() const { return features_ + " " + versions_; }
    std::string forcedText() const { return features_ + " 强制更新，" + versions_; }

    /// Opens the download in the browser and ends the application.
    void accept() const;

private:
    std::string features_;
    std::string versions_;
    std::string url_;
};

}  // namespace cardhall
