/*
 * Runs two emitters for ten seconds and counts their particles. One is given a picture where a
 * particle description belongs and stays empty, while the other settles at two to four and changes
 * the pixels.
 */
#include "engine/widgets/ParticleEmitter.h"
#include "support/StageTest.h"

namespace support {
namespace {

using ParticleTest = StageTest;

TEST_F(ParticleTest, SparklesKeepComingUpToTheirNumberAndADamagedFileGivesNone) {
    const Bitmap dark = pixels();
    auto& damaged = scene().add<ParticleEmitter>({.at = {50, 50}}, "MyRes/Common/Common/starEffect.png");
    auto& sparkles = scene().add<ParticleEmitter>({.at = {50, 50}}, "MyRes/Common/Common/starEffect.plist");
    wait(10);
    EXPECT_EQ(damaged.particleCount(), 0u);
    EXPECT_THAT(sparkles.particleCount(), testing::AllOf(testing::Ge(2u), testing::Le(4u)));
    EXPECT_TRUE(pixels().pixels != dark.pixels);
}

}  // namespace
}  // namespace support
