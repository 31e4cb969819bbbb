// The mailbox requests over the contents rules: the list, the removal and
// the collection of a mail, through the processor, the save and the mailbox.

#include "ZKContentsRequestWorld.h"

#include <functional>

using namespace ZKContentsTestIds;

namespace
{
// Sends the mail list, removal and collection requests and checks each answer against two copies
// of the mails, the saved account's and the mailbox module's, which must agree on the ids left.
// SetUp writes gold 100 and mails 3 and 4 into the save, and FillModules then sends a list request
// so that the mailbox holds them before a test acts. The dirty flag tells whether a request
// changed the save. The last test stops the store part way through writing a payment, restarts,
// and checks that gold and mail moved together.
class ZKContentsMailRequestsTest : public ZKContentsRequestTest
{
protected:
    // Mails 3 and 4 (gold 50 and one costume), as a grant would send them.
    void SetUp() override
    {
        ZKContentsRequestTest::SetUp();
        Account().UserData.Gold = 100;
        AddMailOf(3, GoldMoney, 50);
        AddMailOf(4, TicketCostume, 1);
        Frame();
        FillModules();
    }
    void AddMailOf(int32_t id, uint32_t item, int32_t count)
    {
        ZKLocalMailItemData mail;
        mail.ID = id;
        mail.Count = count;
        // The mail names its item by the item id as decimal text; the amount is kept apart in
        // Count.
        mail.Text = std::to_string(item);
        mail.LifeTimeSec = 300;
        mail.SendTimeSec = UnixNow();
        Account().MailData.AddItem(mail);
    }
    // The modules as the login would fill them.
    void FillModules()
    {
        // The goods module starts from the saved 100, so a payment of 50 has to bring both the
        // save and the module to 150.
        Goods()->SetGold(Account().UserData.Gold);
        // A failed ASSERT leaves only this helper, and the test that called it carries on.
        ASSERT_TRUE(Send<ZKGetMailListResponse>(Make<ZKGetMailListRequest>())->IsSuccess);
        Frame();
    }
    std::shared_ptr<const ZKRemoveMailResponse> Remove(std::vector<int32_t> ids)
    {
        auto q = Make<ZKRemoveMailRequest>();
        q->MailIDList = std::move(ids);
        return Send<ZKRemoveMailResponse>(q);
    }
    // The claim repeats the item and count along with the mail id, so a test can send one that
    // disagrees with the mail, such as 500 gold against a mail of 50.
    std::shared_ptr<const ZKRewardNormalItemByMailResponse> Collect(int32_t id, uint32_t item, int32_t count)
    {
        auto q = Make<ZKRewardNormalItemByMailRequest>();
        q->MailID = id;
        q->ItemUID = item;
        q->Count = count;
        return Send<ZKRewardNormalItemByMailResponse>(q);
    }
    // Keeps the order of the saved list, so comparing with {3, 4} checks the order as well as the
    // ids.
    std::vector<int32_t> SavedMailIDs()
    {
        std::vector<int32_t> ids;
        for (const auto& m : Account().MailData.MailItemList)
            ids.push_back(m.ID);
        return ids;
    }
    std::vector<int32_t> BoxMailIDs()
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < MailBox()->GetCount(); ++i)
            ids.push_back(MailBox()->GetMailAt(i)->ID);
        return ids;
    }
};
} // namespace

TEST_F(ZKContentsMailRequestsTest, TheListIsTheSavesMailsInOrderWithTheItemTheyHold)
{
    auto list = Send<ZKGetMailListResponse>(Make<ZKGetMailListRequest>());
    ASSERT_TRUE(list && list->IsSuccess && list->MailList);
    ASSERT_EQ(list->MailList->size(), 2u);
    EXPECT_EQ((*list->MailList)[0].ID, 3);
    EXPECT_EQ((*list->MailList)[0].Text, std::to_string(GoldMoney));
    EXPECT_EQ((*list->MailList)[1].Count, 1);
    EXPECT_EQ(BoxMailIDs(), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(m_syncs, 0);
}

TEST_F(ZKContentsMailRequestsTest, ARemovalTakesOnlyKnownMailsAndOneThatNamesNoneAnswersAnEmptyList)
{
    // In {3, 9, 4} the unknown 9 is skipped and the other two are still removed; in {4, 4} the
    // repeated id is answered once.
    const struct
    {
        std::vector<int32_t> asked;
        bool success;
        std::vector<int32_t> answered, left;
    } cases[] = {
        {{3, 9, 4}, true, {3, 4}, {}},
        {{4, 4}, true, {4}, {3}},
        {{9}, true, {}, {3, 4}},
        {{9, 11}, true, {}, {3, 4}},
        {{}, true, {}, {3, 4}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.asked));
        // The removal of the case before is still unwritten, so a restart brings both mails back.
        // The modules then have to be filled again.
        Restart();
        FillModules();
        const auto r = Remove(c.asked);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->IsSuccess, c.success);
        // Nothing removed, nothing to save.
        EXPECT_EQ(Data().IsAccountDirty(), c.left.size() < 2);
        if (c.success)
        {
            // An absent list and an empty one count as the same answer here.
            EXPECT_EQ(r->MailIDList.value_or(std::vector<int32_t>{}), c.answered);
        }
        else
        {
            EXPECT_EQ(r->ErrorCode, ZKRemoveMailResponse::Error::DatError);
        }
        EXPECT_EQ(SavedMailIDs(), c.left);
        EXPECT_EQ(BoxMailIDs(), c.left);
    }
    EXPECT_EQ(m_syncs, 0);
}

