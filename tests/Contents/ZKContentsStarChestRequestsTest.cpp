// The star chests and the clear bonus over the contents rules.

#include "ZKContentsRequestWorld.h"

#include "ZKAnalyticsEvents.h"

using namespace ZKContentsTestIds;

namespace
{
using Kind = ZKStarChestKind;
using Error = ZKGetStarChestRewardResponse::Error;
using State = ZKStarChestTicketState;
constexpr uint32_t ChestGold = 9401; // + chest index: 10 gold per chest number
constexpr uint32_t TicketDefaultDrop = 9410;

// Drives the chests through requests and reads the result from the account. SetUp gives each
// normal chest a different amount of gold, so the total shows which chests were paid. Stars and
// SetState write the account directly, which lets a test start in the middle of a season.
class ZKContentsStarChestRequestsTest : public ZKContentsRequestTest
{
protected:
    void SetUp() override
    {
        ZKContentsRequestTest::SetUp();
        // The chests pay drops 9401, 9402 and 9403, worth 10, 20 and 30 gold.
        for (size_t i = 0; i < m_chests->StarChestList.size(); ++i)
        {
            const uint32_t drop = ChestGold + static_cast<uint32_t>(i);
            FixedDrop(drop, GoldMoney, 10 * static_cast<int32_t>(i + 1));
            m_chests->StarChestList[i]->NormalDefaultRewardID = drop;
            // What a ticket chest pays once the season's accessory is already owned. One gold
            // keeps it easy to tell from the normal chests in a total.
            m_chests->StarChestList[i]->TicketDefaultRewardID = TicketDefaultDrop;
        }
        FixedDrop(TicketDefaultDrop, GoldMoney, 1);
        m_chests->StarTicketChestData->TicketDefaultRewardID = TicketDefaultDrop;
        Account().UserData.StarChestTicketSeasonRewardIndex = 0;
        // Enough for all three chests of season 0, which need 10, 20 and 30 stars.
        Stars(30);
    }
    void Stars(int32_t n) { Account().UserData.TotalStarCount = n; }
    // The account stores the state as a plain integer, hence the casts here and in GetState.
    void SetState(State s) { Account().UserData.StarChestTicketState = static_cast<int32_t>(s); }
    State GetState() { return static_cast<State>(Account().UserData.StarChestTicketState); }
    std::shared_ptr<const ZKGetStarChestRewardResponse> Open(Kind kind)
    {
        auto q = Make<ZKGetStarChestRewardRequest>();
        q->ChestType = kind;
        return Send<ZKGetStarChestRewardResponse>(q);
    }
    std::shared_ptr<const ZKChangeStarChestSeasonResponse> ChangeSeason()
    {
        return Send<ZKChangeStarChestSeasonResponse>(Make<ZKChangeStarChestSeasonRequest>());
    }
};
} // namespace

TEST_F(ZKContentsStarChestRequestsTest, EveryRefusalNamesItsReasonAndChangesNothing)
{
    const struct
    {
        const char* what;
        State state;
        Kind kind;
        // The used counts hold the star mark of the last chest opened on each track, so 0, 10, 20
        // and 30 mean none, one, two and three chests. With 10 used, the next chest needs 20
        // stars, which is why 15 stars give NotYetReward.
        int32_t stars, normalUsed, ticketUsed;
        Error error;
    } cases[] = {
        {"a ticket chest without a ticket", State::None, Kind::TicketChest, 30, 0, 0, Error::InvalidData},
        {"the final reward without a ticket", State::None, Kind::TicketComplete, 30, 30, 30,
         Error::InvalidData},
        {"the final reward before it is ready", State::HasTicket, Kind::TicketComplete, 30, 30, 0,
         Error::InvalidData},
        {"a chest while the final reward waits", State::ReadyForTicketReward, Kind::NormalChest, 30, 20, 30,
         Error::InvalidData},
        {"a chest while a purchase is asked", State::AskToTicketBuy, Kind::NormalChest, 30, 30, 0,
         Error::InvalidData},
        {"a chest above the stars", State::None, Kind::NormalChest, 15, 10, 0, Error::NotYetReward},
        {"a filled normal track", State::HasTicket, Kind::NormalChest, 30, 30, 10, Error::NotExistStageChest},
        {"a filled ticket track", State::HasTicket, Kind::TicketChest, 30, 10, 30, Error::NotExistStageChest},
        // With a ticket the two tracks open each step together.
        {"the next chest before this step's ticket chest", State::HasTicket, Kind::NormalChest, 30, 10, 0,
         Error::NotYetReward},
        {"the next ticket chest before this step's chest", State::HasTicket, Kind::TicketChest, 30, 0, 10,
         Error::NotYetReward},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        SetState(c.state);
        Stars(c.stars);
        Account().UserData.StarChestNormalAccumUseStar = c.normalUsed;
        Account().UserData.StarChestTicketAccumUseStar = c.ticketUsed;
        // A full copy, taken after the case has written its values and before the request, so that
        // any changed field shows up in the comparison.
        const ZKLocalUserData before = Account().UserData;
        const auto r = Open(c.kind);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->IsSuccess);
        EXPECT_EQ(r->ErrorCode, c.error);
        EXPECT_EQ(Account().UserData, before);
        // The direct writes above don't mark the account, so a mark here could only come from the
        // refused request.
        EXPECT_FALSE(Data().IsAccountDirty());
    }
}

