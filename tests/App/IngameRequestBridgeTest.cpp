// A headless play of a sample stage inside the in-game scene's host, with the
// game's request processor behind it: the flow's clear reaches the handlers
// and its reward ends in the saved account.

#include "ZKAppContext.h"
#include "ZKBoundMessageReceiver.h"
#include "ZKIngamePlayFixture.h"
#include "ZKLogCapture.h"
#include "ZKIngameRequestBridge.h"
#include "ZKIngameSceneHost.h"
#include "ZKIngameSceneMessages.h"
#include "ZKMergeMatchHandlers.h"
#include "ZKMergeMatchTestRules.h"
#include "ZKMessageBus.h"
#include "ZKMessageSender.h"
#include "ZKRequestTestWorld.h"
#include "ZKSideModeHandlers.h"
#include "ZKSideModeTestRules.h"
#include "ZKStageHandlers.h"
#include "ZKStageTestRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using ZKIngamePlayTest::ClearingStage;
using ZKIngamePlayTest::FailingStage;
using ZKIngamePlayTest::Play;
using ZKIngamePlayTest::Seed;

namespace
{
// The flow tests' seed on which stage 103 runs out of moves.
constexpr int32_t FailingSeed = 999;

// Members build in the order they are declared and are torn down in reverse. The scene host reads
// the start info when it is built, and the play is handed a pointer to the scene host, so start,
// sceneHost and play must stay in this order. The lambda keeps this, so a StagePlay must not be
// copied or moved.
struct StagePlay
{
    ZKRequestTestWorld world;
    ZKStageTestRules rules;
    ZKIngameStartInfo start;
    ZKIngameSceneHost sceneHost{start};
    Play play{[this](ZKIngameContext::Services& s) { s.Host = &sceneHost; }};

    // The start info is filled in the initializer list, so the scene host that follows it already
    // sees the chosen stage.
    explicit StagePlay(uint32_t stage = ClearingStage) : start(Play::MakeStart(stage))
    {
        // The rules get the world's account data before they are registered with the processor and
        // before the hearts are set.
        rules.data = world.data.get();
        ZKStageHandlers::Register(*world.processor, rules);
        rules.SetHearts(5);
        world.data->Update();
    }
    // The lobby's entry of level 1, then the play until its clear popup.
    bool EnterAndPlay(bool enter = true)
    {
        // With enter false this begins as true, so the play runs on a level the processor was
        // never asked to open.
        bool entered = !enter;
        auto entry = std::make_shared<ZKEnterNormalStageLevelRequest>();
        entry->Level = 1;
        entry->UseHeart = true;
        // The answer is written to a local by reference and read on the next line, so this relies
        // on the processor answering before Send returns.
        if (enter)
            ZKRequestSender::Send(entry, [&](const ZKRequestRecordPtr& r) { entered = r && r->IsSuccess; });
        // The checks run left to right: a refused entry stops before the play is set up, and a
        // failed setup stops before it starts.
        if (!entered || !play.Setup(start, Seed).ok() || !play.context.Start())
            return false;
        play.RunToEnd(20000, [this] { return sceneHost.GetAnswers().ClearPopups > 0; });
        // Asking for exactly one popup fails both a run that ended without a clear and one that
        // showed its clear twice.
        return sceneHost.GetAnswers().ClearPopups == 1;
    }
};
} // namespace

