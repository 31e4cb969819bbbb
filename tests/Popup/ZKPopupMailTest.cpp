// The mailbox popup over a mailbox of the test's own and requests answered
// here: the order of the rows, the expiry sweep, what a tap takes and what it
// refuses, the time texts, and 500 mails drawn once for a person to look at.
#include "ZKAccountRecords.h"
#include "ZKItemData.h"
#include "ZKPopupOpener.h"
#include "ZKPopupPictureSupport.h"
#include "ZKPopup_Common.h"
#include "ZKPopup_ItemGetResult.h"
#include "ZKPopup_Mail.h"
#include "ZKPopupTestItems.h"
#include "ZKRequestTestWorld.h"
#include "ZKSocialServices.h"
#include "ZKUIGlobalError.h"

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <optional>
#include <string>
#include <vector>

namespace
{
using Kind = ZKRequestKind;
// The tests' clock starts here and moves only when a test adds to `now`, so expiry never depends
// on the real time.
constexpr int64_t Now = 1798675200;
constexpr uint32_t GoldUID = 1001;
constexpr uint32_t HeartUID = 1000;
constexpr uint32_t InfiniteHeartUID = 1100;
constexpr uint32_t TicketUID = 1004;

// The fixture stands in for what the popup talks to: the mailbox, clock and heart state come from
// its members, and three request handlers answer from them. Every lambda captures the fixture, so
// a test steers the popup by changing a member between steps, then reads what was asked of it in
// `granted`, `removals`, `toasts` and `markedRead`.
class ZKPopupMailTest : public ZKPopupPictureTest
{
protected:
    ZKPopupMailTest()
    {
        items.Add(std::make_unique<ZKItemData_Money>(), GoldUID, "t_Coin", ZKMoneyType::Gold);
        items.Add(std::make_unique<ZKItemData_Money>(), HeartUID, "Icon_Heart", ZKMoneyType::Stamina);
        items.Add(std::make_unique<ZKItemData>(), TicketUID, "Icon_Ticket");
        // The event type is what marks this item as unlimited hearts, and it has to be set before
        // the item is moved into the table.
        auto timed = std::make_unique<ZKItemData_Event>();
        timed->EventItemType = ZKEventItemType::Infinite_Heart;
        items.Add(std::move(timed), InfiniteHeartUID, "Icon_Heart");
        ZKSocialServices& s = ZKSocialServices::Get();
        // The popup and the RemoveMail handler share this one mailbox, so a removal answered here
        // is what the popup finds when it lists again.
        s.MailBox = [this] { return &box; };
        s.MarkAllMailRead = [this] { ++markedRead; };
        s.UnixNow = [this] { return now; };
        s.IsInfiniteHeartActive = [this] { return infiniteHearts; };
        // Strictly less: with room for 5, a mail of 5 hearts fits and one of 6 does not.
        s.WouldExceedHeartMax = [this](int32_t n) { return heartRoom < n; };
        ZKPopupOpener::SetToastSink({[] { return false; },
                                     [this](const std::string& text, float, float) { toasts.push_back(text); }});
        // A granted list request adds no mails to the response; the rows come from what `box`
        // already holds. With a refusal set, the error code is filled in before the request is
        // refused.
        requests.processor->Register<Kind::GetMailList>(
            [this](ZKRequestFrame<Kind::GetMailList>& f)
            {
                if (listRefusal)
                {
                    f.GetResponse().ErrorCode = *listRefusal;
                    return f.Refuse();
                }
            });
        requests.processor->Register<Kind::RemoveMail>(
            [this](ZKRequestFrame<Kind::RemoveMail>& f)
            {
                // A request without an id list counts as one with no ids: it is still recorded,
                // and nothing is removed.
                const std::vector<int32_t> ids = f.GetRequest().MailIDList ? *f.GetRequest().MailIDList
                                                                           : std::vector<int32_t>{};
                removals.push_back(ids);
                for (int32_t id : ids)
                    box.RemoveMail(id);
                f.GetResponse().MailIDList = ids;
            });
        // Granting records the item and answers with it as the reward, but leaves the mail in the
        // box. The mail goes only through a RemoveMail request of its own, which is how the tests
        // tell the two steps apart.
        requests.processor->Register<Kind::RewardNormalItemByMail>(
            [this](ZKRequestFrame<Kind::RewardNormalItemByMail>& f)
            {
                const auto& r = f.GetRequest();
                granted.push_back({r.ItemUID, r.Count});
                auto reward = std::make_shared<ZKRewardResult>();
                reward->ItemList = std::vector<ZKItemGrant>{{r.ItemUID, r.Count}};
                f.GetResponse().MailID = r.MailID;
                f.GetResponse().Reward = reward;
            });
    }
    // The services and the toast sink hold lambdas that capture this fixture. They are cleared
    // here, while its members still exist, so nothing calls into a destroyed test.
    ~ZKPopupMailTest() override
    {
        ZKSocialServices::Reset();
        ZKPopupOpener::SetToastSink({});
    }
    // A mail of `count` items that is kept `left` seconds more.
    void Mail(int32_t id, int64_t left, uint32_t uid = GoldUID, int32_t count = 100,
              ZKMailType type = ZKMailType::NormalRewardItem)
    {
        // The mail is stored by its start and its length: it began 60 seconds ago and lasts `left`
        // + 60, so it ends at now + `left`. For 100 that is a start of now - 60 and a length of
        // 160. The item travels as its uid in decimal text; uid 0 writes "gift", which names no
        // item.
        box.AddOrUpdate(id, type, count, now - 60, left + 60, uid ? std::to_string(uid) : std::string("gift"));
    }
    // A failed open is only recorded here and the result may be null, so callers assert on it
    // before use.
    ZKPopup_Mail* Open()
    {
        EXPECT_TRUE(ZKPopup_Mail::Open());
        Frames(30);
        return Shown<ZKPopup_Mail>(ZKPopupType::Mail);
    }
    // The shown rows' mail ids, top to bottom.
    static std::vector<int32_t> ShownIds(const ZKPopup_Mail& popup)
    {
        std::vector<std::pair<std::string, int32_t>> named;
        // Rows that are gone or switched off are left out, as the popup keeps unused rows for
        // later.
        for (const auto& item : popup.GetItems())
            if (const ZKUIMailItem* row = item.Get(); row && row->GetObject().IsActiveSelf())
                named.emplace_back(row->GetObject().GetName(), row->ID());
        // The order on screen is read from the rows' names, not from their place in GetItems. The
        // numbers are padded to three digits, so sorting as text matches sorting by number;
        // unpadded, 10 would come before 2.
        std::sort(named.begin(), named.end());
        std::vector<int32_t> ids;
        for (const auto& [name, id] : named)
            ids.push_back(id);
        return ids;
    }
    // Finds a row by mail id alone and, unlike ShownIds, does not ask whether it is switched on.
    const ZKUIMailItem* Row(const ZKPopup_Mail& popup, int32_t id)
    {
        for (const auto& item : popup.GetItems())
            if (const ZKUIMailItem* row = item.Get(); row && row->ID() == id)
                return row;
        return nullptr;
    }
    void Tap(const ZKPopup_Mail& popup, int32_t id)
    {
        const ZKUIMailItem* row = Row(popup, id);
        // A fatal assert in a helper leaves only the helper: the test goes on after Tap, with the
        // failure recorded.
        ASSERT_NE(row, nullptr) << id;
        // GetItems gives read access only, while a tap changes the row, hence the cast. The frames
        // that follow let the tap's requests be answered.
        const_cast<ZKUIMailItem*>(row)->OnClickItem();
        Frames(5);
    }
    // The text of the common popup, or an empty string when none is open, so "" in a table of
    // cases means that nothing was refused.
    std::string Refusal()
    {
        auto* common = Shown<ZKPopup_Common>(ZKPopupType::Common);
        return common ? static_cast<const ZKPopup_CommonArgs&>(*common->GetData()).Text : std::string();
    }
    float ScrollOffset(const ZKPopup_Mail& popup)
    {
        const engine::ui::ScrollView* view = popup.GetList().View.Get();
        return view ? view->GetTransform().GetLocalPosition().y : 0;
    }

