// The play's flow through the process machine: the first pop, input, the
// win, the finish wait, the result; consume items free and paid; give-up,
// exit and retry.

#include "ZKTriPeaksPlayFixture.h"

#include <gtest/gtest.h>

namespace
{
using P = ZKTriPeaksProcessKind;
using Kind = ZKRequestKind;
} // namespace

// Each tap fits by one step: 2 on A, 3 on 2, 4 on 3. The fixture's combo length is 3, so the third
// card completes the combo and empties the board at once.
TEST(TriPeaksProcess, APlayRunsFromTheFirstPopThroughTheWinToTheEndOfTheStage)
{
    ZKTriPeaksPlayFixture f({"2 3 4"}, {"A", "9"});
    std::shared_ptr<const ZKClearTriPeaksStageLevelRequest> clear;
    f.world.processor->Register<Kind::ClearTriPeaksStage_Level>(
        [&](ZKRequestFrame<Kind::ClearTriPeaksStage_Level>& fr)
        { clear = std::make_shared<ZKClearTriPeaksStageLevelRequest>(fr.GetRequest()); });
    ASSERT_TRUE(f.Begin(f.Start(7)));
    EXPECT_EQ(f.Kind(), P::StartGame);
    EXPECT_EQ(f.system.GetBoard().GetMainCount(), 0);
    f.Frame();
    EXPECT_EQ(f.system.GetBoard().GetMainCount(), 1) << "frame 1: the first pop";
    EXPECT_FALSE(f.Called("trigger 4 301"));
    ASSERT_TRUE(f.Settle());
    EXPECT_TRUE(f.Called("trigger 4 301")) << "the start trigger, once the pop has landed";
    EXPECT_EQ(f.views.GetMainCardFace().Number, ZKTriPeaksCardNumber::_A) << "the main card shows what landed";

    f.system.GetSender().SelectBoardCard(0);
    ASSERT_TRUE(f.Settle());
    f.system.GetSender().SelectBoardCard(1);
    ASSERT_TRUE(f.Settle());
    // No frame is run after this tap, so the next check sees what the call itself did.
    f.system.GetSender().SelectBoardCard(2);
    EXPECT_EQ(f.Kind(), P::EndGame) << "the last card ends the game in the same call";

    int frames = 0;
    while (f.Kind() != P::FinishTimeDirect && frames < 600)
        f.Frame(), ++frames;
    ASSERT_EQ(f.Kind(), P::FinishTimeDirect);
    EXPECT_EQ(f.views.GetWinAnimCount(), 1);

    // 200 frames would be about 3.3 s on a running clock, longer than the finish wait, so staying
    // in this state shows that the wait follows the scaled time.
    f.clock.SetTimeScale(0.0f);
    for (int i = 0; i < 200; ++i)
        f.Frame();
    EXPECT_EQ(f.Kind(), P::FinishTimeDirect) << "a stopped clock holds the finish";
    f.clock.SetTimeScale(1.0f);
    // 60 frames add 1.0 s and the loop below at most another 0.5 s, so the wait has to end between
    // those two marks.
    for (int i = 0; i < 60; ++i)
        f.Frame();
    EXPECT_EQ(f.Kind(), P::FinishTimeDirect) << "1.2 s, not yet";
    for (int i = 0; i < 30 && !f.outside.ended; ++i)
        f.Frame();
    ASSERT_TRUE(clear) << "the clear request went out";
    EXPECT_EQ(clear->Level, 7);
    EXPECT_EQ(clear->StageMapUID, 301u);
    EXPECT_EQ(clear->Gold, 10) << "one combo reward at the third card";
    EXPECT_EQ(clear->RemainSurplusCount, 52);
    EXPECT_TRUE(f.outside.ended && f.outside.endedCleared) << "the clear popup's answer ends the stage";
    EXPECT_TRUE(f.Called("clear popup"));
    EXPECT_EQ(f.views.GetGold(), 10) << "the counter caught up";
}