TEST(IngameRequestBridge, AHeadlessPlayOfASampleStageEndsWithItsClearRewardInTheSavedAccount)
{
    StagePlay p;
    ASSERT_TRUE(p.EnterAndPlay());
    // The play's own gold count is the expected value, so the check below holds whatever amount
    // this seed happens to earn.
    const int32_t playGold = p.play.context.GetState().Gold;
    // The saved account is read back only after this update, so the checks below look at what was
    // stored and not just at the live data.
    p.world.data->Update();
    const ZKLocalData_Account saved = p.world.Saved();
    EXPECT_EQ(saved.UserData.BestClearStageLevel, 1);
    EXPECT_EQ(saved.UserData.TotalClearStageCount, 1);
    EXPECT_EQ(saved.UserData.TotalStarCount, 2) << "level 1 gives two stars";
    EXPECT_EQ(saved.UserData.Gold, playGold);
    EXPECT_EQ(saved.UserData.Chocolate, 1);
    // Zero means no try is open any more; after an entry this field holds the entered level, as
    // the retry test at the end shows.
    EXPECT_EQ(saved.OnlyClientData.LastTryStageLevel, 0);
    // Five hearts at the start, four after the entry, five again after the clear.
    EXPECT_EQ(p.rules.HeartCount(), 5) << "the entry heart came back with the clear";
    // The request went to the processor, not to the stand-in answers.
    EXPECT_TRUE(p.sceneHost.GetAnswers().Requests.empty());
}

