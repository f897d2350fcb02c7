/*
 * Runs one frame with a single object and checks the count.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"

TEST(Engine, RunsAnEmptyFrame) {
    platform::Engine e;
    e.createObject("a");
    e.runFrame(1.0 / 60);
    EXPECT_EQ(e.clock().frameCount(), 1u);
}