TEST(TriPeaksProcess, ATestPlayShowsItsResultWithoutARequestAndCannotBeGivenUp)
{
    ZKTriPeaksPlayFixture f({"2"}, {"A"});
    // Both result requests raise the same counter, so zero at the end rules out a clear as well as
    // a failure.
    int requests = 0;
    f.world.processor->Register<Kind::ClearTriPeaksStage_Level>(
        [&](ZKRequestFrame<Kind::ClearTriPeaksStage_Level>&) { ++requests; });
    f.world.processor->Register<Kind::FailedTriPeaksStage_Level>(
        [&](ZKRequestFrame<Kind::FailedTriPeaksStage_Level>&) { ++requests; });
    ASSERT_TRUE(f.Begin(f.Start(3, {}, true)));
    ASSERT_TRUE(f.Settle());
    // Neither call may end a test play: the 2 must still go on the A afterwards and the stage must
    // end as cleared.
    f.system.GiveUp();
    f.system.EndByExit();
    f.system.GetSender().SelectBoardCard(0);
    for (int i = 0; i < 300 && !f.outside.ended; ++i)
        f.Frame();
    EXPECT_TRUE(f.outside.endedCleared);
    EXPECT_EQ(requests, 0);
    EXPECT_FALSE(f.Called("retry popup 3"));
}

TEST(TriPeaksProcess, GivingUpAndTheExitButtonSendTheFailureAndOfferARetry)
{
    for (bool giveUp : {true, false})
    {
        // Once the 2 is on the A, the 9 does not fit and the only slot card has already been
        // popped, which leaves one board card and no move.
        ZKTriPeaksPlayFixture f({"2 9"}, {"A"});
        std::shared_ptr<ZKFailedTriPeaksStageLevelRequest> failed;
        f.world.processor->Register<Kind::FailedTriPeaksStage_Level>(
            [&](ZKRequestFrame<Kind::FailedTriPeaksStage_Level>& fr) { failed = std::make_shared<ZKFailedTriPeaksStageLevelRequest>(fr.GetRequest()); });
        std::shared_ptr<ZKEnterTriPeaksStageLevelRequest> entered;
        f.world.processor->Register<Kind::EnterTriPeaksStage_Level>(
            [&](ZKRequestFrame<Kind::EnterTriPeaksStage_Level>& fr)
            {
                entered = std::make_shared<ZKEnterTriPeaksStageLevelRequest>(fr.GetRequest());
                fr.GetResponse().Level = fr.GetRequest().Level;
                fr.GetResponse().StageMapUID = ZKTriPeaksPlayFixture::StageUID;
            });
        // Set before the give-up because the popup is answered inside that call: the failure, the
        // popup, the enter request and the restart info are checked below without a frame in
        // between.
        f.outside.retryPlays = true;
        ASSERT_TRUE(f.Begin(f.Start(5)));
        ASSERT_TRUE(f.Settle());
        f.system.GetSender().SelectBoardCard(0);
        ASSERT_TRUE(f.Settle());
        EXPECT_TRUE(f.system.GetBoard().IsNoMoveLeft());
        if (giveUp)
            f.system.OpenPauseMenu([&f] { f.system.GiveUp(); });
        else
            f.system.EndByExit();
        ASSERT_TRUE(failed) << giveUp;
        EXPECT_EQ(failed->IsGiveUp, giveUp);
        EXPECT_EQ(failed->Level, 5);
        EXPECT_EQ(failed->RemainBoardCardCount, 1);
        EXPECT_TRUE(f.Called("retry popup 5"));
        ASSERT_TRUE(entered) << "the retry enters the level again";
        EXPECT_TRUE(entered->IsRetry);
        EXPECT_FALSE(entered->IgnoreLevelLock);
        ASSERT_TRUE(f.outside.restart);
        EXPECT_EQ(f.outside.restart->stageUID, ZKTriPeaksPlayFixture::StageUID);

        // The same system is set up a second time without a release, and the 2 played before must
        // be back on the board with the 9.
        ASSERT_TRUE(f.Begin(*f.outside.restart)) << "the scene starts the stage again";
        ASSERT_TRUE(f.Settle());
        EXPECT_EQ(f.system.GetBoard().GetBoardCardCount(), 2);
    }
}

