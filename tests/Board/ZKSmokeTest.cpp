/*
 * Checks that a default-constructed ZKBoardModel initialises without any stage setup.
 */
#include "ZKBoardModel.h"
#include <gtest/gtest.h>
TEST(Smoke, Init) { ZKBoardModel b; EXPECT_TRUE(b.Init()); }