TEST(IngameRequestBridge, TheFlowsValuesBecomeTheRecordOfTheirKindAndTheRevivalRefusalItsCode)
{
    // The values go by position: clean clear 1, level 7, stage type 2 (Super), 4 moves left, a
    // limit of 22, 130 gold and 61 seconds. Swapping two of them would still compile, so each is
    // checked by name below.
    ZKIngameRequest clear{ZKIngameRequestKind::ClearNormalStage_Level, {1, 7, 2, 4, 22, 130, 61}};
    // The play's counts travel beside the value list, not in it, and need their own copy into the
    // record.
    clear.PlayStats.CollectSky = 31;
    clear.PlayStats.DiamondMakeCount = 2;
    const ZKRequestRecordPtr clearRecord = ZKIngameRequestBridge::MakeRecord(clear);
    // The typed pointer looks into the record, so the record is held in a named variable for as
    // long as the pointer is used.
    const auto* r = ZKRecordAs<ZKClearNormalStageLevelRequest>(clearRecord);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->IsCleanClear);
    EXPECT_EQ(r->Level, 7);
    EXPECT_EQ(r->StageType, ZKStageType::Super);
    EXPECT_EQ(r->RemainMoveCount, 4);
    EXPECT_EQ(r->MoveLimit, 22);
    EXPECT_EQ(r->Gold, 130);
    EXPECT_FLOAT_EQ(r->PlayTimeSec, 61.0f);
    EXPECT_EQ(r->PlayStats.CollectSky, 31) << "what the play counted goes to the quests";
    EXPECT_EQ(r->PlayStats.DiamondMakeCount, 2);
    // The endless clear is a record type of its own, so its copy of the counts is checked
    // separately.
    ZKIngameRequest endless{ZKIngameRequestKind::ClearNormalStage_Infinite, {12, 3, 25, 40, 0}};
    endless.PlayStats.WingMakeCount = 4;
    const ZKRequestRecordPtr endlessRecord = ZKIngameRequestBridge::MakeRecord(endless);
    const auto* e = ZKRecordAs<ZKClearNormalStageInfiniteRequest>(endlessRecord);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->PlayStats.WingMakeCount, 4);

    // A short list reads 0 where the flow sent nothing.
    const ZKIngameRequest fail{ZKIngameRequestKind::FailedNormalStage_Infinite, {1, 0, 12}};
    // The three values sent are give-up 1, moved 0 and level 12. The move limit would be the
    // fourth, so it is the one that reads 0.
    const ZKRequestRecordPtr failRecord = ZKIngameRequestBridge::MakeRecord(fail);
    const auto* f = ZKRecordAs<ZKFailedNormalStageInfiniteRequest>(failRecord);
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->IsGiveUp);
    EXPECT_FALSE(f->HasMoved);
    EXPECT_EQ(f->Level, 12);
    EXPECT_EQ(f->MoveLimit, 0);

    // Here the level is the third value and the remaining blocks the fourth, after the give-up
    // flag in first place.
    const ZKRequestRecordPtr puzzleRecord =
        ZKIngameRequestBridge::MakeRecord({ZKIngameRequestKind::FailedPuzzleStage_Level, {1, 0, 3, 9, 40}});
    const auto* puzzle = ZKRecordAs<ZKFailedPuzzleStageLevelRequest>(puzzleRecord);
    ASSERT_TRUE(puzzle);
    EXPECT_TRUE(puzzle->IsGiveUp);
    EXPECT_EQ(puzzle->Level, 3);
    EXPECT_EQ(puzzle->RemainBlockCount, 9);

    // A PvP result carries its stage, the bot flag and win, lose or draw; a
    // result the flow cannot send makes no record.
    const ZKRequestRecordPtr pvpRecord = ZKIngameRequestBridge::MakeRecord({ZKIngameRequestKind::ResultPvp, {301, 1, 2}});
    // Traced by position: 301 is the stage, 1 marks the bot and 2 is a draw.
    const auto* pvp = ZKRecordAs<ZKResultPvpRequest>(pvpRecord);
    ASSERT_TRUE(pvp);
    EXPECT_EQ(pvp->StageMapUID, 301u);
    EXPECT_TRUE(pvp->IsAI);
    EXPECT_EQ(pvp->Result, ZKPvpResult::Draw);
    // The same list with 3 as its result gives a null record, so a caller has to check the record
    // before using it.
    EXPECT_FALSE(ZKIngameRequestBridge::MakeRecord({ZKIngameRequestKind::ResultPvp, {301, 1, 3}}));

    // A held item's use in the play leaves the stock as the item request.
    const ZKRequestRecordPtr useRecord =
        ZKIngameRequestBridge::MakeRecord({ZKIngameRequestKind::UseConsumeItem, {1702}});
    const auto* use = ZKRecordAs<ZKUseConsumeItemRequest>(useRecord);
    ASSERT_TRUE(use);
    EXPECT_EQ(use->ConsumeItemUID, 1702u);

    // The best number 11, the score 2500 and the gold 12 are the second, third and fourth values.
    const ZKRequestRecordPtr mergeRecord =
        ZKIngameRequestBridge::MakeRecord({ZKIngameRequestKind::ClearMergeMatch, {4, 11, 2500, 12, 90}});
    const auto* merge = ZKRecordAs<ZKClearMergeMatchRequest>(mergeRecord);
    ASSERT_TRUE(merge);
    EXPECT_EQ(merge->BestNumber, 11);
    EXPECT_EQ(merge->Score, 2500);
    EXPECT_EQ(merge->Gold, 12);

    ZKRevivalNormalStageLevelResponse refused;
    refused.IsSuccess = false;
    refused.ErrorCode = ZKRevivalNormalStageLevelResponse::Error::IsNotEnoughGold;
    const ZKIngameResponse answer = ZKIngameRequestBridge::MakeResponse(&refused);
    EXPECT_FALSE(answer.Success);
    // Not enough gold is code 0, so a zero code does not mean that nothing went wrong; Success has
    // to be read first.
    EXPECT_EQ(answer.ErrorCode, 0);
    // A null response reads as a failure, so the flow still gets an answer it can act on.
    EXPECT_FALSE(ZKIngameRequestBridge::MakeResponse(nullptr).Success);

    // A PvP result's answer carries the season score it moved, for the popup.
    ZKResultPvpResponse lost;
    lost.IsSuccess = true;
    lost.ScoreChange = -29;
    EXPECT_EQ(ZKIngameRequestBridge::MakeResponse(&lost).ScoreChange, -29);
    // The response still holds -29 here; the 0 below shows that the bridge passes the score on for
    // a successful result and drops it for a refused one.
    lost.IsSuccess = false;
    EXPECT_EQ(ZKIngameRequestBridge::MakeResponse(&lost).ScoreChange, 0) << "a refused result moved nothing";
}

