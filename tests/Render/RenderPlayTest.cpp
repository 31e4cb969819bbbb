// A whole headless play through the render bridge, with recording fakes for
// every port: presentation never changes the rules, and it leaves every
// render block on its block's cell and nothing behind in its pools.

#include "ZKBlock.h"
#include "ZKGamePropertyData.h"
#include "ZKGradePointTable.h"
#include "ZKIngameLocalData.h"
#include "ZKSkillInstance.h"
#include "ZKIngamePlayFixture.h"
#include "ZKRenderFakes.h"
#include "ZKRenderKindScript.h"
#include "ZKRenderPresentation.h"
#include "ZKActor.h"
#include "ZKActorManager.h"
#include "ZKStageCategory.h"
#include "ZKStageData.h"

#include "engine/Preferences.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

using namespace ZKIngamePlayTest;
using namespace ZKRenderTest;

namespace
{
struct Outcome
{
    uint32_t checksum = 0;
    uint64_t draws = 0;
    int32_t turn = 0;
    bool left = false;
    bool operator==(const Outcome&) const = default;
};

// The clear bonus draws its seed from the clock; a fixed one makes two
// plays comparable.
uint64_t FixedTicks()
{
    return 20261230;
}

Outcome OutcomeOf(Play& play)
{
    Outcome o;
    o.checksum = *play.context.GetBoard().ComputeChecksum();
    o.draws = play.context.GetRandom().GetDrawCount();
    o.turn = play.context.GetInfo().Turn;
    o.left = play.host.HasLeft();
    return o;
}

struct BridgePlay
{
    FakeRenderBlocks blocks;
    FakeBoardView view;
    FakeEffects effects;
    // The port the play's effects go to; a recorder of the kinds' HUD
    // calls may stand in.
    ZKIRenderEffectPort* effectsPort = &effects;
    KindLog log;
    KindEffects hud;
    // The kinds' recorder takes the effects: flights take these seconds.
    void ShowFlights(float seconds)
    {
        hud.Log = &log;
        hud.FlightSeconds = seconds;
        effectsPort = &hud;
    }
    FakeSound sound;
    ZKRenderPresentation bridge;
    // The defaults, which a test may tune before the start.
    ZKGamePropertyData properties;
    // What the player brings.
    std::vector<ZKPlayerWeaponEntry> weapons;
    // The device's in-game flags, in memory.
    struct MemoryLocal
    {
        engine::Preferences Prefs;
        ZKIngameLocalData Data{Prefs};
        MemoryLocal()
        {
            Prefs.UseMemoryOnly();
            Data.Init();
        }
    } local;
    // Books nothing unless a test gives it points.
    ZKGradePointTable grades;
    Play play{[this](ZKIngameContext::Services& s)
              {
                  s.GradePoints = &grades;
                  s.LocalData = &local.Data;
                  s.Presentation = &bridge;
                  s.Ticks = FixedTicks;
                  s.Properties = &properties;
              }};

