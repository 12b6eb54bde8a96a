/*
 * Checks the server's card rules: how hands fall into categories, which hand beats which, and how
 * a rigged deck is dealt. The helper hand turns short texts into cards for the comparisons, while
 * the count of categories draws a whole deck and goes through its combinations.
 */
#include <gmock/gmock.h>

#include "server/cards/Cards.h"

namespace standin {
namespace {

/// "As Td 2c"
Hand hand(std::string_view text) {
    // Each card takes three places, rank, suit and a separator. The blank before A makes the ace 1
    // and the king 13, so "As" becomes makeCard(3, 1).
    Hand cards{};
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i] = makeCard(std::string_view("dchs").find(text[3 * i + 1]),
                            std::string_view(" A23456789TJQK").find(text[3 * i]));
    }
    return cards;
}

TEST(Cards, EveryCategoryHasItsKnownShareOfAllHands) {
    Random random(1);
    Deck deck(random);
    std::vector<Card> cards;
    while (deck.left() > 0) cards.push_back(deck.draw());

    std::map<Category, int> counts;
    // With c < b < a each set of three is counted once, 22,100 in total.
    for (std::size_t a = 0; a < cards.size(); ++a) {
        for (std::size_t b = 0; b < a; ++b) {
            for (std::size_t c = 0; c < b; ++c) ++counts[categoryOf({cards[a], cards[b], cards[c]})];
        }
    }
    using enum Category;
    // Special is 2-3-5 in mixed suits: 64 suit choices less the 4 flushes give 60.
    EXPECT_EQ(counts, (std::map<Category, int>{{Trips, 52},
                                               {StraightFlush, 48},
                                               {Flush, 1096},
                                               {Straight, 720},
                                               {Pair, 3744},
                                               {HighCard, 16380},
                                               {Special, 60}}));
}

TEST(Cards, EachHandOfTheLadderBeatsAllBelowIt) {
    // An ace is high in Q-K-A but low in A-2-3, which ranks below 2-3-4.
    const std::vector ladder{"As Ah Ad", "Ks Kh Kd", "2s 2h 2d", "Qs Ks As", "2s 3s 4s", "As 2s 3s",
                             "As Ks Js", "2s 3s 5s", "Qs Kh As", "Js Qh Ks", "2s 3h 4s", "As 2h 3s",
                             "As Ah 2d", "Ks Kh Ad", "Ks Kh Qd", "3s 3h 2d", "2s 2h Ad", "As Kh Jd",
                             "Ks Ah 2d", "Ks Qh Td", "2s 4h 5d"};
    for (std::size_t high = 0; high < ladder.size(); ++high) {
        for (std::size_t low = high + 1; low < ladder.size(); ++low) {
            EXPECT_TRUE(beats(hand(ladder[high]), hand(ladder[low]))) << ladder[high] << " / " << ladder[low];
            EXPECT_FALSE(beats(hand(ladder[low]), hand(ladder[high])))
                << ladder[low] << " / " << ladder[high];
        }
    }
    // Equal ranks in other suits: neither hand wins.
    EXPECT_FALSE(beats(hand("As Kh 9s"), hand("Ad Kc 9d")));
    EXPECT_FALSE(beats(hand("Ad Kc 9d"), hand("As Kh 9s")));
}

TEST(Cards, TheSpecialHandBeatsOnlyTrips) {
    EXPECT_TRUE(beats(hand("2s 3s 5d"), hand("As Ah Ad")));
    EXPECT_FALSE(beats(hand("As Ah Ad"), hand("2s 3s 5d")));
    // The weakest ordinary hand still beats the special one, which therefore has no place in the
    // ladder.
    EXPECT_TRUE(beats(hand("2h 4h 5c"), hand("2s 3s 5d")));
}

TEST(Cards, ARiggedDeckServesOneGameOnceAndRepeatsNoCard) {
    Random random(1);
    Dealer dealer(random);
    const Hand aces = hand("As Ah Ad");
    dealer.rig("slot", {aces.begin(), aces.end()});
    // The rig belongs to "slot", so another game's deck must not use it up.
    EXPECT_NE(dealer.newDeck("table").drawHand(), aces);

    Deck deck = dealer.newDeck("slot");
    EXPECT_EQ(deck.drawHand(), aces);
    EXPECT_EQ(deck.left(), 49);
    while (deck.left() > 0) EXPECT_THAT(aces, testing::Not(testing::Contains(deck.draw())));
    EXPECT_NE(dealer.newDeck("slot").drawHand(), aces);
}

}  // namespace
}  // namespace standin