TEST_F(ZKContentsMailRequestsTest, AMailPaysOnlyWhatItHoldsAndOnlyOnce)
{
    // Each refusal differs from the payable claim (3, GoldMoney, 50) in one value: the id, the
    // item or the count. All three get the same error and leave gold, mails and dirty flag as they
    // were.
    const struct
    {
        const char* what;
        int32_t id;
        uint32_t item;
        int32_t count;
    } refusals[] = {
        {"no such mail", 9, GoldMoney, 50},
        {"another item", 3, ChocoMoney, 50},
        {"more than it holds", 3, GoldMoney, 500},
    };
    for (const auto& c : refusals)
    {
        SCOPED_TRACE(c.what);
        const auto r = Collect(c.id, c.item, c.count);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->IsSuccess);
        EXPECT_EQ(r->ErrorCode, ZKRewardNormalItemByMailResponse::Error::NotExistMail);
        EXPECT_EQ(Account().UserData.Gold, 100);
        EXPECT_EQ(SavedMailIDs(), (std::vector<int32_t>{3, 4}));
        EXPECT_FALSE(Data().IsAccountDirty());
    }

    // The refusals did not use up the mail, so the exact claim still pays: 100 + 50 = 150.
    const auto paid = Collect(3, GoldMoney, 50);
    ASSERT_TRUE(paid && paid->IsSuccess);
    EXPECT_EQ(paid->MailID, 3);
    EXPECT_EQ(Account().UserData.Gold, 150);
    EXPECT_EQ(Goods()->GetGold(), 150);
    EXPECT_EQ(SavedMailIDs(), (std::vector<int32_t>{4}));
    EXPECT_EQ(BoxMailIDs(), (std::vector<int32_t>{4}));
    EXPECT_EQ(m_syncs, 1);

    // The first payment took mail 3 out of the save, so the same claim finds nothing to pay and
    // the gold stays at 150.
    const auto again = Collect(3, GoldMoney, 50);
    EXPECT_FALSE(again->IsSuccess);
    EXPECT_EQ(Account().UserData.Gold, 150);

    ASSERT_TRUE(Collect(4, TicketCostume, 1)->IsSuccess);
    EXPECT_TRUE(Account().AvatarData.HasItem(TicketCostume));
}

// The mailbox collects a mail by the grant, then removes that id: the grant
// removed it already, so the removal is answered with nothing left to change;
// an id never collected is still unknown.
TEST_F(ZKContentsMailRequestsTest, RemovingAMailTheCollectionRemovedAnswersItWithoutAChange)
{
    ASSERT_TRUE(Collect(3, GoldMoney, 50)->IsSuccess);
    // The frame settles the collection's own save. With the flag down, a raised one after the
    // removal could come only from the removal.
    Frame();
    ASSERT_FALSE(Data().IsAccountDirty());
    const auto removed = Remove({3});
    ASSERT_TRUE(removed && removed->IsSuccess);
    EXPECT_EQ(removed->MailIDList.value_or(std::vector<int32_t>{}), (std::vector<int32_t>{3}));
    EXPECT_EQ(SavedMailIDs(), (std::vector<int32_t>{4}));
    EXPECT_FALSE(Data().IsAccountDirty()) << "nothing changed";
    EXPECT_EQ(Account().UserData.Gold, 150) << "paid once";

    // A collected id is answered by one removal only. The second request for 3 gets the same empty
    // list as 9.
    for (const int32_t id : {3, 9}) // answered once; never a mail
    {
        const auto again = Remove({id});
        ASSERT_TRUE(again && again->IsSuccess) << id;
        EXPECT_EQ(again->MailIDList.value_or(std::vector<int32_t>{}), std::vector<int32_t>{}) << id;
        EXPECT_FALSE(Data().IsAccountDirty()) << id;
    }
    ASSERT_TRUE(Collect(4, TicketCostume, 1)->IsSuccess);
    // Mail 4 was collected just before, so it is answered although it has left the save, while 9
    // is dropped from the same request.
    const auto mixed = Remove({9, 4});
    ASSERT_TRUE(mixed && mixed->IsSuccess);
    EXPECT_EQ(mixed->MailIDList.value_or(std::vector<int32_t>{}), (std::vector<int32_t>{4}));
}

