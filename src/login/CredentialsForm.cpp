#include "login/CredentialsForm.h"

#include "engine/widgets/EditBox.h"
#include "login/Session.h"
#include "ui/effects/CommonTip.h"
#include "ui/widgets/KXTab.h"

namespace cardhall {
namespace {

enum Tag { kUser = 10, kPassword = 11, kBack = 40 };

}  // namespace

CredentialsForm::CredentialsForm(std::string_view tabPicture, const Look& confirm, bool hasBackButton) {
    model().musicScene = false;
    listenForKeys();
    add<CommonTip>({.z = CommonTip::kZ}).startStar();
    addBackground(*this, commonPicture("bg.jpg"));
    const Rect frame = add<Sprite>({.at = center(), .z = -1}, commonPicture("bg2.png")).box();
    auto& strip =
        add<KXTab>({.at = {center().x, frame.top() - 74}, .anchor = kBottom}, Size(frame.width, 58));
    strip.addItem(tabPicture, {133, 29}, 1);
    strip.setCur(1);
    add<Sprite>({.at = center()}, commonPicture("bg11.png"));

    user_ = &addInput(kUser, center().y + 110, "账户：", "请输入账户");
    password_ = &addInput(kPassword, center().y - 10, "密码：", "请输入密码");

    const Selector cancel(this, &CredentialsForm::leave);
    addButton(*this, {.at = center() + Point(-150, -130)}, "common-cancel", cancel);
    addButton(*this, {.at = center() + Point(150, -130)}, confirm, {this, &CredentialsForm::confirm});
    if (hasBackButton) {
        addButton(*this, {.at = {frame.right() - 30, frame.top() - 37}, .anchor = kRight, .tag = kBack},
                  "common-back", cancel, {68, 66});
    }
}

EditBox& CredentialsForm::addInput(int tag, float y, std::string caption, std::string placeholder) {
    add<Label>({.at = {center().x - 320, y}, .anchor = kLeft}, std::move(caption), 34, kBrown);
    const EditStyle style{.placeholder = std::move(placeholder),
                          .maxCharacters = 10,
                          .color = {200, 30, 100},
                          .password = tag == kPassword};
    return add<EditBox>({.at = {center().x - 190, y}, .anchor = kLeft, .tag = tag}, "common-input-bg2.png",
                        Size(450, 60), style);
}

void CredentialsForm::confirm() {
    const Account account{user_->text(), password_->text()};
    if (account.user.size() < 4) return GameToast::showGameToast("账户必须大于4个字符");
    if (account.password.size() < 6) return GameToast::showGameToast("密码必须大于6个字符");
    submit(account);
    after(8, [] { GameToast::showGameToast(kSlowNetwork); });
}

void CredentialsForm::leave() {
    routes().showProfile();
}

bool CredentialsForm::onBackKey() {
    leave();
    return true;
}

}  // namespace cardhall
