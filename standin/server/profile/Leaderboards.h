/// The four lists of the top fifty, and the rebate for those who paid most on a day.
#pragma once

#include "server/Context.h"

namespace standin {

class Leaderboards : public Feature {
public:
    explicit Leaderboards(Context& context);

private:
    struct Standing {
        int uid;
        int amount;
    };
    using Board = std::vector<Standing>;

    static Board boardOf(const std::vector<Row>& rows);
    Board payersOn(int day) const;
    Json::Value listRanks() const;
    void payRebates();

    Context& context_;
    Timer rebates_;
};

}  // namespace standin
