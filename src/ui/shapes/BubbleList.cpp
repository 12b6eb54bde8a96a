/*
 * Turns chat lines into rows of avatar, name, bubble and badge, and stacks them in a scroll view
 * from the bottom up. Each row measures its texts first, fixes its own height from them and only
 * then places its parts, all through spot(), which mirrors them for the player's own lines. A
 * CircularQueue is first copied into plain lines and then takes the same path.
 */
#include "ui/shapes/BubbleList.h"

#include "ui/Ui.h"
#include "ui/widgets/Avatar.h"

namespace cardhall {
namespace {

constexpr int kNameLength = 6;
constexpr int kHighestVip = 18;
constexpr float kTimeGap = 15;

/// One line. The player's own is the mirror image of anybody else's.
class BubbleRow : public Node {
public:
    BubbleRow(const BubbleStyle& style, const BubbleLine& line)
        : style_(style), own_(model().isMyself(line.uid)) {
        // A style without system colours shows the lines of uid 0 in its ordinary ones.
        const auto colors = line.uid == 0 ? style.systemColors.value_or(style.colors) : style.colors;
        auto& name =
            add<Label>({.anchor = topCorner()}, Utils::parseName(kNameLength, line.name), 24, colors.name);
        // The text is measured before it has a parent, because the row's height depends on it,
        // wrapped or not. Since spot() counts down from that height, nothing may be positioned
        // before setSize; the name, added earlier, is moved afterwards.
        auto text = std::make_unique<Label>(line.text, style.fontSize, colors.text);
        if (text->width() > style.wrapAbove) text->setBox(leftBox(style.wrapWidth));
        setSize({style.view.width, text->height() + name.height() + style.rowExtra});

        add<Avatar>({.at = spot(0, style.avatarDrop), .anchor = topCorner()}, line.uid, line.sex,
                    "avatar-mask-82.png", "avatar-box-82.png", Size(82, 82));
        name.setPosition(spot(style.textInset, 0));
        if (!line.time.empty()) {
            add<Label>({.at = spot(style.textInset + name.width() + kTimeGap, 0), .anchor = topCorner()},
                       line.time, 22, colors.text);
        }
        addBubble(std::move(text), name.height() + style.bubbleDrop);
        addBadge(line.vip);
    }

private:
    /// A point measured inwards from the speaker's side and down from the top.
    Point spot(float inset, float drop) const {
        // With kBroadcastBubbles an inset of 100 gives x = 110 for others and 850 - 100 = 750 for
        // the player, and the matching corner as anchor makes the part grow inwards from there.
        return {own_ ? style_.rightEdge - inset : style_.leftEdge + inset, height() - drop};
    }
    Point topCorner() const { return own_ ? kTopRight : kTopLeft; }

    void addBubble(std::unique_ptr<Label> text, float drop) {
        const Size size{text->width() + style_.padding.width, text->height() + style_.padding.height};
        auto& bubble = add<NineSlice>({.at = spot(style_.textInset, drop), .anchor = topCorner()},
                                      own_ ? "common-chatbg-right.png" : "common-chatbg-left.png", size);
        bubble.adopt({.at = bubble.center()}, std::move(text));
    }

    void addBadge(int vip) {
        // A level outside 1 to 18 gets no badge.
        if (vip < 1 || vip > kHighestVip) return;
        // The minus turns the inset outwards: a badge.x of 10 puts the corner at 0 for others and
        // at 860 for the player in kBroadcastBubbles.
        add<Sprite>({.at = spot(-style_.badge.x, style_.badge.y),
                     .anchor = own_ ? kBottomRight : kBottomLeft,
                     .scale = 0.6f},
                    fmt::format("vip{}.png", vip));
    }

    BubbleStyle style_;
    bool own_;
};

std::vector<BubbleLine> linesOf(const CircularQueue& history) {
    std::vector<BubbleLine> lines;
    for (const BuzzModel& line : history.getList()) {
        // `time` is left empty here, so these rows show none.
        lines.push_back(
            {.uid = line.uid, .sex = line.sex, .vip = line.vip, .name = line.name, .text = line.text});
    }
    return lines;
}

}  // namespace

BubbleList::BubbleList(const BubbleStyle& style, const std::vector<BubbleLine>& lines)
    : ScrollView(style.view, Flow::TopDown, kMenuPriority) {
    float top = 0;
    // Walks from the newest line upwards. Rows hang from their top edge, so each one's height is
    // added before it is placed: with a gap of 20, heights of 100 and 80 give tops at 120 and 220,
    // and a top margin of 10 makes the content 230 long.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        auto& row = content().add<BubbleRow>({.anchor = kTopLeft}, style, *line);
        top += row.height() + style.rowGap;
        row.setPosition({style.rowX, top});
    }
    setContentLength(top + style.topMargin);
    scrollToEnd();
}

BubbleList::BubbleList(const BubbleStyle& style, const CircularQueue& history)
    : BubbleList(style, linesOf(history)) {}

}  // namespace cardhall
