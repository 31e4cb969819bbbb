// The render system: which records each command queues, when they start,
// the busy flag, the pools, the reset, and the main card's order.

#include "ZKGamePropertyData.h"
#include "ZKSingleton.h"
#include "ZKTriPeaksBoardFixture.h"
#include "ZKTriPeaksHeadlessViews.h"
#include "ZKTriPeaksIngameInfoData.h"
#include "ZKTriPeaksIngameSystem.h"
#include "ZKTriPeaksRenderFactory.h"
#include "ZKTriPeaksRenderSystem.h"

#include "ZKManualEngineClock.h"
#include "ZKTimeUtil.h"

#include <gtest/gtest.h>

namespace
{
using K = ZKTriPeaksRenderKind;

// A combo board whose listener is the render system over the headless screen.
struct RenderFixture
{
    ZKManualEngineClock clock;
    std::unique_ptr<ZKTriPeaksStageData> stage;
    ZKTriPeaksComboBoard board;
    ZKTriPeaksHeadlessViews views;
    ZKTriPeaksIngameInfoData info;
    ZKTriPeaksRenderSystem render;

    // One step value feeds both the board's combo length and the listener, so the two agree. With
    // 1 a single card earns a reward, with 4 a combo of two is still unfinished.
    RenderFixture(const std::vector<std::string>& rows, const std::vector<std::string>& slots,
                  int32_t step = 3, const ZKTriPeaksRenderTuning& tuning = {})
        : stage(ZKTestStage(rows, slots))
    {
        ZKTimeUtil::SetEngineClock(&clock);
        ZKTriPeaksBoardValues v;
        v.MaxComboCount = step;
        // Google Test's fatal ASSERT macros cannot be used in a constructor, so a failed set-up is
        // recorded and construction carries on.
        EXPECT_TRUE(board.SetUp(1.0f, *stage, v, false));
        render.Init(&board, &views, &info, tuning);
        board.SetListener(&render, step);
        views.Settings(board, info);
        // Switched on last, so that laying out the board leaves no entries in the log.
        views.SetLogging(true);
    }
    ~RenderFixture()
    {
        render.Release();
        ZKTimeUtil::SetEngineClock(nullptr);
    }
    void Frame(float dt = 1.0f / 60.0f)
    {
        clock.Step(dt);
        render.Tick();
    }
    void Settle()
    {
        // A fixed 4 s of frames with no early exit: landings can come after the render system has
        // gone idle, and they have to run too.
        for (int i = 0; i < 240; ++i)
            Frame();
    }
    bool Play(int32_t i) { return board.PlayBoardCard(board.GetBoardCard(i)); }
};
} // namespace

TEST(TriPeaksRender, AMergeQueuesItsFlightAndItsComboPointWhichStartTogetherAtTheNextTick)
{
    RenderFixture f({"2 3 4"}, {"A"});
    f.board.PopSlotCard();
    f.Settle();
    EXPECT_FALSE(f.render.IsBusy());
    f.views.ClearLog();
    // The board changes at once, but the render system just queues two records. The first frame
    // starts them, the second finishes them, and the flight itself ends later.
    ASSERT_TRUE(f.Play(0));
    EXPECT_TRUE(f.render.IsBusy());
    EXPECT_EQ(f.render.GetManager().GetPendingCount(), 2u) << "MergeMainCard and AddCombo";
    EXPECT_TRUE(f.views.GetLog().empty()) << "nothing shows inside the move";
    f.Frame();
    EXPECT_EQ(f.render.GetManager().GetPendingCount(), 0u);
    EXPECT_EQ(f.render.GetManager().GetRunningCount(), 2u);
    ASSERT_FALSE(f.views.GetLog().empty());
    EXPECT_EQ(f.views.GetLog().front().rfind("fly 2/", 0), 0u) << f.views.GetLog().front();
    EXPECT_EQ(f.views.GetSounds(), std::vector<ZKITriPeaksViews::Sound>{ZKITriPeaksViews::Sound::Combo01});
    EXPECT_TRUE(f.info.IsBusy()) << "the flight counts a step";
    f.Frame();
    EXPECT_FALSE(f.render.IsBusy()) << "both finish in their first update";
    EXPECT_TRUE(f.info.IsBusy()) << "but the card is still in the air";
    f.Settle();
    EXPECT_FALSE(f.info.IsBusy());
    EXPECT_EQ(f.views.GetMainCardFace().Number, ZKTriPeaksCardNumber::_2);
    EXPECT_FALSE(f.views.GetCell(0).active);
}

