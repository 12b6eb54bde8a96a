#include "lobby/venues/Venue.h"

#include "banker/BankerLayer.h"
#include "lobby/venues/ClassVenue.h"
#include "lobby/venues/VenueCards.h"
#include "lobby/venues/YuleVenue.h"

namespace cardhall {
namespace {

enum Tag { kQuickStart = 10, kClassic, kWanren, kYuxiaxie, kLonghu, kEntertainment };

std::vector<VenueCard> openVenues() {
    const auto isOn = [](const char* key) { return gameConfig()[key].asInt() == 1; };
    std::vector<VenueCard> cards;
    const auto offer = [&cards](Tag tag, const char* name) {
        cards.push_back(
            {tag, fmt::format("lobby-venue-{}{}.png", name, model().meinv_pic_isopen == 1 ? "" : "1")});
    };
    offer(kQuickStart, "quick");
    offer(kClassic, "classes");
    if (isOn("wanren_isopen")) offer(kWanren, "wanren");
    offer(kYuxiaxie, "yuxiaxie");
    offer(kLonghu, "longhu");
    if (isOn("lottery_isopen") || isOn("slot_isopen")) offer(kEntertainment, "yule");
    if (model().isDefaultChannel()) cards.resize(3);
    return cards;
}

}  // namespace

Venue::Venue() : Layer({windowSize().width, 360}) {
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
