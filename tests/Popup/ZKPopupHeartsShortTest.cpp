// The hearts-short popup's advert and unlimited-heart offers: what the
// advert and the requests answer decides what the player gets and whether
// the popup closes.
#include "ZKGameConstants.h"
#include "ZKPopupBuild.h"
#include "ZKPopupOpener.h"
#include "ZKPopupTestSupport.h"
#include "ZKPopup_Common.h"
#include "ZKPopup_ItemGetResult.h"
#include "ZKPopup_StaminaShort.h"
#include "ZKRequestTestWorld.h"
#include "ZKRewardAdsLogic.h"
#include "ZKShopRecords.h"
#include "ZKUIGlobalError.h"
#include "ZKInputLocker.h"

#include "engine/ui/Button.h"

#include <optional>
#include <string>
#include <vector>

namespace
{
using Kind = ZKRequestKind;

// Answers the popup's three requests inside the test and counts or records each one. The hooks and
// handlers read the members at the time of the call, so a test sets adsHearts, skipTicket or
// refuse before it opens or presses, and needs no new registration.
class ZKPopupHeartsShortTest : public ZKPopupTest
{
protected:
    ZKPopupHeartsShortTest()
    {
        hearts = 0;
        ZKGameConstants::Table.StaminaItemUID = HeartUID;
        ZKPopupServices& s = ZKPopupServices::Get();
        s.AdsHearts = [this] { return adsHearts; };
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds, which the countdown test expects as
        // "01:02:05". The value does not run down, so the label stays the same however many frames
        // pass.
        s.AdsHeartWaitSec = [] { return int64_t{3725}; };
        // Each offer has its item id, price and length in seconds. The prices 50 and 120 set the
        // limits in the purchase test: 50 gold just buys the first, 119 is one short of the
        // second.
        s.InfiniteHeartOffers = []
        { return std::vector<ZKHeartOffer>{{1801, 50, 3600 * 2}, {1802, 120, 3600 * 6}}; };
        ZKRewardAdsLogic::Hooks hooks;
        // A used skip ticket counts as a watched advert, so no real advert has to play; false
        // gives the case where it was not watched.
        hooks.UseSkipTicket = [this] { return skipTicket; };
        ZKRewardAdsLogic::SetHooks(hooks);
        requests.processor->Register<Kind::BuyHeart>(
            [this](ZKRequestFrame<Kind::BuyHeart>& f)
            {
                ++buyHeartRequests;
                // An empty std::function throws when called, so this is tested first. The call
                // comes before the response is filled, while the popup is still waiting for its
                // answer.
                if (duringRequest)
                    duringRequest();
                f.GetResponse().HeartAdded = 5;
            });
        requests.processor->Register<Kind::RewardAdsHeart>(
            [this](ZKRequestFrame<Kind::RewardAdsHeart>& f)
            {
                // Counted before the refusal, so a refused advert still shows up as one request.
                ++adsHeartRequests;
                if (duringRequest)
                    duringRequest();
                if (refuse)
                    return f.Refuse();
                f.GetResponse().HeartAdded = 3;
            });
        requests.processor->Register<Kind::BuyShopItem>(
            [this](ZKRequestFrame<Kind::BuyShopItem>& f)
            {
                // Recorded before the refusal too: the refused purchase is expected to leave 1801
                // in the list even though no reward follows.
                bought.push_back(f.GetRequest().ItemUID);
                boughtAs = f.GetRequest().BuyType;
                if (refuse)
                    return f.Refuse();
                auto reward = std::make_shared<ZKRewardResult>();
                // The reward is item 1901, different from both offer ids, so the result popup can
                // only show it by reading the answer.
                reward->ItemList = std::vector<ZKItemGrant>{{1901, 1}};
                f.GetResponse().Reward = reward;
            });
    }
    // Clears the advert hooks, which capture this fixture, and puts the constants back, since both
    // are global and the next test would otherwise find them.
    ~ZKPopupHeartsShortTest() override
    {
        ZKRewardAdsLogic::SetHooks({});
        ZKGameConstants::Table = {};
    }
    static constexpr uint32_t HeartUID = 1001;

    // Returns null when the popup is not on show after 60 frames, so callers check before they use
    // it.
    ZKPopup_StaminaShort* Open()
    {
        ZKPopupOpener::OpenStaminaShort();
        Frames(60);
        return Shown<ZKPopup_StaminaShort>(ZKPopupType::StaminaShort);
    }
    // Presses Yes on the question the popup asked.
    void AnswerYes()
    {
        auto* question = Shown<ZKPopup_Common>(ZKPopupType::Common);
        ASSERT_NE(question, nullptr);
        question->OnClickYes();
        Frames(60);
    }
    // Empty when no result popup is on show. The entry is copied out, so it can still be read
    // after that popup has been confirmed and closed.
    std::optional<ZKRewardEntry> ShownReward()
    {
        auto* result = Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult);
        if (!result)
            return std::nullopt;
        // The cast is unchecked and relies on an ItemGetResult popup being opened with arguments
        // of this type.
        return static_cast<const ZKPopup_ItemGetResultArgs&>(*result->GetData()).RewardEntry;
    }

