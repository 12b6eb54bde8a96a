/// A player in the lobby, and the steps that the tests of the shop, the safe box and the market share.
#pragma once

#include "engine/widgets/EditBox.h"
#include "engine/widgets/ScrollView.h"
#include "lobby/Lobby.h"
#include "support/GameTest.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/QuickBuy.h"
#include "ui/shapes/Loading.h"

namespace support {

class ShopFixture : public GameTest {
protected:
    void SetUp() override { signIn(); }

    /// Presses, and waits for the answer or the pop-up that follows.
    void act(std::string_view picture) {
        press(picture);
        slide();
    }
    /// The same for one of several equal buttons, counted from the top left.
    void act(std::string_view picture, std::size_t index) {
        std::vector<Sprite*> buttons = sprites(picture);
        std::ranges::sort(buttons, {}, [](Sprite* button) {
            return std::pair(-button->worldBox().y, button->worldBox().x);
        });
        tap(*buttons.at(index));
        slide();
    }
    void confirm() { act("common-ok01.png"); }

    void fill(std::size_t box, std::string_view text) {
        EditBox& field = *findAll<EditBox>().at(box);
        field.setText("");
        tap(field);
        type(text);
        enter();
    }
    void scrollToEnd() {
        find<ScrollView>()->scrollToEnd();
        step();
    }

    /// Of the shown buttons with this picture, or else of the labels with exactly this text; the top row
    /// first.
    std::vector<int> tagsOf(std::string_view shown) {
        std::vector<std::pair<const Node*, int>> found;
        for (Sprite* sprite : sprites(shown)) {
            const Node* button = sprite;
            while (button && !dynamic_cast<const KXButton*>(button)) button = button->parent();
            if (button) found.emplace_back(button, button->tag());
        }
        if (found.empty()) {
            for (const Label* label : findAll<Label>()) {
                if (label->text() == shown) found.emplace_back(label, label->tag());
            }
        }
        std::ranges::sort(found, {}, [](const auto& each) {
            return std::pair(-each.first->worldBox().y, each.first->worldBox().x);
        });
        std::vector<int> tags;
        tags.reserve(found.size());
        for (const auto& each : found) tags.push_back(each.second);
        return tags;
    }

    void refuse(const std::string& action, int ret = 400) {
        server().script(action, standin::object({{"ret", ret}}));
    }
    void answer(const std::string& action, std::string_view data) {
        server().script(action, standin::object({{"ret", 0}, {"data", standin::parseJson(data).value()}}));
    }
    std::size_t requestsOf(const std::string& action) { return server().requests(action).size(); }
    Json::Value lastParams(const std::string& action) {
        return server().requests(action).at(requestsOf(action) - 1).params;
    }

    void becomeVip(int level) {
        const int uid = model().uid, total = model().vip_config.at(level - 1);
        model().pay_total.setOnDevice(total);
        server().run([&](standin::Context& context) {
            context.accounts.update(uid, [&](standin::Account& account) { account.payTotal = total; });
        });
    }
};

}  // namespace support
