// The small rewards over the contents rules: what the ladder may pay.

#include "ZKContentsRequestWorld.h"

#include "ZKContentsItemRewardRules.h"
#include "ZKItemHandlers.h"

using namespace ZKContentsTestIds;

namespace
{
constexpr uint32_t LaneDrop = 9501;

class ZKContentsItemRequestsTest : public ZKContentsRequestTest
{
protected:
    ZKContentsItemRewardRules itemRules;

    void SetUp() override
    {
        ZKContentsRequestTest::SetUp();
        FixedDrop(LaneDrop, GoldMoney, 50);
        m_common->LadderRewardIDList = {LaneDrop};
        Account().UserData.Gold = 100;
        ZKItemHandlers::Register(*m_process->processor, itemRules);
    }
    bool PlayLadder()
    {
        auto q = Make<ZKGetLadderGameRewardRequest>();
        q->RewardID = LaneDrop;
        const auto r = Send<ZKGetLadderGameRewardResponse>(q);
        return r && r->IsSuccess;
    }
};
} // namespace

// The ladder pays from its start level, and waits its interval between plays
// even with plays left for the day.
TEST_F(ZKContentsItemRequestsTest, TheLadderPaysOnlyFromItsStartLevelAndOutsideItsInterval)
{
    const int32_t start = m_common->LadderRewardStartStageLevel;
    ASSERT_GT(start, 1);
    ASSERT_GT(m_common->LadderRewardAdsFillIntervalTimeSec, 0);
    const struct
    {
        int32_t bestLevel;
        std::vector<bool> paid;
    } cases[] = {
        {start - 1, {false, false, false}},
        // The first play of a full day starts no interval; the second does.
        {start, {true, true, false}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.bestLevel);
        Account().UserData.BestClearStageLevel = c.bestLevel;
        const int32_t gold = Account().UserData.Gold;
        int32_t paid = 0;
        for (bool expected : c.paid)
        {
            const bool cooling = ZKContentsRules::GetLadderAdsCooldownSec() > 0;
            EXPECT_EQ(PlayLadder(), expected) << "cooling " << cooling;
            paid += expected;
        }
        EXPECT_EQ(Account().UserData.Gold, gold + 50 * paid);
    }
}
