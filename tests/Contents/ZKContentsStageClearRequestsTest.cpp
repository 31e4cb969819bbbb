// A level's clear on the request road over the real contents rules: what the
// play's counts move (quests, achievements) and the feed post of a new best
// level reach the response and the account written after the frame.

#include "ZKContentsRequestWorld.h"

#include "ZKStageRecords.h"

namespace
{
// Each test starts from 25 normal levels, two running quests and one achievement, with a matching
// progress entry in the account for each quest and for the achievement. Clear sends one level's
// result and Saved reads a quest's progress back from the account.
class ZKContentsStageClearRequestsTest : public ZKContentsRequestTest
{
protected:
    void SetUp() override
    {
        ZKContentsRequestTest::SetUp();
        auto& normal = Add(m_fields->NormalFieldLists);
        for (int32_t level = 1; level <= 25; ++level)
        {
            auto& field = Add(normal.FieldList);
            field.Level = level;
            field.StageMapUID = 6000u + static_cast<uint32_t>(level);
        }
        // With an interval of 10, a new best at level 10 makes a post, while 9 and 11 make none.
        m_common->InstaNormalStageClearInterval = 10;
        // Equal minimum and maximum take the chance out of the first like count. Two likes at 100
        // seconds each put the post's like time 200 seconds back.
        m_common->InitInstaLikeCountMin = 2;
        m_common->InitInstaLikeCountMax = 2;
        m_common->InstaLikeCountFillIntervalSec = 100;
        auto& red = Add(m_quests->QuestList);
        red.UID = RedQuest;
        red.GroupID = 3;
        red.ComplementType = ZKQuestComplementType::CollectRed;
        red.CompleteValue01 = 30;
        auto& clears = Add(m_quests->QuestList);
        clears.UID = ClearQuest;
        clears.GroupID = 4;
        clears.ComplementType = ZKQuestComplementType::StageClear;
        clears.CompleteValue01 = 2;
        auto& wings = Put<ZKAchievementData>(m_achievements->Datas, WingAchievement);
        wings.AchievementType = ZKAchievementType::WingMakeCount;
        wings.StartValue = 10;
        wings.DefaultAddValue = 10;

        auto& a = Account();
        // One below the first level cleared, so level 9 counts as a new best.
        a.UserData.BestClearStageLevel = 8;
        // Keeps the quests running for the whole test. The end is set from the local clock, not
        // from Unix time.
        a.OnlyClientData.QuestEndTimeSec = LocalNow() + 3600;
        // The group and quest numbers must match the table rows above, since progress is kept by
        // these numbers.
        for (const auto& [group, uid] : {std::pair{3, RedQuest}, std::pair{4, ClearQuest}})
        {
            a.OnlyClientData.QuestList.push_back({});
            a.OnlyClientData.QuestList.back().QuestGroupID = group;
            a.OnlyClientData.QuestList.back().DuringQuestID = uid;
        }
        a.AchievementData.AchievementDataList.push_back({});
        a.AchievementData.AchievementDataList.back().AchievenemtUID = WingAchievement;
    }

    std::shared_ptr<const ZKClearNormalStageLevelResponse> Clear(int32_t level, int32_t red, int32_t wings)
    {
        // A clear is accepted only for the level being played, so the helper marks the level as
        // tried before it sends the request.
        Account().OnlyClientData.LastTryStageLevel = level;
        auto q = Make<ZKClearNormalStageLevelRequest>();
        q->Level = level;
        q->PlayStats.CollectRed = red;
        q->PlayStats.WingMakeCount = wings;
        return Send<ZKClearNormalStageLevelResponse>(q);
    }
    // The reference points into the account's quest list, so use it at once and don't keep it
    // across a request or a restart. A quest that isn't found gives an entry with default values.
    const ZKLocalQuestData& Saved(uint32_t uid)
    {
        for (const auto& q : Account().OnlyClientData.QuestList)
            if (q.DuringQuestID == uid)
                return q;
        static const ZKLocalQuestData none;
        return none;
    }

    static constexpr uint32_t RedQuest = 351;
    static constexpr uint32_t ClearQuest = 352;
    static constexpr uint32_t WingAchievement = 7206;
};
} // namespace

