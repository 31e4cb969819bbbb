// The mission popup's two tabs over quests and achievements of the test's
// own: row order, progress bars, the bonus on rewards, the claim and info
// presses, the lock, the renewal once per period, and pictures of both tabs.
#include "ZKAccountRecords.h"
#include "ZKAchievementData.h"
#include "ZKContentsMissions.h"
#include "ZKGameConstants.h"
#include "ZKItemData.h"
#include "ZKPopupOpener.h"
#include "ZKPopupPictureSupport.h"
#include "ZKPopupTestGoodsBar.h"
#include "ZKPopupTestItems.h"
#include "ZKPopup_Common.h"
#include "ZKPopup_ItemGetResult.h"
#include "ZKPopup_Mission.h"
#include "ZKPopupTestItems.h"
#include "ZKRequestTestWorld.h"
#include "ZKSocialServices.h"
#include "ZKTutorialFocusObject.h"
#include "ZKUIGlobalError.h"
#include "ZKUserQuestList.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <map>
#include <string>
#include <vector>

namespace
{
using Kind = ZKRequestKind;
using QT = ZKQuestComplementType;
// The item table, the drops and the granted rewards refer to items by these UIDs, so a test can
// swap what is paid out by naming another one.
constexpr uint32_t GoldUID = 1001;
constexpr uint32_t ChocoUID = 1002;
constexpr uint32_t TicketUID = 1004;

// Feeds the popup from its own fields: the constructor puts lambdas into the social services and
// handlers into the request processor, and both read the fields when called. A test can therefore
// change a field before opening the popup, or while it is shown, and the popup meets the new value
// at its next call.
class ZKPopupMissionTest : public ZKPopupPictureTest
{
protected:
    ZKPopupMissionTest()
    {
        items.Add(std::make_unique<ZKItemData_Money>(), GoldUID, "t_Coin", ZKMoneyType::Gold);
        items.Add(std::make_unique<ZKItemData_Money>(), ChocoUID, "t_choco", ZKMoneyType::Chocolate);
        items.Add(std::make_unique<ZKItemData>(), TicketUID, "Icon_Ticket");
        // The key is the drop that a quest's or achievement's reward ID names; the value is the
        // item and its count. Drop 1 is 100 gold, drop 2 is 20 chocolate, drop 3 is 2 tickets.
        drops = {{1, {GoldUID, 100}}, {2, {ChocoUID, 20}}, {3, {TicketUID, 2}}};
        // Arguments are UID, group, kind, goal, reward drop and text. Group 1 needs 30 and pays
        // drop 1. The tests find quests by group, not by UID.
        Quest(101, 1, QT::CollectRed, 30, 1, "Collect 30 red blocks");
        Quest(201, 2, QT::StageClear, 3, 3, "Clear 3 stages");
        Quest(301, 3, QT::ClearQuest, 2, 2, "Finish 2 quests");
        // Start and add give the goals of the steps: 1000, 2000, 3000 for achievement 11, and 10,
        // 30, 50 for achievement 12.
        Achievement(11, 1, ZKAchievementType::AccumGold, 1000, 1000, "Earn {0} gold");
        Achievement(12, 2, ZKAchievementType::WingMakeCount, 10, 20, "Make {0} wings");
        Achievement(13, 3, ZKAchievementType::PvpPlay, 5, 5, "Play {0} PvP games");
        ZKSocialServices& s = ZKSocialServices::Get();
        s.Quests = [this] { return &quests; };
        s.QuestRemainSec = [this] { return remain; };
        s.IsQuestTimeOver = [this] { return remain <= 0; };
        s.IsQuestUnlocked = [this] { return questsOpen; };
        s.HasQuestRewardReady = [this] { return quests.HasRewardReady(); };
        s.ClearMissionRewardMarks = [this] { ++marksCleared; };
        s.Achievements = [this] { return &achievements; };
        // Indexing the map adds a missing entry, so an achievement no test has set stands at step
        // 0 with value 0.
        s.AchievementProgress = [this](uint32_t uid) { return progress[uid]; };
        s.AchievementState = [this](uint32_t uid)
        {
            const ZKAchievementData* row = achievements.GetByID(uid);
            const auto [step, value] = progress[uid];
            // Reaching the goal exactly counts. Achievement 12 at {0, 12} is past its goal of 10
            // and can be claimed; at {1, 12} the goal is 30 and it is under way again.
            return row && value >= row->GetGoalValue(step) ? ZKAchievementState::Goal : ZKAchievementState::During;
        };
        // Achievement 12 pays drop 2, the chocolate, and the others drop 3, the tickets.
        s.AchievementRewardID = [](uint32_t uid) { return uid == 12 ? 2u : 3u; };
        s.FirstRewardItem = [this](uint32_t drop) { return drops[drop]; };
        // An effect no test has set reads as 0, so rewards show their plain counts by default.
        s.CollectionEffectValue = [this](int32_t effect, int32_t calc) { return bonus[{effect, calc}]; };
        requests.processor->Register<Kind::UpdateQuest>(
            [this](ZKRequestFrame<Kind::UpdateQuest>& f)
            {
                // Counted before the refusal below, so the count tells how often the popup asked,
                // not how often it got new quests.
                ++updates;
                // With the default of 3600 seconds left, the request made on opening is refused
                // too.
                if (remain > 0 || refuseRenewal)
                    return f.Refuse();
                // A renewal starts a period of a full day. This also ends the time-over state, so
                // the next frame has no reason to ask again.
                remain = 86400;
            });
        requests.processor->Register<Kind::ClearQuest>(
            [this](ZKRequestFrame<Kind::ClearQuest>& f)
            {
                ZKQuestState* state = quests.FindByGroup(f.GetRequest().QuestGroupID);
                // A claim passes once for each quest: an unknown group, a quest already taken and
                // one short of its goal are all refused.
                if (!state || state->IsComplete || !state->IsGoalReached())
                    return f.Refuse();
                state->IsComplete = true;
                auto reward = std::make_shared<ZKRewardResult>();
                // The item comes from the field at the time of the claim, not from the quest's
                // drop, so a test can pay gold or tickets for the same row.
                reward->ItemList = std::vector<ZKItemGrant>{{grant, 2}};
                f.GetResponse().GrantedReward = reward;
            });
        requests.processor->Register<Kind::GetAchievementReward>(
            [this](ZKRequestFrame<Kind::GetAchievementReward>& f)
            {
                claimed.push_back(f.GetRequest().AchievementUID);
                // Only the step moves on; the value stays. Achievement 12 goes from {0, 12} to {1,
                // 12}, and its row from 12/10 to 12/30.
                ++progress[f.GetRequest().AchievementUID].first;
                auto reward = std::make_shared<ZKRewardResult>();
                reward->ItemList = std::vector<ZKItemGrant>{{grant, 1}};
                f.GetResponse().Reward = reward;
            });
    }
    ~ZKPopupMissionTest() override
    {
        // The service lambdas hold this fixture's address, so they must be dropped before its
        // members go.
        ZKSocialServices::Reset();
        // One test writes the gold item's UID into the shared constants table; without the reset
        // it would carry over into later tests.
        ZKGameConstants::ResetTableValues();
    }

