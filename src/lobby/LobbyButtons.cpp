/// Where the lobby's buttons and its back key lead.

#include "core/Host.h"
#include "lobby/Lobby.h"
#include "lobby/UpdateOffer.h"
#include "lobby/paged/PagedVenues.h"
#include "lobby/venues/ClassVenue.h"
#include "lobby/venues/MoreVenue.h"
#include "lobby/venues/YuleVenue.h"
#include "minigames/activities/ActivityBaozi.h"
#include "minigames/activities/ActivityDailyLottery.h"
#include "minigames/activities/ActivityDouble.h"
#include "minigames/luckybag/Luckybag.h"
#include "profile/help/Help.h"
#include "profile/ranks/Rank.h"
#include "profile/tasks/Task.h"
#include "shop/chest/Chest.h"
#include "shop/market/BusinessScene.h"
#include "shop/store/Shop.h"
#include "social/broadcast/BuzzScene.h"
#include "social/mail/Msg.h"
#include "social/redpacket/RedScene.h"
#include "ui/dialogs/AlertDialog.h"
#include "ui/dialogs/Notice.h"
#include "ui/dialogs/QuickBuy.h"
#include "ui/dialogs/Setting.h"
#include "ui/dialogs/WeixinShare.h"

namespace cardhall {
namespace {

// The position is stored in the model before the dialog opens, so that it is already in place for
// whatever the player does there. `exchanged` may be left out, as the two purse buttons do.
void buy(int payPos, QuickBuy::Tab tab, Selector exchanged = {}) {
    model().payPos = payPos;
    QuickBuy::startQuickBuy(tab, std::move(exchanged));
}

void share(int target) {
    const GameModel& me = model();
    host().weixinShare(me.weixin_share_url, target, me.weixin_share_title, me.weixin_share_content);
}

}  // namespace

// Every button made with `buttons()` arrives here with its tag as a plain int. A new button needs
// a `Tag`, a place in the layout and a case below.
void Lobby::kxCallback(int tag) {
    logDebug("Lobby::kxCallback[{}]", tag);
    switch (static_cast<Tag>(tag)) {
    // The header.
    case Tag::Profile: routes().showProfile(); break;
    // The only purchase here that passes a callback, which rewrites the gold label.
    case Tag::Wallet: buy(4, QuickBuy::Tab::Gold, {this, &Lobby::updateInfo}); break;
    case Tag::AddGold: buy(3, QuickBuy::Tab::Gold); break;
    case Tag::AddDiamonds: buy(3, QuickBuy::Tab::Diamonds); break;
    case Tag::Help: director().show<Help>(); break;
    case Tag::Settings: Setting::startSetting(); break;

    // The footer.
    case Tag::Shop: director().show<Shop>(); break;
    case Tag::Tasks: director().show<Task>(Task::Page::System); break;
    case Tag::Ranks: director().show<Rank>(); break;
    case Tag::Mail: director().show<Msg>(); break;
    case Tag::Event:
        // The time makes the address differ from one second to the next, so a page cached earlier
        // is not shown again. It is added after a "?", so `event_url` must not have a query of its
        // own.
        host().showWebViewWindow(fmt::format("{}?ts={}", model().event_url, wallClock().seconds()));
        break;
    // The menu gets this same selector, so choices made in it come back to `kxCallback`.
    case Tag::More: MoreVenue::startMoreVenue(buttons()); break;

    // The icons.
    case Tag::DailyDraw: ActivityDailyLottery::startActivityDailyLottery(); break;
    case Tag::Pet: ActivityBaozi::startActivityBaozi().setSelector({this, &Lobby::baozigetCallback}); break;
    case Tag::LuckyBags: director().show<Luckybag>(); break;
    case Tag::DoubleRecharge: ActivityDouble::startActivityDouble(); break;
    case Tag::Friends: BuzzScene::startBuzzScene(); break;
    case Tag::NewRedPacket:
        // Cleared before `update()`, which reads the flag to hide the new-packet button and its
        // animation and to show the quiet one. Opening the red packets is then the same for both
        // buttons.
        model().redFlag = false;
        update();
        [[fallthrough]];
    case Tag::RedPackets: RedScene::startRedScene(model().locationCode); break;
    case Tag::Update: isDoUpdate(); break;
    case Tag::FirstPurchase: isDoPay(); break;
    case Tag::GodOfWealth: director().show<Task>(Task::Page::GodOfWealth); break;
    case Tag::SafeBox: director().show<Chest>(); break;
    case Tag::Market: BusinessScene::startBusinessScene(); break;

    // The rest.
    case Tag::ShareWithFriend: share(Host::kShareWithFriend); break;
    case Tag::ShareOnFeed: share(Host::kShareOnFeed); break;
    case Tag::Return: PagedVenues::showTopVenues(*this); break;
    case Tag::Announcements:
        Notice::startNotice();
        model().noticeShown = true;
        break;
    // Tags of labels, badges and animations share the enum but have no action, so they are
    // ignored.
    default: break;
    }
}

// Writes the gold label at once, without waiting for the scheduled `update()`, which later
// rewrites it in its own format.
void Lobby::updateInfo() {
    child<Label>(Tag::Gold)->setText(fmt::format("金币：{}", model().money));
}

// Asks about the update that the server's last stored answer describes.
void Lobby::isDoUpdate() {
    const UpdateOffer offer(api().slot(Api::Update).data());
    // The offer is captured by copy because the player answers after this function has returned.
    // Only 1 accepts; any other answer just shows the reminder.
    const Selector updateCallback(this, [offer](int answer) {
        if (answer == 1) return offer.accept();
        GameToast::showGameToast("亲，记得下次要更新哦！");
    });
    AlertDialog::startAlertDialog(AlertDialog::Mode::Update, updateCallback)
        .setTitleContent("游戏升级", offer.text());
}

// Asks before leading to the purchase: 1 opens the quick purchase at diamonds, and any other
// answer leaves only a reminder.
void Lobby::isDoPay() {
    const Selector payCallback(this, [](int answer) {
        if (answer != 1) return GameToast::showGameToast("亲，记得下次要充值哦！");
        QuickBuy::startQuickBuy(QuickBuy::Tab::Diamonds);
    });
    AlertDialog::startAlertDialog(AlertDialog::Mode::FirstPaymentGift, payCallback);
}

// One press closes at most one pop-up, the first in the list that is open. With the quick purchase
// open over `YuleVenue`, the first press closes the purchase, the second the venue, and the third
// asks about quitting. A pop-up missing from the list is not closed here, and the press goes on to
// the question.
bool Lobby::onBackKey() {
    for (const PopupStyle& popup :
         {QuickBuy::kStyle, WeixinShare::kStyle, Setting::kStyle, YuleVenue::kStyle, ClassVenue::kStyle}) {
        if (Popup::dismiss(popup.tag)) return true;
    }
    // The game ends only from this answer, so a press of the key alone never quits.
    const Selector quitCallback(this, [](int answer) {
        logInfo("Lobby: exit [{}]", answer);
        if (answer == 1) director().end();
    });
    auto& question = AlertDialog::startAlertDialog(AlertDialog::Mode::Exit, quitCallback);
    question.setTitleContent1Content2("退出游戏", "世界那么大，可以去看看。游戏那么好玩，真的要退出吗？",
                                      "温馨提示：明天记得来领奖哟！惊喜等你来拿！");
    question.setZ(2000);  // it takes the touches, so it must not hide behind the announcements or an activity
    // True here as well, because asking the question counts as handling the key.
    return true;
}

}  // namespace cardhall
