/*
 * Lays one set of venue cards at a time over the lobby. Each of the three show methods calls
 * `open()`, which replaces the set under the pager tag, and then fills it through `addPage()`. A
 * tapped card reports its tag to the selector of its page, which opens another set, asks the
 * `VenueChooser` for a table or enters an entertainment game.
 */
#include "lobby/paged/PagedVenues.h"

namespace cardhall {
namespace {

using Wording = OfferStyle::Wording;

// The card tags must stay consecutive, since their distance from `kFirstCard` serves as an index
// for positions and levels.
enum Tag { kFirstCard = 10, kSecondCard, kThirdCard, kFirstDot = 50 };

std::string picture(const char* name) {
    return fmt::format("lobby-venue-{}.png", name);
}

}  // namespace

PagedVenues::PagedVenues(const OfferStyle& style) : chooser_(style), pager_(add<VenuePager>()) {
    pager_.setMaxMinY(330, 110);
}

PagedVenues& PagedVenues::open(Lobby& lobby, bool withReturnButton, Wording forLevel) {
    lobby.child(Lobby::Tag::Return)->setVisible(withReturnButton);
    return lobby.replace<PagedVenues>({.tag = Lobby::Tag::Pager}, OfferStyle{forLevel, Wording::Long});
}

void PagedVenues::showTopVenues(Lobby& lobby) {
    auto& set = open(lobby, false, Wording::Short);
    // Opening another set from here replaces this one, so after such a call the selector reads
    // `tag` but no longer touches `set`.
    const Selector chosen(&set, [&set, &lobby](int tag) {
        if (tag == kFirstCard) set.chooser_.goFitTable();
        if (tag == kSecondCard) showClassesVenues(lobby);
        if (tag == kThirdCard) showYuleVenues(lobby);
    });
    set.addPage(
        {{kFirstCard, picture("quick")}, {kSecondCard, picture("classes")}, {kThirdCard, picture("yule")}},
        chosen);
}

void PagedVenues::showClassesVenues(Lobby& lobby) {
    auto& set = open(lobby, true, Wording::Long);
    const auto levelsFrom = [&set](int first) {
        // The page's first level plus the card's place on it: on the second page, tag 11 gives 3 +
        // 11 - 10 = level 4.
        return Selector(&set, [&set, first](int tag) { set.chooser_.goTalbe(first + tag - kFirstCard); });
    };
    set.addPage({{kFirstCard, picture("junior"), 0},
                 {kSecondCard, picture("middle"), 1},
                 {kThirdCard, picture("snior"), 2}},
                levelsFrom(0));
    set.addPage({{kFirstCard, picture("tuhao"), 3}, {kSecondCard, picture("menpai"), 4}}, levelsFrom(3));
    set.pager_.setSelector({&set, &PagedVenues::showPageDots});
    // The pager reports page changes alone, so the dots for the first page are drawn by hand,
    // after both pages are counted.
    set.showPageDots(0);
}

void PagedVenues::showYuleVenues(Lobby& lobby) {
    auto& set = open(lobby, true, Wording::Long);
    const Selector chosen(&set, [](int tag) {
        if (tag == kFirstCard) enterPrizeWheel();
        if (tag == kSecondCard) enterSlotMachine();
        if (tag == kThirdCard) sayVenueIsClosed();
    });
    set.addPage(
        {{kFirstCard, picture("lottery")}, {kSecondCard, picture("slot")}, {kThirdCard, picture("wanren")}},
        chosen);
}

void PagedVenues::addPage(const std::vector<VenueCard>& cards, const Selector& chosen) {
    Node& page = pager_.addPage();
    ++pageCount_;
    // Left, middle and right place. A tag beyond `kThirdCard` would index past the end.
    const float places[] = {140, width() / 2, 660};
    for (const VenueCard& card : cards) {
        Sprite& button = addVenueCard(page, {places[card.tag - kFirstCard], height() / 2}, card, chosen);
        const float middle = button.width() / 2;
        if (card.level >= 0) addFigures(button, card.level, {{middle, 32}, {middle, 16}, 18});
    }
}

void PagedVenues::showPageDots(int page) {
    for (int dot = 0; dot < pageCount_; ++dot) {
        // Centres the row with 36 between dots: two pages put them 18 left and 18 right of the
        // middle.
        const Point position{width() / 2 + 36 * dot - 18 * (pageCount_ - 1), 102};
        // Replacing by tag lets this run on every page change without piling up sprites.
        replace<Sprite>({.at = position, .tag = kFirstDot + dot},
                        dot == page ? "lobby-page-point-cur.png" : "lobby-page-point-nocur.png");
    }
}

}  // namespace cardhall