    ZKRequestTestWorld requests;
    ZKPopupTestItems items;
    ZKUserMailBox box;
    int64_t now = Now;
    bool infiniteHearts = false;
    int32_t heartRoom = 100;
    std::optional<ZKGetMailListResponse::Error> listRefusal;
    int markedRead = 0;
    std::vector<std::string> toasts;
    // One inner list for each request, so {{1}} means a single request that named mail 1 alone.
    std::vector<std::vector<int32_t>> removals;
    std::vector<std::pair<uint32_t, int32_t>> granted;
};
} // namespace

TEST_F(ZKPopupMailTest, RowsRunFromTheEarliestExpiryAndUnknownKindsAreNeverShown)
{
    Mail(1, 5000);
    Mail(2, 100);
    Mail(3, 90000);
    Mail(4, 100, GoldUID, 5, ZKMailType::MaxCount);
    Mail(5, 300);
    ZKPopup_Mail* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The time left runs 100, 300, 5000, 90000 for mails 2, 5, 1, 3. Mail 4 ends together with
    // mail 2 and is missing only because of its type.
    EXPECT_EQ(ShownIds(*popup), (std::vector<int32_t>{2, 5, 1, 3}));
    EXPECT_EQ(Row(*popup, 2)->GetObject().GetName(), "MailItem_001");
    EXPECT_FALSE(popup->m_noMail.Get()->IsActiveSelf());

    // Closing marks every mail read.
    popup->OnClickClose();
    Frames(30);
    EXPECT_EQ(markedRead, 1);
}

