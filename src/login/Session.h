/// What every way of logging in shares.
#pragma once

#include "net/Reply.h"

namespace cardhall {

inline constexpr const char* kSlowNetwork = "您所在的网络环境有点糟糕，请耐心等候";
inline constexpr const char* kConfigurationFailed = "游戏配置获取错误";

/// Takes the account of a good login answer and the game configuration into the model, and starts the
/// links and timers that then run for as long as the game does.
void applyLogin(const Reply& login);

}  // namespace cardhall
