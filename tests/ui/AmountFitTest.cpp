/// The wallet at its longest, wherever an amount stands before a button or the next item of a row: the text
/// and its font stay, and a text too long for its room is scaled down, evenly, to end before what follows.
#include <optional>

#include "lobby/Lobby.h"
#include "minigames/slot/SlotMachine.h"
#include "minigames/wheel/Lottery.h"
#include "profile/own/User.h"
#include "shop/chest/Chest.h"
#include "shop/market/BusinessScene.h"
#include "shop/store/Shop.h"
#include "support/GameTest.h"
#include "ui/shapes/WalletBar.h"

namespace support {
namespace {

struct Amount {
    Item item;
    int count;
    const char* shortText;  ///< with 万 or 亿, as most places show it
};

constexpr Amount kAmounts[] = {
    {Item::Gold, 999'000, "99.9万"},         {Item::Gold, 9'999'500, "1000.0万"},
    {Item::Gold, 99'999'999, "10000.0万"},   {Item::Gold, 2'147'483'647, "21.5亿"},
    {Item::Diamonds, 9'999'999, "1000.0万"}, {Item::Diamonds, 99'999'999, "10000.0万"},
};

/// The world box of a button's picture, which is where it is hit and what a player sees of it.
Rect pictureOf(const Node& button) {
    for (const Node* child : button.children()) {
        if (const auto* picture = dynamic_cast<const MenuItem*>(child)) return picture->worldBox();
    }
    ADD_FAILURE() << "a button without a picture";
    return {};
}

struct AmountFitTest : GameTest, testing::WithParamInterface<Size> {
    AmountFitTest() : GameTest(GetParam()) { signIn(); }

    /// Gives the amount and waits for the label to show it.
    void show(const Amount& amount, const Label& label, const std::string& text) {
        give(amount.item, amount.count);
        waitUntil([&] { return label.text() == text; }, 5);
    }

    /// The label ends before `next` and keeps its left end and its shape.
    static void expectBefore(const Label& label, const Rect& next, float left) {
        const Rect text = label.worldBox();
        EXPECT_LT(text.right(), next.x) << label.text();
        EXPECT_FLOAT_EQ(text.x, left) << label.text();
        EXPECT_EQ(label.scale().x, label.scale().y) << label.text();
    }

    /// Each amount in the label of its item, before that item's "+", in the lobby's or the market's header;
    /// both tag their labels and buttons alike.
    void expectPursesFit(const Node& header, std::string_view screen) {
        const NodeTag labels[] = {Lobby::Tag::Gold, Lobby::Tag::Diamonds};
        const NodeTag pluses[] = {Lobby::Tag::AddGold, Lobby::Tag::AddDiamonds};
        float lefts[2] = {};
        for (int purse = 0; purse < 2; ++purse)
            lefts[purse] = header.child<Label>(labels[purse])->worldBox().x;
        for (const Amount& amount : kAmounts) {
            const int purse = amount.item == Item::Gold ? 0 : 1;
            const Label& label = *header.child<Label>(labels[purse]);
            show(amount, label, purse == 0 ? amount.shortText : std::to_string(amount.count));
            shot(fmt::format("{}-{}-{}-{}.png", screen, purse == 0 ? "gold" : "diamonds", amount.count,
                             GetParam().width));
            expectBefore(label, pictureOf(*header.child(pluses[purse])), lefts[purse]);
        }
    }

    /// Each figure of the wallet bar, at each of its amounts, before the next icon of the row or a button
    /// that stands in the row.
    void expectBarFits(std::string_view screen) {
        constexpr Amount kMore[] = {{Item::Vouchers, 99'999'999, "10000.0万"},
                                    {Item::SwapCard, 99'999, "99999"},
                                    {Item::KickCard, 99'999, "99999"}};
        const auto labelOf = [](Item item) {
            switch (item) {
            case Item::Gold: return 14;
            case Item::Diamonds: return 11;
            case Item::Vouchers: return 16;
            case Item::SwapCard: return 17;
            default: return 21;
            }
        };
        WalletBar& bar = *find<WalletBar>();
        std::vector<Node*> followers = bar.children();
        for (MenuItem* button : findAll<MenuItem>()) followers.push_back(button);
        std::erase_if(followers, [](const Node* node) { return dynamic_cast<const Label*>(node); });

        std::vector<Amount> amounts(std::begin(kAmounts), std::end(kAmounts));
        amounts.insert(amounts.end(), std::begin(kMore), std::end(kMore));
        for (const Amount& amount : amounts) {
            const Label& label = *bar.child<Label>(labelOf(amount.item));
            const Rect before = label.worldBox();
            give(amount.item, amount.count);
            bar.refresh();
            ASSERT_EQ(label.text(), amount.shortText);
            std::optional<Rect> next;
            for (const Node* follower : followers) {
                const Rect box = follower->worldBox();
                const bool inRow = box.y < before.top() && box.top() > before.y;
                if (inRow && box.x > before.x && (!next || box.x < next->x)) next = box;
            }
            if (next) expectBefore(label, *next, before.x);
        }
        shot(fmt::format("{}-{}.png", screen, GetParam().width));
    }
};

TEST_P(AmountFitTest, TheLobbysHeaderKeepsEachAmountLeftOfItsPlus) {
    expectPursesFit(*find<Lobby>(), "lobby");
}

TEST_P(AmountFitTest, TheMarketsHeaderKeepsEachAmountLeftOfItsPlus) {
    tap(*find<Lobby>()->child(Lobby::Tag::Market));
    slide();
    expectPursesFit(*find<BusinessScene>()->child(Popup::kPanelTag), "market");
}

TEST_P(AmountFitTest, TheWalletBarKeepsEachFigureBeforeWhatFollowsIt) {
    const std::pair<std::string_view, void (*)()> screens[] = {
        {"shop", [] { director().show<Shop>(); }},        {"chest", [] { director().show<Chest>(); }},
        {"profile", [] { director().show<User>(); }},     {"wheel", [] { director().show<Lottery>(); }},
        {"slot", [] { director().show<SlotMachine>(); }},
    };
    for (const auto& [screen, show] : screens) {
        SCOPED_TRACE(screen);
        show();
        step();
        expectBarFits(screen);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, AmountFitTest, testing::Values(Size(1280, 720), Size(1440, 720)));

}  // namespace
}  // namespace support
