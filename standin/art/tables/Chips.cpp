// The chips of the card table: a small one for the pot and a button for raising, in each value.

#include <fmt/format.h>

#include "art/Table.h"

namespace art {
namespace {

std::vector<Row> chips() {
    constexpr int kValues[] = {100,  300,  500,  800,   1000,  1500,  2500,  3000,
                               4000, 5000, 8000, 10000, 30000, 50000, 80000, 100000};
    constexpr Tone kTones[] = {kGreen, kBlue, kRed, kTeal, kOrange, kPurple, kPink, kSlate};
    std::vector<Row> rows;
    for (std::size_t i = 0; i < std::size(kValues); ++i) {
        const int value = kValues[i];
        const std::string caption =
            value < 10000 ? std::to_string(value) : fmt::format("{}万", value / 10000);
        const Style style = chip(kTones[i % std::size(kTones)]);
        rows.push_back({fmt::format("chip-{}.png", value), {56, 56}, style, caption});
        rows.push_back({fmt::format("chip-{}-big01.png", value), {104, 104}, style, caption});
        // The second picture also shows a chip that cannot be chosen.
        rows.push_back(
            {fmt::format("chip-{}-big02.png", value), {104, 104}, pressable(style).only(3), caption});
    }
    return rows;
}

const Table kChips{"Common/chip.plist", chips()};

}  // namespace
}  // namespace art