    // Adds the quest to the static table and gives the user a state for it at value 0, not taken.
    // SetQuest moves that state later.
    void Quest(uint32_t uid, int32_t group, QT type, int32_t goal, uint32_t reward, const char* text)
    {
        auto q = std::make_unique<ZKQuestData>();
        q->UID = uid;
        q->GroupID = group;
        q->ComplementType = type;
        q->CompleteValue01 = goal;
        q->RewardID = reward;
        q->Description = text;
        questTable.QuestList.push_back(std::move(q));
        tables.Quests = &questTable;
        quests.SetQuest(group, uid, 0, false);
    }
    // Adds only the static row. The user's step and value live in the progress map, which a test
    // fills on its own.
    void Achievement(uint32_t uid, int32_t order, ZKAchievementType type, int32_t start, int32_t add, const char* text)
    {
        auto a = std::make_unique<ZKAchievementData>();
        a->UID = uid;
        a->UIOrder = order;
        a->AchievementType = type;
        a->StartValue = start;
        a->DefaultAddValue = add;
        a->Description = text;
        achievements.Datas.Insert(uid, std::move(a));
    }
    void SetQuest(int32_t group, int32_t value, bool complete = false)
    {
        ZKQuestState* state = quests.FindByGroup(group);
        // A fatal assertion leaves only this helper, not the calling test, and needs a void
        // function.
        ASSERT_NE(state, nullptr);
        state->QuestValue = value;
        state->IsComplete = complete;
    }
    // Runs half a second of frames before looking for the popup, and returns null if it is not
    // shown, so callers assert on the result before using it.
    ZKPopup_Mission* Open(ZKMissionGroupType tab)
    {
        EXPECT_TRUE(ZKPopup_Mission::Open(tab));
        Frames(30);
        return Shown<ZKPopup_Mission>(ZKPopupType::Mission);
    }
    // Looks the row up by group because the display order differs from the order the quests were
    // added in. It skips dead handles and returns null when no row matches. The row is const, so
    // tests cast that away to press its buttons.
    const ZKUIQuestItem* QuestRow(const ZKPopup_Mission& popup, int32_t group)
    {
        for (const auto& r : popup.GetQuestTab()->GetRows())
            if (r.Get() && r.Get()->GroupID() == group)
                return r.Get();
        return nullptr;
    }
    const ZKUIAchievementItemObject* AchievementRow(const ZKPopup_Mission& popup, uint32_t uid)
    {
        for (const auto& r : popup.GetAchievementTab()->GetRows())
            if (r.Get() && r.Get()->AchievementUID() == uid)
                return r.Get();
        return nullptr;
    }
    static std::string Text(const engine::Handle<engine::ui::Label>& l) { return l.Get() ? l.Get()->GetText() : ""; }
    // Reads the object's own switch, not its parents': a group can be on inside a hidden tab. A
    // dead handle reads as off.
    static bool On(const engine::Handle<engine::Object>& o) { return o.Get() && o.Get()->IsActiveSelf(); }
    static float Bar(const ZKUIMissionRow& row) { return row.m_Slider.Get()->GetFillAmount(); }
    // The title of the common box, or an empty string when no box is shown. The tests take a
    // non-empty title as a question being asked.
    std::string Question()
    {
        auto* common = Shown<ZKPopup_Common>(ZKPopupType::Common);
        return common ? static_cast<const ZKPopup_CommonArgs&>(*common->GetData()).Title : std::string();
    }