TEST_F(ZKContentsStarChestRequestsTest, WithoutATicketTheLastChestAsksForOneAndTheDeclineTurnsTheSeason)
{
    // The season can't be turned before the normal track is full, even without a ticket.
    EXPECT_FALSE(ChangeSeason()->IsSuccess) << "chests still shut";
    for (int32_t chest = 0; chest < 3; ++chest)
    {
        SCOPED_TRACE(chest);
        const auto r = Open(Kind::NormalChest);
        ASSERT_TRUE(r && r->IsSuccess);
        EXPECT_EQ(r->RewardDropID, ChestGold + static_cast<uint32_t>(chest));
        // Without a ticket even the last chest leaves the season as it is. It moves the state to
        // AskToTicketBuy and waits for an answer.
        EXPECT_FALSE(r->IsSeasonChanged);
    }
    EXPECT_EQ(Account().UserData.Gold, 10 + 20 + 30);
    // The marks are totals, not prices: after the chests at 10, 20 and 30 stars the used count is
    // 30, not 60.
    EXPECT_EQ(Account().UserData.StarChestNormalAccumUseStar, 30);
    EXPECT_EQ(GetState(), State::AskToTicketBuy);
    EXPECT_EQ(Account().UserData.StarChestSeason, 0);
    // The waiting question is checked before the full track, so the error is InvalidData and not
    // NotExistStageChest.
    EXPECT_EQ(Open(Kind::NormalChest)->ErrorCode, Error::InvalidData);

    // Turning the season here stands for declining the ticket: the season goes from 0 to 1 and the
    // state back to None.
    const auto turned = ChangeSeason();
    ASSERT_TRUE(turned && turned->IsSuccess);
    EXPECT_EQ(turned->StarChestSeason, 1);
    EXPECT_EQ(GetState(), State::None);
}

