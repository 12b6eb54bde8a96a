/// The fixture for tests of the engine and of single widgets. Meeting a missing picture fails the test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Stage.h"

namespace support {

template <class Harness>
class Fixture : public testing::Test, public Harness {
protected:
    using Harness::Harness;

    void TearDown() override { EXPECT_THAT(pictures().missing(), testing::IsEmpty()); }
};

using StageTest = Fixture<Stage>;

/// The scene on stage.
inline Scene& scene() {
    return director().runningScene();
}

}  // namespace support
