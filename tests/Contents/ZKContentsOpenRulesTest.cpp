/*
 * Checks the open, reward and offer queries of ZKContentsRules against limits and save values that
 * each test writes itself. A test fills the common table, the drops or the field lists of the
 * fixture, sets the account fields, and then asks the static rules, which read both through the
 * shared context. Most tests change the same account step by step, so an expectation often rests
 * on the lines above it and cannot be moved freely. Time comes from the fixture's clock, which
 * Advance moves on by hand.
 */
#include "ZKContentsTestEnv.h"

#include "ZKStoredPrefs.h"

#include "engine/Preferences.h"

using namespace ZKContentsTestIds;

namespace
{
class ZKContentsOpenRulesTest : public ZKContentsTest
{
};
} // namespace

TEST_F(ZKContentsOpenRulesTest, PuzzleAndTriPeaksThemesOpenUntilCleared)
{
    // With 10 levels per theme, best level 25 gives 25 / 10 = 2 cleared themes. Theme 3 starts at
    // (3 - 1) * 10 + 1 = 21, and the next theme opens at 15 + 3 * 20 = 75. Theme 0 runs through
    // the same sums without a lower bound, hence -9 and 15.
    m_common->PuzzleContentsLevelCountPerTheme = 10;
    m_common->TriPeaksLevelCountPerTheme = 10;
    m_common->PuzzleContentsOpenStageClearLevel = 15;
    m_common->PuzzleContentsOpenClearLevelInterval = 20;
    const struct
    {
        int32_t best, theme;
        int32_t cleared;
        bool open, themeCleared;
        int32_t firstLevel, nextThemeOpen;
    } cases[] = {
        {25, 3, 2, true, false, 21, 75},
        {30, 3, 3, false, true, 21, 75},
        {0, 0, 0, false, true, -9, 15},
        // At the highest level nothing is left to open, mark or not.
        {100, 11, 10, false, false, 101, 235},
    };
    for (const auto& c : cases)
    {
        auto& p = m_account.PuzzleContentsData;
        p.BestClearLevel = c.best;
        p.CurrEnterTheme = c.theme;
        // The new mark is set in all rows, so IsPuzzleNewOpen has to look at the theme as well: at
        // level 30 theme 3 is cleared, and the mark alone must not show.
        p.IsNewOpen = true;
        auto& t = m_account.TriPeaksData;
        t.BestClearLevel = c.best;
        t.CurrEnterTheme = c.theme;
        t.IsNewOpen = true;
        EXPECT_EQ(ZKContentsRules::GetPuzzleClearedTheme(), c.cleared) << c.best;
        EXPECT_EQ(ZKContentsRules::HasPuzzleOpenTheme(), c.open) << c.best;
        EXPECT_EQ(ZKContentsRules::IsPuzzleNewOpen(), c.open) << c.best;
        EXPECT_EQ(ZKContentsRules::HasTriPeaksOpenTheme(), c.open) << c.best;
        EXPECT_EQ(ZKContentsRules::IsPuzzleThemeCleared(), c.themeCleared) << c.best;
        EXPECT_EQ(ZKContentsRules::GetPuzzleThemeFirstLevel(), c.firstLevel) << c.best;
        EXPECT_EQ(ZKContentsRules::GetPuzzleNextThemeOpenLevel(), c.nextThemeOpen) << c.best;
    }
    // No level count per theme: no theme counts as cleared.
    m_common->PuzzleContentsLevelCountPerTheme = 0;
    // The save still holds best level 100 from the last row, so this 0 comes from the missing
    // level count and not from an empty account. It also keeps a zero out of the division.
    EXPECT_EQ(ZKContentsRules::GetPuzzleClearedTheme(), 0);
}

TEST_F(ZKContentsOpenRulesTest, BeginnerRewardOnlyAtItsExactLevel)
{
    m_common->BeginUserRewardStartLevel = 7;
    const struct
    {
        int32_t best, taken;
        // The level is compared for equality: 8 is past the start level 7 and still gets nothing.
        // A reward already taken closes level 7 too.
        bool can;
    } cases[] = {{6, 0, false}, {7, 0, true}, {8, 0, false}, {7, 1, false}};
    for (const auto& c : cases)
    {
        m_account.UserData.BestClearStageLevel = c.best;
        m_account.OnlyClientData.BeginUserRewardCount = c.taken;
        EXPECT_EQ(ZKContentsRules::CanGetBeginUserReward(), c.can) << c.best << " " << c.taken;
    }
}