// A clear the processor refuses (no entry opened the play) pays nothing, and
// the flow says so in the log rather than passing it over.
TEST(IngameRequestBridge, ARefusedClearPaysNothingAndIsLoggedAsAnError)
{
    StagePlay p;
    // The capture is in place before the play runs, because the refusal is logged during the play.
    ZKLogCapture log;
    // The clear popup still comes up although the processor refuses the clear, so EnterAndPlay
    // returns true here too.
    ASSERT_TRUE(p.EnterAndPlay(false));
    p.world.data->Update();
    EXPECT_EQ(p.world.Saved().UserData.BestClearStageLevel, 0);
    // The match is on part of the log line, so a change to that wording must be made here as well.
    EXPECT_TRUE(std::ranges::any_of(log.Lines(), [](const std::string& line)
                            { return line.find("refused; nothing was paid") != std::string::npos; }));
}

namespace
{
// What the processor answered an entry, as its receiver step saw it.
struct EntryAnswer
{
    int32_t Level = 0;
    uint32_t StageMapUID = 0;
    int32_t TicketCount = 0;
    bool IsRetry = false;
    // Field by field equality lets a whole list of answers be compared at once, order included.
    bool operator==(const EntryAnswer&) const = default;
};

// The puzzle and Merge Match requests over plain rules, with tickets to
// spend and every entry's answer kept.
struct SideModePlays
{
    // A fresh world for each instance, with both modes registered on one processor. The receiver
    // callbacks keep this, so the struct must stay where it was built.
    ZKRequestTestWorld world;
    ZKSideModeTestRules puzzleRules;
    ZKMergeMatchTestRules mergeRules;
    // Accepted entries land here in the order they were answered; a refused one leaves no trace,
    // which the refusal test relies on.
    std::vector<EntryAnswer> entries;

    SideModePlays()
    {
        ZKSideModeHandlers::Register(*world.processor, puzzleRules);
        ZKMergeMatchHandlers::Register(*world.processor, mergeRules);
        Watch<ZKRequestKind::EnterPuzzleStage_Level>();
        Watch<ZKRequestKind::EnterMergeMatch>();
        // Three puzzle tickets and five for Merge Match cover a first try and a retry, at one and
        // two tickets a try, with one left over in each mode.
        Account().PuzzleContentsData.PuzzleTicket = 3;
        Account().MergeMatchData.Ticket = 5;
        Account().MergeMatchData.SeasonStartTimeSec = ZKMergeMatchTestRules::SeasonStart;
        Account().UserData.PlayGameID = "me";
    }
    // Both entry responses have the same four fields, so one generic lambda serves both kinds. A
    // further kind watched this way needs those fields too.
    template <ZKRequestKind K> void Watch()
    {
        world.receiver.Register<K>([this](const auto& r)
                                   { entries.push_back({r.Level, r.StageMapUID, r.TicketCount, r.IsRetry}); });
    }
    // This is the live account, which tests may change directly; what was stored is read through
    // the world's Saved.
    ZKLocalData_Account& Account() { return world.data->Account; }
    int32_t Tickets(ZKIngameGameKind kind)
    {
        // Any kind other than Puzzle reads the Merge Match tickets, so this is meant for those two
        // kinds alone.
        return kind == ZKIngameGameKind::Puzzle ? Account().PuzzleContentsData.PuzzleTicket
                                                : Account().MergeMatchData.Ticket;
    }
};

// The entry a start info makes, by its fields; none without a record.
struct EntryFields
{
    ZKRequestKind Kind = ZKRequestKind::None;
    int32_t Level = 0;
    bool IsRetry = false;
    bool IgnoreLevelLock = false;
    bool operator==(const EntryFields&) const = default;
};

// Returns nothing when the record is null or of another type, which lets EntryOf try one type
// after another. The kind comes from the record itself, so a right type carrying a wrong kind
// still shows up in the comparison.
template <class R> std::optional<EntryFields> FieldsAs(const ZKRequestRecordPtr& record)
{
    const R* r = ZKRecordAs<R>(record);
    if (!r)
        return std::nullopt;
    return EntryFields{record->RequestKind, r->Level, r->IsRetry, r->IgnoreLevelLock};
}

std::optional<EntryFields> EntryOf(const ZKIngameStartInfo& start, bool isRetry)
{
    const ZKRequestRecordPtr record = ZKIngameRequestBridge::MakeEntryRecord(start, isRetry);
    if (auto f = FieldsAs<ZKEnterNormalStageLevelRequest>(record))
    {
        // The heart flag has no place in EntryFields, so it is checked here for each main level
        // entry.
        EXPECT_TRUE(ZKRecordAs<ZKEnterNormalStageLevelRequest>(record)->UseHeart);
        return f;
    }
    if (auto f = FieldsAs<ZKEnterPuzzleStageLevelRequest>(record))
        return f;
    if (auto f = FieldsAs<ZKEnterMergeMatchRequest>(record))
        return f;
    // A record of a type not tried above fails the test here; otherwise it would look the same as
    // no entry at all.
    EXPECT_FALSE(record) << "an entry of another kind";
    return std::nullopt;
}
} // namespace

