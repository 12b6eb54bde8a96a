/*
 * Builds the lobby's central list from the configuration's switches and starts what the player
 * taps. `venueCells()` decides the order and number of cells, `openVenues()` gives them pictures,
 * and the constructor lays them out as a list. A tap returns to `kxCallback()` as the tag that
 * `venueCells()` chose.
 */
#include "lobby/venues/Venue.h"

#include "banker/BankerLayer.h"
#include "lobby/venues/ClassVenue.h"
#include "lobby/venues/VenueCards.h"
#include "lobby/venues/YuleVenue.h"

namespace cardhall {
namespace {

std::string_view pictureName(Venue::Tag tag) {
    switch (tag) {
    case Venue::kQuickStart: return "quick";
    case Venue::kClassic: return "classes";
    case Venue::kWanren: return "wanren";
    case Venue::kYuxiaxie: return "yuxiaxie";
    case Venue::kLonghu: return "longhu";
    case Venue::kEntertainment: return "yule";
    case Venue::kEmpty: break;
    }
    return {};
}

std::vector<VenueCard> openVenues() {
    std::vector<VenueCard> cards;
    for (const Venue::Tag tag : venueCells(gameConfig(), model().isDefaultChannel())) {
        // Handled before `pictureName()`, which has no name for an empty cell; the empty picture
        // marks it for the list.
        if (tag == Venue::kEmpty) {
            cards.push_back({tag, ""});
            continue;
        }
        // The quick-start picture is `lobby-venue-quick.png` with the switch at 1, and
        // `lobby-venue-quick1.png` otherwise.
        const char* set = model().meinv_pic_isopen == 1 ? "" : "1";
        cards.push_back({tag, fmt::format("lobby-venue-{}{}.png", pictureName(tag), set)});
    }
    return cards;
}

}  // namespace

std::vector<Venue::Tag> venueCells(JsonView config, bool defaultChannel) {
    const auto is = [config](const char* key, int value) { return config[key].asInt() == value; };
    const bool noEntertainment = is("lottery_isopen", 0) && is("slot_isopen", 0);
    // With `wanren_isopen` 0 and one entertainment game open, this gives 6 - 1 - 0 = 5 cells.
    const int count = defaultChannel ? 3 : 6 - int{is("wanren_isopen", 0)} - int{noEntertainment};
    std::vector<Venue::Tag> cells{Venue::kQuickStart, Venue::kClassic};
    if (is("wanren_isopen", 1)) cells.push_back(Venue::kWanren);
    cells.push_back(Venue::kYuxiaxie);
    cells.push_back(Venue::kLonghu);
    if (is("lottery_isopen", 1) || is("slot_isopen", 1)) cells.push_back(Venue::kEntertainment);
    // Cuts as well as pads: the default channel keeps the first three cards, so its third is
    // `kWanren` if that is open and `kYuxiaxie` if not.
    cells.resize(count, Venue::kEmpty);
    return cells;
}

Venue::Venue() : Layer({windowSize().width, 360}) {
    // Three cards fill the window exactly; 3.3 show part of the next one, a hint that the list
    // scrolls.
    const float cardsInView = model().isDefaultChannel() ? 3 : 3.3f;
    addCardList(*this, {}, openVenues(), width() / cardsInView, kListPriority, {this, &Venue::kxCallback});
}

void Venue::kxCallback(int tag) {
    switch (tag) {
    case kQuickStart: chooser_.goFitTable(); break;
    case kClassic: ClassVenue::startClassVenue(); break;
    case kWanren: Wanren::scene(); break;
    case kYuxiaxie: Yuxiaxie::scene(); break;
    case kLonghu: Longhu::scene(); break;
    case kEntertainment: YuleVenue::startYuleVenue(); break;
    }
}

}  // namespace cardhall
