/*
 * Fetches avatars to files on the device and uploads the player's own photo. The download methods
 * differ only in which packet they fill; each hands download() a function that finds the packet,
 * and download() either answers from the file on the device or sends a request whose answer save()
 * writes to disk. Callers poll the packet's status. A request number kept in the packet, and the
 * sending time for the upload, tell a late answer from the current one.
 */
#include "core/Host.h"
#include "engine/base/Files.h"
#include "engine/draw/ImageFile.h"
#include "engine/http/HttpClient.h"
#include "net/HttpAgent.h"

namespace cardhall {
namespace {

// Any other value of sex gets the female picture.
constexpr int kMale = 1;
constexpr std::chrono::seconds kDownloadConnectTimeout{20};
// The upload has its own packet, upload_, and its own status, so it takes no slot in packets_.
constexpr ApiAction kModifyImage{.code = 0, .name = "ModifyImage"};

/// A file that does not decode is none, whatever the host says: the default is drawn, and it is downloaded.
/// Each file is decoded once for that, when it is first found.
std::optional<std::string> cachedAvatar(int uid) {
    std::string file = host().getAvatarFile(uid);
    // The cheap tests come first, so that a decode is tried only on a file that the host has
    // named.
    if (file.empty() || file == Host::kNoFile || !isPicture(file)) return std::nullopt;
    return file;
}

/// The host knows downloaded pictures by an extension of their own.
std::string savePathOf(int uid) {
    constexpr std::string_view kFrom = ".png", kTo = ".mypng";
    std::string path = host().getAvatarPath(uid);
    // The search resumes behind each replacement: "12.png" becomes "12.mypng" and goes on from
    // position 8, its end. A path without ".png" is returned unchanged.
    for (auto at = path.find(kFrom); at != std::string::npos; at = path.find(kFrom, at + kTo.size())) {
        path.replace(at, kFrom.size(), kTo);
    }
    return path;
}

/// A body that is no picture counts as no answer, as a server's error page is one: it is not fetched again.
ImageStatus save(const HttpResponse& response, const std::string& path) {
    // Checked before anything is written, so a bad body never replaces a picture that is already
    // there.
    if (!response.succeeded() || !bytesDecode(response.body)) return ImageStatus::NoResponse;
    if (!replaceFile(path, response.body)) return ImageStatus::NotWritable;
    knowPicture(path);
    return ImageStatus::Available;
}

bool isImageSlot(int slot) {
    return slot >= 0 && slot < HttpAgent::kImageSlots;
}

}  // namespace

std::string HttpAgent::getImagePath(int uid, int sex) {
    // No player has uid 0 here: the host is not asked, and sex is ignored.
    if (uid == 0) return std::string(kFemalePicture);
    return cachedAvatar(uid).value_or(std::string(sex == kMale ? kMalePicture : kFemalePicture));
}

// The finder must find a packet at the time of this call, as the result is used unchecked; only
// later, when the answer comes, may it return null.
void HttpAgent::download(const FindImagePacket& findPacket, int uid, Text url) {
    HttpImagePacket& packet = *findPacket();
    const std::optional<std::string> cached = cachedAvatar(uid);
    // The count rises for a cached picture too. If request 1 is still under way when request 2
    // finds a file, the answer to 1 no longer matches and cannot undo Available.
    packet = {.status = cached ? ImageStatus::Available : ImageStatus::Pending,
              .path = cached ? *cached : savePathOf(uid),
              .request = packet.request + 1};
    if (cached) return;

    httpClient().send({.url = url, .connectTimeout = kDownloadConnectTimeout},
                      [findPacket, asked = packet](const HttpResponse& response) {
                          // Saved even when the packet has moved on, so that the file is there for
                          // the next cachedAvatar().
                          const ImageStatus status = save(response, asked.path);
                          HttpImagePacket* current = findPacket();
                          if (current && current->request == asked.request) current->status = status;
                      });
}

void HttpAgent::doGetImageByUri(int slot, int uid, Text uri) {
    doGetImageByUrl(slot, uid, imageUrl_ + "/" + uri);
}

// A slot out of range sends nothing, and imagePacket() reports NoResponse for it, so that a poll
// ends.
void HttpAgent::doGetImageByUrl(int slot, int uid, Text url) {
    if (isImageSlot(slot)) download([this, slot] { return &imagePackets_[slot]; }, uid, url);
}

const HttpImagePacket& HttpAgent::imagePacket(int slot) const {
    static const HttpImagePacket kNone{.status = ImageStatus::NoResponse};
    return isImageSlot(slot) ? imagePackets_[slot] : kNone;
}

void HttpAgent::doGetWanrenImageByUri(int uid, Text uri) {
    download([this] { return &bankerImagePacket_; }, uid, imageUrl_ + "/" + uri);
}

int HttpAgent::doGetImageByUri(int uid, Text uri) {
    // The lookup also creates a missing entry as Pending, which download() relies on. NotWritable
    // is tried again; after NoResponse only deleteFromImages() clears the way.
    if (images_[uid].status == ImageStatus::NoResponse) return 1;
    // Tests before indexing, since indexing alone would bring a deleted entry back.
    download([this, uid] { return isFindImages(uid) ? &images_[uid] : nullptr; }, uid, imageUrl_ + "/" + uri);
    return 0;
}

std::optional<HttpImagePacket> HttpAgent::getImages(int uid) const {
    if (!isFindImages(uid)) return std::nullopt;
    return images_.at(uid);
}

int HttpAgent::doPostImage(Text file) {
    std::optional<std::string> photo = readFile(file);
    uploadStatus_ = photo ? UploadStatus::Pending : UploadStatus::Failed;
    if (!photo) return -1;

    // Must come before the send: it sets the time and account that the callback captures.
    begin(upload_, kModifyImage);
    httpClient().send(
        {.url = urlOf(kModifyImage, toCompactJson({})), .body = std::move(photo)},
        [this, request = WalletClock::Answer{.sent = upload_.requested, .account = upload_.account}](
            const HttpResponse& response) {
            // Comes before the test below because the clock is told of each answer, also of one
            // that a newer upload or another login has overtaken.
            arrive(request, response);
            if (!upload_.isLatest(request.sent)) return;
            // Alone among the API's answers, this one is not compressed.
            const auto answer = response.succeeded() ? parseAnswer(response.body) : std::nullopt;
            const bool taken = answer && Reply(HttpStatus::Parsed, *answer).ok();
            uploadStatus_ = taken ? UploadStatus::Succeeded : UploadStatus::Failed;
        });
    return 0;
}

}  // namespace cardhall