// A flying card takes the curves of its tuning set from the game's tuning
// record: a slot card the slot cards', a board card the board cards'.
TEST(TriPeaksRender, EachFlightTakesTheCurvesOfItsTuningSet)
{
    // The two sets differ in every field, so a curve taken from the wrong one shows up.
    ZKGamePropertyData properties;
    properties.m_TPSMoveBoardCardCurveFactor = 0.2f;
    properties.m_TPSMoveBoardCardMoveAnim = ZKCurve::Arc();
    properties.m_TPSMoveBoardCardRotAnim = ZKCurve::Constant(0.5f);
    properties.m_TPSMoveBoardCardScaleAnim = ZKCurve::Constant(1.0f);
    properties.m_TPSMoveSlotCardCurveFactor = 0.01f;
    properties.m_TPSMoveSlotCardMoveAnim = ZKCurve::Constant(0.25f);
    properties.m_TPSMoveSlotCardRotAnim = ZKCurve::Arc();
    properties.m_TPSMoveSlotCardScaleAnim = ZKCurve::Constant(0.0f);
    // Written out field by field (factor, move, rotation, scale) rather than through From, so that
    // the mapping done by From is tested too.
    const ZKTriPeaksFlightCurves board{0.2f, ZKCurve::Arc(), ZKCurve::Constant(0.5f),
                                       ZKCurve::Constant(1.0f)};
    const ZKTriPeaksFlightCurves slot{0.01f, ZKCurve::Constant(0.25f), ZKCurve::Arc(),
                                      ZKCurve::Constant(0.0f)};

    RenderFixture f({"2 3 4"}, {"A"}, 3, ZKTriPeaksRenderTuning::From(&properties));
    ASSERT_TRUE(f.board.PopSlotCard());
    f.Frame();
    ASSERT_EQ(f.views.GetFlightCount(), 1);
    EXPECT_FALSE(f.views.GetLastFlight().boardPath);
    EXPECT_TRUE(f.views.GetLastFlight().curves == slot) << "the slot card's flight";
    f.Settle();
    ASSERT_TRUE(f.Play(0));
    f.Frame();
    ASSERT_EQ(f.views.GetFlightCount(), 2);
    EXPECT_TRUE(f.views.GetLastFlight().boardPath);
    EXPECT_TRUE(f.views.GetLastFlight().curves == board) << "the board card's flight";
}

// The scene hands its play no tuning of its own: the play reads the one the
// game loaded, so the shipped curves reach the flights.
TEST(TriPeaksRender, APlayWithoutATuningOfItsOwnReadsTheLoadedOne)
{
    ZKGamePropertyData loaded, own;
    ZKSingleton<ZKGamePropertyData>::SetInstance(&loaded);
    EXPECT_EQ(ZKTriPeaksTables{}.Resolved().properties, &loaded);
    ZKTriPeaksTables given;
    given.properties = &own;
    EXPECT_EQ(given.Resolved().properties, &own);
    // The instance points at a local object and has to be cleared before that goes away. The
    // checks above are EXPECT, so a failed one does not skip this line.
    ZKSingleton<ZKGamePropertyData>::ClearInstance();
}

TEST(TriPeaksRender, ANumberChangeNextToThePlayedCardWaitsItsDelay)
{
    // Empty cells take an index too: the first row is 0 to 2, so the K is card 3. It goes on the A
    // because the ranks wrap around, and playing it lifts the Q to a K.
    RenderFixture f({"Qu . .", "K . ."}, {"A"});
    f.board.PopSlotCard();
    f.Settle();
    f.views.ClearLog();
    ASSERT_TRUE(f.Play(3));
    f.Frame(0.2f);
    EXPECT_EQ(f.views.GetCell(0).face.Number, ZKTriPeaksCardNumber::_Q) << "0.2 s: not yet";
    f.Frame(0.2f);
    EXPECT_EQ(f.views.GetCell(0).face.Number, ZKTriPeaksCardNumber::_K) << "0.4 s: the Q shows K";
}

