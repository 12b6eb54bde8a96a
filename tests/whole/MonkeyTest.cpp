/// Short here; MONKEY_SEED, MONKEY_ACTS and GARBLED_MESSAGES in the environment make the long runs.

#include "support/Monkey.h"

namespace support {
namespace {

int fromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

struct MonkeyTest : Monkey {
    MonkeyTest() : Monkey(fromEnvironment("MONKEY_SEED", 1)) {}
};

TEST_F(MonkeyTest, EveryScreenCanBeLeftAndAtRestTheWalletIsTheServers) {
    constexpr int kActsBetweenRests = 100;
    for (int acts = 0; acts < fromEnvironment("MONKEY_ACTS", 600); acts += kActsBetweenRests) {
        SCOPED_TRACE(fmt::format("after {} acts", acts));
        for (int i = 0; i < kActsBetweenRests; ++i) act();
        returnToLobby();
        ASSERT_EQ(model().venueIndex, GameModel::kNoVenue) << "the heartbeat would leave the wallet alone";
        // A player who holds a bank is not at rest until its rounds are over.
        waitUntil(
            [this] { return model().money == owned(Item::Gold) && model().rmb == owned(Item::Diamonds); },
            300);
    }
}

TEST_F(MonkeyTest, GarbledMessagesAndAnswersNeverCrashTheLiveScreens) {
    startGarbling();
    for (int sent = 0; sent < fromEnvironment("GARBLED_MESSAGES", 3000); ++sent) {
        if (sent % 10 == 0) act();
        sendGarbled();
    }
}

}  // namespace
}  // namespace support
