// What a play, a clear and a PvP game move on: the open quests, the
// achievements of the specials made, the feed posts and the PvP score change,
// as the request handlers' rules answer them from the tables and the save.

#include "ZKContentsTestEnv.h"

#include "ZKIngameLocalData.h"
#include "ZKOptionSystem.h"

#include "ZKContentsMissions.h"
#include "ZKContentsRequestRules.h"
#include "ZKContentsRewardRules.h"
#include "ZKPvpElo.h"
#include "ZKStoredPrefs.h"

#include "engine/Preferences.h"

#include <set>
#include <string>

using namespace ZKContentsTestIds;

namespace
{
using K = ZKQuestComplementType;

// Calls the stage, reward and login rules directly, without requests, and checks what they change
// in the save. SetUp opens the day's quests and adds one achievement for each of four kinds; a
// test adds its own rows and calls Bind again before using the rules. Progress is read back from
// m_account, and m_dirty, compared before and after a call, tells whether the rule asked for a
// save. SamplePlay gives the quest and achievement tests the same counts, so their expected values
// can be worked out from it.
class ZKContentsMissionRulesTest : public ZKContentsTest
{
protected:
    void SetUp() override
    {
        ZKContentsTest::SetUp();
        // Quests run: the player is past the opening level and the day is on.
        m_account.UserData.BestClearStageLevel = 10;
        // An end time ahead of now keeps the day's quests running; an end equal to now already
        // counts as over.
        m_account.OnlyClientData.QuestEndTimeSec = LocalNow() + 3600;
        // One achievement per kind a play or a PvP game moves: goals 10, 15, 20, ...
        for (const auto type : {ZKAchievementType::WingMakeCount, ZKAchievementType::StripeMakeCount,
                                ZKAchievementType::DiamondMakeCount, ZKAchievementType::PvpPlay})
        {
            const uint32_t uid = AchievementOf(type);
            auto& row = Put<ZKAchievementData>(m_achievements->Datas, uid);
            row.AchievementType = type;
            row.StartValue = 10;
            row.DefaultAddValue = 5;
            m_account.AchievementData.AchievementDataList.push_back({});
            m_account.AchievementData.AchievementDataList.back().AchievenemtUID = uid;
        }
        // Bind comes after the rows, so that the rules see the achievements just added.
        Bind();
    }

    // The uid is worked out from the kind, so a test can reach an achievement without keeping its
    // id.
    static uint32_t AchievementOf(ZKAchievementType type) { return 7100u + static_cast<uint32_t>(type); }
    ZKLocalAchievementItemData& Entry(ZKAchievementType type)
    {
        // Works only for the four kinds SetUp added, as the entry must exist.
        return *m_account.AchievementData.FindItem(AchievementOf(type));
    }

    // A quest of a kind under way in its own group, with its value so far.
    void Quest(uint32_t uid, K kind, int32_t goal, int32_t value, bool complete = false)
    {
        auto& row = Add(m_quests->QuestList);
        row.UID = uid;
        // Using the uid as the group puts every quest in a group of its own, so several can be
        // under way at once. The caller binds after adding its quests.
        row.GroupID = static_cast<int32_t>(uid);
        row.ComplementType = kind;
        row.CompleteValue01 = goal;
        m_account.OnlyClientData.QuestList.push_back({});
        auto& q = m_account.OnlyClientData.QuestList.back();
        q.QuestGroupID = row.GroupID;
        q.DuringQuestID = uid;
        q.QuestValue = value;
        q.IsComplete = complete;
    }

    ZKContentsStageRules stages;
    ZKContentsLoginRules login;
};

ZKStagePlayStats SamplePlay()
{
    ZKStagePlayStats s;
    s.CollectRed = 7;
    s.CollectSky = 3;
    s.WingMakeCount = 2;
    // The two directions differ so that a sum can be told from either count alone: 4 + 5 = 9.
    s.StripeXMakeCount = 4;
    s.StripeYMakeCount = 5;
    s.DiamondMakeCount = 0;
    s.CandyRainbowMakeCount = -3; // a damaged count is not a grant
    s.SpecialBlockMergeCount = 1;
    return s;
}
} // namespace

