/*
 * Walks through a player's own profile by tapping pictures from the lobby on, then compares the
 * screen with the account on the test server and with files on the device. The edit tests share
 * one way into the dialog, while the car tests plant their cars with giveCars before they open the
 * page. Two tests move to a second device after the upload, to see the photo as another
 * installation gets it.
 */
#include "core/MiscValue.h"
#include "engine/base/Files.h"
#include "engine/widgets/TableView.h"
#include "login/Register.h"
#include "profile/ProfileFixture.h"
#include "profile/own/ModifyInfoDialog.h"
#include "profile/own/User.h"
#include "profile/own/UserCarport.h"
#include "profile/own/UserInfo.h"

namespace support {
namespace {

class OwnProfileTest : public ProfileFixture {
protected:
    void edit() {
        openFromLobby(Lobby::Tag::Profile);
        act("user-modify-info01.png");
    }
    // The outcome is planted after the tap and stands for the answer of the photo picker; slide()
    // then gives the dialog time to act on it.
    void pickPhoto(int outcome) {
        act("user-modify-avatar01.png");
        miscValue().avatar = outcome;
        slide();
    }
};

TEST_F(OwnProfileTest, EditsArriveUnchanged) {
    // The characters &, =, #, % and {} mean something in form data or format strings, so a missing
    // escape on the way to the server or the screen would change the text.
    const std::string signature = "a&b=c #1 100% {}";
    edit();
    fill(0, "小旺财");
    fill(1, signature);
    // The unselected radio button belongs to the other sex, so the expected value has to be taken
    // before the press.
    const int otherSex = model().sex == kMale ? 2 : kMale;
    press("user-radio-unselect.png");
    shot("profile-edit.png");
    confirm();
    shot("profile.png");
    EXPECT_FALSE(find<ModifyInfoDialog>());
    EXPECT_TRUE(showsText("昵称：小旺财"));
    EXPECT_TRUE(showsText(signature));
    EXPECT_EQ(account(model().uid).signature, signature);
    EXPECT_EQ(account(model().uid).sex, otherSex);

    act("user-complete01.png");
    EXPECT_TRUE(find<Register>());
}

TEST_F(OwnProfileTest, ARefusalKeepsTheDialogUntilTheBackKey) {
    struct Case {
        std::string name, signature, toast;
    };
    // Twenty characters of three UTF-8 bytes each still pass the length check: the third row gets
    // as far as the taken name, while one "!" more is refused.
    std::string longest;
    for (int i = 0; i < 20; ++i) longest += "好";
    edit();
    // The rows run in one dialog, so each fill also relies on the refusal before it having left
    // the dialog open.
    for (const Case& each : {Case{"a", "", "昵称必须大于2个字符"},
                             {"小旺财", longest + "!", "个人签名必须小于30个字符"},
                             {account(kBot).name, longest, "该昵称已被使用"}}) {
        fill(0, each.name);
        fill(1, each.signature);
        confirm();
        EXPECT_EQ(lastToast(), each.toast);
    }
    back();
    EXPECT_FALSE(find<ModifyInfoDialog>());
    EXPECT_TRUE(find<User>());
    back();
    EXPECT_TRUE(find<Lobby>());
}

TEST_F(OwnProfileTest, AnUploadedPhotoIsSeenByAnotherAccount) {
    const int uid = model().uid;
    // This much gold puts the account at the top of the rank list, where the second account will
    // meet its avatar.
    give(Item::Gold, 2'000'000'000);
    edit();
    pickPhoto(MiscValue::kAvatarCancelled);
    EXPECT_THAT(toasts(), testing::IsEmpty());
    // Nothing has been stored at the avatar path yet, so even a photo reported as ready fails to
    // upload.
    pickPhoto(MiscValue::kAvatarReady);
    EXPECT_EQ(lastToast(), "头像上传失败");

    // The screenshot is written to the avatar path itself and serves as the photo.
    shot(host().getAvatarPath(uid));
    pickPhoto(MiscValue::kAvatarReady);
    EXPECT_EQ(lastToast(), "头像上传成功");
    const auto photo = readFile(host().getAvatarPath(uid));

    signInOn(2);
    openFromLobby(Lobby::Tag::Ranks);
    waitUntil([uid] { return host().getAvatarFile(uid) != Host::kNoFile; }, 120);
    EXPECT_EQ(readFile(host().getAvatarFile(uid)), photo);
    openCard(uid);
    EXPECT_TRUE(showsPicture(host().getAvatarFile(uid)));
}

TEST_F(OwnProfileTest, ACachedAvatarThatDoesNotDecodeIsDrawnAsTheDefaultAndFetchedAgain) {
    const int uid = model().uid;
    give(Item::Gold, 2'000'000'000);
    edit();
    shot(host().getAvatarPath(uid));
    pickPhoto(MiscValue::kAvatarReady);
    ASSERT_EQ(lastToast(), "头像上传成功");
    const std::string photo = readFile(host().getAvatarPath(uid)).value();

    useDevice(2);
    // The path is asked for after the change of device, so it belongs to device 2.
    std::string cached = host().getAvatarPath(uid);
    // The suffix must be present: rfind would otherwise return npos and replace would throw.
    cached.replace(cached.rfind(".png"), 4, ".mypng");
    // Half of the file is planted before signing in, so the damaged copy is already there when the
    // list first looks for the avatar.
    ASSERT_TRUE(replaceFile(cached, photo.substr(0, photo.size() / 2)));
    signIn();
    openFromLobby(Lobby::Tag::Ranks);
    shot("damaged-avatar.png");
    EXPECT_FALSE(showsPicture(cached)) << "the player in the list has the default picture";
    waitUntil([&] { return readFile(cached) == photo; }, 120);
    openCard(uid);
    EXPECT_TRUE(showsPicture(cached));
}

TEST_F(OwnProfileTest, OnlyAnOwnedCarCanBeChosen) {
    giveCars({1, 0, 2}, 1);
    openFromLobby(Lobby::Tag::Profile);
    act("user-carport01.png");
    // Index n is car n + 1. Car 1 is already in use and car 2 is not owned, so neither tap sends a
    // request; index 2 then makes car 3 the current one.
    act("common-car-select01.png", 0);
    act("common-car-select01.png", 1);
    EXPECT_EQ(lastToast(), "没有该座驾，前往座驾商场购买吧！");
    EXPECT_EQ(requestsOf("MotoringChoose"), 0);
    act("common-car-select01.png", 2);
    shot("profile-cars.png");
    EXPECT_EQ(account(model().uid).currentCar, 3);
    EXPECT_GT(sprites("common-car-select02.png").at(0)->worldBox().x, 800);
    act("user-info01.png");
    shot("profile-with-car.png");
    EXPECT_TRUE(showsPicture("common-car-tsl.png"));
    EXPECT_FALSE(showsText("11路车"));
}

TEST_F(OwnProfileTest, TheCarInUseShowsByNameOrByPicture) {
    giveCars({0, 0, 1}, 0);
    openFromLobby(Lobby::Tag::Profile);
    const UserInfo& info = *find<UserInfo>();
    ASSERT_TRUE(info.child<Label>(201));
    EXPECT_EQ(info.child<Label>(201)->text(), "11路车");
    EXPECT_FALSE(info.child(202));
    // Only the device's value changes, and the page that is already open must swap label 201 for
    // sprite 202 by itself within 1.1 seconds.
    model().cur_motoring.setOnDevice(3);
    wait(1.1f);
    EXPECT_FALSE(info.child(201));
    EXPECT_TRUE(info.child<Sprite>(202));
    act("user-carport01.png");
    EXPECT_TRUE(find<UserCarport>()->child<TableView>(200));
}

}  // namespace
}  // namespace support