TEST_F(ZKContentsStarChestRequestsTest, WithATicketBothTracksFillBeforeTheFinalRewardAndTheSeasonTurnsAfterIt)
{
    SetState(State::HasTicket);
    // Each step opens on both tracks, in either order, before the next one.
    for (int32_t chest = 0; chest < 3; ++chest)
    {
        SCOPED_TRACE(chest);
        // The middle step opens the ticket chest first and the other two the normal chest, so both
        // orders are covered.
        const bool ticketFirst = chest == 1;
        ASSERT_TRUE(Open(ticketFirst ? Kind::TicketChest : Kind::NormalChest)->IsSuccess);
        if (chest < 2)
        {
            // Asks for the same track again. Its next chest stays shut until the other track has
            // caught up, although the stars would be enough.
            EXPECT_EQ(Open(ticketFirst ? Kind::TicketChest : Kind::NormalChest)->ErrorCode, Error::NotYetReward)
                << "the other track's chest of this step comes first";
        }
        else
        {
            // A filled track is recognised as filled: its last chest is not paid again.
            EXPECT_EQ(Open(Kind::NormalChest)->ErrorCode, Error::NotExistStageChest);
            EXPECT_EQ(GetState(), State::HasTicket) << "the ticket track's last chest is still shut";
            EXPECT_FALSE(ChangeSeason()->IsSuccess) << "the ticket's chests wait";
        }
        // Opens the track that was left out above, which completes the step.
        const auto r = Open(ticketFirst ? Kind::NormalChest : Kind::TicketChest);
        ASSERT_TRUE(r && r->IsSuccess);
        // The season's accessory once; then it holds nothing new.
        if (!ticketFirst)
        {
            // The first ticket chest pays the accessory. By the third it is owned, so the default
            // drop comes instead. The middle step is skipped because r is then the normal chest's
            // response.
            EXPECT_EQ(r->RewardDropID, chest == 0 ? ChestTicketDrop : TicketDefaultDrop);
        }
    }
    // The normal chests give 10 + 20 + 30 = 60. The second and third ticket chests give 1 each,
    // while the first gave the accessory and no gold.
    EXPECT_EQ(Account().UserData.Gold, 60 + 2);
    EXPECT_TRUE(Account().AvatarData.HasItem(TicketAccessory));
    EXPECT_EQ(GetState(), State::ReadyForTicketReward);

    const auto final = Open(Kind::TicketComplete);
    ASSERT_TRUE(final && final->IsSuccess);
    EXPECT_EQ(final->RewardDropID, TicketSeasonDrop);
    EXPECT_TRUE(Account().AvatarData.HasItem(TicketCostume));
    // With a ticket the season turns inside the final reward's own response, with no separate
    // ChangeSeason request.
    EXPECT_TRUE(final->IsSeasonChanged);
    EXPECT_EQ(final->StarChestSeason, 1);
    EXPECT_EQ(GetState(), State::None);
    // The module keeps its own copy of the season, which has to follow the account.
    ASSERT_NE(Module<ZKStarChestState>(), nullptr);
    EXPECT_EQ(Module<ZKStarChestState>()->Season, 1);
    // Three normal chests, three ticket chests and the final reward make seven. The refused
    // attempts in between write no line.
    EXPECT_EQ(m_events->Count("usr_StarChestReward"), 7u);
}

// The chest's line is the catalogue's own, with the response's season and
// chest indices.
TEST_F(ZKContentsStarChestRequestsTest, AChestRewardWritesTheCataloguesLine)
{
    // The event writes the level with four digits, so 5 is expected as 0005.
    Account().UserData.BestClearStageLevel = 5;
    // Lets lineOf, which returns the first match, find the line of the request below.
    m_events->Clear();
    const auto r = Open(Kind::NormalChest);
    ASSERT_TRUE(r && r->IsSuccess);
    const auto lineOf = [this]
    {
        for (const auto& e : m_events->GetEvents())
            if (e.name == "usr_StarChestReward")
                return e.parameters;
        // With no such event the empty set differs from the expected one, so the comparison fails.
        return ZKAnalytics::Parameters{};
    };
    const ZKAnalytics::Parameters sent = lineOf();
    const ZKAnalytics::Parameters expected = {{"UserID", ""},
                                              {"AuthID", ""},
                                              {"Season", std::to_string(r->StarChestSeason)},
                                              {"NIdx", std::to_string(r->StarChestNormalIndex)},
                                              {"TIdx", std::to_string(r->StarChestTicketIndex)},
                                              {"IsComplete", "False"},
                                              {"BestClearFieldLevel", "0005"}};
    EXPECT_EQ(sent, expected);
    m_events->Clear();
    // Logs the same values by a direct call. Equal lines show that the request adds nothing of its
    // own and passes the season and both indices in the right order.
    ZKAnalyticsEvents::LogStarChestReward({"", "", 5}, r->StarChestSeason, r->StarChestNormalIndex,
                                          r->StarChestTicketIndex, false);
    EXPECT_EQ(lineOf(), sent);
}

