#include "login/AutoLogin.h"

#include "core/Host.h"
#include "core/MiscValue.h"
#include "lobby/Lobby.h"
#include "login/AccountStore.h"
#include "login/ConflictNotices.h"
#include "login/Session.h"
#include "ui/effects/CommonTip.h"

namespace cardhall {
namespace {

enum Tag { kBar = 10, kBarFill = 11, kStatus = 111 };

constexpr int kLoadMax = 100;
constexpr const char* kBarFillPicture = "MyRes/Login/login-fg.png";

/// The status line, and the progress from which it shows.
constexpr std::pair<int, const char*> kStatusTexts[] = {
    {10, "游戏登录中..."}, {40, "获取玩家信息..."}, {60, "获取玩家头像..."}, {80, "登录成功进入游戏中..."}};

bool usesPartnerLogin() {
    return host().getLoginSetting() == 1;
}

}  // namespace

AutoLogin::AutoLogin() {
    GameModel& me = model();
    me.verName = host().getVerName();
    me.channel_id = host().getChannelId();
    me.rankLoaded = false;
    logInfo("AutoLogin: channel [{}]", me.channel_id);
    Sound::StopBgSound();
    listenForKeys();

    add<CommonTip>({.z = CommonTip::kZ}).startStar();
    addBackground(*this, commonPicture("bg1.jpg"));
    add<Label>({.at = {width() - 10, height() - 10}, .anchor = kTopRight}, "版本：" + me.verName, 26);
    addProgress();

    host().login(me.uid);
    if (usesPartnerLogin()) {
        schedule(&AutoLogin::thirdpartyLogin, 0.1f);
    } else {
        checkForUpdate(1);
    }
}

void AutoLogin::addProgress() {
    const Point status{width() / 2, 70};
    add<Sprite>({.at = status}, commonPicture("loading-bg.png"));
    add<Label>({.at = status, .tag = kStatus}, "系统信息加载中...", 26);

    // The bar is kept up to date but hidden: the status line is the progress that the player sees.
    const Point left{(width() - pictures().find("login-bg.png").size.width) / 2, VisibleRect::relativeY(100)};
    add<Sprite>({.at = left, .anchor = kLeft, .tag = kBar, .visible = false}, "login-bg.png");
    add<Sprite>({.at = left, .anchor = kLeft, .tag = kBarFill, .visible = false});
    schedule(&AutoLogin::updateLoading);
}

void AutoLogin::updateLoading() {
    if (loadValue_ >= loadTarget_) return;
    loadValue_ = std::min(loadValue_ + 5, loadTarget_);
    child<Sprite>(kBarFill)->setFrame(
        pictures().find(kBarFillPicture).part({0, 0, loadValue_ * 882 / kLoadMax, 56}));
    for (const auto& [from, text] : kStatusTexts) {
        if (loadValue_ / 10 == from / 10) child<Label>(kStatus)->setText(text);
    }
    if (loadValue_ < kLoadMax) return;
    model().noticeShown = model().bonusShown = false;
    director().show<Lobby>();
}

void AutoLogin::thirdpartyLogin() {
    const int state = miscValue().plogin;
    if (state != MiscValue::kPartnerLoggedIn && state != MiscValue::kPartnerQuit) return;
    unschedule(&AutoLogin::thirdpartyLogin);
    if (state == MiscValue::kPartnerQuit) return director().end();
    checkForUpdate(0.1f);
}

void AutoLogin::askToUpdate(std::string text, Selector answer) {
    AlertDialog::startAlertDialog(AlertDialog::Mode::Update, std::move(answer))
        .setTitleContent("游戏升级", std::move(text));
}

void AutoLogin::autoAutoLogin(int progress) {
    std::optional<Account> account;
    if (!usesPartnerLogin()) {
        StoredAccount stored = loadAccount();
        if (!stored.problem.empty()) return cannotReadAccount(stored.problem);
        if (!stored.keptAs.empty())
            GameToast::showGameToast(
                fmt::format("账号文件已损坏，已另存为 {}，将为您创建新账号", stored.keptAs));
        account = std::move(stored.account);
    }
    loadValue_ = progress;
    loadTarget_ = 10;
    login_.reset();
    configuration_.reset();
    const auto into = [this](std::optional<Reply>& answer) {
        return [this, &answer](const Reply& reply) {
            answer = reply;
            gotoHall();
        };
    };
    request(*this, sendLogin(account), into(login_), kNoSpinner);
    request(*this, api().doGameConf(), into(configuration_), kNoSpinner);
    unschedule(&AutoLogin::netWarning);
    scheduleOnce(&AutoLogin::netWarning, 8);
}

void AutoLogin::cannotReadAccount(const std::string& problem) {
    const auto question = [problem](Selector answer) {
        AlertDialog::startAlertDialog(AlertDialog::Mode::RetryOrQuit, std::move(answer))
            .setTitleContent("账号文件", problem);
    };
    askOrQuit(question, [this] { autoAutoLogin(0); });
}

HttpPacket& AutoLogin::sendLogin(const std::optional<Account>& account) {
    if (usesPartnerLogin()) {
        const MiscValue& partner = miscValue();
        return api().doThirdpartyLogin(partner.puid.load(), partner.pname.load(), partner.ptoken.load());
    }
    registering_ = !account;
    return account ? api().doLogin(account->user, account->password) : api().doAutoRegister();
}

void AutoLogin::gotoHall() {
    if (login_ && login_->ret() == Reply::kUnknownAccount) {
        director().show<MulLoginScene>();
        return;
    }
    const auto succeeded = [](const std::optional<Reply>& answer) { return answer && answer->ok(); };
    loadTarget_ = 10 + 45 * (succeeded(login_) + succeeded(configuration_));
    if (!login_ || !configuration_) return;

    constexpr const char* kNetworkFault = "网络异常，";
    if (!login_->ok())
        return tryRelogin("登录错误", login_->answered() ? login_->desc() + " " : kNetworkFault);
    const JsonView account = login_->data();
    if (registering_) storeAccount({account["user"].asString(), account["password"].asString()});
    if (!configuration_->ok()) return tryRelogin(kConfigurationFailed, kNetworkFault);
    applyLogin(*login_);
}

void AutoLogin::tryRelogin(std::string_view toast, const std::string& reason) {
    const auto question = [text = reason + "登录不成功，是否重新登录？"](Selector answer) {
        AlertDialog::startAlertDialog(AlertDialog::Mode::Plain, std::move(answer))
            .setTitleContent("重新登录", text);
    };
    askOrQuit(question, [this] { autoAutoLogin(0); });
    GameToast::showGameToast(toast);
}

void AutoLogin::netWarning() {
    GameToast::showGameToast(kSlowNetwork);
}

bool AutoLogin::onBackKey() {
    const Selector quitCallback(this, [this](int answer) {
        if (answer == 1) return director().end();
        repeatQuestion();
    });
    AlertDialog::startAlertDialog(AlertDialog::Mode::Exit, quitCallback)
        .setTitleContent("退出游戏",
                         "亲，确定要退出这么好玩的游戏吗？\n"
                         "温馨提示：别忘记了明天回来领取免费奖励哦！业界良心，每日最高可领金额已上万！");
    return true;
}

}  // namespace cardhall