TEST_F(ZKContentsOpenRulesTest, ARewardIsNewWhileItsItemIsNotHeld)
{
    Drop(9301, Guitar);
    Drop(9302, Booster);
    Drop(9303, 4242); // an item the table does not know
    auto& mixed = Drop(9304, SitCostume);
    // This adds a second group to drop 9304 with the guitar in it, so the costume stays the first
    // item and the guitar can be found only by looking through the whole drop.
    Add(Add(mixed.Datas).Datas).ItemRefUID = Guitar;
    m_account.AvatarData.AddItem(SitCostume, false, 0);
    EXPECT_TRUE(ZKContentsRules::IsRewardItemNew(9301));
    EXPECT_TRUE(ZKContentsRules::IsRewardItemNew(9302));
    // An item without a table row is not new, although the avatar does not hold it either.
    EXPECT_FALSE(ZKContentsRules::IsRewardItemNew(9303));
    EXPECT_FALSE(ZKContentsRules::IsRewardItemNew(9304));
    EXPECT_FALSE(ZKContentsRules::IsRewardItemNew(1));
    // Only the first item counts for newness; the whole drop for "anything new".
    EXPECT_TRUE(ZKContentsRules::HasNewItemInDrop(9304));
    // With costume and guitar both held, drop 9304 has nothing new left.
    m_account.AvatarData.AddItem(Guitar, false, 0);
    EXPECT_FALSE(ZKContentsRules::HasNewItemInDrop(9304));
    EXPECT_FALSE(ZKContentsRules::HasNewItemInDrop(9303));

    // The first call records the purchase and the duplicate reports false, so the return value
    // tells whether something was added. A bought reward can't be bought again.
    EXPECT_TRUE(ZKContentsRules::AddBoughtAlternativeReward(9302));
    EXPECT_FALSE(ZKContentsRules::AddBoughtAlternativeReward(9302));
    EXPECT_TRUE(ZKContentsRules::IsAlternativeRewardBought(9302));
    EXPECT_FALSE(ZKContentsRules::CanBuyAlternativeReward(9302));
    EXPECT_FALSE(ZKContentsRules::IsAlternativeRewardBought(0));
}

TEST_F(ZKContentsOpenRulesTest, QuestAndCollectionMarks)
{
    auto& quests = m_account.OnlyClientData.QuestList;
    // An empty quest list counts as all complete, yet shows no reward mark.
    EXPECT_TRUE(ZKContentsRules::AreAllQuestsComplete());
    EXPECT_FALSE(ZKContentsRules::HasQuestRewardMark());
    quests = {{1, Quest1, 4, true, true, {}}, {2, Quest2, 1, false, false, {}}};
    EXPECT_FALSE(ZKContentsRules::AreAllQuestsComplete());
    EXPECT_TRUE(ZKContentsRules::HasQuestRewardMark());

    // The flag says the reward was taken: 5001 has it and is not pending, 5002 lacks it and is.
    // 5003 is not in the list, which is not pending either.
    m_account.AvatarCollectionData.AvatarCollectionItemList = {{5001, true, {}}, {5002, false, {}}};
    EXPECT_TRUE(ZKContentsRules::HasAvatarCollectionRewardPending());
    EXPECT_FALSE(ZKContentsRules::IsAvatarCollectionRewardPending(5001));
    EXPECT_TRUE(ZKContentsRules::IsAvatarCollectionRewardPending(5002));
    EXPECT_FALSE(ZKContentsRules::IsAvatarCollectionRewardPending(5003));
    EXPECT_TRUE(ZKContentsRules::HasAvatarCollection(5001));
}