    // A press where the player would press.
    void Press(ZKPopupObject& popup, const std::string& path)
    {
        engine::Object* button = popup.GetObject().FindChild(path);
        ASSERT_NE(button, nullptr) << path;
        button->GetComponent<engine::ui::Button>()->OnClick();
    }

    ZKRequestTestWorld requests;
    // Runs inside the BuyHeart and RewardAdsHeart handlers when set, which lets a test act between
    // the press and the answer.
    std::function<void()> duringRequest;
    int buyHeartRequests = 0;
    int32_t adsHearts = 1;
    bool skipTicket = true;
    bool refuse = false;
    int adsHeartRequests = 0;
    std::vector<uint32_t> bought;
    ZKShopBuyType boughtAs{};
};
} // namespace

TEST_F(ZKPopupHeartsShortTest, TheAdvertPaysItsHeartsOnlyWhenWatchedAndAllowed)
{
    struct Case
    {
        const char* name;
        int32_t adsHearts;
        bool watched;
        bool refused;
        int requests;
        bool rewardShown;
        bool errorShown;
    };
    // "no advert left" and "not watched" stop before any request is sent, so they expect 0.
    // "refused" sends one and gets the error. It stands last, so no case that expects no error
    // follows one that raises it.
    const std::vector<Case> cases = {
        {"watched", 1, true, false, 1, true, false},
        {"no advert left", 0, true, false, 0, false, false},
        {"not watched", 2, false, false, 0, false, false},
        {"refused", 1, true, true, 1, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        adsHearts = c.adsHearts;
        skipTicket = c.watched;
        refuse = c.refused;
        // The counter belongs to the fixture and would add up over the cases, while the table
        // gives the count for each case alone.
        adsHeartRequests = 0;
        ZKPopup_StaminaShort* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->IsAdsEnabled(), c.adsHearts >= 1);
        popup->OnClickStaminaAdsBtn();
        Frames(60);
        EXPECT_EQ(adsHeartRequests, c.requests);
        const std::optional<ZKRewardEntry> reward = ShownReward();
        // An assertion and not a mere expectation, because the branch below reads the reward and
        // confirms its popup.
        ASSERT_EQ(reward.has_value(), c.rewardShown);
        EXPECT_EQ(ZKUIGlobalError::IsActive(), c.errorShown);
        if (reward)
        {
            EXPECT_EQ(reward->ItemUID, HeartUID);
            EXPECT_EQ(reward->Count, 3);
            EXPECT_FALSE(reward->IsBuy);
            // Confirming the result is what lets the hearts popup close; in the cases without a
            // reward it stays open.
            Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult)->Confirm();
            Frames(60);
            EXPECT_FALSE(popup->IsShow()) << "closes once the reward was shown";
        }
        else
        {
            EXPECT_TRUE(popup->IsShow());
        }
        // Some cases leave the popup open, so all are closed here and each case starts with an
        // opening of its own.
        ZKPopupOpener::CloseAllPopups();
        Frames(60);
    }
}

TEST_F(ZKPopupHeartsShortTest, WithoutAnAdvertTheButtonCountsDownAndComesBack)
{
    adsHearts = 0;
    ZKPopup_StaminaShort* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsAdsEnabled());
    EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_TimeOrCountLabel), "01:02:05");
    adsHearts = 1;
    // No press and no new opening: one frame is enough for the popup to ask the AdsHearts hook
    // again and enable its button.
    Frames(1);
    EXPECT_TRUE(popup->IsAdsEnabled());
}

TEST_F(ZKPopupHeartsShortTest, AnUnlimitedOfferIsBoughtForItsPriceAndClosesThePopup)
{
    struct Case
    {
        const char* name;
        int option;
        // The first case holds exactly the price of 50, which must be enough. "short of gold" has
        // 119 against 120, so nothing is requested and bought stays empty.
        int32_t gold;
        bool refused;
        std::vector<uint32_t> bought;
        bool rewardShown;
        bool stays;
    };
    const std::vector<Case> cases = {
        {"first", 0, 50, false, {1801}, true, false},
        {"second", 1, 500, false, {1802}, true, false},
        {"short of gold", 1, 119, false, {}, false, true},
        {"refused", 0, 50, true, {1801}, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        gold = c.gold;
        refuse = c.refused;
        bought.clear();
        ZKPopup_StaminaShort* popup = Open();
        ASSERT_NE(popup, nullptr);
        // Prices are padded to three digits, so 50 reads "050".
        EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_HartInfinitePriceLabelList[0]), "050");
        EXPECT_FALSE(ZKPopupBuild::LabelText(popup->m_HartInfiniteTimeLabelList[1]).empty());
        c.option == 0 ? popup->OnClickInfiniteHeart00() : popup->OnClickInfiniteHeart01();
        Frames(60);
        // Runs in every case, so a question must also come up when the gold is short; Yes there
        // sends no purchase.
        AnswerYes();
        EXPECT_EQ(bought, c.bought);
        if (!c.bought.empty())
        {
            // Checked only after a purchase, since boughtAs would otherwise still hold the value
            // from an earlier case.
            EXPECT_EQ(boughtAs, ZKShopBuyType::InfiniteHeart);
        }
        const std::optional<ZKRewardEntry> reward = ShownReward();
        ASSERT_EQ(reward.has_value(), c.rewardShown);
        if (reward)
        {
            EXPECT_EQ(reward->ItemUID, 1901u);
            EXPECT_TRUE(reward->IsBuy);
            Shown<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult)->Confirm();
            Frames(60);
        }
        // A bought offer closes the popup once its reward was confirmed. After a refusal or too
        // little gold it stays, so the player can choose again.
        EXPECT_EQ(popup->IsShow(), c.stays);
        ZKPopupOpener::CloseAllPopups();
        Frames(60);
    }
}