TEST_F(ZKPopupMailTest, AnEmptyMailboxShowsTheNoMailMark)
{
    ZKPopup_Mail* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(ShownIds(*popup).empty());
    EXPECT_TRUE(popup->m_noMail.Get()->IsActiveSelf());
}

// A refused list still lists what the mailbox holds, under the opener's
// shared notice: offline, or the request failed.
TEST_F(ZKPopupMailTest, AFailedListToastsAndStillShowsTheStoredMails)
{
    using Error = ZKGetMailListResponse::Error;
    const std::pair<Error, uint32_t> cases[] = {{Error::Offline, 567298}, {Error::DataError, 502530}};
    ZKPopupMarkedTexts texts({567298, 502530});
    Mail(1, 500);
    for (const auto& [error, text] : cases)
    {
        SCOPED_TRACE(text);
        listRefusal = error;
        // Cleared for each case, so the comparison below also proves that a failed list gives
        // exactly one toast.
        toasts.clear();
        ZKPopup_Mail* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(ShownIds(*popup), std::vector<int32_t>{1});
        EXPECT_EQ(toasts, std::vector<std::string>{ZKPopupMarkedTexts::Marked(text)});
        popup->OnClickClose();
        Frames(30);
    }
}

TEST_F(ZKPopupMailTest, AMailWhoseTimeRunsOutLeavesTheListAndTheSaveWithinHalfASecond)
{
    Mail(1, 2);
    Mail(2, 1000);
    ZKPopup_Mail* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ShownIds(*popup), (std::vector<int32_t>{1, 2}));
    // Mail 1 now has exactly 0 seconds left, which already counts as run out.
    now += 2;
    Frames(31);
    EXPECT_EQ(ShownIds(*popup), std::vector<int32_t>{2});
    // The sweep does not just hide the row: it sends a removal for mail 1 only, and the handler
    // takes it out of the box.
    EXPECT_EQ(removals, std::vector<std::vector<int32_t>>{{1}});
    EXPECT_EQ(box.FindMail(1), nullptr);
    // The clock is now 1002 seconds on, past mail 2's 1000, so the list empties while the popup is
    // open and the mark has to appear.
    now += 1000;
    Frames(31);
    EXPECT_TRUE(popup->m_noMail.Get()->IsActiveSelf());
}

