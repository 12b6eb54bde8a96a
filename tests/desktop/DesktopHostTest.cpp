/*
 * Drives the desktop host against a temporary folder in which small shell scripts take the place
 * of the browser opener and the file dialogs. A test installs a script, calls the host and then
 * steps frames until the outside process has had its effect. Results are read from the toasts on
 * the stage, a clipboard kept as a string, the shared misc values and the files left in the
 * folder.
 */
#include "host/desktop/DesktopHost.h"

#include <thread>

#include "core/MiscValue.h"
#include "core/Utils.h"
#include "engine/draw/ImageFile.h"
#include "host/desktop/AvatarPicture.h"
#include "support/Obstacles.h"
#include "support/StageTest.h"
#include "support/TempDir.h"

namespace cardhall {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

/// The desktop has no programs but the scripts that a test puts there.
class DesktopHostTest : public support::StageTest {
protected:
    ~DesktopHostTest() override { setenv("PATH", searchPath.c_str(), 1); }

    void SetUp() override {
        // With just the temporary folder on the path, no real browser or dialog can start. The
        // scripts still run, since they name /bin/sh in full and use commands built into the
        // shell.
        setenv("PATH", folder.path().c_str(), 1);
        installHost<DesktopHost>(folder.path() / "data",
                                 [this](const std::string& text) { clipboard = text; });
    }

    void install(const char* program, const std::string& script) {
        Utils::putStrToFile(folder.path() / program, "#!/bin/sh\n" + script);
        // Without the right to execute, the script would not be found as a program.
        fs::permissions(folder.path() / program, fs::perms::owner_all);
    }

    /// Another process takes real time, so no number of frames is sure to be enough.
    void stepUntil(const std::function<bool()>& condition) {
        for (; !condition(); std::this_thread::yield()) step();
    }

    int pickAvatar() {
        // The pending state must be set before the dialog opens, because the wait below ends as
        // soon as the state is anything else. A result left from an earlier pick would otherwise
        // end it at once.
        miscValue().avatar = MiscValue::kAvatarPending;
        host().showAvatarDialog(7);
        stepUntil([] { return miscValue().avatar != MiscValue::kAvatarPending; });
        return miscValue().avatar;
    }

    support::TempDir folder;
    std::string clipboard;
    // Read while the fixture is constructed, before SetUp changes the path, so that the destructor
    // can put the old one back.
    const std::string searchPath = std::getenv("PATH");
};

TEST_F(DesktopHostTest, TheDeviceIsMadeUpOnceForEachDataFolder) {
    EXPECT_THAT(host().getPhoneIMEI(), testing::MatchesRegex("[0-9]{15}"));
    EXPECT_THAT(host().getPhoneMAC(), testing::MatchesRegex("02(:[0-9]{2}){5}"));
    // A second host on the same folder must read the stored identity, and one on another folder
    // must make its own.
    EXPECT_EQ(DesktopHost(folder.path() / "data", {}).getPhoneIMEI(), host().getPhoneIMEI());
    EXPECT_NE(DesktopHost(folder.path() / "other", {}).getPhoneIMEI(), host().getPhoneIMEI());

    // Three characters are too few for an identity. The next host makes a new one with numbers of
    // full length, and moves the damaged text aside under another name so that nothing is lost.
    host().putStringToFile("device-id", "123");
    EXPECT_EQ(DesktopHost(folder.path() / "data", {}).getPhoneIMSI().size(), 15u);
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "data")) {
        if (entry.path().filename().string().starts_with("device-id.damaged-"))
            kept.push_back(readFile(entry.path()).value_or(""));
    }
    EXPECT_THAT(kept, testing::ElementsAre("123"));
}

TEST_F(DesktopHostTest, ADeviceWhoseIdentityCannotBeReadStaysAsItIs) {
    const fs::path id = folder.path() / "other/device-id";
    const std::pair<support::Obstacle, const char*> cases[] = {
        {support::Obstacle::Folder, "这里是一个文件夹，不是文件。游戏没有改动它。请把这个文件夹移走"},
        {support::Obstacle::Pipe, "这里不是普通文件，而是管道、设备或套接字。游戏没有改动它。请把它移走"},
        {support::Obstacle::EndlessDevice, "这里不是普通文件，而是管道、设备或套接字。"},
        {support::Obstacle::Huge, "它大得异常，不是游戏写下的文件。游戏没有改动它。请把它移走"},
    };
    for (const auto& [obstacle, told] : cases) {
        fs::create_directories(id.parent_path());
        // The type is compared again after the failed start, to show that the obstacle was not
        // replaced. symlink_status looks at the entry itself and does not follow a link.
        const fs::file_type type = support::place(obstacle, id);
        EXPECT_THAT([&] { DesktopHost(folder.path() / "other", {}); },
                    testing::ThrowsMessage<std::exception>(
                        testing::HasSubstr(fmt::format("无法读取本机的标识 {}：{}", id.string(), told))));
        EXPECT_EQ(fs::symlink_status(id).type(), type);
        fs::remove(id);
    }
}

