/// The list of yesterday's biggest winners. No tab shows it, since the RankList answer has no block for it.
#pragma once

#include "core/JsonView.h"
#include "ui/Style.h"

namespace cardhall {

class LastEarnRank : public Layer {
public:
    /// From rows like those of the other boards.
    explicit LastEarnRank(JsonView rows);
};

}  // namespace cardhall