// A puzzle level and a Merge Match play from the field, and the retry after
// a failed one, are entered at the processor: each try pays its tickets, so
// the clear that follows pays for a play that was paid for.
TEST(IngameRequestBridge, APuzzleAndAMergeMatchPlayAreEnteredForTheirTicketsBeforeTheirClearPays)
{
    // The layout is the stage map the processor should pick for the level, and ticketBack is what
    // a clear returns: one for the puzzle, none for Merge Match.
    struct Case
    {
        const char* name;
        ZKIngameGameKind kind;
        int32_t level;
        uint32_t layout;
        int32_t ticketsPerTry;
        ZKIngameRequest clear;
        int32_t clearGold;
        int32_t ticketBack;
    };
    for (const Case& c :
         {Case{"puzzle", ZKIngameGameKind::Puzzle, 1, 3001, 1, {ZKIngameRequestKind::ClearPuzzleStage_Level, {1, 40}},
               20, 1},
          Case{"Merge Match", ZKIngameGameKind::MergeMatch, 2, 4002, 2,
               {ZKIngameRequestKind::ClearMergeMatch, {2, 11, 2500, 12, 90}}, 12, 0}})
    {
        SCOPED_TRACE(c.name);
        // Each case gets its own world, so tickets, gold and answers do not carry over from the
        // case before.
        SideModePlays p;
        ZKIngameStartInfo start;
        start.GameKind = c.kind;
        start.FieldLevel = c.level;
        const int32_t before = p.Tickets(c.kind);
        for (const bool retry : {false, true})
        {
            bool entered = false;
            // Two results are checked: the return value says a request was made for this start,
            // and the callback says whether the processor accepted it.
            ASSERT_TRUE(ZKIngameRequestBridge::SendEntry(start, retry,
                                                         [&](const ZKIngameResponse& a) { entered = a.Success; }));
            EXPECT_TRUE(entered) << retry;
        }
        EXPECT_EQ(p.entries, (std::vector<EntryAnswer>{{c.level, c.layout, c.ticketsPerTry, false},
                                                        {c.level, c.layout, c.ticketsPerTry, true}}));
        // Puzzle: 3 - 2 * 1 = 1. Merge Match: 5 - 2 * 2 = 1.
        EXPECT_EQ(p.Tickets(c.kind), before - 2 * c.ticketsPerTry);
        if (c.kind == ZKIngameGameKind::MergeMatch)
        {
            EXPECT_EQ(p.Account().OnlyClientData.LastTryMergeMatchLevel, c.level) << "the play is in progress";
        }

        bool paid = false;
        ASSERT_TRUE(ZKIngameRequestBridge::Send(c.clear, [&](const ZKIngameResponse& a) { paid = a.Success; }));
        EXPECT_TRUE(paid);
        // One sum serves both cases because the mode that was not played adds no gold.
        EXPECT_EQ(p.puzzleRules.gold + p.mergeRules.gold, c.clearGold);
        // Puzzle: 1 + 1 = 2 tickets after the clear. Merge Match: 1 + 0 = 1.
        EXPECT_EQ(p.Tickets(c.kind), before - 2 * c.ticketsPerTry + c.ticketBack);
        p.world.data->Update();
        const ZKLocalData_Account saved = p.world.Saved();
        if (c.kind == ZKIngameGameKind::Puzzle)
        {
            EXPECT_EQ(saved.PuzzleContentsData.BestClearLevel, c.level);
            EXPECT_EQ(saved.PuzzleContentsData.PuzzleTicket, before - 1) << "two tries paid, one clear gave back";
        }
        else
        {
            EXPECT_EQ(saved.MergeMatchData.Score, 2500);
            EXPECT_EQ(saved.MergeMatchData.Ticket, before - 4);
            // The clear closes the try, so the level seen as in progress above is back to 0.
            EXPECT_EQ(saved.OnlyClientData.LastTryMergeMatchLevel, 0);
        }
    }
}

