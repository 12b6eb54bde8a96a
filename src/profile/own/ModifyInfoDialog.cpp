/*
 * Lets the player edit nickname, sex, signature and photo in a popup. The texts and the sex stay
 * in the inputs and in sex_ until OK sends them in one request, and the model changes only on a
 * good reply. The photo goes its own way, without OK: the host's picker opens, a scheduled check
 * waits for its result, the picture is uploaded, and a second check waits for the upload. Both
 * ways tell the opener through report codes.
 */
#include "profile/own/ModifyInfoDialog.h"

#include "core/Host.h"
#include "core/MiscValue.h"
#include "profile/ProfileParts.h"
#include "shop/ShopParts.h"
#include "ui/Ui.h"
#include "ui/shapes/Loading.h"
#include "ui/widgets/RadioButton.h"

namespace cardhall {
namespace {

// kSexes is a base: the radio button of a sex has the tag kSexes + sex, so that of kFemale is 22.
enum Tag {
    kName = 17,
    kSignature,
    kSexes = 20,
    kPickPhoto = 30,
    kClose,
    kOk = 37,
    kAvatar = 110,
    kAvatarBox
};

constexpr int kFemale = 2;
constexpr float kFontSize = 26;
// Both are compared with size(), so they count bytes: a signature of 60 bytes passes and one of 61
// is refused.
constexpr std::size_t kLeastNameBytes = 2, kMostSignatureBytes = 60;
/// The refusals that the server puts into words itself.
constexpr int kNameRefused = 312, kSignatureRefused = 313;

}  // namespace

ModifyInfoDialog::ModifyInfoDialog()
    : Popup(kStyle, commonPicture("bg3.png")),
      name_(addInput(panel(), {400, 310}, kName, 250, 10, "请输入昵称")),
      signature_(addInput(panel(), {400, 210}, kSignature, 380, 40, "请输入个性签名")) {
    addTitle("modify-tip.png");
    addCloseButton(kClose);
    showAvatar();
    addButton(panel(), {.at = {140, 270}, .tag = kPickPhoto}, "user-modify-avatar",
              {this, &ModifyInfoDialog::modifyAvatar});

    addCaption(410, "性别：");
    addSexChoice(kMale, 420, "男生");
    addSexChoice(kFemale, 580, "女生");
    // Whatever the model holds other than kMale counts as female, so one button is selected from
    // the start and sex_ has a value to send.
    chooseSex(model().sex == kMale ? kMale : kFemale);
    addCaption(310, "个人昵称：");
    name_.setText(model().name.get());
    addCaption(210, "个性签名：");
    signature_.setText(model().ps.get());
    addButton(panel(), {.at = {panel().width() / 2, 80}, .tag = kOk}, "common-ok",
              {this, &ModifyInfoDialog::saveInfo});
}

void ModifyInfoDialog::addCaption(float y, std::string text) {
    panel().add<Label>({.at = {380, y}, .anchor = kRight}, std::move(text), kFontSize);
}

void ModifyInfoDialog::addSexChoice(int sex, float x, std::string caption) {
    panel()
        .add<RadioButton>({.at = {x, 410}, .anchor = kLeft, .tag = kSexes + sex}, Size(82, 38),
                          "user-radio-unselect.png", "user-radio-select.png", 0,
                          Selector(this, [this, sex] { chooseSex(sex); }))
        .setType(RadioButton::Type::SetByOwner);
    addLine(panel(), {x + 40, 410}, std::move(caption), kFontSize);
}

// Sets the status of both buttons, so that choosing one clears the other. Both must have been
// added before the first call, since each is looked up by its tag.
void ModifyInfoDialog::chooseSex(int sex) {
    sex_ = sex;
    for (const int each : {kMale, kFemale}) panel().child<RadioButton>(kSexes + each)->setStatus(each == sex);
}

void ModifyInfoDialog::showAvatar() {
    showPortrait(panel(), {140, 390}, model().uid, model().sex, kAvatar, kAvatarBox);
}

// The filter runs before the checks, so the lengths tested are those of the text that is sent. A
// refusal returns before the request, and the dialog stays open with what was typed.
void ModifyInfoDialog::saveInfo() {
    std::string name = name_.text(), signature = signature_.text();
    Utils::filterForbiddenWord(name);
    Utils::filterForbiddenWord(signature);
    if (name.size() < kLeastNameBytes) return GameToast::showGameToast("昵称必须大于2个字符");
    if (signature.size() > kMostSignatureBytes) return GameToast::showGameToast("个人签名必须小于30个字符");
    request(*this, api().doModifyInfo(name, sex_, signature), [this](const Reply& reply) { saved(reply); });
}

// On a failure the model keeps its old values and the dialog stays open. On success the values
// come from the reply, not from the inputs.
void ModifyInfoDialog::saved(const Reply& reply) {
    if (reply.ret() == kNameRefused || reply.ret() == kSignatureRefused)
        return GameToast::showGameToast(reply.desc());
    if (!reply.ok()) return GameToast::showGameToast("修改用户信息错误");
    model().name = reply.data()["name"].asString();
    model().sex = reply.data()["sex"].asInt();
    model().ps = reply.data()["ps"].asString();
    report(kAvatarChanged);  // the default picture follows the sex
    closeAndReport(kTextsChanged);
}

void ModifyInfoDialog::modifyAvatar() {
    // Must be set before the check starts, or a result left from an earlier choice would be taken
    // for the new one.
    miscValue().avatar = MiscValue::kAvatarPending;
    host().showAvatarDialog(model().uid);
    schedule(&ModifyInfoDialog::modifyUpdate);
}

void ModifyInfoDialog::modifyUpdate() {
    const int picker = miscValue().avatar;
    if (picker == MiscValue::kAvatarPending) return;
    unschedule(&ModifyInfoDialog::modifyUpdate);
    // An outcome other than ready ends the wait with nothing changed and nothing uploaded.
    if (picker != MiscValue::kAvatarReady) return;
    model().avatarChanged = true;
    showAvatar();
    doPostImage(host().getAvatarPath(model().uid));
}

void ModifyInfoDialog::doPostImage(const std::string& path) {
    api().doPostImage(path);  // a file that cannot be read shows in the status too
    Loading::startLoading(*this);
    schedule(&ModifyInfoDialog::doPostImageUpdate);
}

void ModifyInfoDialog::doPostImageUpdate() {
    if (api().uploadStatus() == UploadStatus::Pending) return;
    // The check and the spinner are stopped before the outcome is looked at, so a failed upload
    // ends them too. The opener hears of the photo only after a success, though the dialog has
    // shown it since it was picked.
    unschedule(&ModifyInfoDialog::doPostImageUpdate);
    Loading::stopLoading(*this);
    if (api().uploadStatus() == UploadStatus::Failed) return GameToast::showGameToast("头像上传失败");
    report(kAvatarChanged);
    GameToast::showGameToast("头像上传成功");
}

}  // namespace cardhall