    ZKRequestTestWorld requests;
    ZKPopupTestItems items;
    ZKQuestCategory questTable;
    ZKUserDataTables tables;
    // Built from a reference to the tables, so it must be declared after them.
    ZKUserQuestList quests{tables};
    ZKAchievementCategory achievements;
    std::map<uint32_t, std::pair<uint32_t, int32_t>> drops;
    // Achievement UID to its current step and its total value. The value counts from the start,
    // not from the step.
    std::map<uint32_t, std::pair<int32_t, int64_t>> progress;
    // The key is effect and calculation kind. In these tests effect 4 raises gold and 5 chocolate;
    // kind 0 adds a flat amount and kind 1 a percentage.
    std::map<std::pair<int32_t, int32_t>, int32_t> bonus;
    int64_t remain = 3600;
    bool questsOpen = true;
    int marksCleared = 0;
    int updates = 0;
    bool refuseRenewal = false;
    std::vector<uint32_t> claimed;
    uint32_t grant = TicketUID;
};
} // namespace

TEST_F(ZKPopupMissionTest, QuestRowsRunFromTheHighestGroupAndShowTheirProgress)
{
    // More than the goal of 30, to see that the shown count is capped.
    SetQuest(1, 45);
    SetQuest(2, 1);
    SetQuest(3, 2, true);
    ZKPopup_Mission* popup = Open(ZKMissionGroupType::Quest);
    ASSERT_NE(popup, nullptr);
    const auto& rows = popup->GetQuestTab()->GetRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Get()->GroupID(), 3);
    EXPECT_EQ(rows[2].Get()->GroupID(), 1);

    struct Case
    {
        int32_t group;
        const char* count;
        float bar;
        bool get, complete, reward;
    } const cases[] = {
        {1, "30/30", 1.0f, true, false, true},   // past the goal: goal over goal
        {2, "1/3", 1.0f / 3, false, false, true},
        {3, "2/2", 1.0f, false, true, false},    // taken: only the complete mark
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.group);
        const ZKUIQuestItem* row = QuestRow(*popup, c.group);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Text(row->m_SliderLabel), c.count);
        EXPECT_FLOAT_EQ(Bar(*row), c.bar);
        EXPECT_EQ(On(row->m_GetGroup), c.get);
        EXPECT_EQ(On(row->m_CompleteGroup), c.complete);
        EXPECT_EQ(On(row->m_RewardGroup), c.reward);
        // The description has a label of its own for the claimable state, so it must switch
        // together with the claim group.
        EXPECT_EQ(row->m_DescriptionLabel_Get.Get()->GetObject().IsActiveSelf(), c.get);
    }
    // 3600 seconds is one hour and no minutes; a zero minutes part is left out and the seconds
    // take its place.
    EXPECT_EQ(Text(popup->GetQuestTab()->m_RemainTimeLabel), "New quests in 01h 00s");
}