TEST_F(ZKContentsMissionRulesTest, APlayMovesEachOpenQuestByItsOwnKindUncappedAndListsTheChanges)
{
    // Each row gives the value before the play and after it. Quest 401 goes from 8 to 8 + 7 = 15
    // past its goal of 10, while 405 already stands at its goal of 4 and does not move, although
    // it is not marked complete.
    const struct
    {
        uint32_t uid;
        K kind;
        int32_t goal, value;
        bool complete;
        int32_t after;
        bool listed, mark;
    } cases[] = {
        {401, K::CollectRed, 10, 8, false, 15, true, true},            // not capped at the goal
        {402, K::CollectSky, 10, 2, false, 5, true, false},            // below the goal: no mark
        {403, K::StripeMakeCount, 20, 0, false, 9, true, false},       // both stripe directions
        {404, K::CollectGreen, 10, 1, false, 1, false, false},         // the play made none
        {405, K::WingMakeCount, 4, 4, false, 4, false, false},         // at its goal already
        {406, K::WingMakeCount, 9, 1, true, 1, false, false},          // complete
        {407, K::CandyRainbowMakeCount, 9, 1, false, 1, false, false}, // a negative count
        {408, K::StageClear, 3, 0, false, 0, false, false},            // a clear is not a play count
        {409, K::SpecialBlockMerge, 3, 2, false, 3, true, true},
    };
    for (const auto& c : cases)
        Quest(c.uid, c.kind, c.goal, c.value, c.complete);
    Bind();

    const int dirty = m_dirty;
    ZKOptionalList<ZKQuestServerItem> changed;
    stages.AddQuestProgressFromPlay(changed, SamplePlay());
    // The list is created only when a quest moves, so its presence is checked before it is read.
    ASSERT_TRUE(changed);
    EXPECT_GT(m_dirty, dirty) << "a changed quest is saved";

    std::set<uint32_t> listed;
    for (const auto& item : *changed)
        listed.insert(item.DuringQuestID);
    const auto& saved = m_account.OnlyClientData.QuestList;
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        // Quest appends to the save in the order of the cases, so both lists share the index.
        const auto& c = cases[i];
        SCOPED_TRACE(c.uid);
        EXPECT_EQ(saved[i].QuestValue, c.after);
        EXPECT_EQ(saved[i].IsNewCanGetReward, c.mark);
        EXPECT_EQ(listed.count(c.uid), c.listed ? 1u : 0u);
    }
    const auto& first = changed->front();
    EXPECT_EQ(first.DuringQuestID, 401u);
    EXPECT_EQ(first.PrevQuestValue, 8);
    EXPECT_EQ(first.QuestValue, 15);
    EXPECT_TRUE(first.CanGetReward);

    // The same play again: the quests at their goal stay where they are.
    ZKOptionalList<ZKQuestServerItem> again;
    // Quest 401 stands at 15 with a goal of 10, so another 7 reds leave it at 15 and do not make
    // it 22.
    stages.AddQuestProgressFromPlay(again, SamplePlay());
    EXPECT_EQ(saved[0].QuestValue, 15);
}

TEST_F(ZKContentsMissionRulesTest, AClearCountsOnceForClearQuestsAndNothingMovesWhileQuestsAreShut)
{
    Quest(501, K::StageClear, 2, 1);
    Quest(502, K::CollectRed, 50, 0);
    Bind();
    // Both references are taken once the two quests are in the list, so no later insertion can
    // move what they refer to.
    const ZKLocalQuestData& clear = m_account.OnlyClientData.QuestList[0];
    const ZKLocalQuestData& red = m_account.OnlyClientData.QuestList[1];
    ZKOptionalList<ZKQuestServerItem> changed;
    stages.AddStageClearQuestProgress(changed);
    ASSERT_TRUE(changed);
    // The clear moves quest 501 from 1 to its goal of 2. Quest 502 counts reds, so it is neither
    // moved nor listed.
    ASSERT_EQ(changed->size(), 1u);
    EXPECT_EQ(clear.QuestValue, 2);
    EXPECT_TRUE(clear.IsNewCanGetReward);
    EXPECT_EQ(red.QuestValue, 0);

    const struct
    {
        const char* why;
        // Each row shuts the quests in one way only: the first keeps level 10 but ends the day
        // now, the second has an hour left but a level of 4.
        int32_t best;
        int64_t endFromNow;
    } shut[] = {{"the day's quests ended", 10, 0}, {"quests are not open below their level", 4, 3600}};
    for (const auto& s : shut)
    {
        m_account.UserData.BestClearStageLevel = s.best;
        m_account.OnlyClientData.QuestEndTimeSec = LocalNow() + s.endFromNow;
        const int dirty = m_dirty;
        ZKOptionalList<ZKQuestServerItem> none;
        stages.AddQuestProgressFromPlay(none, SamplePlay());
        stages.AddStageClearQuestProgress(none);
        EXPECT_FALSE(none) << s.why;
        // The clear quest is already at its goal, so the red quest is the one that shows a leak:
        // an open day would have taken it from 0 to 7.
        EXPECT_EQ(red.QuestValue, 0) << s.why;
        EXPECT_EQ(m_dirty, dirty) << s.why;
    }
}

