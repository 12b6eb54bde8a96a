/// The own profile's first tab: who the player is, and the ways to change that.
#pragma once

#include "ui/Style.h"

namespace cardhall {

class UserInfo : public Layer {
public:
    UserInfo();

private:
    void addButtons();
    void addStanding();
    /// Redraws all that the profile dialog can change.
    void updateModify();
    void updateCar();
    Label& showLine(NodeTag tag, Point left, std::string text);
};

}  // namespace cardhall
