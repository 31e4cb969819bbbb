#pragma once

#include "ZKGoodsState.h"

// The goods module's heart clock answered by the contents rules, so the
// count on screen and the count a request spends are the same.
class ZKContentsHeartRules final : public ZKIHeartRules
{
public:
    int64_t UnixNow() const override;
    int32_t HeartFillIntervalSec() const override;
    int32_t HeartMaxCount() const override;
};
