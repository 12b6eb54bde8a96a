// The help screen, with the wording of its questions and rules. Keep that true to the stand-in server.

#include <span>

#include "art/Table.h"

namespace art {
namespace {

// Draws the help menu's buttons and two tall pictures of text. The wording lives in constant
// arrays, and drawSections() shares the height it is given equally among the sections. The rules
// picture first lists the hands with sample cards, then passes the space left below to the same
// function. Adding text therefore changes the spacing of a whole picture.
constexpr Size kTab{204, 58};
constexpr double kMargin = 30, kFontSize = 26;

struct Section {
    const char* heading;
    const char* text;  ///< two lines at most
};

constexpr Section kQuestions[] = {
    {"游戏里的金币是真钱吗？",
     "不是。金币、钻石、奖券和奖品都是虚拟的。\n充值也是模拟的：钻石立即到账，不会产生任何费用。"},
    {"怎样免费获得金币？",
     "每天登录、完成任务都能领金币；每天四个时段，各可参拜财神一次。\n在牌桌上每玩够5局，还能打开一次宝箱。"},
    {"金币输光了怎么办？", "金币少于2000时可以领取救济金，每天3次。也可以在商城里用钻石兑换金币。"},
    {"钻石有什么用？",
     "钻石可以兑换金币，购买道具卡、座驾和贵重的礼物，\n也可以在交易所买下其他玩家出售的金币。"},
    {"奖券从哪里来？", "在牌桌上每赢一局都能得到奖券，攒够之后可以在兑换商场换取奖品。"},
    {"怎样成为VIP？",
     "累计充值6元即为VIP1，最高为VIP18。VIP每日登录有额外的金币，还能使用保险箱；\nVIP3以上可以用金币支援其他"
     "玩家，手续费2%。"},
    {"怎样提升等级？", "在牌桌上每玩一局得1点经验，获胜则得3点。等级越高，称谓越响亮。"},
    {"怎样修改昵称和头像？",
     "在大厅点击左上角的头像，再点“修改资料”，\n即可更换头像，修改昵称、性别和个性签名。"},
    {"换了设备，账号还在吗？",
     "请先在个人信息里“完善账号”，设好账号和密码，\n之后在别的设备上“切换账号”登录即可。"},
    {"怎样加好友、送礼物？",
     "点击其他玩家的头像，即可加为好友、赠送礼物或座驾。\n对方会得到礼物价值10%的金币。"},
    {"打牌时还能玩别的吗？",
     "可以。点击牌桌上的电视，不用离开座位，\n就能在万人场、时时彩、龙虎斗和鱼虾蟹下注。"},
    {"还有别的问题？", "请在“联系客服”里留言，我们的回答会出现在“反馈记录”里。"},
};

constexpr Section kRules[] = {
    {"基本玩法",
     "使用去掉大小王的52张牌，每桌最多5人。每人先下底注，各得三张暗牌，然后轮流行动。\n留到最后的玩家赢得桌上"
     "的金币，系统收取盈利的5%。"},
    {"跟注、加注、看牌、弃牌",
     "单注最高可加到底注的10倍。看牌之后，每次下注都要加倍；精英场10回合后才可看牌。\n弃牌或超时未行动，已下"
     "的注不退还。"},
    {"比牌与全押",
     "第3回合起可以比牌或全押。比牌输的一方出局；大小相同时，发起比牌的一方输。\n满20回合仍未分出胜负，所有人"
     "亮牌比大小。"},
    {"道具卡",
     "换牌卡：看牌后换掉一张手牌，每局最多3次。禁比卡：5回合内别人不能和你比牌。\n翻倍卡：别人和你比牌要付4倍"
     "或8倍的金币。踢人卡：请走一位还没准备的玩家。"},
    {"万人场",
     "押四门中的任意几门，各门分别与庄家比牌，大小相同则庄家赢。\n输赢按赢方的牌型翻倍：豹子5倍，顺金4倍，金"
     "花3倍，顺子2倍，其余1倍。"},
    {"龙虎斗与鱼虾蟹",
     "龙虎斗：龙、虎各发一张牌比大小，押中一赔一，押中“和”一赔八。\n鱼虾蟹：摇三颗骰子，所押的图案开出几颗，"
     "就赢几倍。"},
};

/// From the highest hand down.
constexpr struct {
    const char* name;
    const char* meaning;
    // Card codes as playingCard() takes them, with the suit in the upper four bits and the rank in
    // the lower: 0x2d is suit 2, rank 13.
    int cards[3];
} kHands[] = {
    {"豹子", "三张点数相同，AAA最大，222最小。", {0x01, 0x11, 0x21}},
    {"顺金", "花色相同的顺子。", {0x39, 0x3a, 0x3b}},
    {"金花", "三张花色相同，从最大的一张比起。", {0x23, 0x28, 0x2d}},
    {"顺子", "三张点数相连，QKA最大，A23最小。", {0x05, 0x16, 0x27}},
    {"对子", "两张点数相同，先比对子，再比单张。", {0x0c, 0x3c, 0x14}},
    {"单牌", "不成以上牌型，从最大的一张比起。", {0x12, 0x29, 0x3d}},
    {"特殊", "花色不同的235：只赢豹子，输给其他所有牌型。", {0x02, 0x13, 0x35}},
};

// The heading is set between bold tags, so its text has to be valid as markup.
void drawHeading(Canvas& c, double top, const std::string& heading) {
    c.pictogram("lozenge", {kMargin, top + 20, 26, 26});
    c.paragraph("<b>" + heading + "</b>", {kMargin + 36, top + 10, c.box().w, 44}, 30, kGold.base);
}

void drawSections(Canvas& c, double top, std::span<const Section> sections) {
    // Twelve questions on 1950 pixels get 162.5 each. Heading and text need 152, since the text
    // starts at 62 and is 90 high. With no sections the loop doesn't run and the quotient isn't
    // used.
    const double height = (c.box().h - top) / static_cast<double>(sections.size());
    for (const Section& section : sections) {
        drawHeading(c, top, section.heading);
        c.paragraph(section.text, {kMargin + 36, top + 62, c.box().w - 2 * kMargin - 36, 90}, kFontSize,
                    kCream.light);
        top += height;
        c.draw(divider(), {kMargin, top - 6, c.box().w - 2 * kMargin, 2});
    }
}

void drawQuestions(Canvas& c) {
    drawSections(c, 0, kQuestions);
}

void drawRules(Canvas& c) {
    drawHeading(c, 0, "牌型（从大到小）");
    double top = 70;
    for (const auto& hand : kHands) {
        for (int i = 0; i < 3; ++i) c.draw(playingCard(hand.cards[i]), {66.0 + 84 * i, top, 78, 106});
        c.text(hand.name, {350, top + 32, 100, 40}, kGoldInk);
        c.paragraph(hand.meaning, {480, top + 32, 660, 50}, kFontSize, kCream.light);
        top += 120;
    }
    // Seven hands at 120 each end at 910, so the sections start at 920 and the six of them get 170
    // pixels each.
    drawSections(c, top + 10, kRules);
}

const Table kFrames{
    "Help/help.plist",
    {
        {"help-faq", kTab, tab(), "常见问题"},
        {"help-rule", kTab, tab(), "游戏规则"},
        {"help-contact", kTab, tab(), "联系客服"},
        {"help-contactlog", kTab, tab(), "反馈记录"},
        {"help-q.png", {40, 40}, badge(kBlue), "问"},
        {"help-a.png", {40, 40}, badge(kGreen), "答"},
    },
};

// The heights belong to the number of sections. A thirteenth question would leave 150 pixels each,
// less than the 152 needed, so the picture has to grow with the list.
const Table kFiles{
    "Help",
    {
        {"help-faq-text.png", {1160, 1950}, drawQuestions},
        {"help-rule-text.png", {1160, 1940}, drawRules},
    },
};

}  // namespace
}  // namespace art
