/*
 * Puts widgets on the scene, drives them with taps, drags and typed text, and compares what they
 * report and show. The widgets that report share one selector and one list, so the tags and values
 * in that list tell which widget answered and in what order. Widgets are often stacked on the same
 * point to see which of them takes a touch. Those that move or fade are checked again after a
 * wait.
 */
#include "engine/audio/Audio.h"
#include "support/StageTest.h"
#include "ui/effects/CommonTip.h"
#include "ui/effects/GameToast.h"
#include "ui/widgets/DynamicBox.h"
#include "ui/widgets/ExtLabel.h"
#include "ui/widgets/HintNum.h"
#include "ui/widgets/KXProgress.h"
#include "ui/widgets/KXTab.h"
#include "ui/widgets/RadioButton.h"
#include "ui/widgets/SpecButton.h"
#include "ui/widgets/TextField.h"

namespace support {
namespace {

using namespace cardhall;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kHere{300, 300};

// The base class is constructed first, so scene() is there when report is initialised with it as
// owner.
struct WidgetsTest : StageTest {
    WidgetsTest() { loadCommonSheets(); }

    std::vector<int> reports;
    Selector report{&scene(), [this](int value) { reports.push_back(value); }};
};

TEST_F(WidgetsTest, AButtonIsHitOnItsPictureAndOnlyThreePicturesLetItBeDisabled) {
    auto& plain = addButton(scene(), {.at = kHere, .tag = 1}, "common-ok", report, {504, 74});
    plain.setEnabled(false);
    // The size given is 504 wide, so a hit area of that size would reach 252 to each side and
    // include this point. The miss shows that the picture counts, not the size.
    tap(kHere + Point(200, 0));
    drag(kHere, kHere + Point(0, 100));
    EXPECT_THAT(reports, IsEmpty());
    // This button has no disabled picture, so setEnabled(false) left it working and the tap
    // reports 1.
    tap(kHere);
    EXPECT_EQ(audio().recentEffects().size(), 1u);

    addButton(scene(), {.at = kHere, .tag = 2}, Look::withDisabled("common-ok"), report).setEnabled(false);
    // The press goes through the disabled button to the first one beneath it, which reports its
    // own tag 1 again.
    press("common-ok03.png");
    EXPECT_THAT(reports, ElementsAre(1, 1)) << "a disabled button lets the touch through";

    auto& extended =
        scene().add<KXButtonExt>({.at = kHere, .tag = 3}, Size(180, 70), Look("common-cancel"), report);
    tap(kHere);
    extended.setEnabled(false);
    tap(kHere);
    EXPECT_THAT(reports, ElementsAre(1, 1, 3)) << "the extended one swallows it";
}

TEST_F(WidgetsTest, AListButtonIgnoresDragsAndWhatLiesOutsideItsRectangle) {
    auto& button = addListButton(scene(), {.at = kHere, .tag = 7}, "common-ok01.png", report);
    // A movement of 21 makes the touch a drag, while 20.9 still counts as a tap.
    drag(kHere, kHere + Point(21, 0));
    EXPECT_THAT(reports, IsEmpty());
    drag(kHere, kHere + Point(20.9f, 0));
    // The rectangle ends at x 290 and the tap falls at 300, so the 7 in the list comes from the
    // short drag alone.
    button.setDisplayRect({0, 0, 290, 720});
    tap(kHere);
    EXPECT_THAT(reports, ElementsAre(7));
    EXPECT_EQ(button.color(), kWhite);
}

TEST_F(WidgetsTest, TabsAndTogglesReportOnlyWhatThePlayerChanges) {
    auto& tabs = scene().add<KXTab>({}, Size(600, 58), report);
    tabs.addItem("qucik_money", {120, 29}, 1);
    tabs.addItem("qucik_rmb", {320, 29}, 2);
    tabs.setCur(1);
    // No tab has the tag 9, so tab 1 stays current. Its picture therefore ends in 02, and pressing
    // it reports nothing.
    tabs.setCur(9);
    press("qucik_money02.png");
    press("qucik_rmb01.png");
    EXPECT_TRUE(showsPicture("qucik_money01.png") && showsPicture("qucik_rmb02.png"));

    auto& box = scene().add<RadioButton>({.at = kHere}, Size(60, 60), "checkbox-unselect.png",
                                         "checkbox-select.png", 0, report);
    tap(box);
    // From here a tap only reports the value it asks for and leaves the box as it is, so the
    // second tap reports 1 again instead of 0.
    box.setType(RadioButton::Type::SetByOwner);
    tap(box);
    EXPECT_THAT(reports, ElementsAre(2, 1, 1));
}

TEST_F(WidgetsTest, ATypedLineReachesTheFieldsOwnerOnceAndMayPassTheLimit) {
    auto& field = scene().add<TextField>({.at = kHere}, "请输入", 24, 4);
    field.setSelector(report);
    field.openIME();
    type("你");
    // The second character takes the text from three UTF-8 bytes to six, past the 4 given, and is
    // kept. The third comes when the text is already past it and is dropped, yet enter reports
    // once more.
    type("好");
    EXPECT_THAT(reports, IsEmpty());
    enter();
    field.openIME();
    type("吗");
    enter();
    EXPECT_EQ(field.getStr(), "你好");
    EXPECT_THAT(reports, ElementsAre(0, 0));
}

TEST_F(WidgetsTest, BadgesBarsAndCountersShowTheirNumbers) {
    auto& badge =
        scene().add<HintNum>({.at = kHere}, Size(54, 32), "MyRes/Common/Caipiao/bet_hint01.png", 18);
    auto& bar = scene().add<KXProgress>({.at = kHere}, "MyRes/Common/KXProgress/progress-bg.png",
                                        "MyRes/Common/KXProgress/progress-fg.png", 1, 0);
    auto& counter = scene().add<ExtLabel>({.at = kHere}, "100", 20);
    badge.setNum(150000);
    bar.update(1, 4);
    // The counter runs towards its target instead of jumping: on the way from 100 to -50 it shows
    // 90 after a tenth of a second.
    counter.setDynamicValue(-50);
    wait(0.1f);
    EXPECT_THAT(texts(), ElementsAre("15万", "1/4", "90"));
    EXPECT_FLOAT_EQ(bar.child(11)->width(), bar.width() / 4);
    // A badge at zero shows no text at all.
    badge.setNum(0);
    wait(2);
    EXPECT_THAT(texts(), ElementsAre("1/4", "-50"));
    EXPECT_GT(DynamicFrame("题", std::string(200, 'w')).getTotalHeight(),
              DynamicFrame("题", "w").getTotalHeight());
}

TEST_F(WidgetsTest, EffectsClearUpAfterThemselvesAndOnlyTheHintStays) {
    auto& effects = scene().add<CommonTip>();
    effects.showHint("旧");
    // The second hint replaces the first, so only its text is listed below.
    effects.showHint("准备中");
    effects.showMoneyLight(8888);
    effects.showMoneyHint(kHere, false, 30);
    effects.startCoin(4);
    GameToast::showInGame("购买中");
    EXPECT_THAT(texts(), ElementsAre("准备中", "+8888", "-30", "购买中"));
    // The coins are counted while they are still on the scene; by 4.1 seconds they, the amounts
    // and the toast have gone.
    wait(1.9f);
    shot("effects.png");
    EXPECT_EQ(std::ranges::count(effects.children(), 1, &Node::z), 41) << "coins";
    wait(2.2f);
    EXPECT_THAT(texts(), ElementsAre("准备中"));
    EXPECT_EQ(effects.children().size(), 2u);
}

}  // namespace
}  // namespace support