TEST_F(ZKPopupMissionTest, TheMissionGoldBonusRaisesTheShownReward)
{
    bonus[{4, 0}] = 10;
    bonus[{4, 1}] = 50;
    ZKPopup_Mission* popup = Open(ZKMissionGroupType::Quest);
    ASSERT_NE(popup, nullptr);
    // The flat part comes first, then the percentage: (100 + 10) * 1.5 = 165. The other order
    // would give 160.
    EXPECT_EQ(Text(QuestRow(*popup, 1)->m_ItemCount), "x165");
    // The gold bonus does not touch other rewards.
    EXPECT_EQ(Text(QuestRow(*popup, 3)->m_ItemCount), "x20");
    EXPECT_EQ(Text(QuestRow(*popup, 2)->m_ItemCount), "x2");
}

// A press on the row: unfinished in-game quests ask to go and play, a
// finished one claims, a taken one and the quest-count quest do nothing.
TEST_F(ZKPopupMissionTest, APressOnAQuestAsksClaimsOrDoesNothing)
{
    // Quest 2 has goal 3, so value 1 asks and value 3 claims. The claim leaves quest 2 taken,
    // which is why the last case uses another group.
    struct Case
    {
        int32_t group;
        int32_t value;
        bool complete;
        bool asks;
        bool claims;
    } const cases[] = {{2, 1, false, true, false},
                       {3, 0, false, false, false},
                       {2, 3, false, false, true},
                       {1, 30, true, false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.group);
        // Set before opening, so the row is built from this state.
        SetQuest(c.group, c.value, c.complete);
        ZKPopup_Mission* popup = Open(ZKMissionGroupType::Quest);
        ASSERT_NE(popup, nullptr);
        const_cast<ZKUIQuestItem*>(QuestRow(*popup, c.group))->OnClickInfo();
        Frames(5);
        EXPECT_EQ(!Question().empty(), c.asks);
        EXPECT_EQ(Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult) != nullptr, c.claims);
        if (c.claims)
        {
            EXPECT_TRUE(quests.FindByGroup(c.group)->IsComplete);
            // The popup with the granted tickets has to be confirmed before the row is expected to
            // show the quest as taken.
            Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult)->OnClickConfirm();
            Frames(30);
            EXPECT_TRUE(On(QuestRow(*popup, c.group)->m_CompleteGroup)) << "the row refreshes after the reward";
        }
        // Each case starts with no popup open, so a box left from one cannot be taken for the next
        // one's question.
        ZKPopupOpener::CloseAllPopups();
        Frames(30);
    }
}