TEST_F(ZKContentsMissionRulesTest, APlaysSpecialsMoveTheirAchievementsAndMarkAGoalReachedOnce)
{
    // Starting at 3, the play's 4 + 5 stripes give 12 and cross the first goal of 10, which sets
    // the mark.
    Entry(ZKAchievementType::StripeMakeCount).DuringValue = 3;
    stages.AddAchievementProgressFromPlay(SamplePlay());
    EXPECT_EQ(Entry(ZKAchievementType::WingMakeCount).DuringValue, 2);
    EXPECT_FALSE(Entry(ZKAchievementType::WingMakeCount).IsNewCanGetReward);
    EXPECT_EQ(Entry(ZKAchievementType::StripeMakeCount).DuringValue, 12) << "both stripe directions";
    EXPECT_TRUE(Entry(ZKAchievementType::StripeMakeCount).IsNewCanGetReward) << "the goal of 10 was reached";
    EXPECT_EQ(Entry(ZKAchievementType::DiamondMakeCount).DuringValue, 0);

    // Claimed; further progress within the reached goal sets no new mark.
    Entry(ZKAchievementType::StripeMakeCount).IsNewCanGetReward = false;
    stages.AddAchievementProgressFromPlay(SamplePlay());
    // 12 + 9 = 21. The value was past the goal of 10 before this play, so the mark stays down.
    EXPECT_EQ(Entry(ZKAchievementType::StripeMakeCount).DuringValue, 21);
    EXPECT_FALSE(Entry(ZKAchievementType::StripeMakeCount).IsNewCanGetReward);

    ZKStagePlayStats damaged;
    damaged.WingMakeCount = -50;
    stages.AddAchievementProgressFromPlay(damaged);
    // The two sample plays gave 2 + 2 = 4 wings, and the -50 is ignored.
    EXPECT_EQ(Entry(ZKAchievementType::WingMakeCount).DuringValue, 4)
        << "a negative count takes nothing away";
}

