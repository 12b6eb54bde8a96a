// The two packs of playing cards, named by card code.

#include <fmt/format.h>

#include "art/Table.h"

namespace art {
namespace {

std::vector<Row> pack(Size size) {
    std::vector<Row> rows = {{"card_00.png", size, playingCard(0)}};
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 13; ++rank) {
            const int code = suit << 4 | rank;
            rows.push_back({fmt::format("card_{:02x}.png", code), size, playingCard(code)});
        }
    }
    return rows;
}

const Table kLarge{"Common/Card/Card1", pack({100, 150})};
const Table kSmall{"Common/Card/Card3", pack({64, 86})};

}  // namespace
}  // namespace art