TEST_F(ZKPopupMailTest, TheTimeLeftShowsDaysOnlyFromOneDay)
{
    // The cases sit on both sides of a day: 86399 seconds have no day part, 86400 give "1d" with
    // the clock back at zero. A time already past is shown as zero, not as a negative.
    struct Case
    {
        int64_t seconds;
        const char* text;
    } const cases[] = {{3 * 86400 + 4 * 3600 + 5 * 60 + 6, "3d 04:05:06"},
                       {23 * 3600 + 59 * 60 + 59, "23:59:59"},
                       {86400, "1d 00:00:00"},
                       {59, "00:00:59"},
                       {-5, "00:00:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(ZKUIMailItem::FormatTimeLeft(c.seconds), c.text) << c.seconds;

    Mail(1, 3 * 86400 + 4 * 3600 + 5 * 60 + 6);
    ZKPopup_Mail* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Looks the row up afresh on each call, so the second check reads the label as it then stands.
    const auto left = [&] { return Row(*popup, 1)->LB_TimeLeft.Get()->GetText(); };
    EXPECT_EQ(left(), "3d 04:05:06");
    // Seven seconds off 04:05:06 borrow from the minutes and give 04:04:59.
    now += 7;
    Frames(15);
    EXPECT_EQ(left(), "3d 04:04:59") << "the row counts down while shown";
}

TEST_F(ZKPopupMailTest, TakingAMailGrantsItThenRemovesItAndShowsTheReward)
{
    Mail(7, 500, TicketUID, 3);
    Mail(8, 900);
    ZKPopup_Mail* popup = Open();
    ASSERT_NE(popup, nullptr);
    Tap(*popup, 7);
    EXPECT_EQ(granted, (std::vector<std::pair<uint32_t, int32_t>>{{TicketUID, 3}}));
    // One removal, and only of the tapped mail; mail 8 keeps its row.
    EXPECT_EQ(removals, std::vector<std::vector<int32_t>>{{7}});
    EXPECT_EQ(ShownIds(*popup), std::vector<int32_t>{8});
    auto* shown = Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(static_cast<const ZKPopup_ItemGetResultArgs&>(*shown->GetData()).RewardEntry.ItemUID, TicketUID);
}

// Hearts wait while unlimited hearts run or while they would pass the cap;
// reaching the cap exactly is allowed. An unlimited-heart item waits too.
TEST_F(ZKPopupMailTest, HeartMailsAreRefusedPastTheCapOrWhileUnlimitedHeartsRun)
{
    // Each mail carries 5 of its item. Room for 4 refuses and room for 5 does not; running
    // unlimited hearts refuse even with room for 50. The unlimited-heart item ignores the cap:
    // with no room at all it is taken as long as none is running.
    struct Case
    {
        uint32_t item;
        int32_t room;
        bool infinite;
        const char* refusal;
    } const cases[] = {
        {HeartUID, 4, false, "You have too many hearts to take these."},
        {HeartUID, 5, false, ""},
        {HeartUID, 50, true, "Unlimited hearts are running: take them later."},
        {InfiniteHeartUID, 0, true, "Unlimited hearts are running: take them later."},
        {InfiniteHeartUID, 0, false, ""},
    };
    // The id keeps rising because refused mails stay in the box. By the last case mails 1, 3 and 4
    // are still there, and the tap has to reach the new one.
    int32_t id = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.item) + " room " + std::to_string(c.room) + (c.infinite ? " infinite" : ""));
        granted.clear();
        heartRoom = c.room;
        infiniteHearts = c.infinite;
        Mail(++id, 500, c.item, 5);
        ZKPopup_Mail* popup = Open();
        ASSERT_NE(popup, nullptr);
        Tap(*popup, id);
        EXPECT_EQ(Refusal(), c.refusal);
        // A case that expects a refusal text expects no grant, and the other way round; the mail's
        // place in the box follows the same test.
        EXPECT_EQ(granted.empty(), *c.refusal != '\0');
        EXPECT_EQ(box.FindMail(id) != nullptr, *c.refusal != '\0') << "a refused mail stays";
        // Closes the mailbox together with the refusal or reward above it, so the next Refusal
        // cannot read an old text.
        ZKPopupOpener::CloseAllPopups();
        Frames(30);
    }
}