TEST(TriPeaksProcess, EarlyLevelsGiveEveryItemAThousandFreeUsesAndSpendNoRequest)
{
    ZKTriPeaksPlayFixture f({"2 9 Q"}, {"A", "5", "7"});
    int useRequests = 0;
    f.world.processor->Register<Kind::UseConsumeItem>([&](ZKRequestFrame<Kind::UseConsumeItem>&) { ++useRequests; });
    // Undo is listed twice, with 0 and 9 owned, and must still make one item. Wild gets 1000 free
    // uses on top of its 3 owned ones, hence the total of 1003.
    ASSERT_TRUE(f.Begin(f.Start(2, {{ZKTriPeaksPlayFixture::Undo, 0}, {ZKTriPeaksPlayFixture::Wild, 3},
                                    {ZKTriPeaksPlayFixture::Undo, 9}})));
    EXPECT_EQ(f.system.GetInfo().GetConsumeItemCount(), 2) << "a second entry of one item is one item";
    EXPECT_EQ(f.Item(ZKTriPeaksPlayFixture::Undo).GetFreeCount(), 1000);
    EXPECT_EQ(f.Item(ZKTriPeaksPlayFixture::Wild).GetTotalCount(), 1003);
    ASSERT_TRUE(f.Settle());
    f.system.GetSender().SelectConsumeItem(ZKTriPeaksPlayFixture::Wild);
    ASSERT_TRUE(f.Settle());
    EXPECT_TRUE(f.system.GetBoard().IsMainCardWild());
    // Free uses go first: 1000 drops to 999 while the 3 owned stay, so the button shows 999 + 3 =
    // 1002.
    EXPECT_EQ(f.Item(ZKTriPeaksPlayFixture::Wild).GetFreeCount(), 999);
    EXPECT_EQ(f.Item(ZKTriPeaksPlayFixture::Wild).GetOwnedCount(), 3);
    EXPECT_EQ(f.views.GetButton(ZKTriPeaksConsumeKind::C).total, 1002);
    // The wild main card accepts the 9, which gives the undo a board move to take back.
    f.system.GetSender().SelectBoardCard(1);
    ASSERT_TRUE(f.Settle());
    f.system.GetSender().SelectConsumeItem(ZKTriPeaksPlayFixture::Undo);
    ASSERT_TRUE(f.Settle(1200));
    EXPECT_TRUE(f.system.GetBoard().GetBoardCard(1)->onBoard) << "the undo took the 9 back";
    EXPECT_EQ(useRequests, 0);
}

TEST(TriPeaksProcess, LaterLevelsPayForItemsThroughTheRequestAndOneItemHasAFreeUse)
{
    ZKTriPeaksPlayFixture f({"2 9 Q"}, {"A"});
    int useRequests = 0;
    f.world.processor->Register<Kind::UseConsumeItem>([&](ZKRequestFrame<Kind::UseConsumeItem>& fr)
                                                      {
                                                          ++useRequests;
                                                          // The request carries the reference 1703, not the
                                                          // UID 1953 used for the tap. The handler writes no
                                                          // response, yet the owned count still drops from 2
                                                          // to 1.
                                                          EXPECT_EQ(fr.GetRequest().ConsumeItemUID,
                                                                    ZKTriPeaksPlayFixture::WildRef);
                                                      });
    // Level 5 no longer gives a thousand free uses: Wild has just its 2 owned, while the
    // one-free-use item gets 1 free although 0 are owned.
    ASSERT_TRUE(f.Begin(f.Start(5, {{ZKTriPeaksPlayFixture::Wild, 2},
                                    {ZKTriPeaksIngameSystem::OneFreeUseItemUID, 0}})));
    EXPECT_EQ(f.Item(ZKTriPeaksIngameSystem::OneFreeUseItemUID).GetFreeCount(), 1);
    EXPECT_EQ(f.Item(ZKTriPeaksPlayFixture::Wild).GetFreeCount(), 0);
    ASSERT_TRUE(f.Settle());
    f.system.GetSender().SelectConsumeItem(ZKTriPeaksPlayFixture::Wild);
    ASSERT_TRUE(f.Settle());
    EXPECT_EQ(useRequests, 1);
    EXPECT_EQ(f.Item(ZKTriPeaksPlayFixture::Wild).GetOwnedCount(), 1);
    EXPECT_TRUE(f.system.GetBoard().IsMainCardWild());
    EXPECT_TRUE(f.Called("log consume_2 0"));
}