TEST_F(ZKContentsOpenRulesTest, MusicListeningRewardGrowsWithTime)
{
    m_common->MusicPlayRewardMaxTimeSec = 7200;
    m_common->MusicPlayRewardGetInterverTimeSec = 600;
    m_common->MusicPlayRewardCount = 10;
    auto& up = Add(m_collections->DataList);
    up.UID = 5003;
    up.EffectType = ZKCollectEffectType::MusicPlayTotalRewardUp;
    up.EffectValue = 15;
    m_account.AvatarCollectionData.AddItem(5003u);
    // The item was put straight into the save, so the effect totals are rebuilt before a reward is
    // read.
    ZKContentsRules::RecomputeCollectionEffects();
    m_account.UserData.MusicPlayModifyTimeSec = UnixNow() - 3600;
    EXPECT_EQ(ZKContentsRules::GetMusicPlayTimeSec(), 3600);
    // 3600 seconds hold 3600 / 600 = 6 intervals of 10, which makes 60. The collection effect adds
    // 15 percent, 60 * 1.15 = 69, in the next line.
    EXPECT_EQ(ZKContentsRules::GetMusicPlayBaseReward(600), 60);
    EXPECT_EQ(ZKContentsRules::GetMusicPlayRewardCount(), 69);
    EXPECT_FLOAT_EQ(ZKContentsRules::GetMusicPlayProgress(), 0.5f);
    EXPECT_EQ(ZKContentsRules::GetMusicPlayRemainSec(), 3600);
    // Time beyond the maximum is cut to 7200 seconds.
    m_account.UserData.MusicPlayModifyTimeSec = UnixNow() - 99999;
    EXPECT_EQ(ZKContentsRules::GetMusicPlayTimeSec(), 7200);
    // A modify time of 0 means that no listening has begun. Read as a plain time it would lie far
    // in the past and earn the full maximum.
    m_account.UserData.MusicPlayModifyTimeSec = 0;
    EXPECT_FALSE(ZKContentsRules::HasMusicPlayReward());
    EXPECT_EQ(ZKContentsRules::GetMusicPlayBaseReward(0), 0);
}

TEST_F(ZKContentsOpenRulesTest, BalloonAndSaleShopTimes)
{
    auto& o = m_account.OnlyClientData;
    m_common->MaxBalloonRewardCount = 3;
    m_common->MaxBalloonRewardCountGold = 1;
    // The reward opens strictly after the stored time: at the same second it is still closed, one
    // second later it can be taken.
    o.BalloonRewardNextOpenTimeSec = UnixNow();
    EXPECT_FALSE(ZKContentsRules::CanGetBalloonReward());
    Advance(1);
    EXPECT_TRUE(ZKContentsRules::CanGetBalloonReward());
    // State 3 answers kind 1. One reward earned already meets the gold count of 1, while the other
    // count of 3 would still leave room.
    o.BalloonCurrentRewardState = 3;
    o.BalloonRewardEarnCount = 1;
    EXPECT_EQ(ZKContentsRules::GetBalloonRewardKind(), 1);
    EXPECT_FALSE(ZKContentsRules::CanGetBalloonReward());

    m_common->SaleShopMaintainTimeSec = 3600;
    // The shop is open for 3600 seconds, with the end left out: 3599 seconds after opening it
    // still is, at 3600 it is closed. The new mark stays set in the save but no longer shows.
    m_account.UserData.SaleShopOpenTimeSec = UnixNow() - 3599;
    m_account.UserData.IsSaleShopNewOpen = true;
    EXPECT_TRUE(ZKContentsRules::IsSaleShopOpen());
    EXPECT_TRUE(ZKContentsRules::IsSaleShopNewOpen());
    Advance(1);
    EXPECT_FALSE(ZKContentsRules::IsSaleShopOpen());
    EXPECT_FALSE(ZKContentsRules::IsSaleShopNewOpen());
    m_account.UserData.SaleShopOpenCount = 2;
    EXPECT_EQ(ZKContentsRules::GetSaleShopNextOpenLevel(), 30);
}