// The answer of a request may come later than the press that asked: until
// it comes, input is locked and another press asks nothing more.
TEST_F(ZKPopupHeartsShortTest, ARequestLocksInputUntilItsAnswerArrives)
{
    // This test makes its own locker before it opens the popup, so that there is one whose state
    // can be read.
    engine::Object* lockerObject = ZKInputLocker::Create();
    ASSERT_NE(lockerObject, nullptr);
    ZKInputLocker* locker = lockerObject->GetComponent<ZKInputLocker>();
    struct Case
    {
        const char* name;
        const char* button;
        bool refill;
    };
    const std::vector<Case> cases = {
        {"refill", "Panel/Button_Refill", true},
        {"advert", "Panel/Button_Ads", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        gold = 900;
        buyHeartRequests = adsHeartRequests = 0;
        ZKPopup_StaminaShort* popup = Open();
        ASSERT_NE(popup, nullptr);
        bool lockedMeanwhile = false;
        // Called from inside the handler. It notes the lock and then presses both buttons, so
        // either one getting through would show up in the counters or as a question.
        duringRequest = [&]
        {
            lockedMeanwhile = locker->IsLocking();
            Press(*popup, "Panel/Button_Ads");
            Press(*popup, "Panel/Button_Refill");
        };
        Press(*popup, c.button);
        Frames(60);
        // The refill asks before it sends its request, while the advert sends it on the press. So
        // the handler runs inside AnswerYes in one case and during the frames above in the other.
        if (c.refill)
            AnswerYes();
        // The function refers to popup and lockedMeanwhile, which end with this pass of the loop,
        // so it is dropped before they do.
        duringRequest = nullptr;
        EXPECT_TRUE(lockedMeanwhile);
        EXPECT_EQ(c.refill ? buyHeartRequests : adsHeartRequests, 1) << "a press during the lock asked again";
        // The check above looks only at the button pressed; the sum shows that the other one sent
        // nothing either.
        EXPECT_EQ(buyHeartRequests + adsHeartRequests, 1);
        EXPECT_FALSE(ZKPopupOpener::IsPopupShown(ZKPopupType::Common)) << "a press during the lock asked";
        EXPECT_FALSE(locker->IsLocking()) << "the answer frees input";
        ZKPopupOpener::CloseAllPopups();
        Frames(60);
    }
}

// The advert button says how many hearts one advert gives; the skip-ticket
// badge shows while an advert may be watched and tickets are owned.
TEST_F(ZKPopupHeartsShortTest, TheAdvertButtonShowsItsHeartsAndTheSkipTicketBadge)
{
    ZKPopupServices& s = ZKPopupServices::Get();
    s.HeartsPerAdvert = [] { return 3; };
    int32_t tickets = 0;
    // Holds the local variable by reference, so a new count set before Open is what the popup
    // reads.
    s.AdsSkipTickets = [&tickets] { return tickets; };
    struct Case
    {
        int32_t adverts, tickets;
        bool badge;
    };
    // The badge needs both an advert and a ticket, so each of the last two cases takes one of them
    // away.
    for (const Case c : {Case{1, 2, true}, Case{1, 0, false}, Case{0, 2, false}})
    {
        SCOPED_TRACE(std::to_string(c.adverts) + " adverts, " + std::to_string(c.tickets) + " tickets");
        adsHearts = c.adverts;
        tickets = c.tickets;
        ZKPopup_StaminaShort* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_AdsRewardHeartCountLabel), "3");
        EXPECT_EQ(ZKPopupBuild::IsShown(popup->m_AdsSkipGroup), c.badge);
        // The count is written even when the badge is hidden, so the label must follow the tickets
        // in all three cases.
        EXPECT_EQ(ZKPopupBuild::LabelText(popup->m_AdsSkipLabel), std::to_string(c.tickets));
        ZKPopupOpener::CloseAllPopups();
        Frames(60);
    }
}