// Presses the claim button directly, since a press on the row of a taken quest does nothing. The
// error must be up at once: no frame runs between the press and the check.
TEST_F(ZKPopupMissionTest, ATakenQuestClaimedAgainShowsTheError)
{
    SetQuest(1, 30, true);
    ZKPopup_Mission* popup = Open(ZKMissionGroupType::Quest);
    ASSERT_NE(popup, nullptr);
    const_cast<ZKUIQuestItem*>(QuestRow(*popup, 1))->OnClickGetReward();
    EXPECT_TRUE(ZKUIGlobalError::IsActive());
}

TEST_F(ZKPopupMissionTest, LockedQuestsShowTheLockAndTheirButtonDoesNothing)
{
    questsOpen = false;
    ZKPopup_Mission* popup = Open(ZKMissionGroupType::Quest);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetCurrentTab(), ZKMissionGroupType::Quest);
    EXPECT_TRUE(On(popup->m_QuestLockGroup));
    // Leaves the quest tab first; otherwise the ignored press on the quest button could not be
    // told from one that worked.
    popup->OnClickAchievemnt();
    popup->OnClickQuest();
    EXPECT_EQ(popup->GetCurrentTab(), ZKMissionGroupType::Achievement);
    // The lock is read at the press, so unlocking takes effect without opening the popup again.
    questsOpen = true;
    popup->OnClickQuest();
    EXPECT_EQ(popup->GetCurrentTab(), ZKMissionGroupType::Quest);
}

// Each opening passes through no tab, so the quest tab asks for its quests
// every time; closing clears the lobby's reward marks.
TEST_F(ZKPopupMissionTest, OpeningTheSameTabTwiceShowsItEachTime)
{
    for (int i = 0; i < 2; ++i)
    {
        ASSERT_NE(Open(ZKMissionGroupType::Quest), nullptr);
        ZKPopupOpener::ClosePopup(ZKPopupType::Mission);
        Frames(30);
    }
    // One request for each opening. Both are refused, as time remains, but the handler counts them
    // all the same.
    EXPECT_EQ(updates, 2);
}

TEST_F(ZKPopupMissionTest, QuestsRenewOnceWhenTheirPeriodEndsWhileShown)
{
    ZKPopup_Mission* popup = Open(ZKMissionGroupType::Quest);
    ASSERT_NE(popup, nullptr);
    // Opening has already sent a request, so the checks below count from here.
    const int before = updates;
    Frames(10);
    EXPECT_EQ(updates, before) << "no renewal before the period's end";
    remain = 0;
    Frames(10);
    // Ten frames but one request: the accepted renewal puts the remaining time back to 86400, and
    // the following frames find the period running.
    EXPECT_EQ(updates, before + 1);
    EXPECT_EQ(Text(popup->GetQuestTab()->m_RemainTimeLabel), "New quests in 24h 00s");
}

// A refused renewal leaves the period over; it is not asked again each frame.
TEST_F(ZKPopupMissionTest, ARefusedRenewalIsNotAskedAgainEveryFrame)
{
    ZKPopup_Mission* popup = Open(ZKMissionGroupType::Quest);
    ASSERT_NE(popup, nullptr);
    const int before = updates;
    remain = 0;
    // The handler refuses before it touches the remaining time, so the period stays over for all
    // 20 frames and only the popup itself can hold back further requests.
    refuseRenewal = true;
    Frames(20);
    EXPECT_EQ(updates, before + 1);
}