TEST_F(ZKContentsMissionRulesTest, AFeedPostTakesTheNextUidAndStartsWithLikesOfTheTablesRange)
{
    // A post's first likes are given as elapsed time: with 60 seconds a like, a post that starts
    // with 4 has its like time set 240 seconds before now.
    m_common->InitInstaLikeCountMin = 3;
    m_common->InitInstaLikeCountMax = 6;
    m_common->InstaLikeCountFillIntervalSec = 60;
    m_common->InstaNormalStageClearInterval = 20;
    Bind();
    EXPECT_EQ(stages.SNSClearInterval(), 20);

    const int dirty = m_dirty;
    std::set<int64_t> likesSeen;
    int64_t lastUID = 0;
    // Forty posts give each start count from 3 to 6 the chance to turn up, as the set below needs
    // all four.
    for (int i = 0; i < 40; ++i)
    {
        const ZKSNSServerItemPtr post = stages.AddSNSPost(ZKSNSPostType::NormalStage, 20 * (i + 1), 0);
        ASSERT_TRUE(post);
        // Uids must rise from post to post even though all the posts carry the same creation time.
        EXPECT_GT(post->ItemUID, lastUID);
        lastUID = post->ItemUID;
        EXPECT_EQ(post->Type, static_cast<int32_t>(ZKSNSPostType::NormalStage));
        EXPECT_EQ(post->TypeValue01, 20 * (i + 1));
        EXPECT_EQ(post->CreatedUtcSec, UnixNow());
        EXPECT_FALSE(post->IsGetRewarded);
        const int64_t likedFor = UnixNow() - post->LikeModifyUtcSec;
        // The like time must lie a whole number of intervals back, or the division below would
        // hide a remainder.
        ASSERT_EQ(likedFor % 60, 0);
        likesSeen.insert(likedFor / 60);
    }
    EXPECT_EQ(likesSeen, (std::set<int64_t>{3, 4, 5, 6})) << "every count of the range, both ends included";
    ASSERT_EQ(m_account.SNSData.SNSItemList.size(), 40u);
    EXPECT_EQ(m_account.SNSData.SNSItemList.back().UID, lastUID) << "the post is in the saved feed";
    EXPECT_EQ(m_dirty, dirty) << "the request that posts saves";

    // A type outside the enum's range, MaxCount itself included, gives no post and adds nothing to
    // the feed.
    for (const int32_t type : {static_cast<int32_t>(ZKSNSPostType::MaxCount), -1, 99})
        EXPECT_FALSE(stages.AddSNSPost(static_cast<ZKSNSPostType>(type), 1, 0)) << type;
    EXPECT_EQ(m_account.SNSData.SNSItemList.size(), 40u);

    // A star ticket's final reward posts through the same feed.
    ZKContentsRewardRules rewards;
    const ZKSNSServerItemPtr ticket = rewards.AddSNSPost(ZKSNSPostType::StarTicket, 2, 0);
    ASSERT_TRUE(ticket);
    // The reward rules continue the numbering of the stage rules, because both post to the same
    // saved feed.
    EXPECT_EQ(ticket->ItemUID, lastUID + 1);
}

TEST_F(ZKContentsMissionRulesTest, ThePvpScoreChangeIsTheRatedExpectationRoundedHalfToEven)
{
    // A score of 0 on either side counts as 1000. A loss costs one point less than the same game
    // pays the winner: 1000 beating 2200 gains 55, while 2200 loses 54.
    const struct
    {
        int64_t mine, enemy;
        bool won;
        int64_t change;
    } cases[] = {
        {0, 0, true, 30},         // both unset: both are a new player's 1000
        {1000, 1000, false, -29}, // a loss gives back one point of the rated change
        {1000, 2200, true, 55},   {1000, 2200, false, -4}, {2200, 1000, true, 5},
        {2200, 1000, false, -54}, {1000, 0, true, 30},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(login.CalcEloModPoint(c.mine, c.enemy, c.won), c.change)
            << c.mine << " vs " << c.enemy << (c.won ? " won" : " lost");
        // The login rule and ZKPvpElo must give the same number for the same game.
        EXPECT_EQ(ZKPvpElo::ModPoint(c.mine, c.enemy, c.won), c.change);
    }
}

TEST_F(ZKContentsMissionRulesTest, APvpGameCountsForItsAchievement)
{
    auto& entry = Entry(ZKAchievementType::PvpPlay);
    // One game short of the first goal, so a single call reaches 10 and has to set the mark.
    entry.DuringValue = 9;
    const int dirty = m_dirty;
    login.AddPvpPlayAchievement();
    EXPECT_EQ(entry.DuringValue, 10);
    EXPECT_TRUE(entry.IsNewCanGetReward);
    EXPECT_GT(m_dirty, dirty);
}

