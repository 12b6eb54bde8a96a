/// A player in the lobby, and the ways to the cards and the table that the profile's tests share.
#pragma once

#include "core/Routes.h"
#include "room/layers/RoomPlayer.h"
#include "shop/ShopFixture.h"
#include "ui/widgets/Avatar.h"

namespace support {

// Adds the steps shared by the profile tests to the shop's fixture. The helpers that tap also
// wait, so a test can look at the screen right after them.
class ProfileFixture : public ShopFixture {
protected:
    static constexpr int kBot = standin::Bots::kFirstUid;

    // The lobby must be on the screen, since the result of find is used without a check.
    void openFromLobby(Lobby::Tag button) {
        tap(*find<Lobby>()->child(button));
        slide();
    }
    void openCard(int uid) {
        openPlayerCard(director().scene(), uid);
        wait(0.6f);
    }
    void sitDown() {
        act("lobby-venue-classes.png");
        press("lobby-sub-venue-junior.png");
        waitForPicture("room-ready01.png");
        wait(3);
    }

    // Runs on the server and returns a copy, so a test has to call it again to see a later change.
    standin::Account account(int uid) {
        return server().run([uid](standin::Context& context) { return context.accounts.get(uid); });
    }
    // Sets the cars on the device and in the server's account alike, so that the two agree before
    // a test begins.
    void giveCars(const CarCounts& cars, int inUse) {
        const int uid = model().uid;
        model().motoring.setOnDevice(cars);
        model().cur_motoring.setOnDevice(inUse);
        server().run([&](standin::Context& context) {
            context.accounts.update(uid, [&](standin::Account& account) {
                account.cars = cars;
                account.currentCar = inUse;
            });
        });
    }
};

}  // namespace support