TEST_F(ZKContentsOpenRulesTest, APuzzleLevelWhoseRewardIsOwnedGivesTheAlternative)
{
    m_common->PuzzleContentsAlternativeRewardID = 9999;
    EXPECT_EQ(ZKContentsRules::GetPuzzleLevelRewardID(1), AlbumCompleteDrop);
    m_account.AvatarData.AddItem(AlbumAccessory, false, 0);
    EXPECT_EQ(ZKContentsRules::GetPuzzleLevelRewardID(1), 9999u);
    // Levels 2 and 3 answer 0 although an alternative is configured, so the alternative does not
    // fill in for levels without a reward.
    EXPECT_EQ(ZKContentsRules::GetPuzzleLevelRewardID(2), 0u);
    EXPECT_EQ(ZKContentsRules::GetPuzzleLevelRewardID(3), 0u);
    EXPECT_EQ(ZKContentsRules::GetTriPeaksLevelRewardID(1), 0u);
}

TEST_F(ZKContentsOpenRulesTest, EndlessFieldsAreDrawnFromTheEndlessList)
{
    EXPECT_EQ(ZKContentsRules::PickInfiniteField(), nullptr);
    auto& normal = Add(m_fields->NormalFieldLists);
    for (int32_t level = 1; level <= 3; ++level)
        Add(normal.FieldList).Level = level;
    EXPECT_EQ(ZKContentsRules::GetNormalFieldByLevel(2), normal.FieldList[1].get());
    // The endless list borrows pointers to fields that the normal list owns. Level 2 is left out,
    // so a pick from the wrong list would fail the assertion below.
    m_fields->InfiniteFieldList_Normal_A = {normal.FieldList[0].get(), normal.FieldList[2].get()};
    bool seen[2] = {false, false};
    // With an even draw between two fields, the chance that 64 draws miss one of them is 2 / 2^64,
    // so the test does not fail by chance.
    for (int i = 0; i < 64; ++i)
    {
        const ZKFieldData* field = ZKContentsRules::PickInfiniteField();
        ASSERT_TRUE(field == normal.FieldList[0].get() || field == normal.FieldList[2].get());
        seen[field == normal.FieldList[2].get()] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(ZKContentsOpenRulesTest, TheOneTimeOfferShowsOncePerListedLevel)
{
    engine::Preferences raw;
    ZKStoredPrefs stored(raw);
    ZKPrefKeys keys(stored);
    bool product = true;
    // The context keeps a pointer to the local keys and a lambda over the local flag, so neither
    // may be used once this test has returned.
    ZKContentsRules::Context().PrefKeys = &keys;
    ZKContentsRules::Context().HasInAppProduct = [&product](uint32_t) { return product; };
    m_common->AdsBuyInduceShowClearLevelList = {10, 20, 30};
    m_common->AdsBuyInduceLevelInterval = 15;
    auto offer = [this](int32_t best)
    {
        m_account.UserData.BestClearStageLevel = best;
        return ZKContentsRules::CheckAdsBuyInduce();
    };
    // 10, 20 and 30 are listed; after the last of them the offer returns in steps of 15, at 45 and
    // 60.
    for (int32_t level : {10, 20, 30, 45, 60})
    {
        EXPECT_TRUE(offer(level)) << level;
        EXPECT_FALSE(offer(level)) << level << " asked again";
    }
    for (int32_t level : {9, 11, 31, 44, 46})
        EXPECT_FALSE(offer(level)) << level;
    // 90 is 30 + 4 * 15 and would be offered, but an interval of 0 ends the steps after the list.
    m_common->AdsBuyInduceLevelInterval = 0;
    EXPECT_FALSE(offer(90));
    m_common->AdsBuyInduceLevelInterval = 15;
    m_account.UserData.OnlyonePurchase01 = 1;
    EXPECT_FALSE(offer(105));
    m_account.UserData.OnlyonePurchase01 = 0;
    product = false;
    EXPECT_FALSE(offer(120));
    product = true;
    // 135 is 30 + 7 * 15 but no whole number of steps from 20. The refused ask leaves no mark
    // behind, since the same level is offered once the list is back.
    m_common->AdsBuyInduceShowClearLevelList = {10, 20};
    EXPECT_FALSE(offer(135));
    m_common->AdsBuyInduceShowClearLevelList = {10, 20, 30};
    EXPECT_TRUE(offer(135));
}
