/*
 * Serves its answers from the configuration, adding the player count and the wallet at the time of
 * asking. The "stand_in" section holds the server's own settings, such as the update answer and
 * the page texts, and gameConf() leaves it out.
 */
#include "server/hall/Hall.h"

#include <fmt/format.h>

namespace standin {
namespace {

constexpr std::string_view kPages = "/pages/";

}  // namespace

Hall::Hall(Context& context) : context_(context) {
    Api& api = context.api;
    api.action(
        "Update", [this](const Call&) { return context_.setting("stand_in")["update"].raw(); },
        Access::Public);
    api.action(
        "GameConf", [this](const Call&) { return gameConf(); }, Access::Public);
    api.action("HeartBeat", [this](const Call& call) { return heartBeat(call.account.uid); });
    api.route(std::string(kPages),
              [this](const HttpRequest& request) { return page(request.path.substr(kPages.size())); });
}

Json::Value Hall::gameConf() const {
    // A copy, so that removing and rewriting members leaves the shared configuration as it was.
    Json::Value data = context_.config;
    data.removeMember("stand_in");
    data["onplay"] = playersOnline();
    // Only top-level members are rewritten: "/pages/help" gets the server's origin in front, and
    // other texts stay as they are.
    for (Json::Value& value : data) {
        if (value.isString() && value.asString().starts_with(kPages))
            value = context_.origin + value.asString();
    }
    return data;
}

Json::Value Hall::heartBeat(int uid) const {
    Json::Value data = object({{"onplay", playersOnline()}, {"msg_number", 0}, {"pay_ok", 0}, {"pay_ng", 0}});
    context_.accounts.writeWallet(uid, data);
    return data;
}

int Hall::playersOnline() const {
    // A crowd of 200 and 3 connected players give 203 plus the bots.
    return context_.options.crowd + Bots::kCount + static_cast<int>(context_.service("buzz").online().size());
}

HttpResponse Hall::page(std::string_view name) const {
    const JsonView page = context_.setting("stand_in")["pages"][name];
    // An unknown name gives an empty view, which has no title either.
    if (!page.has("title")) return {kHttpNotFound};
    std::string html = fmt::format("<!doctype html><title>{0}</title><h1>{0}</h1>", page["title"].asText());
    for (const JsonView paragraph : page["text"].items())
        html += fmt::format("<p>{}</p>", paragraph.asText());
    return {kHttpOk, html, "text/html; charset=utf-8"};
}

}  // namespace standin