// A star ticket from any grant (here a mail) gives the chest a ticket; one
// that comes while both tracks are full and the final reward waits leaves
// that reward waiting, which is the only way left to turn the season.
TEST_F(ZKContentsStarChestRequestsTest, AStarTicketGrantedWhileTheFinalRewardWaitsKeepsItWaiting)
{
    constexpr uint32_t StarTicketItem = 1130;
    // The item must be named in the constants and also carry the StarTicket money type in the item
    // table.
    ZKGameConstants::Table.StarTicketItemUID = StarTicketItem;
    Put<ZKItemData_Money>(m_items->Datas, StarTicketItem).MoneyType = ZKMoneyType::StarTicket;
    const struct
    {
        // The last row has to stay last: the final reward opened after the loop needs its waiting
        // state and both tracks at 30.
        State before, after;
        int32_t tracksUsed;
    } cases[] = {
        {State::None, State::HasTicket, 0},
        {State::HasTicket, State::HasTicket, 0},
        {State::ReadyForTicketReward, State::ReadyForTicketReward, 30},
    };
    int32_t mailID = 0;
    // Each pass sets the season, tracks and state again, so a case doesn't depend on what the one
    // before left behind.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.before));
        auto& user = Account().UserData;
        user.StarChestSeason = 0;
        user.StarChestNormalAccumUseStar = user.StarChestTicketAccumUseStar = c.tracksUsed;
        SetState(c.before);
        ZKLocalMailItemData mail;
        // A new number for each pass keeps every grant tied to its own mail.
        mail.ID = ++mailID;
        mail.Count = 1;
        // The mail carries the item's number as text, while the request below repeats it as a
        // number.
        mail.Text = std::to_string(StarTicketItem);
        mail.LifeTimeSec = 300;
        // Sent now and kept for 300 seconds, so the mail is still valid when it is claimed.
        mail.SendTimeSec = UnixNow();
        Account().MailData.AddItem(mail);
        auto grant = Make<ZKRewardNormalItemByMailRequest>();
        grant->MailID = mail.ID;
        grant->ItemUID = StarTicketItem;
        grant->Count = 1;
        ASSERT_TRUE(Send<ZKRewardNormalItemByMailResponse>(grant)->IsSuccess);
        EXPECT_EQ(GetState(), c.after);
    }
    const auto final = Open(Kind::TicketComplete);
    ASSERT_TRUE(final && final->IsSuccess);
    EXPECT_TRUE(final->IsSeasonChanged);
    EXPECT_EQ(GetState(), State::None);
}

TEST_F(ZKContentsStarChestRequestsTest, TheClearBonusIsOwedOnceByTheLastClearAndRoundsHalvesToEven)
{
    auto& normal = Add(m_fields->NormalFieldLists);
    auto& field = Add(normal.FieldList);
    field.Level = 1;
    field.StageMapUID = 5001;
    // The bonus is the part above the gold already paid: 25 x 0.5 = 12.5, which rounds to the even
    // 12. Rounding halves up would give 13.
    m_common->IngameClearRewardGoldAdsMulFactor = 1.5f;
    const auto bonus = [&](int32_t gold)
    {
        auto q = Make<ZKGetClearBonusRewardRequest>();
        q->Gold = gold;
        return Send<ZKGetClearBonusRewardResponse>(q);
    };
    EXPECT_FALSE(bonus(25)->IsSuccess) << "no clear yet";

    // The level has to be entered first, because a clear is accepted only for the level in play.
    auto enter = Make<ZKEnterNormalStageLevelRequest>();
    enter->Level = 1;
    ASSERT_TRUE(Send<ZKEnterNormalStageLevelResponse>(enter)->IsSuccess);
    auto clear = Make<ZKClearNormalStageLevelRequest>();
    clear->Level = 1;
    clear->Gold = 25;
    ASSERT_TRUE(Send<ZKClearNormalStageLevelResponse>(clear)->IsSuccess);
    const int32_t afterClear = Account().UserData.Gold;
    // Brings the displayed goods in line with the account, so both can be checked against the same
    // starting amount.
    Goods()->SetGold(afterClear);

    // The claimed gold must equal the 25 of the last clear. The refusal doesn't use up the bonus,
    // as the next request still gets it.
    EXPECT_FALSE(bonus(2500)->IsSuccess) << "not the clear's gold";
    const auto paid = bonus(25);
    ASSERT_TRUE(paid && paid->IsSuccess);
    EXPECT_EQ(paid->Gold, 12);
    EXPECT_EQ(Account().UserData.Gold, afterClear + 12);
    EXPECT_EQ(Goods()->GetGold(), afterClear + 12);
    // The pending reward shows the bonus alone, not the new total.
    EXPECT_EQ(m_process->states.PendingReward()->LastGold, 12);
    EXPECT_FALSE(bonus(25)->IsSuccess) << "taken";
    EXPECT_EQ(Account().UserData.Gold, afterClear + 12);
}