TEST(TriPeaksRender, APopThatEndsAComboClearsTheGaugeAtOnceAndCountsTwoSteps)
{
    // With a step of 4 the 2 and the 3 leave the combo at two, so the pop has an unfinished combo
    // to break.
    RenderFixture f({"2 3 9"}, {"A", "7"}, 4);
    f.board.PopSlotCard();
    f.Play(0);
    f.Play(1);
    f.Settle();
    EXPECT_EQ(f.views.GetCurrCombo(), 2);
    ASSERT_TRUE(f.board.PopSlotCard());
    EXPECT_EQ(f.views.GetCurrCombo(), 0) << "within the pop, before its flight starts";
    f.Frame();
    EXPECT_EQ(f.info.GetRunningSteps(), 2);
    f.Settle();
    EXPECT_EQ(f.info.GetRunningSteps(), 0);
    EXPECT_EQ(f.views.GetMainCardFace().Number, ZKTriPeaksCardNumber::_7);
}

TEST(TriPeaksRender, GimmicksWithoutAPictureOfTheirOwnLeaveTheRenderSystemIdle)
{
    RenderFixture f({"5t 6T 9j"}, {"A", "3"});
    f.board.PopSlotCard();
    f.Settle();
    const auto before = f.render.GetManager().GetPendingCount();
    // The commands are handed straight to the listener, so none of the gimmicks has to be played
    // out on the board. Comparing with the count read before shows that none of them queued a
    // record.
    f.render.OnCommandDone(0.0f, ZKTriPeaksCommandType::OpenTwins, 0, 1);
    f.render.OnCommandDone(0.0f, ZKTriPeaksCommandType::CatMove, 0, 1);
    f.render.OnCommandDone(0.0f, ZKTriPeaksCommandType::CatDisappear, 0, 0);
    f.render.OnCommandDone(0.0f, ZKTriPeaksCommandType::AddJewel, 2, 0);
    f.render.OnCommandDone(0.0f, ZKTriPeaksCommandType::BreakIce, 2, 0);
    f.render.OnCommandDone(0.0f, ZKTriPeaksCommandType::CopyMagicHat, 2, 0);
    EXPECT_FALSE(f.render.IsBusy());
    EXPECT_EQ(f.render.GetManager().GetPendingCount(), before);
}

TEST(TriPeaksRender, UndoingAMergeDropsGoldAndComboAtOnceAndFliesTheCardBack)
{
    // The K (index 4) pays a combo reward (step 1), and uncovers the gold 9 and the Up 5.
    RenderFixture f({". 9g 5u", ". K ."}, {"A"}, 1);
    f.board.PopSlotCard();
    ASSERT_TRUE(f.Play(4));
    f.Settle();
    // 10 is the combo reward, due on the first card because the step is 1, and 5 belongs to the
    // gold 9. The same move takes the Up card from 5 to 6.
    EXPECT_EQ(f.views.GetGold(), 10 + 5);
    EXPECT_EQ(f.views.GetCell(2).face.Number, ZKTriPeaksCardNumber::_6);
    f.views.ClearLog();
    // Gold, combo and the gold mark go back inside this call, while the card number and the flight
    // wait in the queue for the next tick.
    ASSERT_TRUE(f.board.Undo(0.0f));
    EXPECT_EQ(f.views.GetGold(), 0) << "within the undo";
    EXPECT_EQ(f.views.GetCurrCombo(), 0);
    EXPECT_EQ(f.views.GetCell(1).face.Type, ZKTriPeaksCardType::Gold) << "the gold mark is back";
    EXPECT_EQ(f.render.GetManager().GetPendingCount(), 2u) << "UpdateCardNumber, then MergeMainCard_R";
    f.Frame();
    EXPECT_EQ(f.views.GetCell(2).face.Number, ZKTriPeaksCardNumber::_5);
    EXPECT_EQ(f.views.GetMainCardFace().Number, ZKTriPeaksCardNumber::_A)
        << "the face under the card, at once";
    // Ten frames are about 0.17 s. A forward merge's record is done at its first update, but the
    // record for the way back lasts as long as its flight, so IsBusy stays true here.
    for (int i = 0; i < 10; ++i)
        f.Frame();
    EXPECT_TRUE(f.render.IsBusy()) << "the flight back holds the render system";
    f.Settle();
    EXPECT_FALSE(f.render.IsBusy());
    EXPECT_TRUE(f.views.GetCell(4).active) << "landed in its cell";
}

