/// What works although no button leads to it.

#include "profile/card/CardReplies.h"
#include "profile/ranks/LastEarnRank.h"
#include "support/GameTest.h"
#include "ui/shapes/Request.h"

namespace support {
namespace {

using testing::ElementsAre;
using UnopenedTest = GameTest;

// The row with uid 0 takes no place, so the player in the second row is numbered 1; a row without
// a level shows "Lv.1". A null list gives the text for an empty one.
TEST_F(UnopenedTest, YesterdaysWinnersLeaveOutEmptyRows) {
    const Json::Value rows = parseJson(R"([{"uid": 0}, {"uid": 7, "name": "甲", "amount": 12345}])").value();
    scene().add<LastEarnRank>({.tag = 1}, rows);
    EXPECT_THAT(texts(), ElementsAre("排行", "昵称", "等级", "所赢金币", "1", "甲", "Lv.1", "$12345"));
    scene().replace<LastEarnRank>({.tag = 1}, JsonView());
    EXPECT_TRUE(showsText("还没有昨日赢最多榜信息哦"));
}

TEST_F(UnopenedTest, OnlyAnAcceptedFollowChangesTheFriends) {
    signIn();
    // The answers are success, list full and a plain error. Only the first carries a list, and 9
    // must survive the two refusals.
    for (const char* answer :
         {R"({"ret": 0, "data": {"followlist": [{"fuid": 9}]}})", R"({"ret": 302})", R"({"ret": 1})"}) {
        server().script("PlayerFollow", parseJson(answer).value());
        request(scene(), api().doPlayerFollow(9), attentionUpdate);
        // Lets each answer arrive before the next script replaces it.
        wait(0.1f);
    }
    EXPECT_THAT(toasts(), ElementsAre("关注成功", "关注人数已满20个", "关注错误"));
    EXPECT_THAT(model().friendUids, ElementsAre(9));
}

}  // namespace
}  // namespace support
