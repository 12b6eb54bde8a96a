/// The fixture of the banker games' tests: a signed-in player with gold to bet.
#pragma once

#include "banker/BankerLayer.h"
#include "banker/panels/BankerBalance.h"
#include "banker/table/BankerChip.h"
#include "support/GameTest.h"

namespace cardhall {

class BankerTest : public support::GameTest {
protected:
    static constexpr int kGold = 3'000'000;

    explicit BankerTest(const BankerGame& game = kLonghuGame, Size window = {1280, 720})
        : GameTest(window), game(game) {
        signIn();
        give(standin::Item::Gold, kGold);
    }

    BankerRoomState& room() const { return game.state(); }
    std::string service() const { return std::string(game.settingPrefix); }
    int serverGold() { return owned(standin::Item::Gold); }
    std::vector<Json::Value> sentOf(BankerCmd command) const { return sent(game.connection, command); }

    void enterGame() {
        BankerLayer::scene(game);
        step();
        waitUntil([this] { return room().infoReady; });
        wait(0.4f);
    }
    /// The strip's chip lies beneath those on the table.
    void chooseChip(int gold) { tap(*sprites(BankerChip::pictureOf(gold)).front()); }
    void bet(int area) {
        tap(game.areaCenter(area));
        wait(0.4f);
    }
    void awaitResult() {
        waitUntil([this] { return room().isSettled(); });
    }
    void awaitNextRound() {
        awaitResult();
        waitUntil([this] { return room().isBetting(); });
    }
    /// A message that the stand-in would not send.
    void receive(std::string_view json) {
        push(service(), parseJson(json).value());
        wait(0.3f);
    }

    const BankerGame& game;
};

}  // namespace cardhall
