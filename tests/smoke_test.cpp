/*
 * Checks that a new world counts its first frame as 1.
 */
#include <gtest/gtest.h>
#include "platform/world.h"
TEST(Smoke, WorldFrames) { eng::World w; w.frame(0.016f); EXPECT_EQ(w.time.frameCount, 1); }