// Too few tickets: the refusal reaches the scene with the entry's own code.
TEST(IngameRequestBridge, ARefusedSideModeEntryAnswersWithItsErrorCode)
{
    SideModePlays p;
    p.Account().PuzzleContentsData.PuzzleTicket = 0;
    // One ticket is still too few for Merge Match, so this covers a short stock and not just an
    // empty one.
    p.Account().MergeMatchData.Ticket = 1;
    for (const ZKIngameGameKind kind : {ZKIngameGameKind::Puzzle, ZKIngameGameKind::MergeMatch})
    {
        ZKIngameStartInfo start;
        start.GameKind = kind;
        start.FieldLevel = 1;
        // The answer starts as a success with code -1, values neither refusal gives, so a callback
        // that never ran would fail the checks.
        ZKIngameResponse answer{true, -1};
        ASSERT_TRUE(ZKIngameRequestBridge::SendEntry(start, false, [&](const ZKIngameResponse& a) { answer = a; }));
        EXPECT_FALSE(answer.Success);
        EXPECT_EQ(answer.ErrorCode, 0) << "NotEnoughGoods";
        // The tickets are still short, yet level 9 answers with the other code: whether the stage
        // can be joined is decided before the tickets are counted.
        start.FieldLevel = 9;
        ASSERT_TRUE(ZKIngameRequestBridge::SendEntry(start, false, [&](const ZKIngameResponse& a) { answer = a; }));
        EXPECT_FALSE(answer.Success);
        EXPECT_EQ(answer.ErrorCode, 1) << "CannotJoinStage";
    }
    EXPECT_TRUE(p.entries.empty());
    // The single ticket is still there, so neither refusal took a payment.
    EXPECT_EQ(p.Tickets(ZKIngameGameKind::MergeMatch), 1);
}

