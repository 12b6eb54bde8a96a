/// The player's own chests, under the slider with which a VIP fills a new one.
#pragma once

#include "engine/widgets/Slider.h"
#include "net/Reply.h"
#include "shop/chest/ChestRules.h"
#include "ui/Style.h"

namespace cardhall {

class MyChest : public Layer {
public:
    MyChest();

private:
    void addHeader();
    void addSavingRow();
    void doValueChanged();

    void loadChests();
    void showChests(std::vector<ChestRecord> chests);
    void fillRow(Node& row, int index, const ChestRecord& chest);

    void save();
    void takeOut(const std::string& seq);
    void goldMoved(const Reply& reply);

    const int level_;
    Slider& slider_;
    int amount_ = 0;
};

}  // namespace cardhall
