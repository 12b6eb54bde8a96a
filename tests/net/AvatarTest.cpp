/*
 * Checks how avatar pictures are downloaded, saved in one file per player, looked up and drawn,
 * and how a photo is uploaded. A test calls the api, takes the request that results with
 * http.next(), answers it and then reads the status; holding several exchanges lets it answer them
 * in a chosen order. The file on disk and the status of the last download together decide whether
 * a picture is shown, fetched or left alone. A file counts as a picture only if it decodes.
 */
#include <fstream>

#include "engine/base/Files.h"
#include "net/NetTest.h"
#include "net/ScreenUtils.h"

namespace cardhall {
namespace {

using namespace std::string_literals;

/// One pixel, in a format that has a NUL byte in it.
const std::string kPicture = "P6 1 1 255\n\0\xff\0"s;

class AvatarTest : public NetTest {
protected:
    std::string savedFile(int uid) const { return folder.path() / fmt::format("avatars/{}.mypng", uid); }
};

/// A host that takes any file it holds for a picture, as the one on a phone may.
struct TrustingHost : FakeHost {
    using FakeHost::FakeHost;
    // Returns the cached file as soon as it exists, whatever its content, so the check that it
    // decodes is left to the caller.
    std::string getAvatarFile(int uid) override {
        const std::string file = getAvatarPath(uid) + ".cached";
        return std::filesystem::exists(file) ? file : std::string(kNoFile);
    }
};

TEST_F(AvatarTest, ADownloadIsSavedUnchangedAndNotFetchedAgain) {
    EXPECT_EQ(api().getImagePath(5, 1), "MyRes/Common/Common/gg.png");
    EXPECT_EQ(api().getImagePath(5, 2), "MyRes/Common/Common/mm.png");
    // Uid 0 gets mm.png even with 1 as the second argument, which gives gg.png for uid 5.
    EXPECT_EQ(api().getImagePath(0, 1), "MyRes/Common/Common/mm.png");
    EXPECT_FALSE(api().getImages(5));

    api().doGetImageByUri(5, "faces/5.png");
    EXPECT_EQ(api().getImages(5)->status, ImageStatus::Pending);
    HttpExchange exchange = http.next();
    EXPECT_EQ(exchange.target, "/faces/5.png");
    exchange.answer(kPicture);
    EXPECT_TRUE(api().getImages(5)->isAvailable());
    EXPECT_EQ(api().getImages(5)->path, savedFile(5));
    EXPECT_EQ(readFile(savedFile(5)), kPicture);
    EXPECT_EQ(api().getImagePath(5, 1), savedFile(5));

    // The form with a slot number in front finds the saved file and fills slot 3 at once, without
    // another request.
    api().doGetImageByUri(3, 5, "faces/5.png");
    EXPECT_TRUE(api().imagePacket(3).isAvailable());
    EXPECT_EQ(httpClient().inFlight(), 0);
}

TEST_F(AvatarTest, ACachedFileThatDoesNotDecodeIsNoAvatarAndIsFetchedAgain) {
    installHost<TrustingHost>(folder.path());
    const std::string cached = host().getAvatarPath(5) + ".cached";
    // The header of kPicture takes 11 bytes, so 12 bytes hold it and just one of the three bytes
    // of the pixel. The other two contents have no picture header at all.
    for (const std::string& bytes : {kPicture.substr(0, 12), "<html>"s, ""s}) {
        ASSERT_TRUE(replaceFile(cached, bytes));
        EXPECT_EQ(api().getImagePath(5, 1), "MyRes/Common/Common/gg.png") << bytes;
        api().doGetImageByUri(5, "faces/5.png");
        api().doGetImageByUri(1, 5, "faces/5.png");
        EXPECT_EQ(httpClient().inFlight(), 2) << bytes;
        // Both requests are answered so that the next pass again counts from zero in flight.
        http.next().answer(kPicture);
        http.next().answer(kPicture);
    }
    ASSERT_TRUE(replaceFile(cached, kPicture));
    EXPECT_EQ(api().getImagePath(5, 1), cached);
}

TEST_F(AvatarTest, APictureIsDecodedOnceForEachContentOfItsFile) {
    ASSERT_TRUE(replaceFile(savedFile(5), kPicture));
    EXPECT_EQ(api().getImagePath(5, 1), savedFile(5));
    const auto written = std::filesystem::last_write_time(savedFile(5));
    // The same file, size and time: only a decode would tell this from the picture that was there.
    std::ofstream(savedFile(5), std::ios::binary | std::ios::in) << std::string(kPicture.size(), 'x');
    // Writing has moved the time forward; putting the old one back makes the file look unchanged
    // from outside.
    std::filesystem::last_write_time(savedFile(5), written);
    // The content is now only the letter x, yet the path is still returned: the result of the
    // first decode is used again while size and time agree.
    for (int look = 0; look < 50; ++look) ASSERT_EQ(api().getImagePath(5, 1), savedFile(5));

    std::filesystem::last_write_time(savedFile(5), written + std::chrono::seconds(1));
    EXPECT_EQ(api().getImagePath(5, 1), "MyRes/Common/Common/gg.png") << "a changed file is looked at anew";
    ASSERT_TRUE(replaceFile(savedFile(5), kPicture));
    EXPECT_EQ(api().getImagePath(5, 1), savedFile(5)) << "and so is a replaced one";
}

TEST_F(AvatarTest, ADownloadThatIsNoPictureFailsAndIsNotFetchedAgain) {
    for (const std::string& body : {"<html>502</html>"s, kPicture.substr(0, 12), ""s}) {
        SCOPED_TRACE(body);
        // Each body gets its own uid, since a failed download blocks later ones for the same uid.
        // The lengths 16, 12 and 0 give 21, 17 and 5.
        const int uid = 5 + static_cast<int>(body.size());
        api().doGetImageByUri(uid, "faces/x.png");
        http.next().answer(body);
        EXPECT_EQ(api().getImages(uid)->status, ImageStatus::NoResponse);
        EXPECT_FALSE(std::filesystem::exists(savedFile(uid)));
        // The result 1 means that no request was made, as the empty count in flight confirms
        // below; 0 means that one was sent.
        EXPECT_EQ(api().doGetImageByUri(uid, "faces/x.png"), 1);
        EXPECT_EQ(api().getImagePath(uid, 2), "MyRes/Common/Common/mm.png");
        EXPECT_EQ(httpClient().inFlight(), 0);
    }
}

TEST_F(AvatarTest, AReusedSlotDescribesItsLatestRequestAndEachPictureGetsItsOwnFile) {
    const std::string five = kPicture, six = "P6 2 1 255\n\0\xff\0\0\xff\0"s;
    api().doGetImageByUri(2, 5, "5.png");
    HttpExchange earlier = http.next();
    api().doGetImageByUri(2, 6, "6.png");
    HttpExchange later = http.next();

    // The answer to the earlier request still saves the file of player 5, but slot 2 already
    // describes player 6 and so stays pending.
    earlier.answer(five);
    EXPECT_EQ(api().imagePacket(2).status, ImageStatus::Pending);
    later.answer(six);
    EXPECT_TRUE(api().imagePacket(2).isAvailable());
    EXPECT_EQ(api().imagePacket(2).path, savedFile(6));
    EXPECT_EQ(readFile(savedFile(5)), five);
    EXPECT_EQ(readFile(savedFile(6)), six);

    // Slot 10 is turned down at once, with a status of NoResponse and nothing sent.
    api().doGetImageByUri(10, 8, "8.png");
    EXPECT_EQ(api().imagePacket(10).status, ImageStatus::NoResponse);
    EXPECT_EQ(httpClient().inFlight(), 0);
}

TEST_F(AvatarTest, OnlyADownloadThatGotNoResponseIsNeverTriedAgain) {
    // Without its folder the picture arrives but cannot be saved. That gives NotWritable, after
    // which another try is allowed, while the 404 that follows gives NoResponse and ends the
    // tries.
    std::filesystem::remove(folder.path() / "avatars");
    api().doGetImageByUri(5, "5.png");
    http.next().answer(kPicture);
    EXPECT_EQ(api().getImages(5)->status, ImageStatus::NotWritable);

    EXPECT_EQ(api().doGetImageByUri(5, "5.png"), 0);
    http.next().answer("gone", 404);
    EXPECT_EQ(api().getImages(5)->status, ImageStatus::NoResponse);
    EXPECT_EQ(api().doGetImageByUri(5, "5.png"), 1);
    EXPECT_EQ(httpClient().inFlight(), 0);
}

TEST_F(AvatarTest, AnUploadSucceedsOnlyOnAPlainAnswerOfZero) {
    const std::string photo = folder.path() / "photo.png";
    // The photo does not exist yet, so the upload fails before any request is made.
    EXPECT_EQ(api().doPostImage(photo), -1);
    EXPECT_EQ(api().uploadStatus(), UploadStatus::Failed);

    ASSERT_TRUE(replaceFile(photo, "pho\0to"s));
    // Success takes HTTP status 200 and uncompressed JSON with a ret of 0. A compressed answer,
    // which the other api calls require, counts as a failure here.
    const struct {
        std::string answer;
        int httpStatus;
        UploadStatus status;
    } cases[] = {
        {R"({"ret": 0})", 200, UploadStatus::Succeeded},
        {R"({"ret": 1})", 200, UploadStatus::Failed},
        {R"({"ret": 0})", 500, UploadStatus::Failed},
        {gzipped(R"({"ret": 0})"), 200, UploadStatus::Failed},
        {"413 too large", 200, UploadStatus::Failed},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(api().doPostImage(photo), 0);
        EXPECT_EQ(api().uploadStatus(), UploadStatus::Pending);
        HttpExchange exchange = http.next();
        EXPECT_EQ(exchange.method, "POST");
        // The photo travels as the raw body, NUL byte included, so the param field holds only null
        // and a line feed.
        EXPECT_EQ(exchange.target, "/api.php?action=ModifyImage&uid=7&skey=abc&ver=1.2&param=null%0A");
        EXPECT_EQ(exchange.body, "pho\0to"s);
        exchange.answer(each.answer, each.httpStatus);
        EXPECT_EQ(api().uploadStatus(), each.status) << each.answer;
    }
}

TEST_F(AvatarTest, OnlyTheLatestUploadOfTheAccountLoggedInIsReported) {
    const std::string photo = folder.path() / "photo.png";
    ASSERT_TRUE(replaceFile(photo, "photo"));
    api().doPostImage(photo);
    HttpExchange askedAgain = http.next();
    api().doPostImage(photo);
    HttpExchange latest = http.next();
    // Success for the first upload must not be reported, because a second one has been started
    // since and is still open.
    askedAgain.answer(R"({"ret": 0})");
    EXPECT_EQ(api().uploadStatus(), UploadStatus::Pending);
    latest.answer(R"({"ret": 1})");
    EXPECT_EQ(api().uploadStatus(), UploadStatus::Failed);

    api().doPostImage(photo);
    HttpExchange ofTheAccountBefore = http.next();
    // Starting another account cuts the open upload off from the status, so its answer changes
    // nothing.
    model().beginAccount();
    ofTheAccountBefore.answer(R"({"ret": 0})");
    EXPECT_EQ(api().uploadStatus(), UploadStatus::Pending) << "nobody's any more";
}

TEST_F(AvatarTest, DrawingAgainReplacesTheAvatarAndReadsItsFileAnew) {
    // Writes a square picture with three bytes per pixel: a side of 4 gives 48 bytes of pixel
    // data.
    const auto writePicture = [](const std::string& file, int side) {
        return replaceFile(file, fmt::format("P6 {0} {0} 255\n{1}", side, std::string(3 * side * side, 'x')));
    };
    const std::string ring = folder.path() / "ring.png";
    ASSERT_TRUE(writePicture(ring, 2));
    Utils::addFileToSpriteFrameCache(ring, "ring.png");

    // The second pass draws with the same tags 11 and 12 and must leave exactly one node of each,
    // not four nodes. The width changes from 4 to 8, which shows that the file was read again.
    for (const int side : {4, 8}) {
        ASSERT_TRUE(writePicture(savedFile(5), side));
        Utils::showAvatar(5, 1, scene(), 11, 12, {100, 200}, 64, "ring.png", "ring.png", 3);

        const std::vector<Node*> nodes = scene().children();
        ASSERT_THAT(nodes, testing::ElementsAre(scene().child<MaskNode>(11), scene().child<Sprite>(12)));
        EXPECT_EQ(nodes[0]->z(), 3);
        const Node& picture = *nodes[0]->children().at(0);
        EXPECT_EQ(picture.width(), side);
        // A box of 64 centred on (100, 200) starts at 100 - 32 = 68 and 200 - 32 = 168. Both sizes
        // of picture must give this corner, so the picture is scaled to the box.
        EXPECT_EQ(picture.toWorld({}), Point(68, 168));
        EXPECT_EQ(picture.worldBox().center(), Point(100, 200));
    }
}

}  // namespace
}  // namespace cardhall