TEST(TriPeaksProcess, AnItemThatCannotBeUsedNowShowsTheToastAndChangesNothing)
{
    ZKTriPeaksPlayFixture f({"2 9 Q"}, {"A", "5"});
    ASSERT_TRUE(f.Begin(f.Start(1, {{ZKTriPeaksPlayFixture::Undo, 1}, {ZKTriPeaksPlayFixture::MoreSlots, 1},
                                    {ZKTriPeaksPlayFixture::Wild, 1}})));
    ASSERT_TRUE(f.Settle());
    const std::string before = f.Digest();
    // The first pop has been made, but it does not count as a move that can be taken back.
    f.system.GetSender().SelectConsumeItem(ZKTriPeaksPlayFixture::Undo);
    EXPECT_EQ(f.outside.calls.back(), "toast 689154") << "nothing to undo";
    f.system.GetSender().SelectConsumeItem(ZKTriPeaksPlayFixture::MoreSlots);
    EXPECT_EQ(f.outside.calls.back(), "toast 689154") << "slot cards remain";
    EXPECT_EQ(f.Digest(), before);
    EXPECT_EQ(f.Item(ZKTriPeaksPlayFixture::Undo).GetFreeCount(), 1000);
    EXPECT_EQ(f.Item(ZKTriPeaksPlayFixture::MoreSlots).GetFreeCount(), 1000);

    f.system.GetSender().SelectConsumeItem(ZKTriPeaksPlayFixture::Wild);
    ASSERT_TRUE(f.Settle());
    // Read after the wild card has landed, so the checks below count just the shakes of the two
    // refused taps.
    const int shakes = f.views.GetMainCardShakes();
    const std::string wild = f.Digest();
    f.system.GetSender().SelectConsumeItem(ZKTriPeaksPlayFixture::Wild);
    EXPECT_EQ(f.outside.calls.back(), "toast 689154");
    EXPECT_EQ(f.views.GetMainCardShakes(), shakes + 1);
    f.system.GetSender().SelectSlotCard();
    EXPECT_EQ(f.views.GetMainCardShakes(), shakes + 2) << "a slot tap on a wild card only shakes it";
    EXPECT_EQ(f.Digest(), wild);
}

TEST(TriPeaksProcess, AnItemWithNoneLeftOpensTheShopAndABuyFillsItsCount)
{
    ZKTriPeaksPlayFixture f({"2 9 Q"}, {"A"});
    ASSERT_TRUE(f.Begin(f.Start(4, {{ZKTriPeaksPlayFixture::Wild, 0}})));
    ASSERT_TRUE(f.Settle());
    const std::string before = f.Digest();
    // Stands for the player's stock. It is captured by reference so that a purchase made in the
    // shop callback shows the next time the inventory is asked.
    int32_t owned = 0;
    f.outside.inventoryCount = [&owned](uint32_t uid) { return uid == ZKTriPeaksPlayFixture::WildRef ? owned : 0; };
    // Level 4 gives no free uses and none are owned, so the tap leads to the shop, which is called
    // with the item's UID rather than its reference.
    f.system.GetSender().SelectConsumeItem(ZKTriPeaksPlayFixture::Wild);
    EXPECT_TRUE(f.Called("consume shop 1953"));
    EXPECT_EQ(f.Digest(), before) << "nothing was used";

    // The comma expression stores 4 as the stock and then returns true for a completed purchase.
    // The item takes its count from that stock, but this tap does not play the wild card.
    f.outside.shopBuys = [&owned](uint32_t) { return owned = 4, true; };
    f.system.GetSender().SelectConsumeItem(ZKTriPeaksPlayFixture::Wild);
    EXPECT_EQ(f.Item(ZKTriPeaksPlayFixture::Wild).GetOwnedCount(), 4) << "the bought count";
    EXPECT_EQ(f.views.GetButton(ZKTriPeaksConsumeKind::C).total, 4);
    EXPECT_EQ(f.Digest(), before) << "a purchase is not a use";
}

TEST(TriPeaksProcess, SlotTapsAndItemsWaitForFlightsButBoardTapsDoNot)
{
    ZKTriPeaksPlayFixture f({"2 3 9"}, {"A", "5"});
    ASSERT_TRUE(f.Begin(f.Start(1, {{ZKTriPeaksPlayFixture::Wild, 1}})));
    ASSERT_TRUE(f.Settle());
    // The board has the 2 as its main card as soon as this returns, and only the picture lags
    // behind. That is why the 3 can follow below while the 2 is still flying.
    f.system.GetSender().SelectBoardCard(0);
    f.Frame();
    ASSERT_TRUE(f.system.GetInfo().IsBusy()) << "the 2 is in the air";
    const std::string flying = f.Digest();
    // Both would be allowed on a settled board, with the 5 in the slot and Wild usable at level 1,
    // so an unchanged digest shows that the running flight holds them back.
    f.system.GetSender().SelectSlotCard();
    f.system.GetSender().SelectConsumeItem(ZKTriPeaksPlayFixture::Wild);
    EXPECT_EQ(f.Digest(), flying);
    f.system.GetSender().SelectBoardCard(1);
    EXPECT_FALSE(f.system.GetBoard().GetBoardCard(1)->onBoard) << "the 3 went after it";
}

