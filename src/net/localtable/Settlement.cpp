/*
 * Fixes an amount for each farmer, books it on him, and books the sum on the landlord with the
 * opposite outcome.
 */
#include "net/localtable/Settlement.h"

#include <algorithm>
#include <limits>

namespace cardhall::localtable {
namespace {

int capped(std::int64_t gold) {
    return static_cast<int>(std::min<std::int64_t>(gold, std::numeric_limits<int>::max()));
}

void book(Player& player, std::int64_t amount, Role winner) {
    const bool won = player.role == winner;
    player.cur_money = capped(won ? amount * 9 / 10 : amount);
    player.cur_coin = 0;
    player.money = capped(std::int64_t{player.money} + (won ? player.cur_money : -player.cur_money));
}

}  // namespace

void settle(Player& landlord, std::array<Player*, 2> farmers, Role winner, std::int64_t stake) {
    // Halved because the landlord faces two farmers. With 1000 gold a stake of 800 becomes 500;
    // farmers owning 300 and 2000 then stand for 300 and 500.
    stake = std::min<std::int64_t>(stake, landlord.money / 2);
    std::int64_t total = 0;
    for (Player* farmer : farmers) {
        const std::int64_t amount = std::min<std::int64_t>(farmer->money, stake);
        book(*farmer, amount, winner);
        total += amount;
    }
    book(landlord, total, winner);
}

}  // namespace cardhall::localtable