    bool Start(uint32_t stage, int32_t seed, bool pvp = false)
    {
        ZKRenderManager::Services s;
        s.Board = &play.context.GetBoard();
        s.Blocks = &blocks;
        s.BoardView = &view;
        s.Effects = effectsPort;
        s.Sound = &sound;
        s.Info = &play.context.GetInfo();
        s.Properties = &properties;
        ZKIngameStartInfo start = Play::MakeStart(stage, 0, pvp);
        start.Players[0].Weapons = weapons;
        if (!bridge.Initialize(s) || !play.Setup(start, seed).ok())
            return false;
        view.Columns = play.context.GetBoard().GetWidth();
        view.Rows = play.context.GetBoard().GetHeight();
        bridge.GetManager().BuildBoardRenderBlocks();
        return play.context.Start();
    }
    // Blocks of the play window whose render block is not on their cell.
    std::vector<std::string> Misplaced()
    {
        std::vector<std::string> out;
        const ZKBoardModel& board = play.context.GetBoard();
        for (int y = board.GetTop(); y < board.GetBottom(); ++y)
            for (int x = board.GetLeft(); x < board.GetRight(); ++x)
            {
                const ZKBlock* b = board.GetBlock(x, y);
                if (!b || b->Color == ZKBlockColor::Empty || b->Uid == 0)
                    continue;
                const FakeRenderBlock* r = blocks.Find(b->Uid);
                if (!r)
                    out.push_back("no render block at " + std::to_string(x) + "," + std::to_string(y));
                else if (r->Grid != ZKGridPoint(x, y) || r->Position.X != static_cast<float>(x) ||
                         r->Position.Y != static_cast<float>(y))
                    out.push_back("block at " + std::to_string(x) + "," + std::to_string(y) + " shown at " +
                                  std::to_string(r->Position.X) + "," + std::to_string(r->Position.Y));
            }
        return out;
    }
};

// Plays to the end and lets the presentation run out; then the HUD's mission
// icons must show the play's counts.
void PlayToTheEndAndExpectTheHudOnTheMissions(BridgePlay& bridged)
{
    bridged.play.RunToEnd(400000);
    bridged.bridge.SetSkip(false);
    for (int i = 0; i < 600 && bridged.bridge.HasQueuedPresentation(); ++i)
        bridged.bridge.Update(ZKIngameFrame{});
    const auto& targets = bridged.play.context.GetInfo().MissionTargets;
    ASSERT_FALSE(targets.empty());
    for (size_t i = 0; i < targets.size(); ++i)
        EXPECT_EQ(bridged.hud.MissionCounts[static_cast<int32_t>(i)], targets[i].CurrentCount) << "mission " << i;
    EXPECT_TRUE(bridged.bridge.CheckBalanced());
}

// Every sample stage, PvP against a bot included.
TEST(RenderPlay, APlayThroughTheBridgeEndsAsTheHeadlessPlayDoes)
{
    size_t played = 0;
    for (const auto& [stage, data] : Tables::Get().Stages->Datas)
    {
        if (!data)
            continue;
        SCOPED_TRACE("stage " + std::to_string(stage));
        const bool pvp = data->StageMode == ZKStageMode::Pvp;
        Play headless([](ZKIngameContext::Services& s) { s.Ticks = FixedTicks; });
        ASSERT_TRUE(headless.Setup(Play::MakeStart(stage, 0, pvp), Seed).ok());
        ASSERT_TRUE(headless.context.Start());
        headless.RunToEnd(200000);
        const Outcome expected = OutcomeOf(headless);
        ASSERT_TRUE(expected.left) << "the headless play ends";

        // Flights that take their time: the turns wait for them to land.
        BridgePlay bridged;
        bridged.ShowFlights(0.3f);
        ASSERT_TRUE(bridged.Start(stage, Seed, pvp));
        bridged.play.RunToEnd(400000);
        EXPECT_EQ(OutcomeOf(bridged.play), expected);
        EXPECT_GT(bridged.play.frames, headless.frames) << "the bridge's falls were waited for";
        EXPECT_GT(bridged.sound.Drops, 0) << "blocks fell and landed";
        EXPECT_EQ(bridged.Misplaced(), std::vector<std::string>{});
        // What is still queued at the end plays out; then nothing is left.
        for (int i = 0; i < 600 && bridged.bridge.HasQueuedPresentation(); ++i)
            bridged.bridge.Update(ZKIngameFrame{});
        EXPECT_TRUE(bridged.bridge.CheckBalanced());
        bridged.bridge.Release();
        ++played;
    }
    EXPECT_GE(played, 14u);
}

// Every swap, its matches and the falls that follow leave each render block
// on its block's cell, whenever the board stands still for input.
TEST(RenderPlay, EveryStillBoardHasItsRenderBlocksOnTheirCells)
{
    BridgePlay bridged;
    ASSERT_TRUE(bridged.Start(ClearingStage, Seed));
    int checked = 0;
    bridged.play.RunToEnd(200000,
                          [&]
                          {
                              if (bridged.play.Kind() == ZKIngameProcessKind::InputIdle &&
                                  !bridged.bridge.HasQueuedPresentation())
                              {
                                  const std::vector<std::string> misplaced = bridged.Misplaced();
                                  EXPECT_EQ(misplaced, std::vector<std::string>{})
                                      << "frame " << bridged.play.frames;
                                  ++checked;
                                  return !misplaced.empty();
                              }
                              return false;
                          });
    EXPECT_GT(checked, 5);
    bridged.bridge.Release();
}
// A drag the rules refuse still shows on the blocks: a swap that matches
// nothing moves both and swings them back with its sound, a drag onto a
// diagonal neighbour shakes the dragged block; a drag while the board still
// moves nudges the dragged block toward the other.
TEST(RenderPlay, ARefusedOrEarlyDragShowsOnTheBlocks)
{
    enum class Drag
    {
        NoMatch,
        Diagonal,
        WhileTheBoardMoves,
    };
    struct Case
    {
        const char* name;
        Drag drag;
        int refused;    // blocks told to swing back
        bool quake;     // the dragged block shakes
        bool nudge;     // the dragged block nudges
        int wrongSwaps; // the refusal's sound
    } cases[] = {
        {"a swap that matches nothing", Drag::NoMatch, 2, false, false, 1},
        {"onto a diagonal neighbour", Drag::Diagonal, 0, true, false, 0},
        {"while the board still moves", Drag::WhileTheBoardMoves, 0, false, true, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BridgePlay bridged;
        std::vector<std::string> told;
        bridged.blocks.Listener = [&told](const std::string& what) { told.push_back(what); };
        ASSERT_TRUE(bridged.Start(ClearingStage, Seed));
        ZKIngameContext& context = bridged.play.context;
        const auto still = [&]
        {
            return bridged.play.Kind() == ZKIngameProcessKind::InputIdle && !bridged.bridge.HasQueuedPresentation();
        };
        bridged.play.RunToEnd(20000, still);
        ASSERT_TRUE(still());
        const ZKBoardModel& board = context.GetBoard();
        ZKPlayerInputController& input = context.GetInputController();
        const auto drag = [&](ZKGridPoint a, ZKGridPoint b)
        {
            input.OnPressBlock(board.GetBlock(a)->Uid);
            input.OnDragToBlock(board.GetBlock(b)->Uid);
        };
        ZKGridPoint dragged = ZKGridPoint::None();
        if (c.drag == Drag::NoMatch)
        {
            const auto pair = FindSwapPair(context, false);
            ASSERT_TRUE(pair);
            dragged = pair->first;
            drag(pair->first, pair->second);
        }
        else if (c.drag == Drag::Diagonal)
        {
            dragged = {board.GetLeft() + 2, board.GetTop() + 2};
            drag(dragged, {dragged.x + 1, dragged.y + 1});
        }
        else
        {
            const auto pair = FindSwapPair(context, true);
            ASSERT_TRUE(pair);
            drag(pair->first, pair->second);
            // Into the matching, while blocks still fall: then another drag.
            bridged.play.RunToEnd(bridged.play.frames + 2000,
                                  [&] { return context.GetGameMode()->IsBlockLoopInPhaseTwo(); });
            ASSERT_TRUE(context.GetGameMode()->IsBlockLoopInPhaseTwo());
            ASSERT_TRUE(bridged.bridge.HasQueuedPresentation());
            // Two plain blocks side by side that stand still on screen.
            std::optional<std::pair<ZKGridPoint, ZKGridPoint>> next;
            for (int y = board.GetTop(); y < board.GetBottom() && !next; ++y)
                for (int x = board.GetLeft(); x + 1 < board.GetRight() && !next; ++x)
                {
                    const ZKBlock* l = board.GetBlock(x, y);
                    const ZKBlock* r = board.GetBlock(x + 1, y);
                    if (!l || !r || !ZKBlock::IsMatchColor(l->Color) || !ZKBlock::IsMatchColor(r->Color))
                        continue;
                    const FakeRenderBlock* lr = bridged.blocks.Find(l->Uid);
                    const FakeRenderBlock* rr = bridged.blocks.Find(r->Uid);
                    if (lr && rr && !lr->IsBusy() && !rr->IsBusy())
                        next = std::pair{ZKGridPoint{x, y}, ZKGridPoint{x + 1, y}};
                }
            ASSERT_TRUE(next);
            told.clear();
            dragged = next->first;
            drag(next->first, next->second);
        }
        const std::string uid = std::to_string(board.GetBlock(dragged)->Uid) + " ";
        bridged.play.RunToEnd(bridged.play.frames + 3);
        int refused = 0;
        bool quake = false;
        bool nudge = false;
        for (const std::string& line : told)
        {
            refused += line.find(" refused ") != std::string::npos ? 1 : 0;
            quake = quake || line == uid + "quake";
            nudge = nudge || line.rfind(uid + "nudge", 0) == 0;
        }
        EXPECT_EQ(refused, c.refused) << ::testing::PrintToString(told);
        EXPECT_EQ(quake, c.quake) << ::testing::PrintToString(told);
        EXPECT_EQ(nudge, c.nudge) << ::testing::PrintToString(told);
        EXPECT_EQ(bridged.sound.WrongSwaps, c.wrongSwaps);
        bridged.bridge.Release();
    }
}

// The HUD's mission icons end on the play's counts, whether the play was
// watched or fast-forwarded through part of it: a count still in the air
// when the presentation is cut off lands at once.
TEST(RenderPlay, TheHudEndsOnThePlaysMissionCountsWatchedOrSkipped)
{
    for (const bool skipPart : {false, true})
    {
        SCOPED_TRACE(skipPart ? "part of the play skipped" : "watched");
        BridgePlay bridged;
        bridged.ShowFlights(0.4f);
        ASSERT_TRUE(bridged.Start(ClearingStage, Seed));
        if (skipPart)
        {
            // Into the play with flights in the air, then a stretch without
            // presentation, then watched again.
            bridged.play.RunToEnd(200000, [&] { return bridged.play.context.GetInfo().TargetMoveBusy > 0; });
            ASSERT_GT(bridged.play.context.GetInfo().TargetMoveBusy, 0);
            bridged.bridge.SetSkip(true);
            const int until = bridged.play.frames + 300;
            bridged.play.RunToEnd(until);
            bridged.bridge.SetSkip(false);
        }
        PlayToTheEndAndExpectTheHudOnTheMissions(bridged);
        bridged.bridge.Release();
    }
}
// A play fast-forwarded from its first frames to its end ends on the HUD of
// the same play watched: the frogs' and cars' missions counted at their
// goals, the ice floor's pieces flown to its icon.
TEST(RenderPlay, ASkippedPlayEndsOnTheHudOfTheWatchedOne)
{
    const uint32_t frogsAndCars = 108;
    const uint32_t covers = 103;
    for (const uint32_t stage : {frogsAndCars, covers})
    {
        SCOPED_TRACE("stage " + std::to_string(stage));
        std::map<int32_t, int32_t> hud[2];
        for (const bool skip : {false, true})
        {
            SCOPED_TRACE(skip ? "skipped" : "watched");
            BridgePlay bridged;
            bridged.ShowFlights(0.3f);
            ASSERT_TRUE(bridged.Start(stage, Seed));
            if (skip)
            {
                bridged.play.RunToEnd(30);
                bridged.bridge.SetSkip(true);
            }
            PlayToTheEndAndExpectTheHudOnTheMissions(bridged);
            hud[skip] = bridged.hud.MissionCounts;
            bridged.bridge.Release();
        }
        EXPECT_EQ(hud[true], hud[false]);
    }
}
// A PvP game against a bot: the panels' HP moves only as the flights land,
// and ends on what the actors hold.
TEST(RenderPlay, ThePanelsEndOnTheActorsHp)
{
    const uint32_t pvpStage = 112;
    BridgePlay bridged;
    bridged.ShowFlights(0.3f);
    ASSERT_TRUE(bridged.Start(pvpStage, Seed, true));
    ZKActorManager& actors = bridged.play.context.GetActors();
    std::map<int32_t, int32_t> startHp;
    for (const int32_t id : {1, 2})
    {
        ASSERT_NE(actors.FindActorById(id), nullptr);
        startHp[id] = actors.FindActorById(id)->GetSkillSet().GetHp();
    }
    bridged.play.RunToEnd(400000);
    for (int i = 0; i < 600 && bridged.bridge.HasQueuedPresentation(); ++i)
        bridged.bridge.Update(ZKIngameFrame{});
    int changes = 0;
    for (const int32_t id : {1, 2})
    {
        const int32_t hp = actors.FindActorById(id)->GetSkillSet().GetHp();
        EXPECT_EQ(startHp[id] + bridged.hud.Hp[id], hp) << "actor " << id;
        changes += hp != startHp[id] ? 1 : 0;
    }
    EXPECT_GT(changes, 0) << "blocks hit or healed";
    EXPECT_TRUE(bridged.bridge.CheckBalanced());
    bridged.bridge.Release();
}
} // namespace

namespace
{
bool Logged(const BridgePlay& bridged, const std::string& start)
{
    for (const std::string& line : bridged.log.Lines)
        if (line.find(' ' + start) != std::string::npos)
            return true;
    return false;
}

// The directs the play sends from its own steps reach the screen: the
// blocks' greeting wave, a tall board's scroll to its start and on to its
// next round, the grade talk of a well-scored turn and the ready mark of a
// charged skill in PvP, each from a play the bots play to its end.
TEST(RenderPlay, ThePlaysOwnDirectsReachTheScreen)
{
    const uint32_t tall = 111;
    const uint32_t pvp = 112;
    struct Case
    {
        const char* what;
        uint32_t stage;
        bool pvp;
        const char* line; // what the screen was told, or empty for the blocks
    } cases[] = {
        {"the blocks greet the first turn", 101, false, ""},
        {"a tall board scrolls to its start", tall, false, "scroll "},
        {"the next round scrolls into the window", tall, false, "cells 9.."},
        {"a well-scored turn talks", 101, false, "talk "},
        {"a charged skill shows it is ready", pvp, true, "skill ready "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        BridgePlay bridged;
        int greeted = 0;
        bridged.blocks.Listener = [&greeted](const std::string& what)
        { greeted += what.find(" idle after ") != std::string::npos ? 1 : 0; };
        bridged.ShowFlights(0.3f);
        // The shipped talk steps.
        bridged.properties.m_GradePointDirectValueList = {1000, 3000, 6000};
        bridged.grades.GradePointPerAttack = 100;
        if (c.pvp)
            bridged.weapons = {{1501, 1}};
        ASSERT_TRUE(bridged.Start(c.stage, Seed, c.pvp));
        if (c.pvp)
        {
            // The player's skill fills up during the rival's turn.
            ZKIngameContext& context = bridged.play.context;
            bridged.play.RunToEnd(400000,
                                  [&]
                                  {
                                      return bridged.play.Kind() == ZKIngameProcessKind::InputIdle &&
                                             context.GetActors().CurrentActorId == 2;
                                  });
            ZKSkillInstance* skill = context.GetActors().FindActorById(1)->GetSkillSet().GetSkillAt(0);
            ASSERT_NE(skill, nullptr);
            skill->AddCollected(skill->GetRequirement());
        }
        bridged.play.RunToEnd(400000);
        if (*c.line == '\0')
            EXPECT_GT(greeted, 40) << "every block of the window";
        else
            EXPECT_TRUE(Logged(bridged, c.line)) << ::testing::PrintToString(bridged.log.Lines);
        bridged.bridge.Release();
    }
}
} // namespace

namespace
{
// A press the rules cannot take says so on the board: a drag across a wall
// warns on the wall's far cell, a press in the rival's half on its block.
TEST(RenderPlay, ADragAcrossAWallOrAPressInTheRivalsHalfWarns)
{
    const uint32_t walls = 104;
    const uint32_t pvp = 112;
    for (const bool wall : {true, false})
    {
        SCOPED_TRACE(wall ? "across a wall" : "in the rival's half");
        BridgePlay bridged;
        bridged.ShowFlights(0.3f);
        ASSERT_TRUE(bridged.Start(wall ? walls : pvp, Seed, !wall));
        ZKIngameContext& context = bridged.play.context;
        const auto still = [&]
        {
            return bridged.play.Kind() == ZKIngameProcessKind::InputIdle && !bridged.bridge.HasQueuedPresentation() &&
                   context.GetActors().CurrentActorId == 1;
        };
        bridged.play.RunToEnd(20000, still);
        ASSERT_TRUE(still());
        const ZKBoardModel& board = context.GetBoard();
        ZKPlayerInputController& input = context.GetInputController();
        std::string expected;
        for (int y = board.GetTop(); y + 1 < board.GetBottom() && expected.empty(); ++y)
            for (int x = board.GetLeft(); x < board.GetRight() && expected.empty(); ++x)
            {
                const ZKBlock* a = board.GetBlock(x, y);
                const ZKBlock* b = board.GetBlock(x, y + 1);
                if (!a || !b || !a->IsMovable() || !b->IsMovable())
                    continue;
                if (wall && board.HasWallBetween({x, y}, {x, y + 1}))
                {
                    input.OnPressBlock(a->Uid);
                    input.OnDragToBlock(b->Uid);
                    expected = "wall warning " + KindLog::Cell(ZKGridPoint{x, y + 1});
                }
                else if (!wall && !context.GetBlockProcess().IsInPlayArea(x, y, true))
                {
                    input.OnPressBlock(a->Uid);
                    expected = "swap warning " + KindLog::Cell(ZKGridPoint{x, y});
                }
            }
        ASSERT_FALSE(expected.empty());
        bridged.play.RunToEnd(bridged.play.frames + 3);
        EXPECT_TRUE(Logged(bridged, expected)) << ::testing::PrintToString(bridged.log.Lines);
        bridged.bridge.Release();
    }
}
} // namespace

namespace
{
// The first hint to merge two specials explains the merge, once per device.
TEST(RenderPlay, TheFirstHintToMergeTwoSpecialsExplainsTheMergeOnce)
{
    BridgePlay bridged;
    bridged.ShowFlights(0.3f);
    ASSERT_TRUE(bridged.Start(ClearingStage, Seed));
    ZKIngameContext& context = bridged.play.context;
    const auto still = [&]
    { return bridged.play.Kind() == ZKIngameProcessKind::InputIdle && !bridged.bridge.HasQueuedPresentation(); };
    bridged.play.RunToEnd(20000, still);
    ASSERT_TRUE(still());
    context.GetBlockAI(1)->IsOn = false;
    ZKBoardModel& board = context.GetBoard();
    const ZKGridPoint a{board.GetLeft() + 3, board.GetTop() + 4};
    board.GetBlock(a)->Type = ZKBlockType::G_StripeBomb_X;
    board.GetBlock({a.x + 1, a.y})->Type = ZKBlockType::G_StripeBomb_Y;
    const auto explained = [&]
    {
        int n = 0;
        for (const std::string& line : bridged.log.Lines)
            n += line.find(" explain ") != std::string::npos ? 1 : 0;
        return n;
    };
    // Long enough for several hints.
    const float interval = bridged.properties.m_FindPossibleSwapBlockCheckTimeInterval;
    bridged.play.RunToEnd(bridged.play.frames + static_cast<int>(interval * 60.0f * 3.0f) + 600);
    EXPECT_EQ(explained(), 1) << ::testing::PrintToString(bridged.log.Lines);
    EXPECT_TRUE(bridged.local.Data.IsExplainShown(false));
    bridged.bridge.Release();
}
} // namespace

namespace
{
// A frog's and a car's hops are timed by their hop clip on screen: the play
// asks the views for it as each one sets off.
TEST(RenderPlay, AFrogsOrACarsWalkAsksTheLengthOfItsHopClip)
{
    const uint32_t frogsAndCars = 108;
    BridgePlay bridged;
    int hops = 0;
    bridged.blocks.ClipListener = [&hops](ZKUIBlockObjectType kind, ZKBlockObjectAnimKind anim)
    {
        hops += (kind == ZKUIBlockObjectType::Frog || kind == ZKUIBlockObjectType::Car) &&
                        anim == ZKBlockObjectAnimKind::MoveShort
                    ? 1
                    : 0;
    };
    ASSERT_TRUE(bridged.Start(frogsAndCars, Seed));
    bridged.play.RunToEnd(400000);
    EXPECT_GT(hops, 0);
    bridged.bridge.Release();
}
} // namespace

namespace
{
// A matched block of a match colour bursts into its colour's sparkle, as
// the board sees it in a play; the plain burst is left to the rest.
TEST(RenderPlay, MatchedBlocksOfAMatchColourBurstIntoTheirSparkle)
{
    BridgePlay bridged;
    bridged.ShowFlights(0.3f);
    bridged.hud.Jewels = true;
    ASSERT_TRUE(bridged.Start(ClearingStage, Seed));
    bridged.play.RunToEnd(400000);
    int jewels = 0;
    std::vector<std::string> plainOfAMatchColour;
    for (const std::string& line : bridged.log.Lines)
    {
        jewels += line.find(" jewel ") != std::string::npos ? 1 : 0;
        const size_t at = line.find(" destroyed ");
        if (at == std::string::npos)
            continue;
        // "destroyed (x,y) colour size"
        const size_t colour = line.find(' ', line.find(')', at)) + 1;
        if (ZKBlock::IsMatchColor(static_cast<ZKBlockColor>(std::stoi(line.substr(colour)))))
            plainOfAMatchColour.push_back(line);
    }
    EXPECT_GT(jewels, 20);
    EXPECT_EQ(plainOfAMatchColour, std::vector<std::string>{});
    bridged.bridge.Release();
}
} // namespace