TEST_F(ZKPopupMissionTest, TheRemainingTimeShowsTwoUnits)
{
    // 425 is 7 * 60 + 5. With hours, the seconds are dropped if there are minutes, so 2:07:03
    // gives 02h 07m, and shown if there are none, so 2:00:05 gives 02h 05s. A negative time shows
    // as zero.
    struct Case
    {
        int64_t seconds;
        const char* text;
    } const cases[] = {{425, "07m 05s"}, {2 * 3600 + 7 * 60 + 3, "02h 07m"}, {2 * 3600 + 5, "02h 05s"}, {-4, "00m 00s"}};
    for (const Case& c : cases)
        EXPECT_EQ(ZKPopup_Mission::FormatRemainTime(c.seconds), c.text) << c.seconds;
}

// The bar measures the current step only: step 0 from 0 to the first goal,
// step n from goal n-1 to goal n.
TEST_F(ZKPopupMissionTest, AnAchievementsBarMeasuresItsCurrentStep)
{
    // At step 1 the label reads 1500/2000 but the bar is (1500 - 1000) / (2000 - 1000) = 0.5, not
    // 0.75. At step 2, 3000 is exactly the goal and the bar is full.
    struct Case
    {
        int32_t step;
        int64_t value;
        const char* text;
        const char* count;
        float bar;
    } const cases[] = {{0, 500, "Earn 1000 gold", "500/1000", 0.5f},
                       {1, 1500, "Earn 2000 gold", "1500/2000", 0.5f},
                       {2, 3000, "Earn 3000 gold", "3000/3000", 1.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.step);
        progress[11] = {c.step, c.value};
        ZKPopup_Mission* popup = Open(ZKMissionGroupType::Achievement);
        ASSERT_NE(popup, nullptr);
        const ZKUIAchievementItemObject* row = AchievementRow(*popup, 11);
        EXPECT_EQ(Text(row->m_DescriptionLabel_NotGet), c.text);
        EXPECT_EQ(Text(row->m_SliderLabel), c.count);
        EXPECT_FLOAT_EQ(Bar(*row), c.bar);
        ZKPopupOpener::CloseAllPopups();
        Frames(30);
    }
}

TEST_F(ZKPopupMissionTest, AReachedAchievementClaimsAndMovesToItsNextStep)
{
    // Value 12 is past the first goal of 10 but short of the second, 30, so one claim is open and
    // no more.
    progress[12] = {0, 12};
    bonus[{5, 1}] = 50;
    ZKPopup_Mission* popup = Open(ZKMissionGroupType::Achievement);
    ASSERT_NE(popup, nullptr);
    // This row is read again after the claim, so the tab has to update its rows in place rather
    // than build new ones.
    const ZKUIAchievementItemObject* row = AchievementRow(*popup, 12);
    EXPECT_TRUE(On(row->m_GetGroup));
    // Drop 2 is 20 chocolate, and 50 percent more makes 30.
    EXPECT_EQ(Text(row->m_ItemCount), "x30") << "the chocolate bonus of the mission effects";
    EXPECT_TRUE(On(popup->m_AchieveGuideGroup));
    const_cast<ZKUIAchievementItemObject*>(row)->OnClickInfo();
    Frames(5);
    // Comparing the whole list also shows that a single press sends a single claim.
    EXPECT_EQ(claimed, std::vector<uint32_t>{12});
    ASSERT_NE(Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult), nullptr);
    Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult)->OnClickConfirm();
    Frames(30);
    EXPECT_EQ(Text(row->m_SliderLabel), "12/30");
    EXPECT_FALSE(On(row->m_GetGroup));
}

