/*
 * Drags a half-size slider and collects what it reports. setValue(2) is clamped to 0.96 without a
 * report, touching the middle gives 0.5, and the pull far to the left stops at 0.04. Once
 * disabled, it ignores the tap.
 */
#include "engine/widgets/Slider.h"
#include "support/StageTest.h"

namespace support {
namespace {

using SliderTest = StageTest;

TEST_F(SliderTest, FollowsTheFingerWithinItsRangeUnlessDisabled) {
    auto& slider = scene().add<Slider>(
        {.at = windowCenter(), .scale = 0.5}, "MyRes/Common/Setting/progress-bg.png",
        "MyRes/Common/Setting/progress-fg.png", "MyRes/Common/Setting/progress-thumb.png");
    std::vector<float> reported;
    slider.onChange({&slider, [&](float value) { reported.push_back(value); }});
    slider.setAllowedRange(0.04f, 0.96f);
    slider.setValue(2);
    EXPECT_EQ(slider.value(), 0.96f);

    drag(windowCenter(), {-9000, 0});
    slider.setEnabled(false);
    tap(slider);
    EXPECT_THAT(reported, testing::ElementsAre(0.5f, 0.04f));
}

}  // namespace
}  // namespace support
