/// What combination a play is, and whether it beats another.
#pragma once

#include "net/localtable/CardStatistics.h"

namespace cardhall::localtable {

/// The numbers go on the wire.
enum CardType {
    CARD_TYPE_ERROR = 0,
    CARD_TYPE_ONE,
    CARD_TYPE_ONELINE,  ///< at least five consecutive singles
    CARD_TYPE_TWO,
    CARD_TYPE_TWOLINE,  ///< at least three consecutive pairs
    CARD_TYPE_THREE,
    CARD_TYPE_THREELINE,  ///< at least two consecutive triples
    CARD_TYPE_THREEWITHONE,
    CARD_TYPE_THREEWITHTWO,
    CARD_TYPE_PLANEWITHONE,   ///< consecutive triples with a card for each
    CARD_TYPE_PLANEWITHWING,  ///< consecutive triples with a pair for each
    CARD_TYPE_FOURWITHONE,    ///< with two singles
    CARD_TYPE_FOURWITHTWO,    ///< with two pairs
    CARD_TYPE_BOMB,
    CARD_TYPE_ROCKET,
};

struct CardAnalysis {
    /// What isGreater() answers.
    enum Verdict { kBadPlay = -2, kBadStandingPlay = -1, kNotGreater = 0, kGreater = 1 };

    explicit CardAnalysis(const CardStatistics& statistics) { analysis(statistics); }
    explicit CardAnalysis(const Cards& cards) : CardAnalysis(CardStatistics(cards)) {}

    CardType analysis(const CardStatistics& statistics);
    /// Whether this play beats the other.
    bool compare(const CardAnalysis& other) const;
    void debug() const;

    /// Also puts the cards in display order.
    static CardType get_card_type(Cards& cards);
    static CardType get_card_type(Codes& codes);
    /// Stores the type of any valid play, and puts a winning one in display order.
    static Verdict isGreater(const Cards& last, Cards& played, CardType* type);
    static Verdict isGreater(const Codes& last, Codes& played, CardType* type);
    /// Display order: quads, triples, pairs, singles, each from the highest card down.
    static Cards format(const CardStatistics& statistics);

    /// Whether the cards, in groups of `step`, are enough consecutive faces below the two.
    static bool check_arr_is_line(std::span<const Card> cards, int step);
    static bool check_arr_is_line(const Cards& cards, int step, int from, int to);
    static bool check_is_line(const CardStatistics& statistics, int kind);

    /// Write an analysis, or a comparison, into the debug log.
    static void test(const Codes& codes);
    static void test(const Codes& codes, const Codes& other);

    int len = 0;
    CardType type = CARD_TYPE_ERROR;
    int face = 0;  ///< ranks the play among those of its type and length
};

}  // namespace cardhall::localtable