TEST(TriPeaksRender, ResetReturnsEverythingToThePoolsAndNoWaitingCallbackRuns)
{
    RenderFixture f({"2 3 4"}, {"A"});
    f.board.PopSlotCard();
    // The pop's flight has started while the merge below stays queued, so the reset has to deal
    // with a running step as well as waiting records.
    f.Frame();
    f.Play(0);
    ASSERT_TRUE(f.render.IsBusy());
    ASSERT_TRUE(f.info.IsBusy());
    f.render.Reset();
    EXPECT_FALSE(f.render.IsBusy());
    EXPECT_FALSE(f.info.IsBusy()) << "no flight is left to end its step";
    EXPECT_EQ(f.render.GetManager().GetRoutineHost().GetWaitingCount(), 0u);
    f.views.ClearLog();
    f.Settle();
    EXPECT_TRUE(f.views.GetLog().empty()) << "no landing after the reset";
    // These are the kinds used by the pop and the merge. One idle record and one idle processor of
    // each means that nothing handed out was lost.
    for (K k : {K::PopSlotCard, K::MergeMainCard, K::AddCombo})
    {
        EXPECT_EQ(f.render.GetManager().GetIdleRecordCount(k), 1u) << ZKTriPeaksRenderKindName(k);
        EXPECT_EQ(f.render.GetManager().GetIdleProcessorCount(k), 1u) << ZKTriPeaksRenderKindName(k);
    }
}

TEST(TriPeaksRender, PoolsGrowForRecordsAliveAtOnceAndRefuseKindsWithoutAQueue)
{
    RenderFixture f({"2"}, {"A"});
    auto& m = f.render.GetManager();
    // Both records are held at the same time, so the pool has to supply two, and its idle count is
    // then 0.
    auto a = f.render.CreateRenderData<ZKTriPeaksRenderData_UpdateCardNumber>();
    auto b = f.render.CreateRenderData<ZKTriPeaksRenderData_UpdateCardNumber>();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(m.GetIdleRecordCount(K::UpdateCardNumber), 0u);
    a->cardIndex = b->cardIndex = 0;
    f.render.EnqueueRenderData(std::move(a));
    f.render.EnqueueRenderData(std::move(b));
    // The first frame starts both records, the second ends them and returns them. They ran
    // together, so two processors come back as well.
    f.Frame();
    f.Frame();
    EXPECT_EQ(m.GetIdleRecordCount(K::UpdateCardNumber), 2u);
    EXPECT_EQ(m.GetIdleProcessorCount(K::UpdateCardNumber), 2u);

    ZKTriPeaksRenderPool<ZKTriPeaksRenderData> pool;
    pool.Init();
    // MaxCount and None stand for no real kind: the pool refuses the return and the factory gives
    // null instead of an object.
    EXPECT_FALSE(pool.Return(K::MaxCount, ZKTriPeaksRenderFactory::CreateRenderData(K::GameWin)));
    EXPECT_EQ(ZKTriPeaksRenderFactory::CreateRenderData(K::None), nullptr);
    EXPECT_EQ(ZKTriPeaksRenderFactory::CreateProcessor(K::MaxCount), nullptr);
    EXPECT_FALSE(f.render.EnqueueRenderData(nullptr));
}

TEST(TriPeaksRender, TheMainCardShowsTheNewestFaceWhateverOrderTheLandingsCome)
{
    RenderFixture f({"2 9"}, {"A", "5"});
    f.board.PopSlotCard();
    f.Settle();
    f.Play(0);
    f.board.PopSlotCard();
    f.Settle();
    EXPECT_EQ(f.views.GetMainCardFace().Number, ZKTriPeaksCardNumber::_5) << "the pop came after the merge";

    // g installs its own clock in place of f's, so stepping f from here on would no longer move
    // the time that is read.
    RenderFixture g({"2 9"}, {"A"});
    g.board.PopSlotCard();
    g.Settle();
    g.Play(0);
    g.Frame();
    ASSERT_TRUE(g.board.Undo(0.0f)) << "while the 2 is in the air";
    g.Settle();
    EXPECT_EQ(g.views.GetMainCardFace().Number, ZKTriPeaksCardNumber::_A)
        << "the late landing of the 2 is older";
}

TEST(TriPeaksRender, TheWinHoldsTheRenderSystemForItsTime)
{
    RenderFixture f({"2"}, {"A"});
    f.render.QueueGameWin();
    int frames = 0;
    // Frame 1 starts the win and frames 2 to 5 add 4 x 0.1 s = 0.4 s, which makes five. The limit
    // of 100 ends the loop should the system stay busy.
    do
    {
        f.Frame(0.1f);
        ++frames;
    } while (f.render.IsBusy() && frames < 100);
    EXPECT_EQ(frames, 5) << "started at the first tick, finished once 0.4 s had passed";
    EXPECT_EQ(f.views.GetWinAnimCount(), 1);
}