TEST(TriPeaksProcess, CountsBoughtInTheGoldShopReachTheItemsInEveryProcess)
{
    ZKTriPeaksPlayFixture f({"2"}, {"A"});
    ASSERT_TRUE(f.Begin(f.Start(4, {{ZKTriPeaksPlayFixture::Wild, 0}})));
    ASSERT_TRUE(f.Settle());
    // The 2 is the last board card, so the play has already left the input state when the counts
    // arrive.
    f.system.GetSender().SelectBoardCard(0);
    ASSERT_EQ(f.Kind(), P::EndGame);
    // Counts are keyed by reference. No item here has 4242, so that entry must be passed over
    // while Wild goes from 0 to 6.
    f.system.ApplyConsumeItemCounts({{ZKTriPeaksPlayFixture::WildRef, 6}, {4242, 1}});
    EXPECT_EQ(f.Item(ZKTriPeaksPlayFixture::Wild).GetOwnedCount(), 6);
    EXPECT_EQ(f.views.GetButton(ZKTriPeaksConsumeKind::C).total, 6);
}

TEST(TriPeaksProcess, AStuckBoardInLevelTwoRaisesTheTutorialHintOnce)
{
    // Level 3 is the counter-example: the same stuck board, but no hint.
    for (int32_t level : {2, 3})
    {
        ZKTriPeaksPlayFixture f({"2 9"}, {"A"});
        ASSERT_TRUE(f.Begin(f.Start(level)));
        ASSERT_TRUE(f.Settle());
        f.system.GetSender().SelectBoardCard(0);
        ASSERT_TRUE(f.Settle());
        // The slot is empty by now. Tapping it before the count makes sure that the extra tap does
        // not raise the hint a second time.
        f.system.GetSender().SelectSlotCard();
        const auto hints = std::count(f.outside.calls.begin(), f.outside.calls.end(), "trigger 6 301");
        EXPECT_EQ(hints, level == 2 ? 1 : 0) << level;
        EXPECT_TRUE(f.views.IsExitGroupActive()) << "the exit shows while no move is left";
        EXPECT_EQ(f.views.GetCell(1).missMatches, 0);
        const std::string before = f.Digest();
        f.system.GetSender().SelectBoardCard(1);
        EXPECT_EQ(f.views.GetCell(1).missMatches, 1) << "a 9 on a 2 is refused and shown so";
        // The stage has just the cards 0 and 1, so 7 names no card and the tap must be ignored.
        f.system.GetSender().SelectBoardCard(7);
        EXPECT_EQ(f.Digest(), before) << "refused taps change nothing";
    }
}

TEST(TriPeaksProcess, AClockDealKeepsItsSeedAndTheSeedDealsTheSameBoardAgain)
{
    ZKTriPeaksPlayFixture f({"? ? ? ?", "? ? ? ?"}, {"?", "?", "?"});
    // With a stage seed of 0 the set-up picks a seed of its own. The system keeps the picked
    // value, while the info goes on reporting the stage's 0.
    f.stages.Datas.Find(ZKTriPeaksPlayFixture::StageUID)->get()->RandomSeed = 0;
    ASSERT_TRUE(f.system.SetupStage(f.Start(3)));
    const int32_t used = f.system.GetDeckSeed();
    const std::string dealt = f.Digest();
    EXPECT_EQ(f.system.GetInfo().GetSeed(), 0) << "the stage's own seed, for readers";

    // The second fixture installs its own clock over the first one's. It is destroyed first, so
    // the saved constants tables are put back in the right order.
    ZKTriPeaksPlayFixture g({"? ? ? ?", "? ? ? ?"}, {"?", "?", "?"});
    // A seed passed here takes the place of the stage's, which makes a deal repeatable from the
    // value GetDeckSeed returned.
    ASSERT_TRUE(g.system.SetupStage(g.Start(3), used));
    EXPECT_EQ(g.system.GetDeckSeed(), used);
    EXPECT_EQ(g.Digest(), dealt);
}
