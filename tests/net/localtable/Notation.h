/// Cards written as their faces, as in "333 TJQ SB".
#pragma once

#include <gmock/gmock.h>

#include "net/localtable/HoleCards.h"

namespace cardhall::localtable {

/// A face that recurs takes the next suit.
inline Cards cards(std::string_view text) {
    constexpr std::string_view kByRank = " A23456789TJQKSB";
    std::map<char, int> seen;
    Cards all;
    for (const char face : text) {
        if (face != ' ') all.emplace_back(static_cast<int>(kByRank.find(face)), seen[face]++);
    }
    return all;
}

inline std::string faces(const Cards& all) {
    std::string text;
    for (const Card& card : all) text += card.get_card()[0];
    return text;
}

inline HoleCards handOf(const Cards& all) {
    HoleCards hand;
    for (const Card& card : all) hand.add_card(card);
    return hand;
}

}  // namespace cardhall::localtable
