// The Merge Match season reward over the real request road: two taps on
// Claim in one frame and a claim after a restart pay the reward once.

#include "ZKPopupRewardTestWorld.h"

#include "ZKMergeMatchHandlers.h"
#include "ZKMergeMatchTestRules.h"
#include "ZKPopupOpener.h"
#include "ZKPopup_MergeMatchReward.h"
#include "ZKUIGlobalError.h"

namespace
{
using ZKContentsTestIds::GoldMoney;

// The fixture runs the claim through real handlers on the current process's processor. SetUp
// writes a finished ranking into the save data, and RestartGame with a second Begin lets a test
// claim again from what was stored.
class ZKPopupMergeMatchRewardClaimTest : public ZKPopupRewardTest
{
protected:
    void SetUp() override
    {
        ZKPopupRewardTest::SetUp();
        FixedDrop(801, GoldMoney, 250);
        Begin();
        auto& mm = Account().MergeMatchData;
        mm.SeasonStartTimeSec = ZKMergeMatchTestRules::SeasonStart;
        mm.Score = 700;
        Account().UserData.PlayGameID = "me";
        // Starting from zero, a balance of 250 later means one payment and 500 would mean two.
        Account().UserData.Gold = 0;
        auto& list = Data().MMRank.CurrRankInfo;
        list.UserList.resize(1);
        // The same id as the account's PlayGameID, which makes this first-ranked line the player's
        // own.
        list.UserList[0].ID = "me";
        list.UserList[0].Score = 700;
        list.UserList[0].Rank = 1;
        list.UpdatedTimeSec = ZKMergeMatchTestRules::SeasonStart + 5 * 86400;
        // The records were written directly, so both are marked as changed before the frame runs;
        // the claim after the restart needs them in the save.
        Data().MarkAccountDirty();
        Data().MarkMMRankDirty();
        Frame();
    }
    // The Merge Match requests of this process, and the rank lists the popup reads.
    void Begin()
    {
        // The handlers belong to one process's processor and the context points into its data, so
        // Begin has to run again after each RestartGame.
        ZKMergeMatchHandlers::Register(*m_process->processor, rules);
        ZKContentsRules::Context().MMRank = &Data().MMRank;
    }
    // The claim's end callback keeps a reference to `ends`, so the counter must outlive the popup.
    // Null comes back if the popup does not open.
    ZKPopup_MergeMatchReward* Open(int& ends)
    {
        if (!ZKPopupOpener::OpenMergeMatchReward(false, Data().MMRank.CurrRankInfo,
                                                 ZKPopup_MergeMatchReward::Claim(false, [&ends] { ++ends; })))
            return nullptr;
        Settle();
        return Shown<ZKPopup_MergeMatchReward>(ZKPopupType::MergeMatchReward);
    }

    ZKMergeMatchTestRules rules;
};
} // namespace

TEST_F(ZKPopupMergeMatchRewardClaimTest, TwoTapsInAFrameAndAClaimAfterARestartPayOnce)
{
    int ends = 0;
    ZKPopup_MergeMatchReward* popup = Open(ends);
    ASSERT_NE(popup, nullptr);
    // No frame runs between the taps, so the second arrives before the first claim has been
    // answered.
    popup->OnClickClaim();
    popup->OnClickClaim();
    Settle();
    uint32_t item = 0;
    int32_t count = 0;
    // Taking the reward uses it up, so the next call finds one only if it was paid twice.
    ASSERT_TRUE(TakeShownReward(&item, &count));
    EXPECT_EQ(item, GoldMoney);
    EXPECT_EQ(count, 250);
    EXPECT_FALSE(TakeShownReward()) << "one reward for two taps";
    EXPECT_EQ(Account().UserData.Gold, 250);
    EXPECT_EQ(ends, 1);
    // Gives the payment a frame to reach the save before the restart drops the process.
    Frame();

    RestartGame();
    Begin();
    EXPECT_EQ(Account().UserData.Gold, 250) << "the paid reward is in the save";
    popup = Open(ends);
    ASSERT_NE(popup, nullptr);
    popup->OnClickClaim();
    Settle();
    EXPECT_FALSE(TakeShownReward()) << "the season's reward was taken before the restart";
    EXPECT_TRUE(ZKUIGlobalError::IsActive()) << "the refusal shows the error box";
    EXPECT_EQ(Account().UserData.Gold, 250);
}