TEST_F(ZKContentsMailRequestsTest, AHeartMailGoesThroughTheHeartClockAndIsTakenWhileTheHeartsAreFull)
{
    // Hearts are held as a time: a clock 5 * 1800 = 9000 seconds back stands for a full set.
    Account().UserData.HeartModifyTimeSec = UnixNow() - 5 * 1800; // full
    AddMailOf(5, HeartMoney, 5);
    const int64_t before = Account().UserData.HeartModifyTimeSec;
    ASSERT_TRUE(Collect(5, HeartMoney, 5)->IsSuccess);
    // The five hearts add nothing to a full set, so the clock stays put, yet the mail is used up.
    EXPECT_EQ(Account().UserData.HeartModifyTimeSec, before);
    EXPECT_FALSE(Account().MailData.HasItem(5));
}

TEST_F(ZKContentsMailRequestsTest, AMailAGrantSendsNamesItsItemSoItCanBeCollected)
{
    ZKRewardSummary summary;
    summary.MailItemList = std::vector<ZKItemGrant>{{TicketCostume, 1}};
    m_process->processor->GrantRewardSummary(&summary, true, false);
    // This refers into the saved list and the collection below removes that mail, so it must not
    // be read after that call.
    const ZKLocalMailItemData& mail = Account().MailData.MailItemList.back();
    EXPECT_EQ(mail.Text, std::to_string(TicketCostume));
    EXPECT_EQ(mail.LifeTimeSec, 300);
    ASSERT_TRUE(Collect(mail.ID, TicketCostume, 1)->IsSuccess);
    EXPECT_TRUE(Account().AvatarData.HasItem(TicketCostume));
}

TEST_F(ZKContentsMailRequestsTest, ACollectedMailIsPaidOnceWhereverTheProcessEnds)
{
    // Kill points: every store call of the first write after the grant, then
    // the ends of the frames after it.
    // Whole writes: the cuts inside one are the save's own tests.
    m_store.chunk = size_t{1} << 20;
    // The file as it was before any payment; every cut starts again from these bytes.
    const std::vector<uint8_t> start = m_store.files.at(Data().AccountFilePath().string());
    const auto collect = [&] { ASSERT_TRUE(Collect(3, GoldMoney, 50)->IsSuccess); };
    collect();
    m_store.Disarm();
    Frame();
    // The store calls of the one frame that writes the payment set the range of cuts for the loop.
    const int calls = m_store.calls;
    ASSERT_GT(calls, 3);
    for (int cut = 0; cut <= calls + 3; ++cut)
    {
        SCOPED_TRACE("cut after " + std::to_string(cut) + " store calls");
        // The file goes back before the restart, because the restart loads the account from it.
        m_store.files[Data().AccountFilePath().string()] = start;
        Restart();
        collect();
        m_store.Disarm();
        m_store.crashAfterCalls = cut;
        for (int frame = 0; frame < 3; ++frame)
            Frame();
        // With as many calls allowed as the full write takes, the payment must survive. A shorter
        // cut may end either way.
        const bool written = cut >= calls;
        Restart();
        const bool paid = Account().UserData.Gold == 150;
        // All or nothing: paid with the mail gone, or not paid with it there.
        EXPECT_EQ(paid, !Account().MailData.HasItem(3));
        EXPECT_TRUE(paid || Account().UserData.Gold == 100);
        EXPECT_TRUE(paid || !written);
        // Whatever happened, collecting again pays only what is still owed.
        Collect(3, GoldMoney, 50);
        // Either the restart loaded 100 and the mail paid 50 now, or it loaded 150 and the claim
        // was refused.
        EXPECT_EQ(Account().UserData.Gold, 150);
    }
}
