/*
 * Words an update offer from the server's JSON at construction, and on acceptance sends the
 * download address to the browser before it ends the game.
 */
#include "lobby/UpdateOffer.h"

#include "core/Host.h"
#include "ui/effects/GameToast.h"

namespace cardhall {

UpdateOffer::UpdateOffer(const JsonView& data)
    : features_(data["features"].asString()),
      versions_(fmt::format("您当前的版本为Ver{}, 最新版本为Ver{}, 大小{}M。", host().getVerName(),
                            data["verName"].asString(), data["apkSize"].asInt())),
      url_(data["url"].asString()) {}

void UpdateOffer::accept() const {
    GameToast::showGameToast("已经启动浏览器更新，下载完请点击消息栏安装");
    host().openURL(url_);
    director().end();
}

}  // namespace cardhall
