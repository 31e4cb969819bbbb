/*
 * Pins the sound record's class description at six listed fields.
 */
#include "ZKTagTestTypes.h"

#include <gtest/gtest.h>

TEST(ZKTagDescribe, Compiles) { EXPECT_EQ(ZKSoundData::StaticClassMeta().GetFields().size(), 6u); }
