#include "login/Register.h"

namespace cardhall {

void Register::submit(const Account& account) {
    waiting_ = request(*this, api().doCompleteInfo(account.user, account.password),
                       [this](const Reply& reply) { gotoHall(reply); });
}

void Register::gotoHall(const Reply& reply) {
    if (!reply.ok())
        return GameToast::showGameToast(reply.answered() ? reply.desc() : "网络异常，连接不成功");
    model().user = reply.data()["user"].asString();
    model().status = 2;
    storeAccount({model().user, reply.data()["password"].asString()});
    leave();
    GameToast::showInGame("完善账号成功");
}

void Register::leave() {
    if (!waiting_) CredentialsForm::leave();
}

}  // namespace cardhall
