/*
 * Sorts the given cards and cuts them into stretches of equal face. Each stretch goes whole into
 * the group for its exact count, and its first cards go into each line no wider than that count.
 * Two tables of member pointers tie a number to its group, for filling, clearing and look-up
 * alike.
 */
#include "net/localtable/CardStatistics.h"

#include <algorithm>
#include <array>

namespace cardhall::localtable {
namespace {

constexpr std::array kGroups{&CardStatistics::card1, &CardStatistics::card2, &CardStatistics::card3,
                             &CardStatistics::card4};
constexpr std::array kLines{&CardStatistics::line1, &CardStatistics::line2, &CardStatistics::line3};

}  // namespace

void CardStatistics::statistics(Cards& cards) {
    clear();
    len = static_cast<int>(cards.size());
    // The scan below compares neighbours only, so equal faces have to lie side by side.
    std::sort(cards.begin(), cards.end(), Card::lesser_callback);
    for (std::span<const Card> rest = cards; !rest.empty();) {
        std::size_t count = 1;
        while (count < rest.size() && rest[count].face == rest[0].face) ++count;
        if (count <= kGroups.size()) {
            append(this->*kGroups[count - 1], rest.first(count));
            // Three fives go whole into card3, and also leave one five in line1, two in line2 and
            // three in line3.
            for (std::size_t width = 1; width <= std::min(count, kLines.size()); ++width)
                append(this->*kLines[width - 1], rest.first(width));
        }
        rest = rest.subspan(count);
    }
    debug();
}

void CardStatistics::clear() {
    for (const auto group : kGroups) (this->*group).clear();
    for (const auto group : kLines) (this->*group).clear();
    len = 0;
}

void CardStatistics::debug() const {
    Card::dump_cards(card1, "card1");
    Card::dump_cards(card2, "card2");
    Card::dump_cards(card3, "card3");
    Card::dump_cards(card4, "card4");
    Card::dump_cards(line1, "line1");
    Card::dump_cards(line2, "line2");
    Card::dump_cards(line3, "line3");
}

const Cards& CardStatistics::exactly(int count) const {
    // The tables start at 0, counts at 1. Through at(), a count outside 1 to 4 throws
    // std::out_of_range.
    return this->*kGroups.at(count - 1);
}

const Cards& CardStatistics::line(int width) const {
    return this->*kLines.at(width - 1);
}

}  // namespace cardhall::localtable
