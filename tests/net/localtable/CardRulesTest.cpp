/*
 * Checks the card rules of the local table: classifying and comparing plays, searching for tips,
 * the robots' choices and the settling of gold. Many cases are written as faces, which cards()
 * turns into cards and faces() turns back into text for comparison. CardAnalysis gives a play its
 * type and face, and CardFind lists the plays that beat a standing one. A run over many shuffled
 * hands checks these two against each other.
 */
#include "net/localtable/CardFind.h"
#include "net/localtable/Deck.h"
#include "net/localtable/Notation.h"
#include "net/localtable/Robot.h"
#include "net/localtable/Settlement.h"

namespace cardhall::localtable {
namespace {

TEST(LandlordRules, PlaysAreClassified) {
    // The number is the play's face, where an ace is 14 and a 2 is 15. A run goes by its lowest
    // card, so TJQKA has 10. In "333 555666777" the triples from 5 to 7 carry the three 3s, which
    // gives 5 and not 3. "333 444555666777 9" has sixteen cards, enough for four triples with four
    // single cards but not for five with five, so it starts at 4.
    const std::tuple<const char*, CardType, int> cases[] = {
        {"2", CARD_TYPE_ONE, 15},
        {"AA", CARD_TYPE_TWO, 14},
        {"SB", CARD_TYPE_ROCKET, 17},
        {"999", CARD_TYPE_THREE, 9},
        {"999 3", CARD_TYPE_THREEWITHONE, 9},
        {"999 33", CARD_TYPE_THREEWITHTWO, 9},
        {"34567", CARD_TYPE_ONELINE, 3},
        {"TJQKA", CARD_TYPE_ONELINE, 10},
        {"334455", CARD_TYPE_TWOLINE, 3},
        {"333444", CARD_TYPE_THREELINE, 3},
        {"333444555666", CARD_TYPE_THREELINE, 3},
        {"333444 56", CARD_TYPE_PLANEWITHONE, 3},
        {"333444 55", CARD_TYPE_PLANEWITHONE, 3},
        {"333444 5566", CARD_TYPE_PLANEWITHWING, 3},
        {"333 555666777", CARD_TYPE_PLANEWITHONE, 5},
        {"333444555 999", CARD_TYPE_PLANEWITHONE, 3},
        {"333 444555666777 9", CARD_TYPE_PLANEWITHONE, 4},
        {"333444 5555", CARD_TYPE_PLANEWITHWING, 4},
        {"333444555666 9999", CARD_TYPE_PLANEWITHONE, 6},
        {"7777", CARD_TYPE_BOMB, 7},
        {"7777 34", CARD_TYPE_FOURWITHONE, 7},
        {"7777 SB", CARD_TYPE_FOURWITHONE, 7},
        {"7777 3344", CARD_TYPE_FOURWITHTWO, 7},
    };
    for (const auto& [text, type, face] : cases) {
        const CardAnalysis play(cards(text));
        EXPECT_EQ(std::pair(play.type, play.face), std::pair(type, face)) << text;
    }
    // These miss a type by one condition. A run needs five cards, a run of pairs needs three
    // pairs, and neither may reach the 2. A quad cannot carry one pair as its two single cards
    // (7777 33), although a plane can (333444 55). Triples such as 333555 must be adjacent to form
    // a plane.
    for (const char* text :
         {"", "2B", "3456", "JQKA2", "34568", "3344", "KKAA22", "333 45", "7777 33", "7777 3", "77778888",
          "AAA222", "333555", "333444 5", "333444 5567", "3334444 5"})
        EXPECT_EQ(CardAnalysis(cards(text)).type, CARD_TYPE_ERROR) << text;
}

TEST(LandlordRules, PlaysAreCompared) {
    // The verdict is 1 if the second play beats the first and 0 if it does not, be it for a lower
    // or equal face, another type or another length. It is -1 if the standing play is empty or no
    // valid play, and -2 if the answer is.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"A", "2", 1},       {"9", "9", 0},          {"9", "TT", 0},          {"334455", "5555", 1},
        {"5555", "6666", 1}, {"6666", "5555", 0},    {"888856", "777734", 0}, {"2222", "SB", 1},
        {"SB", "2222", 0},   {"34567", "456789", 0}, {"34567", "45678", 1},   {"333A", "4443", 1},
        {"", "3", -1},       {"34", "3", -1},        {"3", "", -2},           {"3", "45", -2},
    };
    for (const auto& [last, text, verdict] : cases) {
        Codes played = toCodes(cards(text));
        CardType type = CARD_TYPE_ERROR;
        EXPECT_EQ(CardAnalysis::isGreater(toCodes(cards(last)), played, &type), verdict)
            << last << ' ' << text;
        // The type is reported whatever the verdict, even when the play loses or the standing one
        // is invalid.
        EXPECT_EQ(type, CardAnalysis(cards(text)).type);
        EXPECT_TRUE(verdict == 1 || played == toCodes(cards(text))) << "only a winning play is reordered";
    }
}

TEST(LandlordRules, DisplayOrderIsLargestGroupFirstThenHighestCard) {
    // The low hex digit is the rank, with 1 for the ace, and the high digit is the suit. The
    // triple of 4s comes before the triple of 3s, each with its highest suit first, and then the
    // single cards, with the ace ahead of the 9. Classifying the codes also reorders them in
    // place.
    Codes codes{0x09, 0x03, 0x04, 0x13, 0x01, 0x23, 0x14, 0x34};
    EXPECT_EQ(CardAnalysis::get_card_type(codes), CARD_TYPE_PLANEWITHONE);
    EXPECT_EQ(codes, (Codes{0x34, 0x14, 0x04, 0x23, 0x13, 0x03, 0x01, 0x09}));
}

TEST(LandlordRules, TipsComeCheapestFirst) {
    // Groups of the right size come first, then cards split from larger groups, then bombs, then
    // the rocket. Against a 9 the lone K therefore precedes the T of a pair and the J of a triple.
    // Against 55 the order is 99, 66 out of 666, 3333, SB. A carried single card may split a pair,
    // as in 8889, but without a pair to carry, 888 67 has no answer to 33344.
    const std::tuple<const char*, const char*, std::vector<std::string>> cases[] = {
        {"9", "TT JJJ K", {"K", "T", "J"}},
        {"55", "34 7777", {"7777"}},
        {"55", "44 666 99 3333 SB", {"99", "66", "3333", "SB"}},
        {"3334", "888 99", {"8889"}},
        {"33344", "888 67", {}},
        {"33344", "888 999", {"88899", "99988"}},
        {"45678", "456789T 2", {"56789", "6789T"}},
        {"334455", "QQKKAA22", {"QQKKAA"}},
        {"333345", "9999 4 66", {"999946", "9999"}},
        {"33334455", "9999 44", {"9999"}},
        {"5555", "4444 6666", {"6666"}},
        {"SB", "2222", {}},
        {"333444 5566", "777888 99 JJJ", {"77788899JJ"}},
        // The triple or quad that a plane carries is no part of its length.
        {"333 555666777", "888999TTT 34J", {"888999TTT34J"}},
        {"333444 5555", "777888 99TT", {"77788899TT"}},
    };
    for (const auto& [last, hand, expected] : cases) {
        CardFind finder;
        // This result only says that the search ran. It is the same when no tip is found, as with
        // 2222 against SB.
        EXPECT_EQ(finder.tip(cards(last), cards(hand)), CardFind::kSearched);
        std::vector<std::string> tips;
        for (const Cards& tip : finder.tips()) tips.push_back(faces(tip));
        EXPECT_EQ(tips, expected) << last << " against " << hand;
    }
    // The standing play is checked before the hand: both are empty here, and the result blames the
    // standing play.
    EXPECT_EQ(CardFind().tip(cards(""), cards("")), CardFind::kBadStandingPlay);
    EXPECT_EQ(CardFind().tip(cards("34"), cards("5")), CardFind::kBadStandingPlay);
    EXPECT_EQ(CardFind().tip(cards("3"), cards("")), CardFind::kEmptyHand);
}

TEST(LandlordRules, EveryTipOfManyDealsIsHeldAndWins) {
    const char* const plays[] = {"5",          "55",           "555",    "5553",     "55533",
                                 "34567",      "334455",       "333444", "33344456", "3334445566",
                                 "3334445555", "333555666777", "333345", "33334455", "3333"};
    std::set<CardType> offered;
    for (std::uint32_t seed = 0; seed < 400; ++seed) {
        Deck deck;
        deck.fill();
        deck.shuffle(seed);
        HoleCards hand;
        while (hand.size() < 26) hand.add_card(*deck.pop());  // large, so that rare shapes turn up
        for (const char* last : plays) {
            CardFind finder;
            finder.tip(cards(last), hand.copy_cards());
            // Each tip is copied, since a winning play may be reordered when it is compared.
            for (Cards tip : finder.tips()) {
                CardType type = CARD_TYPE_ERROR;
                ASSERT_TRUE(hand.holds(toCodes(tip))) << seed << ' ' << faces(tip);
                ASSERT_EQ(CardAnalysis::isGreater(cards(last), tip, &type), 1) << last << ' ' << faces(tip);
                offered.insert(type);
            }
        }
    }
    // The number of different types is compared with the numeric value of CARD_TYPE_ROCKET, so
    // this check depends on how the types are numbered.
    EXPECT_EQ(offered.size(), CARD_TYPE_ROCKET);
}

TEST(LandlordRules, RobotsLead) {
    // The longer run wins (9TJQKA over 34567), and of two equally long ones the lower. Planes and
    // triples take small cards along, but not a joker: 555 99 S leads 55599, and 555 B leads the
    // bare triple. A pair goes before a lower single card, as 99 does before 3.
    const std::pair<const char*, const char*> cases[] = {
        {"34567 9TJQKA", "9TJQKA"},
        {"34567 TJQKA2", "34567"},
        {"334455 678", "334455"},
        {"333444 59", "33344459"},
        {"333444 6699 K", "3334446699"},
        {"333444 9", "333444"},
        {"555 99 K", "555K"},
        {"555 99 S", "55599"},
        {"555 B", "555"},
        {"3 99 KK", "99"},
        {"2B", "B"},
        {"SB", "SB"},
        {"7777", "7777"},
        {"49K", "4"},
        {"", ""},
    };
    for (const auto& [hand, lead] : cases) EXPECT_EQ(faces(handOf(cards(hand)).robot()), lead) << hand;
}

TEST(LandlordRules, ARobotBeatsOnlyLowSinglesOfItsPartner) {
    // The lone 2 answers the partner's Q and the pair of aces stays whole. From a K upwards, or
    // against a pair, the partner's play is left standing, while the same pair from the landlord
    // is beaten.
    const Player farmer{.holes = handOf(cards("AA 2"))};
    EXPECT_EQ(faces(robotFollow(farmer, {cards("Q"), kFarmer, CARD_TYPE_ONE})), "2");
    EXPECT_EQ(faces(robotFollow(farmer, {cards("K"), kFarmer, CARD_TYPE_ONE})), "");
    EXPECT_EQ(faces(robotFollow(farmer, {cards("33"), kFarmer, CARD_TYPE_TWO})), "");
    EXPECT_EQ(faces(robotFollow(farmer, {cards("33"), kLandlord, CARD_TYPE_TWO})), "AA");
}

TEST(LandlordRules, TheWeakestCardGoesByFaceThenSuit) {
    HoleCards hand = handOf(toCards({0x01, 0x23, 0x13}));
    // Each call also takes the card out of the hand, so the two 3s go in order of suit, then the
    // ace, and the fourth call finds nothing.
    for (const int code : {0x13, 0x23, 0x01}) EXPECT_EQ(hand.get_one_little_card(), code);
    EXPECT_FALSE(hand.get_one_little_card());
}

TEST(LandlordRules, NobodyPaysMoreThanHeHas) {
    using Gold = std::array<int, 3>;  // the landlord's first
    // A farmer's stake is the smaller of 1200 and his own gold, and winners receive nine tenths,
    // rounded down. In the first case the landlord wins 300 + 1200 = 1500 and receives 1350. In
    // the second he pays 305 + 1200 = 1505, and the farmers receive 274 and 1080. With 1001 he
    // cannot cover 2400, so he pays 500 to each, of which 450 arrive. In the last case the sum
    // would exceed the largest int and stops there.
    const std::tuple<Role, Gold, Gold> cases[] = {
        {kLandlord, {5000, 300, 5000}, {6350, 0, 3800}},
        {kFarmer, {5000, 305, 5000}, {3495, 579, 6080}},
        {kFarmer, {1001, 5000, 5000}, {1, 5450, 5450}},
        {kLandlord, {2147483000, 5000, 5000}, {2147483647, 3800, 3800}},
    };
    for (const auto& [winner, before, after] : cases) {
        Player landlord{.money = before[0], .role = kLandlord}, one{.money = before[1]},
            two{.money = before[2]};
        settle(landlord, {&one, &two}, winner, 1200);
        EXPECT_EQ((Gold{landlord.money, one.money, two.money}), after);
    }
}

}  // namespace
}  // namespace cardhall::localtable