TEST_F(ZKContentsStageClearRequestsTest, AClearMovesTheQuestsAndAchievementsAndPostsEachIntervalsBest)
{
    // The rows run in order on one account, so the expected values add up. Reds go 12, then 12 +
    // 20 = 32, and stop there because the goal of 30 is reached. Wings go 3, 11, 11, 12: unlike
    // the quests, the achievement keeps counting after its goal of 10.
    const struct
    {
        int32_t level, red, wings;
        int32_t redAfter, clearsAfter, wingsAfter;
        bool posted, clearMark;
    } clears[] = {
        {9, 12, 3, 12, 1, 3, false, false},
        {10, 20, 8, 32, 2, 11, true, true}, // the red quest passes its goal uncapped; 10 is the interval
        {10, 5, 0, 32, 2, 11, false, true}, // a replay of the best: no new post, goals reached stay
        {11, 0, 1, 32, 2, 12, false, true},
    };
    int posts = 0;
    for (const auto& c : clears)
    {
        SCOPED_TRACE(c.level);
        const auto r = Clear(c.level, c.red, c.wings);
        ASSERT_TRUE(r && r->IsSuccess);
        EXPECT_EQ(Saved(RedQuest).QuestValue, c.redAfter);
        EXPECT_EQ(Saved(ClearQuest).QuestValue, c.clearsAfter);
        EXPECT_EQ(Saved(ClearQuest).IsNewCanGetReward, c.clearMark);
        EXPECT_EQ(Account().AchievementData.FindItem(WingAchievement)->DuringValue, c.wingsAfter);
        // A post is expected exactly when the row says so, which covers both a missing post and an
        // extra one.
        EXPECT_EQ(r->NewSNSPost != nullptr, c.posted);
        if (r->NewSNSPost)
        {
            ++posts;
            EXPECT_EQ(r->NewSNSPost->Type, static_cast<int32_t>(ZKSNSPostType::NormalStage));
            EXPECT_EQ(r->NewSNSPost->TypeValue01, 10) << "the new best level";
            EXPECT_EQ(r->NewSNSPost->LikeModifyUtcSec, UnixNow() - 200) << "two likes to start";
        }
    }
    const auto last = Clear(12, 3, 0);
    // The list itself must be present even when no quest moved, so an empty list is told apart
    // from a null one.
    ASSERT_TRUE(last && last->QuestUpdateList);
    EXPECT_TRUE(last->QuestUpdateList->empty()) << "both quests reached their goals: nothing left to move";

    // The account is written after the frame, so Frame has to come before Restart. The checks
    // below then read what was saved, not what was left in memory.
    Frame();
    Restart();
    EXPECT_EQ(Saved(RedQuest).QuestValue, 32);
    EXPECT_TRUE(Saved(RedQuest).IsNewCanGetReward);
    EXPECT_EQ(Saved(ClearQuest).QuestValue, 2);
    EXPECT_EQ(Account().AchievementData.FindItem(WingAchievement)->DuringValue, 12);
    EXPECT_TRUE(Account().AchievementData.FindItem(WingAchievement)->IsNewCanGetReward);
    // Stops the test on a wrong count, so the index below can't reach into an empty list.
    ASSERT_EQ(Account().SNSData.SNSItemList.size(), static_cast<size_t>(posts));
    EXPECT_EQ(Account().SNSData.SNSItemList[0].TypeValue01, 10);
}

TEST_F(ZKContentsStageClearRequestsTest, AClearOfALevelNotInPlayMovesNoQuest)
{
    // Level 9 is in play but the request claims 10. Level 10 exists and is a posting level, and
    // the counts of 99 would pass both the red and the wing goal, so the zeros below can only come
    // from the refusal.
    Account().OnlyClientData.LastTryStageLevel = 9;
    auto q = Make<ZKClearNormalStageLevelRequest>();
    q->Level = 10;
    q->PlayStats.CollectRed = 99;
    q->PlayStats.WingMakeCount = 99;
    const auto r = Send<ZKClearNormalStageLevelResponse>(q);
    // A refusal still brings a response, with IsSuccess false, so a null here would be a different
    // failure.
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->IsSuccess);
    EXPECT_EQ(Saved(RedQuest).QuestValue, 0);
    EXPECT_EQ(Saved(ClearQuest).QuestValue, 0);
    EXPECT_EQ(Account().AchievementData.FindItem(WingAchievement)->DuringValue, 0);
    EXPECT_TRUE(Account().SNSData.SNSItemList.empty());
}