TEST_F(DesktopHostTest, AToastOutlivesTheSceneAndThenGoes) {
    host().showToast("很长的提示", Host::kLongToast);
    host().showToast("短的", Host::kShortToast);
    director().show<Layer>();
    // The waits add up to 1.9, 2.1 and 3.6 seconds. The short toast must end between the first two
    // and the long one between the last two.
    wait(1.9f);
    EXPECT_THAT(texts(), ElementsAre("很长的提示", "短的"));
    wait(0.2f);
    EXPECT_THAT(texts(), ElementsAre("很长的提示"));
    wait(1.5f);
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(DesktopHostTest, ToastsStackInsideTheWindowWithoutRepeating) {
    director().show<ColorLayer>(Color{20, 110, 60}, 255);
    std::string essay;
    for (int i = 0; i < 8; ++i) essay += "恭喜您在万人场赢了，获得20000金币。";
    for (const std::string& text : {std::string("一"), std::string("金币不足，请充值。"), essay})
        host().showToast(text, 0);
    // The repeated text shows once and the empty one not at all. With the new toast the oldest, 一,
    // has made way, which leaves three.
    for (const char* text : {"发送红包成功！", "发送红包成功！", ""}) host().showToast(text, 0);
    wait(0.5f);
    shot("toasts.png");

    EXPECT_THAT(texts(), ElementsAre("金币不足，请充值。", essay, "发送红包成功！"));
    // Starts at the upper edge of the window and moves to the lower edge of each plate in turn, so
    // a plate that overlaps the one before it fails.
    float ceiling = windowSize().height;
    for (const Sprite* plate : findAll<Sprite>()) {
        EXPECT_LE(plate->box().top(), ceiling);
        EXPECT_LT(plate->width(), windowSize().width);
        ceiling = plate->box().y;
    }
}

TEST_F(DesktopHostTest, OnlyWebAddressesReachTheOpenerAndAsOneWord) {
    const fs::path opened = folder.path() / "opened";
    // The script writes a bar after each argument, so a split address would show more than one. It
    // appends, so an address that wrongly got through earlier would still be in the file.
    install("xdg-open", fmt::format("printf '%s|' \"$@\" >> '{}'", opened.string()));
    for (const char* url : {"", "file:///etc/passwd", "--help", "javascript:http://a", "http://a\nb"})
        host().openURL(url);
    EXPECT_THAT(texts(), ElementsAre("无法打开这个网址"));

    // The scheme is accepted in capitals, and the space, the semicolon and the $(d) must arrive as
    // plain characters that no shell has interpreted.
    host().showWebViewWindow("HTTPS://a/b c;$(d)");
    // The shell creates the file before printf fills it, so the wait is for content and not for
    // existence.
    stepUntil([&] { return !Utils::getStrFromFile(opened).empty(); });
    EXPECT_EQ(Utils::getStrFromFile(opened), "HTTPS://a/b c;$(d)|");
}

TEST_F(DesktopHostTest, SharesAndAddressesThatNoBrowserTakesGoToTheClipboard) {
    host().weixinShare("http://link", Host::kShareOnFeed, "标题", "正文");
    EXPECT_EQ(clipboard, "标题\n正文\nhttp://link");

    // No opener is installed yet, so the address is on the clipboard as soon as the call returns.
    host().openURL("http://no-opener");
    EXPECT_EQ(clipboard, "http://no-opener");

    clipboard.clear();
    install("xdg-open", "exit 3");
    host().openURL("http://no-browser");
    // The failure of this opener is known after its process has ended, hence the wait. The
    // clipboard was cleared so that the earlier address cannot end it.
    stepUntil([&] { return !clipboard.empty(); });
    EXPECT_EQ(clipboard, "http://no-browser");
    EXPECT_TRUE(showsText("网址已复制"));
}

TEST_F(DesktopHostTest, APickedPictureIsCroppedToItsMiddleSquare) {
    Bitmap flag{1800, 600};
    for (int i = 0; i < flag.width * flag.height; ++i) {
        // The flag is three squares of 600 pixels side by side, and columns 600 to 1,199 have a
        // red of 200.
        const std::uint8_t red = i % flag.width / 600 == 1 ? 200 : 0;
        flag.pixels.insert(flag.pixels.end(), {red, 0, 50, 255});
    }
    const fs::path photo = folder.path() / "my photo.png";
    ASSERT_TRUE(savePng(flag, photo));
    // Prints the path as a dialog would. The space in the file name checks that the answer is not
    // split into words.
    install("kdialog", fmt::format("echo '{}'", photo.string()));

    ASSERT_EQ(pickAvatar(), MiscValue::kAvatarReady);
    const Bitmap avatar = decodeImage(host().getAvatarFile(7)).value();
    EXPECT_EQ(Size(avatar.width, avatar.height), Size(kAvatarPixels, kAvatarPixels));
    // A crop reaching into a neighbouring square would bring in blended values or pixels without
    // red. The four values here and the count below exclude both.
    EXPECT_THAT(std::set(avatar.pixels.begin(), avatar.pixels.end()), ElementsAre(0, 50, 200, 255));
    EXPECT_EQ(std::ranges::count(avatar.pixels, 200), kAvatarPixels * kAvatarPixels);
}

TEST_F(DesktopHostTest, NoDialogACancelAndABadFileAllEndTheWait) {
    EXPECT_EQ(pickAvatar(), MiscValue::kAvatarCancelled);
    EXPECT_TRUE(showsText("zenity"));
    // A failing status with no output is a cancelled dialog, which must end the wait without a
    // complaint about the picture.
    install("zenity", "exit 1");
    EXPECT_EQ(pickAvatar(), MiscValue::kAvatarCancelled);
    EXPECT_FALSE(showsText("无法使用这张图片"));
    // $0 is the path of the script itself: a file that exists but holds no picture.
    install("zenity", "echo \"$0\"");
    EXPECT_EQ(pickAvatar(), MiscValue::kAvatarCancelled);
    EXPECT_TRUE(showsText("无法使用这张图片"));
    EXPECT_EQ(host().getAvatarFile(7), Host::kNoFile);
}

}  // namespace
}  // namespace cardhall