// Only the in-game kinds offer the way to a stage; a row not reached offers
// it from its press.
TEST_F(ZKPopupMissionTest, OnlyInGameAchievementsOfferToGoAndPlay)
{
    // No progress is set, so all three stand at 0 and are unreached; what differs between the
    // cases is the achievement's kind.
    struct Case
    {
        uint32_t uid;
        bool asks;
    } const cases[] = {{12, true}, {13, false}, {11, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.uid);
        ZKPopup_Mission* popup = Open(ZKMissionGroupType::Achievement);
        ASSERT_NE(popup, nullptr);
        const_cast<ZKUIAchievementItemObject*>(AchievementRow(*popup, c.uid))->OnClickInfo();
        Frames(5);
        EXPECT_EQ(!Question().empty(), c.asks);
        EXPECT_TRUE(claimed.empty());
        ZKPopupOpener::CloseAllPopups();
        Frames(30);
    }
}

// Gold flies to the counter from the row's reward icon and the tab sounds;
// an item opens its popup, without the sound.
TEST_F(ZKPopupMissionTest, AClaimedRewardFliesFromItsIconAndSoundsOnlyWhenItFlies)
{
    // Makes the test's gold item the one the game treats as gold; the fixture's destructor undoes
    // it.
    ZKGameConstants::Table.GoldItemUID = GoldUID;
    ZKPopupTestGoodsBar goods(world);
    ASSERT_NE(goods.bar, nullptr);
    struct Case
    {
        ZKMissionGroupType tab;
        uint32_t grant;
        int sounds;
    } const cases[] = {{ZKMissionGroupType::Quest, GoldUID, 1},
                       {ZKMissionGroupType::Quest, TicketUID, 0},
                       {ZKMissionGroupType::Achievement, GoldUID, 1},
                       {ZKMissionGroupType::Achievement, TicketUID, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << int(c.tab) << " " << c.grant);
        grant = c.grant;
        // An earlier case may have taken this quest or moved the achievement to step 1, so both
        // are made claimable again before the popup opens.
        SetQuest(1, 30);
        progress[12] = {0, 12};
        goods.flights.clear();
        ZKPopup_Mission* popup = Open(c.tab);
        ASSERT_NE(popup, nullptr);
        const bool quest = c.tab == ZKMissionGroupType::Quest;
        ZKUIMissionRow* row =
            quest ? static_cast<ZKUIMissionRow*>(const_cast<ZKUIQuestItem*>(QuestRow(*popup, 1)))
                  : const_cast<ZKUIAchievementItemObject*>(AchievementRow(*popup, 12));
        ASSERT_NE(row, nullptr);
        // Taken before the claim, while the row still stands as it did when pressed.
        const engine::Vector3 icon = row->m_ItemIcon.Get()->GetTransform().GetPosition();
        const auto sounds = [&]
        {
            return quest ? popup->GetQuestTab()->RewardSoundsPlayed()
                         : popup->GetAchievementTab()->RewardSoundsPlayed();
        };
        // Compared as a difference, so sounds played in earlier cases do not count.
        const int before = sounds();
        if (quest)
            static_cast<ZKUIQuestItem*>(row)->OnClickGetReward();
        else
            static_cast<ZKUIAchievementItemObject*>(row)->OnClickEnter();
        Frames(5);
        // Tickets open the item popup, which has to be confirmed for the claim to finish; gold is
        // expected to fly without needing an answer.
        if (auto* shown = Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult))
        {
            shown->OnClickConfirm();
            Frames(30);
        }
        EXPECT_EQ(sounds() - before, c.sounds);
        // Fatal, because the checks below read the first flight.
        ASSERT_EQ(goods.flights.size(), c.grant == GoldUID ? 1u : 0u);
        if (!goods.flights.empty())
        {
            EXPECT_FLOAT_EQ(goods.flights[0].Start.x, icon.x) << "from the icon, not the row";
            EXPECT_FLOAT_EQ(goods.flights[0].Start.y, icon.y);
        }
        ZKPopupOpener::CloseAllPopups();
        Frames(30);
    }
}

