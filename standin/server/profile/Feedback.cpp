/*
 * Stores what players write and makes up the reply when the list is read. No reply is saved: the
 * age of an entry alone decides whether it shows as answered.
 */
#include "server/profile/Feedback.h"

namespace standin {
namespace {

// Counted in bytes, not characters. In UTF-8 most Chinese characters take three, so two (6 bytes)
// are too short, three (9) pass, and 66 (198) are about the most.
constexpr std::size_t kLeastBytes = 8, kMostBytes = 200;
constexpr int kListed = 50;
constexpr int kSecondsToAnswer = 60;
constexpr const char* kThanks = "您的意见我们已经记下了，感谢支持，祝您牌运亨通！";

}  // namespace

Feedback::Feedback(Context& context) : context_(context) {
    context.db.script(
        "CREATE TABLE IF NOT EXISTS feedback (id INTEGER PRIMARY KEY, uid INTEGER, content TEXT, time "
        "INTEGER)");
    context.api.action("Feedback", [this](const Call& call) {
        return take(call.account.uid, call.params["content"].asText());
    });
    context.api.action("FeedbackList", [this](const Call& call) { return list(call.account.uid); });
}

Answer Feedback::take(int uid, const std::string& content) {
    if (content.size() < kLeastBytes || content.size() > kMostBytes) return refuse("内容长度不符合要求");
    context_.db.execute("INSERT INTO feedback (uid, content, time) VALUES (?, ?, ?)", uid, content,
                        context_.clock.now());
    return {};
}

Json::Value Feedback::list(int uid) const {
    Json::Value entries(Json::arrayValue);
    for (const Row& row : context_.db.query(
             "SELECT content, time FROM feedback WHERE uid = ? ORDER BY id DESC LIMIT ?", uid, kListed)) {
        // After 59 seconds the status is 0 with an empty reply, after 60 it is 1 with the thanks.
        const bool answered = context_.clock.now() - row[1].asInt64() >= kSecondsToAnswer;
        entries.append(object(
            {{"content", row[0].asText()}, {"status", int{answered}}, {"reply", answered ? kThanks : ""}}));
    }
    return object({{"feedbacks", entries}});
}

}  // namespace standin
