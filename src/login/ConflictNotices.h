/// The two screens that replace everything when the server reports a conflict of accounts.
#pragma once

#include "ui/Style.h"

namespace cardhall {

/// A title, a message and OK. The back key does nothing here.
class ConflictNotice : public Layer {
protected:
    ConflictNotice(std::string title, std::string message);

    virtual void kxCallback() = 0;
};

/// The automatic login cannot tell which account is meant.
class MulLoginScene : public ConflictNotice {
public:
    MulLoginScene() : ConflictNotice("温馨提示", "亲，您的手机已注册多个账号，点击确定进入登录界面") {}

protected:
    void kxCallback() override;
};

/// The account has logged in on another device.
class RepeatLoginScene : public ConflictNotice {
public:
    RepeatLoginScene() : ConflictNotice("下线提示", "亲，您的帐号在别的地方已登录。") {}

protected:
    void onEnter() override;
    void kxCallback() override;
};

}  // namespace cardhall
