// The album and the small rewards move the achievement and the day quests
// through the mission rules, as the stage clears do.

#include "ZKCollectionHandlers.h"
#include "ZKContentsCollectionRules.h"
#include "ZKContentsItemRewardRules.h"
#include "ZKContentsRequestWorld.h"
#include "ZKItemHandlers.h"

#include <utility>

namespace
{
// Runs album purchases, the music reward and the balloon reward as requests and checks the
// progress they leave on one achievement or one day quest. A test registers the handlers, adds its
// table rows and save entries, and calls BindRows before the first request. QuestUnderWay makes
// the quest, and the two Earn methods each send one request and report whether it paid and listed
// exactly one quest.
class ZKContentsMissionHooksTest : public ZKContentsRequestTest
{
protected:
    // A day's quest of this kind under way, goal far off.
    ZKLocalQuestData& QuestUnderWay(ZKQuestComplementType kind)
    {
        auto& row = Add(m_quests->QuestList);
        row.UID = 6001;
        // The save's entry finds its table row through these ids: DuringQuestID matches UID, and
        // QuestGroupID matches GroupID.
        row.GroupID = 6001;
        row.ComplementType = kind;
        row.CompleteValue01 = 1000;
        auto& client = Account().OnlyClientData;
        client.QuestEndTimeSec = LocalNow() + 3600;
        client.QuestList.push_back({});
        client.QuestList.back().QuestGroupID = 6001;
        client.QuestList.back().DuringQuestID = 6001;
        // The result refers to the account's own entry, so the caller reads the new progress from
        // it directly.
        return client.QuestList.back();
    }
    // The tables' new rows bound, over the request world's account save.
    void BindRows()
    {
        Bind();
        // Set after Bind, so that the rules end up on the same account the requests work on.
        ZKContentsRules::Context().Account = &Account();
    }

public:
    // Each pays and lists the quest it moved.
    bool EarnMusic()
    {
        // Ten minutes of waiting; with an interval of 60 seconds and 2 per interval that pays 600
        // / 60 * 2 = 20.
        Account().UserData.MusicPlayModifyTimeSec = UnixNow() - 600;
        auto r = Send<ZKGetMusicPlayRewardResponse>(std::make_shared<ZKGetMusicPlayRewardRequest>());
        return r && r->IsSuccess && r->QuestUpdateList && r->QuestUpdateList->size() == 1;
    }
    bool EarnBalloon()
    {
        auto r = Send<ZKGetBalloonRewardResponse>(std::make_shared<ZKGetBalloonRewardRequest>());
        return r && r->IsSuccess && r->HasReward && r->QuestUpdateList && r->QuestUpdateList->size() == 1;
    }
};
} // namespace

TEST_F(ZKContentsMissionHooksTest, EachAlbumDecorationCountsForTheDecorationAchievement)
{
    ZKContentsCollectionRules rules;
    ZKCollectionHandlers::Register(*m_process->processor, rules);
    auto& a = Account();
    a.UserData.CurrAlbumUID = ZKContentsTestIds::Album;
    a.UserData.TotalDecoStarCount = 100;
    ZKLocalAlbumData album;
    album.ID = ZKContentsTestIds::Album;
    a.AlbumCollectionData.AddAlbum(album);
    auto& row = Put<ZKAchievementData>(m_achievements->Datas, 7777u);
    row.AchievementType = ZKAchievementType::DecoCollect;
    row.StartValue = 10;
    row.DefaultAddValue = 5;
    a.AchievementData.AchievementDataList.push_back({});
    a.AchievementData.AchievementDataList.back().AchievenemtUID = 7777u;
    BindRows();
    // Buying 811 twice leaves the progress at 1; 812 and 813 then bring it to 2 and 3.
    const struct
    {
        uint32_t deco;
        int32_t progress;
    } cases[] = {{811u, 1}, {811u, 1}, {812u, 2}, {813u, 3}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.deco);
        auto q = std::make_shared<ZKBuyAlbumDecoRequest>();
        q->AlbumID = ZKContentsTestIds::Album;
        q->DecoID = c.deco;
        Send<ZKBuyAlbumDecoResponse>(q);
        EXPECT_EQ(a.AchievementData.FindItem(7777u)->DuringValue, c.progress) << "a decoration owned counts once";
    }
}

TEST_F(ZKContentsMissionHooksTest, TheMusicRewardAndTheBalloonCycleMoveTheirDayQuests)
{
    const struct
    {
        const char* name;
        ZKQuestComplementType kind;
        // The Earn methods are public in the fixture because a test class derived from it cannot
        // form a pointer to a protected member through the fixture's name.
        bool (ZKContentsMissionHooksTest::*earn)();
        int32_t progress;
    } cases[] = {
        {"ten minutes of music, two chocolates a minute", ZKQuestComplementType::CollectMusicReward,
         &ZKContentsMissionHooksTest::EarnMusic, 20},
        {"the last balloon of a cycle", ZKQuestComplementType::CollectBalloon,
         &ZKContentsMissionHooksTest::EarnBalloon, 1},
    };
    bool first = true;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The framework has already set up the fixture for the first case. Later cases tear it
        // down and set it up by hand, so no quest or reward time carries over.
        if (!std::exchange(first, false))
        {
            TearDown();
            SetUp();
        }
        ZKContentsItemRewardRules rules;
        ZKItemHandlers::Register(*m_process->processor, rules);
        m_common->MusicPlayRewardMaxTimeSec = 3600;
        m_common->MusicPlayRewardGetInterverTimeSec = 60;
        m_common->MusicPlayRewardCount = 2;
        // A cycle of one balloon makes the first balloon the last one too, so a single request
        // moves the quest.
        m_common->MaxBalloonRewardCount = 1;
        Account().UserData.BestClearStageLevel = 10;
        // The quest's row has to be in the table before BindRows binds it.
        ZKLocalQuestData& quest = QuestUnderWay(c.kind);
        BindRows();
        EXPECT_TRUE((this->*c.earn)()) << "paid, with the quest listed";
        EXPECT_EQ(quest.QuestValue, c.progress);
    }
}
