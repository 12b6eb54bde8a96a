#include "server/hall/Photos.h"

#include <fmt/format.h>

namespace standin {
namespace {

/// Null for what is neither PNG nor JPEG.
const char* contentTypeOf(std::string_view picture) {
    if (picture.starts_with("\x89PNG\r\n\x1a\n")) return "image/png";
    return picture.starts_with("\xff\xd8\xff") ? "image/jpeg" : nullptr;
}

}  // namespace

Photos::Photos(Context& context) : context_(context) {
    context.db.script("CREATE TABLE IF NOT EXISTS photos (path TEXT PRIMARY KEY, picture BLOB)");
    context.api.action(
        "ModifyImage", [this](const Call& call) { return upload(call); }, Access::Upload);
    context.api.route("/avatars/", [this](const HttpRequest& request) { return download(request); });
}

Answer Photos::upload(const Call& call) {
    if (call.body.size() > kLargestPhoto) return refuse("图片太大");
    if (!contentTypeOf(call.body)) return refuse("图片格式不正确");
    const int uid = call.account.uid;
    const std::string path = fmt::format("avatars/{}.png", uid);
    context_.db.execute("REPLACE INTO photos VALUES (?, CAST(? AS BLOB))", path, call.body);
    context_.accounts.update(uid, [&](Account& account) { account.avatar = path; });
    context_.events.publish(DeedDone{uid, Deed::UploadedPhoto});
    return object({{"avatar", path}});
}

HttpResponse Photos::download(const HttpRequest& request) const {
    const auto photo = context_.db.first("SELECT picture FROM photos WHERE path = ?", request.path.substr(1));
    if (!photo) return {kHttpNotFound};
    const std::string picture = photo->front().asText();
    return {kHttpOk, picture, contentTypeOf(picture)};
}

}  // namespace standin