TEST(TriPeaksRender, AComboRewardPaysOneSecondAfterItStarts)
{
    RenderFixture f({"2 3 4"}, {"A"}, 1);
    f.board.PopSlotCard();
    f.Settle();
    ASSERT_TRUE(f.Play(0));
    // This frame starts the reward, so its second counts from here: the 17 frames below make 0.85
    // s, still unpaid, and 4 more make 1.05 s, just past it.
    f.Frame(0.05f);
    for (int i = 0; i < 17; ++i)
        f.Frame(0.05f);
    EXPECT_EQ(f.views.GetGold(), 0) << "0.9 s";
    for (int i = 0; i < 4; ++i)
        f.Frame(0.05f);
    EXPECT_EQ(f.views.GetGold(), 10) << "1.1 s";
    EXPECT_EQ(f.views.GetSounds().back(), ZKITriPeaksViews::Sound::ComboComplete);
}

// The slot's cards fly from and back to its top card, turned as the fan
// lays that card out for the stock left at the flight's start.
TEST(TriPeaksRender, SlotFlightsLeaveAndReturnAtTheTopCardsTurnInTheFan)
{
    using V = ZKITriPeaksViews;
    RenderFixture f({"2 3 4"}, {"A", "5", "9"});
    ASSERT_EQ(f.views.GetSlotCount(), 3);
    // The angles in this test fit -15 degrees for each card beyond the first: -30 for three, -15
    // for two, 0 for one.
    EXPECT_FLOAT_EQ(f.views.GetTopSlotCardAngle(), -30.0f) << "three cards: -30, 0 and 30";
    ASSERT_TRUE(f.board.PopSlotCard());
    f.Frame();
    EXPECT_FLOAT_EQ(f.views.GetLastFlight().startAngle, -30.0f);
    // The popped card ends at 360 degrees, which looks upright, and the flight back further down
    // starts from the same 360.
    EXPECT_FLOAT_EQ(f.views.GetLastFlight().endAngle, 360.0f);
    f.Settle();
    EXPECT_FLOAT_EQ(f.views.GetTopSlotCardAngle(), -15.0f) << "two cards: -15 and 15";
    ASSERT_TRUE(f.board.PopSlotCard());
    f.Frame();
    EXPECT_FLOAT_EQ(f.views.GetLastFlight().startAngle, -15.0f);
    f.Settle();
    ASSERT_TRUE(f.board.Undo(0.0f));
    f.Frame();
    EXPECT_EQ(f.views.GetLastFlight().to.kind, V::Anchor::Kind::SlotTop);
    EXPECT_FLOAT_EQ(f.views.GetLastFlight().startAngle, 360.0f);
    // The returning 5 is still in the air, so the slot counts one card and the flight aims at 0.
    // After the landing there are two, and the top card turns to -15.
    EXPECT_FLOAT_EQ(f.views.GetLastFlight().endAngle, 0.0f) << "the one card left stands upright";
    f.Settle();
    EXPECT_EQ(f.views.GetSlotCount(), 2);
    EXPECT_FLOAT_EQ(f.views.GetTopSlotCardAngle(), -15.0f);
}

TEST(TriPeaksRender, AnEmptySlotKeepsItsTopCardsLastTurn)
{
    RenderFixture f({"2 3 4"}, {"A", "5"});
    EXPECT_FLOAT_EQ(f.views.GetTopSlotCardAngle(), -15.0f);
    // The view's count is changed directly, without the board, so the new angle can be read with
    // no frame in between.
    f.views.DecSlotCount(1);
    EXPECT_FLOAT_EQ(f.views.GetTopSlotCardAngle(), 0.0f);
    f.views.DecSlotCount(1);
    EXPECT_FLOAT_EQ(f.views.GetTopSlotCardAngle(), 0.0f) << "hidden, as last laid out";
    // Nine cards are laid out as four: -15 x 3 = -45, where nine in full would give -120.
    f.views.IncSlotCount(9);
    EXPECT_FLOAT_EQ(f.views.GetTopSlotCardAngle(), -45.0f) << "four cards shown of nine";
}
