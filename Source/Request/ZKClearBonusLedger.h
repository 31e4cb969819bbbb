#pragma once

#include <cstdint>

// The advert bonus the last main-stage clear offers: the clear's gold until
// the bonus is taken, 0 after. Kept in memory only: the offer belongs to the
// clear's popup and ends with the process.
struct ZKClearBonusLedger
{
    int32_t OwedGold = 0;
};