TEST_F(ZKPopupMailTest, AMailNamingNoItemShowsTheErrorAndStays)
{
    // Uid 0 stores the mail under "gift", a text that is no uid, so there is nothing to grant.
    Mail(1, 500, 0);
    ZKPopup_Mail* popup = Open();
    ASSERT_NE(popup, nullptr);
    Tap(*popup, 1);
    EXPECT_TRUE(granted.empty());
    EXPECT_TRUE(ZKUIGlobalError::IsActive());
    EXPECT_EQ(ShownIds(*popup), std::vector<int32_t>{1});
}

// Down to five rows a row that goes scrolls back to the top; above five the
// list stays where the player scrolled it.
TEST_F(ZKPopupMailTest, ARowThatGoesScrollsBackOnlyAtFiveRowsOrFewer)
{
    // Taking one mail leaves 5 rows or 6, the two sides of ResetScrollRowCount.
    for (int32_t rows : {6, 7})
    {
        SCOPED_TRACE(rows);
        box.Clear();
        for (int32_t i = 1; i <= rows; ++i)
            Mail(i, 1000 * i);
        ZKPopup_Mail* popup = Open();
        ASSERT_NE(popup, nullptr);
        engine::ui::ScrollView* view = popup->GetList().View.Get();
        // The list is moved off its start first; otherwise a jump to the top could not be told
        // from staying put.
        view->MoveRelative({0, 200, 0});
        const float scrolled = ScrollOffset(*popup);
        // Mail i ends after 1000 * i seconds, so this is the bottom row and the rows above it keep
        // their places.
        Tap(*popup, rows);
        ZKPopupOpener::CloseAllPopups();
        Frames(30);
        // The popup is read after it has closed, so this test relies on closed popups being kept
        // and not destroyed.
        EXPECT_EQ(popup->GetVisibleItemCount(), rows - 1);
        if (rows - 1 <= ZKPopup_Mail::ResetScrollRowCount)
            EXPECT_NE(ScrollOffset(*popup), scrolled);
        else
            EXPECT_EQ(ScrollOffset(*popup), scrolled);
    }
}

// 500 mails make 500 rows once; opening again reuses them, and the list is
// drawn for a person to look at.
TEST_F(ZKPopupMailTest, FiveHundredMailsReuseTheirRows)
{
    ASSERT_TRUE(picture.IsReady());
    const uint32_t uids[] = {GoldUID, HeartUID, TicketUID};
    const ZKMailType kinds[] = {ZKMailType::NormalRewardItem, ZKMailType::CollectRewardItem,
                                ZKMailType::SummereventRewardItem, ZKMailType::PremiumContinueTicketRewardItem};
    // The times are 3661 seconds apart, so no two mails tie and the order is fixed. Items, kinds
    // and counts from 10 to 70 take turns to vary the picture.
    for (int32_t i = 1; i <= 500; ++i)
        Mail(i, 3600 * i + 61 * i, uids[i % 3], 10 * (i % 7 + 1), kinds[i % 4]);
    ZKPopup_Mail* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetVisibleItemCount(), 500);
    Draw("mail-500.png");
    popup->OnClickClose();
    Frames(30);
    // One mail fewer leaves one of the 500 rows without a mail: GetItems counts the rows made,
    // GetVisibleItemCount those in use.
    box.RemoveMail(1);
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetItems().size(), 500u) << "no row is made while a free one waits";
    EXPECT_EQ(popup->GetVisibleItemCount(), 499);
}
