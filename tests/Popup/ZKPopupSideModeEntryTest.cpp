// The side modes' entry popups: the Merge Match enter popup (play time,
// keys, Play or the refill) and the ticket refill for a rewarded advert.
// Pictures in build/<tree>/popup-shots.

#include "ZKContentsRules.h"
#include "ZKGameConstants.h"
#include "ZKPopupOpener.h"
#include "ZKPopupPictureSupport.h"
#include "ZKPopup_MergeMatchEnter.h"
#include "ZKPopup_MiniGameOpen.h"
#include "ZKPopup_TicketRefill.h"
#include "ZKRewardAdsLogic.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"

namespace
{
// Both readings come from the same field, so local and unbiased time agree, and time moves only
// when a test writes to it, never while frames run.
class Clock final : public ZKIUnbiasedClock
{
public:
    bool IsAvailable() const override { return true; }
    int64_t UtcSeconds() const override { return now; }
    int64_t LocalSeconds() const override { return now; }
    int64_t now = 0;
};

// 4 * 86,400 = 345,600 seconds, counted from Start(). The end is exclusive: the last second that
// still enters is Start() + 345,599.
constexpr int64_t PlaySec = 4 * 86'400;

// The rules get raw pointers to this fixture's account and clock, so a test changes what the
// popups see by writing to these members, without setting the context again.
class ZKPopupSideModeEntryTest : public ZKPopupPictureTest
{
protected:
    ZKPopupSideModeEntryTest()
    {
        account.UserData.PlayGameID = "me";
        // The season start lies a minute after Start() and before the clock's first reading, so
        // the season is already running when a popup opens.
        account.MergeMatchData.SeasonStartTimeSec = Start() + 60;
        account.MergeMatchData.Ticket = 2;
        // One day in, 86,400 of the 345,600 seconds, so a test begins inside the play time.
        clock.now = Start() + 86'400;
        ZKContentsContext c;
        c.Account = &account;
        c.Unbiased = &clock;
        ZKContentsRules::SetContext(std::move(c));
        // Instead of opening a refill popup, the hook counts the request and keeps the callback,
        // so the test decides when the refill closes.
        ZKPopup_MergeMatchEnter::OpenTicketBuy = [this](std::function<void()> closed)
        {
            ++ticketBuys;
            afterTickets = std::move(closed);
        };
    }
    // These settings are static and outlive the test, while what they hold points into this
    // fixture. They have to be cleared before its members go.
    ~ZKPopupSideModeEntryTest() override
    {
        ZKPopup_MergeMatchEnter::OpenTicketBuy = nullptr;
        ZKRewardAdsLogic::SetHooks({});
        ZKContentsRules::SetContext({});
    }
    // Thirty whole weeks after the epoch, so the result falls on a week's boundary just as the
    // epoch does.
    static int64_t Start() { return ZKGameConstants::MergeMatchEpochSec + 30 * 7 * 86'400; }
    // A missing label reads as empty text, so a comparison with real text fails instead of
    // dereferencing null.
    static std::string Text(const engine::Handle<engine::ui::Label>& label)
    {
        return label ? label.Get()->GetText() : "";
    }

    ZKLocalData_Account account;
    Clock clock;
    int ticketBuys = 0;
    std::function<void()> afterTickets;
};
} // namespace

// One popup stays open through the time cases and the refill, so each step also checks that it
// follows changes made after opening.
TEST_F(ZKPopupSideModeEntryTest, TheEnterPopupPlaysOnlyInThePlayTimeAndWithAKey)
{
    int plays = 0, closes = 0;
    ASSERT_TRUE(ZKPopup_MergeMatchEnter::Open([&] { ++plays; }, [&] { ++closes; }));
    Frames(30);
    auto* popup = Shown<ZKPopup_MergeMatchEnter>(ZKPopupType::MergeMatchEnter);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup->m_lbKey), "2");
    Draw("mergematch-enter.png");

    // The field left is the number of seconds until the play time ends; -30 is half a minute past
    // it.
    const struct
    {
        int64_t left;
        bool enabled;
    } cases[] = {{1, true}, {0, false}, {-30, false}};
    for (const auto& c : cases)
    {
        clock.now = Start() + PlaySec - c.left;
        Frames(15);
        EXPECT_EQ(popup->IsEnterEnabled(), c.enabled) << c.left;
        if (!c.enabled)
        {
            EXPECT_NE(Text(popup->m_TimeLabel).find(" : "), std::string::npos);
            // The handler is called directly, past the button's disabled state, so the popup
            // itself has to refuse.
            popup->OnClickPlay();
            Frames(30);
            EXPECT_EQ(plays, 0) << "no play at " << c.left;
            EXPECT_NE(Shown<ZKPopup_MergeMatchEnter>(ZKPopupType::MergeMatchEnter), nullptr);
        }
    }

    clock.now = Start() + 86'400;
    account.MergeMatchData.Ticket = 0;
    // No frame runs after the clock is set back, so the click has to judge the time anew rather
    // than by the last frame's state.
    popup->OnClickPlay();
    EXPECT_EQ(ticketBuys, 1) << "no key: the refill opens";
    // The key is granted before the callback runs, because the label is checked right after it
    // with no frame between.
    account.MergeMatchData.Ticket = 1;
    afterTickets();
    EXPECT_EQ(Text(popup->m_lbKey), "1") << "the keys bought show at once";
    // Buying keys does not start the play by itself; a second press is needed.
    EXPECT_EQ(plays, 0);

    popup->OnClickPlay();
    EXPECT_TRUE(popup->m_BGPanel.Get()->IsActiveSelf()) << "the backdrop covers the way into the play";
    Frames(60);
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(closes, 0);

    ASSERT_TRUE(ZKPopup_MergeMatchEnter::Open([&] { ++plays; }, [&] { ++closes; }));
    Frames(30);
    popup = Shown<ZKPopup_MergeMatchEnter>(ZKPopupType::MergeMatchEnter);
    ASSERT_NE(popup, nullptr);
    // The last opening ended with the backdrop on, and a new one has to start with it off.
    EXPECT_FALSE(popup->m_BGPanel.Get()->IsActiveSelf());
    popup->OnClick_Close();
    EXPECT_FALSE(popup->m_BGPanel.Get()->IsActiveSelf());
    Frames(60);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(plays, 1);
}

