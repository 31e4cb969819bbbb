// The release half of ZKAssert: without ZKDEBUG every call is gone, and its
// arguments are never evaluated.
#undef ZKDEBUG
#include "ZKAssert.h"

#include <gtest/gtest.h>

namespace
{
int g_evaluations = 0;

int Touch()
{
    return ++g_evaluations;
}
} // namespace

TEST(ZKAssertRelease, CallsAndArgumentsVanish)
{
    static_assert(ZK_DEBUG_BUILD == 0);
    const int onlyInAsserts = 5;
    ZK_ASSERT(Touch() == -1);
    ZK_ASSERT(onlyInAsserts == 5);
    ZK_LOG(std::to_string(Touch()));
    ZK_LOG_FORMAT("{0}{1}", Touch(), Touch());
    ZK_WARNING(std::to_string(Touch()));
    ZK_WARNING_FORMAT("{0}", Touch());
    ZK_ERROR(std::to_string(Touch()));
    ZK_ERROR_FORMAT("{0}", Touch());
    if (Touch() > 0)
        ZK_ASSERT(false);
    else
        ZK_LOG("dangling else must still pair with the if");
    EXPECT_EQ(g_evaluations, 1);
}
