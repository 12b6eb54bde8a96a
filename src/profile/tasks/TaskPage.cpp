/*
 * Gives the task pages their table, their row layout and the handling of a claim. A claimable row
 * gets a button whose tag reaches the page's kxCallback; that calls awaitClaim, and on success the
 * page notes the claim in info_ before the rows are drawn again from it.
 */
#include "profile/tasks/TaskPage.h"

#include "shop/ShopParts.h"
#include "ui/Ui.h"
#include "ui/widgets/SpecButton.h"

namespace cardhall {
namespace {

constexpr int kTableTag = 10;
constexpr Size kRowSize{1180, 140};
constexpr Point kStatusPlace{1030, 70};

}  // namespace

TaskPage::TaskPage(Json::Value& info, CommonTip& effects)
    : Layer(TabbedScreen::kPageSize), info_(info), effects_(effects) {}

// Called from the derived constructors and not from the base one, where fillRow is still pure
// virtual. It sets table_, so it must come before any reload. The row count is copied and stays
// fixed.
void TaskPage::showRows(int count) {
    table_ = &add<TableView>({.tag = kTableTag}, size(),
                             TableSource{[count] { return count; }, [](int) { return kRowSize; },
                                         [this](Node& row, int index) { fillRow(row, index); }});
}

void TaskPage::addTexts(Node& row, std::string title, std::string description, std::string reward,
                        float rewardX) {
    row.add<Sprite>({.at = row.center()}, commonPicture("bg8.png"));
    row.add<Sprite>({.at = {30, 70}, .anchor = kLeft, .scale = 0.9f}, "task-icon.png");
    addLine(row, {180, 95}, std::move(title), 30, kBrown);
    addLine(row, {rewardX, 95}, std::move(reward), 28, kBrown);
    addLine(row, {180, 45}, std::move(description), 28, kBrown);
}

// Only a claimable row can be tapped. A number outside the three states draws nothing.
void TaskPage::addStatus(Node& row, Status status, int buttonTag) {
    switch (status) {
    case Status::InProgress: row.add<Label>({.at = kStatusPlace}, "进行中", 30, kBrown); break;
    case Status::Claimable:
        addListButton(row, {.at = kStatusPlace, .tag = buttonTag}, "task-get01.png",
                      {this, &TaskPage::kxCallback});
        break;
    case Status::Claimed: row.add<Sprite>({.at = kStatusPlace}, "task-get03.png"); break;
    }
}

void TaskPage::awaitClaim(HttpPacket& slot, std::function<void(JsonView data)> claimed) {
    // The callback is moved into the handler because the reply comes after this method has
    // returned.
    request(*this, slot, [this, claimed = std::move(claimed)](const Reply& reply) {
        if (!reply.ok()) return GameToast::showGameToast("任务领取错误");
        model().money = reply.data()["money"].asInt();
        // Runs before the reload, so the rows are drawn from the data it has just changed. After a
        // failure neither happens and the button stays.
        claimed(reply.data());
        reload();
    });
}

}  // namespace cardhall