TEST_F(ZKPopupSideModeEntryTest, TheRefillShowsItsModesTicketsAndSpendsASkipTicketBeforeItsRequest)
{
    account.UserData.AdsSkipTicket = 2;
    int skips = 0;
    ZKRewardAdsLogic::Hooks hooks;
    // The hook lowers the account's count as it reports success, which is what lets the label drop
    // from 2 to 1.
    hooks.UseSkipTicket = [&]
    {
        ++skips;
        --account.UserData.AdsSkipTicket;
        return true;
    };
    ZKRewardAdsLogic::SetHooks(hooks);
    int closed = 0;
    ASSERT_TRUE(ZKPopup_TicketRefill::Open(ZKPlayContentsKind::MergeMatch, [&] { ++closed; }));
    Frames(30);
    auto* popup = Shown<ZKPopup_TicketRefill>(ZKPopupType::PuzzleTicketBuy);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup->m_AdsRewardCountLabel), "+1") << "Merge Match refills one key";
    EXPECT_TRUE(popup->m_AdsSkipGroup.Get()->IsActiveSelf());
    EXPECT_EQ(Text(popup->m_AdsSkipLabel), "2");
    Draw("ticket-refill.png");

    // No request processor runs here, so the refill is refused and the
    // refill stays for another try.
    popup->OnClickStaminaAdsBtn();
    Frames(30);
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(Text(popup->m_AdsSkipLabel), "1") << "the spent skip ticket shows before the answer";
    EXPECT_NE(Shown<ZKPopup_TicketRefill>(ZKPopupType::PuzzleTicketBuy), nullptr);
    EXPECT_EQ(closed, 0);

    ZKPopupOpener::CloseAllPopups();
    ASSERT_TRUE(ZKPopup_TicketRefill::Open(ZKPlayContentsKind::Pvp, nullptr));
    Frames(30);
    popup = Shown<ZKPopup_TicketRefill>(ZKPopupType::PuzzleTicketBuy);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup->m_AdsRewardCountLabel), "+1") << "PvP leaves the label as it was";
    // One skip ticket is still left here, so the unchanged count comes from the mode and not from
    // an empty stock.
    popup->OnClickStaminaAdsBtn();
    EXPECT_EQ(skips, 1) << "PvP refills nothing";
}

TEST_F(ZKPopupSideModeEntryTest, TheOpeningNoticeShowsItsModesPictureAndOnlyPlayMovesOn)
{
    const ZKMinigameContentsType kinds[] = {ZKMinigameContentsType::PuzzleContents, ZKMinigameContentsType::Tripeaks,
                                            ZKMinigameContentsType::MergeMatch, ZKMinigameContentsType::Pvp};
    for (ZKMinigameContentsType kind : kinds)
    {
        int plays = 0, closes = 0;
        ASSERT_TRUE(ZKPopup_MiniGameOpen::Open(kind, [&] { ++plays; }, [&] { ++closes; }));
        Frames(30);
        auto* popup = Shown<ZKPopup_MiniGameOpen>(ZKPopupType::MinigameContentsOpen);
        ASSERT_NE(popup, nullptr);
        const bool shown[] = {popup->m_PuzzleContentsGroup.Get()->IsActiveSelf(),
                              popup->m_TriPeaksGroup.Get()->IsActiveSelf(),
                              popup->m_MergeMatchGroup.Get()->IsActiveSelf(), popup->m_PvpGroup.Get()->IsActiveSelf()};
        // The index is compared with the enum's numeric value, so the array above has to list the
        // groups in the enum's order, starting at 0.
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(shown[i], i == static_cast<int32_t>(kind)) << static_cast<int32_t>(kind);
        if (kind == ZKMinigameContentsType::MergeMatch)
            Draw("minigame-open.png");
        // PvP leaves by the close button and the others by Play, so that both callbacks are
        // covered and each proves that the other stays silent.
        if (kind == ZKMinigameContentsType::Pvp)
            popup->OnClickClose();
        else
            popup->OnClickPlay();
        Frames(60);
        EXPECT_EQ(plays, kind == ZKMinigameContentsType::Pvp ? 0 : 1);
        EXPECT_EQ(closes, kind == ZKMinigameContentsType::Pvp ? 1 : 0);
    }
}
