/*
 * Stands in for the phone's services with a stored random identity, HTTP requests to the game's
 * server, and programs of the desktop. Partner login and avatar picking finish later, in callbacks
 * on this object, and report their results through miscValue(). Payments, links and shared texts
 * answer the player with toasts alone. Whatever cannot be opened in a browser, and whatever is
 * shared, goes to the clipboard.
 */
#include "host/desktop/DesktopHost.h"

#include <strings.h>

#include <algorithm>
#include <random>
#include <stdexcept>

#include "core/MiscValue.h"
#include "core/Utils.h"
#include "engine/base/Log.h"
#include "engine/http/HttpClient.h"
#include "host/desktop/AvatarPicture.h"
#include "host/desktop/Toasts.h"

namespace cardhall {
namespace {

constexpr std::string_view kDeviceIdName = "device-id";
/// The id is the digits of an IMEI, then of an IMSI, then of a MAC address.
constexpr std::size_t kIdentityDigits = 15, kMacDigits = 10;
// 15 + 15 + 10 = 40 digits, the exact length that loadDeviceId() accepts from the file.
constexpr std::size_t kDeviceIdDigits = 2 * kIdentityDigits + kMacDigits;

constexpr float kShortToastSeconds = 2, kLongToastSeconds = 3.5f;
constexpr float kPartnerRetrySeconds = 5;

/// The first that is installed is used. Each prints the chosen file, or fails when cancelled.
const Programs::Command kFileDialogs[] = {
    {"zenity", "--file-selection", "--title=选择头像", "--file-filter=*.png *.jpg *.jpeg *.bmp *.gif *.webp"},
    {"kdialog", "--title", "选择头像", "--getopenfilename", ".", "*.png *.jpg *.jpeg *.bmp *.gif *.webp"},
};

// The case of the scheme is ignored, and something must follow it. Control characters such as a
// line break are refused.
bool isWebAddress(std::string_view url) {
    const auto startsWith = [url](std::string_view scheme) {
        // The length is checked first, since a string_view has no end mark to stop strncasecmp().
        return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    // As unsigned char, the bytes of UTF-8 letters are 128 and up; as signed ones they would count
    // as below a space.
    const auto isControl = [](unsigned char byte) { return byte < ' '; };
    return (startsWith("http://") || startsWith("https://")) && std::ranges::none_of(url, isControl);
}

/// "http://host:80" of "http://host:80/game/api.php?".
std::string originOf(const std::string& url) {
    // The search starts after "://", whose own slashes would otherwise end the origin. Without a
    // path or a query the whole address is returned.
    const auto scheme = url.find("://");
    return url.substr(0, url.find_first_of("/?", scheme == std::string::npos ? 0 : scheme + 3));
}

// A "ret" that is missing or not a number counts as failure.
bool isSuccess(JsonView answer) {
    return answer["ret"].isNumber() && answer["ret"].asDouble() == 0;
}

}  // namespace

// loadDeviceId() runs while the members are still being built. It may use LocalHost, which is
// complete by then, but not programs_ or isPicking_, which come after deviceId_.
DesktopHost::DesktopHost(std::filesystem::path dataFolder, CopyToClipboard copy)
    : LocalHost(std::move(dataFolder)), copy_(std::move(copy)), deviceId_(loadDeviceId()) {}

std::string DesktopHost::loadDeviceId() {
    const FileRead stored = LocalHost::readStringFromFile(kDeviceIdName);
    const std::string file = (std::filesystem::path(getGamePath()) / kDeviceIdName).string();
    // Stopping here keeps a passing read error from replacing the identity with a new one.
    if (stored.isUnreadable()) {
        const Utils::FileTrouble trouble = Utils::readTrouble(stored.problem);
        throw std::runtime_error(
            fmt::format("无法读取本机的标识 {}：{}。游戏没有改动它。{}，然后重新启动游戏。", file,
                        trouble.wrong, trouble.helps));
    }
    std::string id = stored.content;
    if (id.size() == kDeviceIdDigits && id.find_first_not_of("0123456789") == std::string::npos) return id;
    // A damaged id is set aside before a new one overwrites it; when that fails, the start stops.
    // A missing file goes straight on to a new id.
    if (!stored.isMissing() && !keepDamaged(kDeviceIdName, id)) {
        throw std::runtime_error(fmt::format(
            "本机的标识 {} 已损坏，而且无法在旁边另存一份。请清理出一些存储空间，然后重新启动游戏。", file));
    }

    std::random_device entropy;  // not the game's source of chance, which may be seeded
    // Only sets the length: generate() then overwrites each character, including what a damaged id
    // left.
    id.resize(kDeviceIdDigits);
    std::ranges::generate(id, [&] { return static_cast<char>('0' + entropy() % 10); });
    LocalHost::putStringToFile(kDeviceIdName, id);
    return id;
}

std::string DesktopHost::getPhoneIMEI() {
    return deviceId_.substr(0, kIdentityDigits);
}

std::string DesktopHost::getPhoneIMSI() {
    return deviceId_.substr(kIdentityDigits, kIdentityDigits);
}

std::string DesktopHost::getPhoneMAC() {
    // The five pairs start at digit 30: the digits 1234567890 give 02:12:34:56:78:90.
    std::string address = "02";  // locally administered
    for (auto at = 2 * kIdentityDigits; at < kDeviceIdDigits; at += 2)
        address += ":" + deviceId_.substr(at, 2);
    return address;
}

std::string DesktopHost::getVerName() {
    return CARDHALL_VERSION;
}

int DesktopHost::getVerCode() {
    return CARDHALL_VERSION_CODE;
}

void DesktopHost::post(std::string_view path, const Json::Value& body, const Callback<JsonView>& answered) {
    const std::string& api = getGameServer() == 1 ? config().test_api_url : config().api_url;
    httpClient().send({originOf(api).append(path), toCompactJson(body)},
                      [answered](const HttpResponse& response) {
                          // A failed request and a body that does not parse both reach the
                          // callback as null, so callers need a single failure path.
                          const auto answer = response.succeeded() ? parseJson(response.body) : std::nullopt;
                          answered(answer ? JsonView(*answer) : JsonView());
                      });
}

void DesktopHost::login(int) {
    if (getLoginSetting() == 1) askPartner();
}

void DesktopHost::askPartner() {
    Json::Value request;
    request["device"] = deviceId_;
    post("/partner", request, {this, &DesktopHost::takePartnerAnswer});
}

void DesktopHost::takePartnerAnswer(JsonView answer) {
    if (!isSuccess(answer)) {
        showToast("合作平台登录失败，稍后自动重试", kLongToast);
        // Asks again after 5 seconds, with no limit on the number of tries.
        return scheduleOnce(&DesktopHost::askPartner, kPartnerRetrySeconds);
    }
    MiscValue& values = miscValue();
    // The id may come as a number or as text; it is stored as text either way.
    values.puid.store(answer["id"].isNumber() ? std::to_string(answer["id"].asInt64())
                                              : answer["id"].asString());
    values.pname.store(answer["name"].asString());
    values.ptoken.store(answer["token"].asString());
    // Set last, so that whoever sees this state finds the id, name and token already stored.
    values.plogin = MiscValue::kPartnerLoggedIn;
}

void DesktopHost::pay(const Payment& payment) {
    Json::Value order;
    order["uid"] = std::atoi(payment.uid.c_str());
    order["skey"] = payment.skey;
    order["amount"] = payment.amount;
    order["product"] = payment.product;
    order["extra"] = payment.extra;
    post("/pay", order, {this, [this](JsonView answer) {
                             // The server's own words come first; the fixed texts serve only when
                             // it sends none.
                             const std::string told = answer["desc"].asString();
                             const char* outcome = isSuccess(answer) ? "支付成功" : "支付失败，请稍后再试";
                             showToast(told.empty() ? outcome : told, kLongToast);
                         }});
}

void DesktopHost::showAvatarDialog(int uid) {
    // One dialog at a time: a second request is dropped and leaves miscValue().avatar alone.
    if (isPicking_) return;
    const auto picked = [this, uid](bool chosen, const std::string& file) {
        isPicking_ = false;
        takePicture(uid, chosen ? file : "");
    };
    // any_of() stops at the first dialog that starts. The callback comes from a later
    // collectEnded(), not from within start(), so it clears isPicking_ after this line has set it.
    isPicking_ = std::ranges::any_of(kFileDialogs, [&](const Programs::Command& dialog) {
        return programs_.start(dialog, Programs::AtExit::Ends, picked);
    });
    if (isPicking_) return;
    showToast("无法打开文件选择窗口，请先安装 zenity 或 kdialog", kLongToast);
    // The request still gets its answer when no dialog could be started.
    miscValue().avatar = MiscValue::kAvatarCancelled;
}

void DesktopHost::takePicture(int uid, std::string file) {
    // The dialogs end the printed path with a line break, which is not part of the file's name.
    if (file.ends_with('\n')) file.pop_back();
    const bool saved = !file.empty() && saveAsAvatar(file, getAvatarPath(uid));
    // An empty name means that the player cancelled, which needs no toast.
    if (!file.empty() && !saved) showToast("无法使用这张图片", kShortToast);
    miscValue().avatar = saved ? MiscValue::kAvatarReady : MiscValue::kAvatarCancelled;
}

void DesktopHost::showToast(std::string_view text, int duration) {
    // Any duration other than kShortToast counts as long.
    showDesktopToast(text, duration == kShortToast ? kShortToastSeconds : kLongToastSeconds);
}

void DesktopHost::openURL(std::string_view url) {
    if (!isWebAddress(url)) return showToast("无法打开这个网址", kShortToast);

    // Owns a copy of the address, because the callback can run long after the caller's view has
    // gone.
    const auto opened = [this, address = std::string(url)](bool succeeded, const std::string&) {
        if (succeeded) return;
        copy_(address);
        showToast("无法打开浏览器，网址已复制到剪贴板", kLongToast);
    };
    // start() does not call back when it returns false, so the fallback is called here. The
    // browser may outlive the game.
    if (!programs_.start({"xdg-open", std::string(url)}, Programs::AtExit::Stays, opened)) opened(false, {});
}

void DesktopHost::weixinShare(std::string_view link, int, std::string_view title, std::string_view text) {
    // The clipboard gets title, text and link on separate lines; the target is not used.
    copy_(fmt::format("{}\n{}\n{}", title, text, link));
    showToast("分享内容已复制到剪贴板，快去发给朋友吧", kLongToast);
}

}  // namespace cardhall
