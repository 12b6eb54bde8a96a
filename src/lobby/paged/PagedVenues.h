/// An older way of choosing a venue: sets of pages laid over the lobby. Only the lobby's hidden return
/// button leads here, so a player never sees them.
#pragma once

#include "lobby/Lobby.h"
#include "lobby/paged/VenuePager.h"
#include "lobby/venues/VenueCards.h"
#include "lobby/venues/VenueChooser.h"

namespace cardhall {

class PagedVenues : public Layer {
public:
    // Each replaces the set on show.
    static void showTopVenues(Lobby& lobby);
    static void showClassesVenues(Lobby& lobby);
    static void showYuleVenues(Lobby& lobby);

    explicit PagedVenues(const OfferStyle& style);

private:
    static PagedVenues& open(Lobby& lobby, bool withReturnButton, OfferStyle::Wording forLevel);
    /// A page of up to three cards.
    void addPage(const std::vector<VenueCard>& cards, const Selector& chosen);
    void showPageDots(int page);

    VenueChooser chooser_;
    VenuePager& pager_;
    int pageCount_ = 0;
};

}  // namespace cardhall
