/// The messages of the banker games' servers.
#pragma once

namespace standin::banker {

// The 1000s arrive from clients and choose the branch in Room::handle(); the 4000s go out as "cmd"
// in replies and broadcasts. The values are part of the protocol, so renumbering breaks clients.
enum Cmd {
    kBet = 1002,
    kInfo = 1003,
    kWallet = 1005,
    kChat = 1006,
    kApply = 1007,
    kWithdraw = 1008,
    kShowQueue = 1009,

    kRoundStarted = 4003,
    kBetTaken = 4004,
    kBetRefused = 4005,
    kState = 4006,
    kStateRefused = 4007,
    kRoundEnded = 4008,
    kOwnWallet = 4010,
    kChatLine = 4011,
    kApplied = 4012,
    kApplicationRefused = 4013,
    kWithdrawn = 4014,
    kWithdrawalRefused = 4015,
    kQueue = 4016,
    kNewBanker = 4017,
    kBankerUpdate = 4018,
    kBankerInfo = 4019,
};

}  // namespace standin::banker
