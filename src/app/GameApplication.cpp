/*
 * Reacts to the host's launch, background and foreground calls, and passes its results on through
 * the shared model, the director and the routes. Launching sizes the design area, starts the
 * network and ends in the login screen. Going to the background stamps the time, and coming back
 * measures the absence from that stamp to choose which resync flags to raise.
 */
#include "app/GameApplication.h"

#include <algorithm>

#include "app/FillRoutes.h"
#include "core/GameModel.h"
#include "core/Host.h"
#include "core/MD5.h"
#include "core/Routes.h"
#include "core/Utils.h"
#include "core/VisibleRect.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "net/Network.h"
#include "net/timers/ResumeTimer.h"

namespace cardhall::GameApplication {
namespace {

// Seconds in the background, from which on the game does more on its return.
constexpr int kLotteryResyncAfter = 4;
constexpr int kRoomResyncAfter = 10;
constexpr int kLoginAgainAfter = 301;

// The size is kept twice, and both copies must agree: layout code such as inFooter reads the
// model's, while the director has its own.
void setDesignSize(Size size) {
    model().designWidth = size.width;
    model().designHeight = size.height;
    director().setDesignSize(size);
}

void logDevice() {
    if (!isLogged(LogLevel::Info)) return;  // spares reading the whole package
    Host& device = host();
    logInfo("DeviceType[{}]MAC[{}]IMEI[{}]IMSI[{}]OSVersion[{}]ApkInstallPath[{}]WiFiActive[{}]",
            device.getPhoneDeviceType(), device.getPhoneMAC(), device.getPhoneIMEI(), device.getPhoneIMSI(),
            device.getPhoneOSVersion(), device.getApkInstallPath(), device.getWiFiActive());
    // A digest that can't be computed is logged as empty brackets.
    logInfo("getApkPathMD5[{}]", MD5::MD5Cal(device.getApkInstallPath()).value_or(""));
}

void welcomeTo(BankerRoomState& game, std::string_view name) {
    game.chatHistory.enqueue2({
        .sex = kMale,
        .name = "系统",
        .text = fmt::format(
            "欢迎进入{}"
            "！在这里你可以申请上庄，作为庄家，单挑群雄；也可以作为玩家，联合屌丝，打土豪，分金币。",
            name),
    });
}

void addWelcomeLines() {
    const BuzzModel line{.name = "系统：", .text = "玩旺星阁2016，玩法多多，奖品多多，美女多多。"};
    model().broadcastQueue.enqueue(line);
    model().broadcastHistory.enqueue(line);
    welcomeTo(model().wanren, "万人场");
    welcomeTo(model().longhu, "龙虎场");
    welcomeTo(model().yuxiaxie, "鱼虾蟹场");
}

}  // namespace

// The smaller ratio wins, so neither side falls below the layout's. A 2400 x 1080 window has the
// ratios 1.875 and 1.5, and 1.5 gives 1600 x 720.
Size designSizeFor(Size windowPixels) {
    const float scale =
        std::min(windowPixels.width / kLayoutSize.width, windowPixels.height / kLayoutSize.height);
    return {windowPixels.width / scale, windowPixels.height / scale};
}

void applicationDidFinishLaunching(Size windowPixels) {
    setDesignSize(designSizeFor(windowPixels));
    Utils::removeDrafts(std::filesystem::file_time_type::clock::now());
    logDevice();
    model().wifiActive = host().getWiFiActive() == "yes";
    startNetwork();
    addWelcomeLines();
    fillRoutes();
    routes().restartLogin();
}

// The stamp taken here is what the next return to the foreground subtracts from its own time.
void applicationDidEnterBackground() {
    director().pause();
    audio().pauseMusic();
    audio().pauseEffects();
    ResumeTimer::getInstance().stopScheduler();
    model().backgroundTime = wallClock().seconds();
}

void applicationWillEnterForeground() {
    director().resume();
    ResumeTimer::getInstance().startScheduler();

    GameModel& game = model();
    const std::time_t now = wallClock().seconds();
    const std::time_t absence = now - game.backgroundTime;
    game.wanrenResync = game.longhuResync = game.yuxiaxieResync = true;
    // The longer absence replaces the shorter one's flag: 3 seconds raise just the three flags
    // above, 5 seconds add caipiaoResync, and 10 or more add roomResync instead of it.
    if (absence >= kRoomResyncAfter) {
        game.roomResync = true;
    } else if (absence >= kLotteryResyncAfter) {
        game.caipiaoResync = true;
    }
    if (absence >= kLoginAgainAfter) {
        // Restarts the count, so that another foreground call with no background in between
        // doesn't see the same long absence and log in again.
        game.backgroundTime = now;
        routes().restartLogin();
    }
}

}  // namespace cardhall::GameApplication