// A tutorial step points at the gold achievement's claim button, and only there.
TEST_F(ZKPopupMissionTest, TheGoldAchievementsClaimButtonIsTheTutorialsTarget)
{
    // Exactly the first goal, which counts as reached, so the claim button of achievement 11 is
    // shown and can be found by name below.
    progress[11] = {0, 1000};
    ZKPopup_Mission* popup = Open(ZKMissionGroupType::Achievement);
    ASSERT_NE(popup, nullptr);
    // Achievements 12 and 13 are unreached here, but their button objects exist all the same and
    // must not carry the focus component.
    for (uint32_t uid : {11u, 12u, 13u})
    {
        const engine::Object* button = AchievementRow(*popup, uid)->m_GetGroup.Get();
        ASSERT_NE(button, nullptr);
        const auto* focus = button->GetComponent<ZKTutorialFocusObject>();
        EXPECT_EQ(focus != nullptr, uid == 11) << uid;
        if (focus)
        {
            EXPECT_EQ(focus->m_FocusObjectName, "AchievementRewardBtn");
        }
    }
    const ZKTutorialFocusObject* found =
        ZKTutorialFocusObject::FindTutorialFocusObjectByName("AchievementRewardBtn");
    ASSERT_NE(found, nullptr) << "shown while its reward waits";
    // Compares addresses: the search by name must lead to this very button, not just to an object
    // with the same name.
    EXPECT_EQ(&found->GetObject(), AchievementRow(*popup, 11)->m_GetGroup.Get());
}

// Tapping an avatar reward opens its try-on; other rewards open nothing.
TEST_F(ZKPopupMissionTest, TappingAnAvatarRewardOpensItsTryOn)
{
    constexpr uint32_t GuitarUID = 1005;
    items.Add(std::make_unique<ZKItemData_Guitar>(), GuitarUID, "hud_character");
    drops[4] = {GuitarUID, 1};
    // Replaces the fixture's mapping: only achievement 13 now pays the guitar, and the others pay
    // tickets.
    ZKSocialServices::Get().AchievementRewardID = [](uint32_t uid) { return uid == 13 ? 4u : 3u; };
    std::vector<uint32_t> previewed;
    // Holds a reference to the local list, so it may be called only while this test's body runs;
    // the fixture's destructor drops it afterwards.
    ZKSocialServices::Get().OpenAvatarPreview = [&](uint32_t uid, std::function<void()> onBought)
    {
        EXPECT_FALSE(onBought) << "nothing to buy from here";
        previewed.push_back(uid);
    };
    ZKPopup_Mission* popup = Open(ZKMissionGroupType::Achievement);
    ASSERT_NE(popup, nullptr);
    for (uint32_t uid : {11u, 12u, 13u})
        const_cast<ZKUIAchievementItemObject*>(AchievementRow(*popup, uid))->OnClickRewardItem();
    // All three rewards are tapped, but only the guitar of achievement 13 may reach the preview,
    // and only once.
    EXPECT_EQ(previewed, std::vector<uint32_t>{GuitarUID});
}

TEST_F(ZKPopupMissionTest, BothTabsDrawPictures)
{
    ASSERT_TRUE(picture.IsReady());
    // One picture shows the three looks of a quest row: under way at 12/30, claimable at 3/3 and
    // taken.
    SetQuest(1, 12);
    SetQuest(2, 3);
    SetQuest(3, 2, true);
    // Likewise for achievements: 11 is halfway through its second step, 12 can be claimed and 13
    // has not been started.
    progress[11] = {1, 1500};
    progress[12] = {0, 12};
    ASSERT_NE(Open(ZKMissionGroupType::Quest), nullptr);
    Draw("mission-quests.png");
    ZKPopupOpener::CloseAllPopups();
    Frames(30);
    ASSERT_NE(Open(ZKMissionGroupType::Achievement), nullptr);
    Draw("mission-achievements.png");
}
