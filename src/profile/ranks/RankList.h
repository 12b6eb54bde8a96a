/// One leaderboard. The four differ only by their row of kBoards.
#pragma once

#include <array>

#include "core/JsonView.h"
#include "ui/Style.h"

namespace cardhall {

struct Board {
    std::string_view look;  ///< of its tab
    std::string_view name;
    std::string (*amountText)(int amount);
    /// Stands in for a list that is still too short; empty for a list that always shows.
    std::string_view tooShort;
};

/// In the order of their blocks in the RankList answer.
extern const std::array<Board, 4> kBoards;

/// The rows of a board in the loaded answer, the empty ones at its end included.
std::vector<JsonView> rowsOfBoard(int block);

class RankList : public Layer {
public:
    explicit RankList(int block);
};

}  // namespace cardhall