// Every new play of a kind that has an entry request makes its record, with
// the retry mark and the lock the field's plain list opens; the plays that
// are not entered here make none.
TEST(IngameRequestBridge, ANewPlayMakesTheEntryRecordOfItsKind)
{
    const auto startOf = [](ZKIngameGameKind kind, int32_t level)
    {
        ZKIngameStartInfo start;
        start.GameKind = kind;
        start.FieldLevel = level;
        return start;
    };
    ZKIngameStartInfo endless = startOf(ZKIngameGameKind::Normal, 4);
    endless.IsInfinite = true;
    ZKIngameStartInfo tutorial = startOf(ZKIngameGameKind::MergeMatch, 1);
    tutorial.IsMergeMatchTutorial = true;
    // A resumed play carries on from an earlier one, so it is expected to make no new entry and
    // pay nothing again.
    ZKIngameStartInfo resumed = startOf(ZKIngameGameKind::Puzzle, 2);
    resumed.LoadType = ZKIngameLoadType::LoadLastStage;
    struct Case
    {
        const char* name;
        ZKIngameStartInfo start;
        bool isRetry;
        bool openEveryStage;
        // No value means that MakeEntryRecord must return a null record.
        std::optional<EntryFields> entry;
    };
    using K = ZKRequestKind;
    const Case cases[] = {
        {"main level", startOf(ZKIngameGameKind::Normal, 3), false, false,
         EntryFields{K::EnterNormalStage_Level, 3, false, false}},
        {"main level retry", startOf(ZKIngameGameKind::Normal, 3), true, false,
         EntryFields{K::EnterNormalStage_Level, 3, true, false}},
        {"puzzle retry", startOf(ZKIngameGameKind::Puzzle, 2), true, false,
         EntryFields{K::EnterPuzzleStage_Level, 2, true, false}},
        {"puzzle, every stage open", startOf(ZKIngameGameKind::Puzzle, 2), false, true,
         EntryFields{K::EnterPuzzleStage_Level, 2, false, true}},
        {"Merge Match", startOf(ZKIngameGameKind::MergeMatch, 5), false, false,
         EntryFields{K::EnterMergeMatch, 5, false, false}},
        {"Merge Match retry", startOf(ZKIngameGameKind::MergeMatch, 5), true, false,
         EntryFields{K::EnterMergeMatch, 5, true, false}},
        {"endless", endless, false, false, std::nullopt},
        {"PvP", startOf(ZKIngameGameKind::PVP, 1), false, false, std::nullopt},
        {"Merge Match tutorial", tutorial, false, false, std::nullopt},
        {"resumed", resumed, false, false, std::nullopt},
        {"no level", startOf(ZKIngameGameKind::Puzzle, 0), false, false, std::nullopt},
    };
    // The flag lives in the application-wide context, so it is put back when the test ends, even
    // on an early exit, and cannot leak into later tests.
    struct Reset
    {
        ~Reset() { ZKAppContext::Get().OpenEveryStage = false; }
    } reset;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set before the record is made, because the level lock mark is taken from this flag and
        // not from the start info.
        ZKAppContext::Get().OpenEveryStage = c.openEveryStage;
        EXPECT_EQ(EntryOf(c.start, c.isRetry), c.entry);
    }
}

// A main level's entry names the boosters it pays for; the other kinds
// carry none.
TEST(IngameRequestBridge, AMainLevelsEntryNamesTheBoostersItPaysFor)
{
    // The game kind is left at its default, which makes a main level entry.
    ZKIngameStartInfo start;
    start.FieldLevel = 3;
    // The list holds the two chosen boosters, 1701 and 1703; 1702 stands apart as the free one and
    // must not end up in the list.
    const ZKIngameRequestBridge::EntryBoosts boosts{{1701, 1703}, 1702};
    const ZKRequestRecordPtr record = ZKIngameRequestBridge::MakeEntryRecord(start, true, boosts);
    const auto* entry = ZKRecordAs<ZKEnterNormalStageLevelRequest>(record);
    ASSERT_NE(entry, nullptr);
    // The list may be absent, so its presence is asserted before it is read.
    ASSERT_TRUE(entry->BoostIDList);
    EXPECT_EQ(*entry->BoostIDList, (std::vector<uint32_t>{1701, 1703}));
    EXPECT_EQ(entry->FreeBoostID, 1702u);
    const ZKRequestRecordPtr none = ZKIngameRequestBridge::MakeEntryRecord(start, true);
    const auto* plain = ZKRecordAs<ZKEnterNormalStageLevelRequest>(none);
    ASSERT_NE(plain, nullptr);
    // Without boosters the list is absent, which is not the same as present and empty.
    EXPECT_FALSE(plain->BoostIDList) << "no booster chosen, none paid";
}

