/*
 * Shows four daily time slots, each with a gift to claim. A slot's state comes from the server's
 * tag and the clock together, so the rows are redrawn every 30 seconds even when nothing is
 * tapped. The reply to a claim names the slot it was for, and that slot is then marked in the
 * shared info_.
 */
#include "profile/tasks/OnlineTask.h"

#include "ui/Ui.h"

namespace cardhall {
namespace {

constexpr int kSlotCount = 4;
constexpr float kClockCheckSeconds = 30;

}  // namespace

OnlineTask::OnlineTask(Json::Value& info, CommonTip& effects) : TaskPage(info, effects) {
    showRows(kSlotCount);
    every(kClockCheckSeconds, [this] { reload(); });
}

// A claimed slot stays claimed at any hour. A claimable one counts as such only strictly between
// its two times: at the very moment of btime or etime it still reads as in progress.
TaskPage::Status OnlineTask::statusOf(JsonView slot) {
    const auto status = static_cast<Status>(slot["tag"].asInt());
    if (status == Status::Claimed) return status;
    const int now = Utils::getCurrentTime();
    const bool inWindow = Utils::getCurrentTime2(slot["btime"].asString()) < now &&
                          now < Utils::getCurrentTime2(slot["etime"].asString());
    return status == Status::Claimable && inWindow ? status : Status::InProgress;
}

void OnlineTask::fillRow(Node& row, int index) {
    const JsonView slot = slotAt(index);
    addTexts(row, "参拜财神",
             fmt::format("时间段：{}～{}", slot["btime"].asString(), slot["etime"].asString()),
             fmt::format("奖励：{}~{}金币", slot["minrmb"].asInt(), slot["maxrmb"].asInt()), 420);
    addStatus(row, statusOf(slot), index);
}

// The tapped index goes unused, since the request carries no slot and the reply says which one was
// paid.
void OnlineTask::kxCallback(int) {
    awaitClaim(api().doCaiShenGet(), [this](JsonView data) {
        showGodOfWealth(data["getmoney"].asInt());
        const int number = data["caishenno"].asInt();
        // Slots are numbered from 1 in the reply. This is checked before writing, because indexing
        // a mutable Json::Value past its end would add elements.
        if (number < 1 || !slotAt(number - 1).isObject()) return;
        info_["caishen_config"][number - 1]["tag"] = static_cast<int>(Status::Claimed);
    });
}

void OnlineTask::showGodOfWealth(int gift) {
    pictures().loadSheet("MyRes/Lobby/lobby-csy.plist");
    const Action bow = Utils::makeAnimateCache("lobby-csy0%d.png", {1, 2, 3, 4}, 0.2f);
    const auto endCallback = [this, gift] {
        effects_.showCaishenMoneyLight(gift);
        effects_.startCaishenCoin(4);
    };
    // The figure bows twice, the coins start, it bows three times more and is then removed.
    add<Sprite>({.at = toLocal(windowCenter()), .z = 1})
        .run(act::repeat(bow, 2), act::call(endCallback), act::repeat(bow, 3), act::remove());
}

}  // namespace cardhall
