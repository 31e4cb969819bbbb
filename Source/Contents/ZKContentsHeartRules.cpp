/*
 * Forwards the clock, fill interval and maximum count of hearts to ZKContentsRules, adding no
 * arithmetic or state.
 */
#include "ZKContentsHeartRules.h"

#include "ZKContentsRules.h"

int64_t ZKContentsHeartRules::UnixNow() const
{
    return ZKContentsRules::UnixNow();
}

int32_t ZKContentsHeartRules::HeartFillIntervalSec() const
{
    return ZKContentsRules::GetHeartFillIntervalSec();
}

int32_t ZKContentsHeartRules::HeartMaxCount() const
{
    return ZKContentsRules::GetHeartMaxCount();
}