TEST_F(ZKContentsMissionRulesTest, TheLoginRegrantsTheAvatarRewardsOfEveryStepReached)
{
    // Steps at 10, 15, 20 of the wing achievement: a costume, a guitar, music.
    auto& row = *m_achievements->GetByID(AchievementOf(ZKAchievementType::WingMakeCount));
    // Each pair is a reward id and the item it drops, one pair per step. The goals start at 10 and
    // rise by 5, so the weapon sits at 15, the guitar at 20 and the music at 25.
    const uint32_t rewards[][2] = {{9601, SitCostume}, {9602, Weapon}, {9603, Guitar}, {9604, Music}};
    for (int32_t i = 0; i < 4; ++i)
    {
        Drop(rewards[i][0], rewards[i][1]);
        auto& step = Add(row.AchievementRewardItemDatas);
        step.Index = i;
        step.RewardID = rewards[i][0];
    }
    Bind();
    // Two goals passed (10 and 15): steps 0 and 1 were reached, 2 and 3 not.
    Entry(ZKAchievementType::WingMakeCount).AccumUseValue = 16;
    // The steps are judged by AccumUseValue, here 16, which covers the goals 10 and 15. Step 1 is
    // reached too, but its weapon is left out.
    login.RegrantAchievementAvatars();
    EXPECT_TRUE(m_account.AvatarData.FindItem(SitCostume)) << "step 0's costume";
    EXPECT_FALSE(m_account.WeaponData.FindItem(Weapon)) << "a weapon is not an avatar reward";
    EXPECT_FALSE(m_account.AvatarData.FindItem(Guitar)) << "step 2 not reached";
    EXPECT_FALSE(m_account.MusicData.FindItem(Music));

    // 25 equals the goal of step 3, 10 + 3 * 5, and a goal that is just met counts as reached.
    Entry(ZKAchievementType::WingMakeCount).AccumUseValue = 25;
    login.RegrantAchievementAvatars();
    login.RegrantAchievementAvatars();
    EXPECT_TRUE(m_account.AvatarData.FindItem(Guitar));
    EXPECT_TRUE(m_account.MusicData.FindItem(Music));
    // The costume and the guitar make two. The music is kept in a list of its own, and the
    // repeated calls added no second copy.
    EXPECT_EQ(m_account.AvatarData.AvatarItemList.size(), 2u) << "held items are not granted twice";
}

TEST_F(ZKContentsMissionRulesTest, ANewAccountSeesTheDevicesOneTimePopupsAgain)
{
    login.ResetLocalPrefs(); // no stored preferences bound: nothing to reset, no fault
    engine::Preferences raw;
    ZKStoredPrefs stored(raw);
    ZKPrefKeys keys(stored);
    keys.SetPiggyBankPopupShown();
    keys.SetPvpPortraitTutoShown();
    // The context keeps the address of a local object, so this binding holds only while the test
    // runs.
    ZKContentsRules::Context().PrefKeys = &keys;
    // The in-game flags and the review prompt of the previous account.
    ZKIngameLocalData ingame(raw);
    ASSERT_TRUE(ingame.Init());
    ingame.SetFlag(ZKIngameLocalKind::ItemExplain2, true);
    // The rules reach the in-game flags through this callback, which holds ingame by reference.
    ZKContentsRules::Context().ResetIngameFlags = [&ingame] { ingame.ResetAll(); };
    ZKOptionSystem options(stored);
    // The options are loaded before the change, so that the evaluation settings are altered on top
    // of the stored ones.
    options.Load();
    ZKAppEvaluateOptionData evaluated = options.GetAppEvaluateOption();
    evaluated.AppEvaluateShowType = static_cast<int32_t>(ZKAppEvaluateShowType::DontShow);
    evaluated.AfterShowCheckStartUtcTicks = "638000000000000000";
    options.SetAppEvaluateOption(evaluated);
    ZKContentsRules::Context().Options = &options;

    login.ResetLocalPrefs();
    EXPECT_TRUE(keys.ShouldShowPiggyBankPopup());
    EXPECT_TRUE(keys.ShouldShowPvpPortraitTuto());
    EXPECT_FALSE(ingame.GetFlag(ZKIngameLocalKind::ItemExplain2));
    const ZKAppEvaluateOptionData reset = options.GetAppEvaluateOption();
    EXPECT_EQ(reset.AppEvaluateShowType, static_cast<int32_t>(ZKAppEvaluateShowType::FirstShow));
    // The start time is kept as text, so its reset value is the string "0".
    EXPECT_EQ(reset.AfterShowCheckStartUtcTicks, "0");
    // Loads the options afresh from the preferences, since the object's own copy could be reset
    // without having been written.
    EXPECT_EQ(ZKOptionStore::Load(stored).AppEvaluate.AppEvaluateShowType,
              static_cast<int32_t>(ZKAppEvaluateShowType::FirstShow))
        << "the reset option is stored";
}
