/// The avatar as all the social screens show it.
#pragma once

#include "ui/widgets/Avatar.h"

namespace cardhall {

inline void addAvatar(Node& parent, Point at, int uid, int sex, std::string_view box = "avatar-box-82.png") {
    parent.add<Avatar>({.at = at}, uid, sex, "avatar-mask-82.png", box, Size(82, 82));
}

}  // namespace cardhall