namespace
{
// The immediate starts the scene host sends on the bus.
class ImmediateStarts final : public ZKBoundMessageReceiver
{
public:
    explicit ImmediateStarts(ZKMessageBus* bus) : ZKBoundMessageReceiver(bus)
    {
        // This is the one message kind registered here, and the cast in OnMessageProc depends on
        // that; registering another would need a check of the kind first.
        RegistReceiver(static_cast<int32_t>(ZKMessageKind::StartStageImmediate));
    }
    void OnMessageProc(const ZKUIMessage& message) override
    {
        const auto& again = static_cast<const ZKStartStageImmediateMessage&>(message);
        retries.push_back(again.IsRetry);
        // The start info is copied, so it can be used after the message is gone. A later message
        // replaces it, while retries keeps one mark for each message.
        start = again.StartInfo;
    }
    std::vector<bool> retries;
    std::optional<ZKIngameStartInfo> start;
};
} // namespace

// The fail popup's retry: the failed play's fail request reaches the
// processor, then the level is entered again as a retry, which the processor
// answers as one and which spends the new try's heart.
TEST(IngameRequestBridge, TheFailPopupsRetryEntersTheLevelAgainAsARetry)
{
    ZKMessageBus bus;
    // The lookup refers to a local bus. Restore is declared after the bus and so runs before it is
    // destroyed, which keeps the sender from finding a dead one.
    ZKMessageSender::SetBusLookup([&bus] { return &bus; });
    struct Restore
    {
        ~Restore() { ZKMessageSender::SetBusLookup({}); }
    } restore;
    ImmediateStarts again(&bus);
    // Only the pieces of StagePlay are used here: the test enters through the bridge, as the scene
    // would, and not through EnterAndPlay.
    StagePlay p(FailingStage);
    std::vector<bool> entries;
    p.world.receiver.Register<ZKRequestKind::EnterNormalStage_Level>(
        [&entries](const ZKEnterNormalStageLevelResponse& r) { entries.push_back(r.IsRetry); });
    const auto enter = [&](const ZKIngameStartInfo& start, bool isRetry)
    {
        bool entered = false;
        // The order around the && matters: SendEntry runs first and its callback sets entered,
        // which is read afterwards. Swapped, the result would be false each time.
        return ZKIngameRequestBridge::SendEntry(start, isRetry,
                                                [&](const ZKIngameResponse& a) { entered = a.Success; }) &&
               entered;
    };

    ASSERT_TRUE(enter(p.start, false));
    ASSERT_TRUE(p.play.Setup(p.start, FailingSeed).ok());
    ASSERT_TRUE(p.play.context.Start());
    p.play.RunToEnd(20000,
                    [&]
                    {
                        // The bus is flushed at each check so that a waiting start message reaches
                        // the receiver; the run ends once one has arrived.
                        bus.Flush();
                        return !again.retries.empty();
                    });
    ASSERT_EQ(again.retries, std::vector<bool>{true}) << "one re-entry, as a retry";
    EXPECT_EQ(p.sceneHost.GetAnswers().FailPopups, 1);
    EXPECT_EQ(p.world.data->Account.OnlyClientData.LastTryStageLevel, 0) << "the failure was answered first";
    // Five hearts less the one for the entry; unlike a clear, the failure gives nothing back.
    EXPECT_EQ(p.rules.HeartCount(), 4) << "the failed play kept its heart";

    // What the scene does with it.
    ASSERT_TRUE(again.start.has_value());
    // The start info and retry mark from the message are sent back unchanged, so this also proves
    // that the message carries enough to enter the level again.
    ASSERT_TRUE(enter(*again.start, again.retries.back()));
    EXPECT_EQ(entries, (std::vector<bool>{false, true}));
    // 5 - 1 - 1 = 3: both entries took a heart and neither was returned.
    EXPECT_EQ(p.rules.HeartCount(), 3);
    EXPECT_EQ(p.world.data->Account.UserData.TotalEnterStageCount, 2);
    // The retry has opened a new try on level 1, so the field that the failure had cleared is set
    // again.
    EXPECT_EQ(p.world.data->Account.OnlyClientData.LastTryStageLevel, 1);
}
