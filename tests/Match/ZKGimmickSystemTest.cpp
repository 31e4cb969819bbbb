/*
 * Checks the gimmick processes that act at the start and the end of a turn, run through
 * ZKGimmickSystem. Start builds the board and then wires factory and system to it, so it comes
 * before any placing. After that a test sets up blocks, floors and actors and calls RunTurnStart,
 * RunTurnEnd or both. Chocolate needs both calls, because its count from the turn's start decides
 * at the end whether it spreads; outlets act at the start and cannons at the end. The flag passed
 * to both calls stands for the special input mode, in which outlets and cannons do nothing.
 */
#include "ZKProcessTestSupport.h"

#include "ZKActor.h"
#include "ZKBoardCell.h"
#include "ZKGimmickProcessFactory.h"
#include "ZKGimmickSystem.h"
#include "ZKSkillInstance.h"

namespace
{
using T = ZKBlockType;
using O = ZKBlockOverlay;
using C = ZKBlockCover;
using K = ZKGimmickProcessKind;

// A play with its gimmick system wired as the in-game context wires it.
struct GimmickPlay : ZKProcessPlay
{
    // Both members work on pointers to the play's own board, process and sink. These belong to the
    // base class, so they are built before the two and destroyed after them. A started play must
    // stay where it is, as a copy would still point into the first one.
    ZKGimmickProcessFactory Factory;
    ZKGimmickSystem System;

    // Returns void because the ASSERT macros can be used only in functions without a result. The
    // seed is fixed by default, so random choices repeat from run to run.
    void Start(const std::vector<std::string>& rows, int seed = 7)
    {
        Build(rows, seed);
        ZKGimmickProcess::References refs;
        refs.Board = &Board;
        refs.Actors = &Actors;
        refs.Process = &Process;
        refs.Random = &Rng;
        refs.Render = &Sink;
        refs.Info = &Info;
        // The cannon tests count on these two powers: 3 is what one cannon takes from the opponent
        // and 2 is what one special cannon adds to a skill.
        refs.CannonAttackPower = 3;
        refs.CannonSPPower = 2;
        ASSERT_TRUE(Factory.Init(refs));
        ASSERT_TRUE(System.Init(&Board, &Process, &Factory));
    }
    // A covered block gets 1 in the Setup slot after its HP and an uncovered one 0, so an overlay
    // is never set up without a value of its own.
    ZKBlock* Place(int x, int y, T type, int hp = 1, O overlay = O::None)
    {
        ZKBlock* b = Board.GetBlock(x, y);
        b->Setup(ZKBlockColor::Gimmick, type, overlay, C::None, hp, overlay == O::None ? 0 : 1, 0, 0, 0, 0);
        return b;
    }
    // The actor gets id 2, which the cannon records name as their target. The raw pointer is taken
    // before the move, since the unique_ptr is empty afterwards; the actor list owns the object
    // from then on.
    ZKActor* AddOpponent(int hp)
    {
        auto other = std::make_unique<ZKActor>();
        other->Setup(ZKActorSide::Enemy, 2);
        other->SetupPlay(hp, false, 0, Board.GetWidth(), 0, Board.GetHeight());
        ZKActor* raw = other.get();
        Actors.AddActor(std::move(other));
        return raw;
    }
    int CountType(T type) const
    {
        int n = 0;
        for (const ZKBlock* b : Board.GetBlocks())
            n += b->Type == type ? 1 : 0;
        return n;
    }
};

// Five columns by four rows, so the block at (2, 2) has all eight neighbours. The chocolate test
// needs that to tell sides from corners.
const std::vector<std::string> Plain = {"RGPYR", "GPYRG", "PYRGP", "YRGPY"};
} // namespace

TEST(ZKGimmickSystem, TheFactoryMakesEveryListedKindAndTheSystemHoldsThemInOrder)
{
    GimmickPlay play;
    play.Start(Plain);
    // Built from the kind list itself, so its order is the order the system must hold and a new
    // kind is covered without a change here.
    const K listed[] = {
#define ZK_GIMMICK_KIND_ROW(name, number) K::name,
        ZK_GIMMICK_PROCESS_KINDS(ZK_GIMMICK_KIND_ROW)
#undef ZK_GIMMICK_KIND_ROW
    };
    ASSERT_EQ(play.System.GetProcessCount(), std::size(listed));
    for (size_t i = 0; i < std::size(listed); ++i)
    {
        EXPECT_EQ(play.System.GetProcess(i)->GetKind(), listed[i]);
        auto made = play.Factory.Create(listed[i]);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetKind(), listed[i]);
        // Sides and corners are summed apart because each set must come to 1 by itself. Changing
        // one weight means balancing it within the same set.
        float side = 0.0f, corner = 0.0f;
        for (const ZKGimmickOffset& o : made->GetSideOffsets())
            side += o.GetWeight();
        for (const ZKGimmickOffset& o : made->GetCornerOffsets())
            corner += o.GetWeight();
        EXPECT_FLOAT_EQ(side, 1.0f);
        EXPECT_FLOAT_EQ(corner, 1.0f);
    }
    // None and MaxCount are values of the enum but no processes, so the factory answers null for
    // them.
    EXPECT_EQ(play.Factory.Create(K::None), nullptr);
    EXPECT_EQ(play.Factory.Create(K::MaxCount), nullptr);

    // With empty references Init refuses, and Create then gives null even for a listed kind, so a
    // caller has to check both results.
    ZKGimmickProcessFactory bare;
    EXPECT_FALSE(bare.Init({}));
    EXPECT_EQ(bare.Create(K::Chocolate), nullptr);
    ZKGimmickSystem none;
    EXPECT_FALSE(none.Init(&play.Board, &play.Process, nullptr));
}

TEST(ZKGimmickSystem, ChocolateSpreadsOnlyOntoPlainBlocksWhenNoneWentThisTurn)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, int>> blocked; // neighbours made into bricks
        bool destroyOne;
        bool spreads;
        bool diagonal;
    };
    // The third case turns the four side neighbours of (2, 2) into bricks, which leaves the
    // corners. In the first case all eight are free and a side must be taken, so corners are the
    // second choice.
    const Case cases[] = {
        {"free sides", {}, false, true, false},
        {"a chocolate went this turn", {}, true, false, false},
        {"only corners free", {{1, 2}, {3, 2}, {2, 1}, {2, 3}}, false, true, true},
    };
    for (const Case& c : cases)
    {
        GimmickPlay play;
        play.Start(Plain);
        play.Place(2, 2, T::G_Chocolate, 2);
        ZKBlock* other = play.Place(0, 0, T::G_Chocolate, 1, O::Jelly); // covered: never spreads
        for (const auto& [x, y] : c.blocked)
            play.Place(x, y, T::G_Brick);
        play.Board.GetBlock(4, 0)->Setup(ZKBlockColor::Joker, T::Normal, O::None, C::None, 0, 0, 0, 0, 0, 0);
        // The turn's start notes 2 chocolates, the covered one included. When that one is removed
        // before the turn's end, the loss alone keeps the other from spreading.
        ASSERT_TRUE(play.System.RunTurnStart(false));
        EXPECT_EQ(play.Info.ChocolateCount, 2);
        if (c.destroyOne)
            play.Board.ResetBlock(other);
        // Counted after the removal, so the expected totals are 2 + 1 = 3 where it spreads and 1 +
        // 0 = 1 where one went.
        const int before = play.CountType(T::G_Chocolate);
        // The cannons answer true whatever they found, so the count tells.
        play.System.RunTurnEnd(false);
        EXPECT_EQ(play.CountType(T::G_Chocolate), before + (c.spreads ? 1 : 0)) << c.name;
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickRedBrickBlock), c.spreads ? 1u : 0u) << c.name;
        if (!c.spreads)
            continue;
        const auto* r = play.Sink.FindQueued<ZKRenderData_GimmickRedBrickBlock>();
        ASSERT_NE(r->RecordB, nullptr);
        // RecordA is the chocolate that spreads and RecordB the block it takes over. A side
        // differs from (2, 2) in one coordinate and a corner in both, so (1, 2) counts as a side
        // and (1, 1) as diagonal.
        const ZKGridPoint to = r->RecordB->Position;
        EXPECT_EQ(r->RecordA->Position, (ZKGridPoint{2, 2})) << c.name << ": the covered one never spreads";
        EXPECT_EQ(std::abs(to.x - 2) == 1 && std::abs(to.y - 2) == 1, c.diagonal) << c.name;
        EXPECT_EQ(play.Board.GetBlock(to)->Hp, 2) << "the new chocolate takes the source's HP";
        EXPECT_EQ(play.Board.GetBlock(4, 0)->Color, ZKBlockColor::Joker);
    }
}

TEST(ZKGimmickSystem, ANewChocolateRaisesAnOpenChocolateMission)
{
    GimmickPlay play;
    play.Start(Plain);
    ZKMissionTarget target;
    target.Init(3, ZKBlockColor::Gimmick, T::G_Chocolate, O::None, C::None, ZKCellFloor::None, false, false);
    play.Info.AddMissionTarget(target);
    play.Place(2, 2, T::G_Chocolate);
    play.System.RunTurnStart(false);
    ASSERT_TRUE(play.System.RunTurnEnd(false));
    // The mission asked for 3 and the chocolate that has just grown adds one to it, giving 4. The
    // record's Index 0 is that target's position.
    EXPECT_EQ(play.Info.MissionTargets[0].TargetCount, 4);
    EXPECT_EQ(play.Sink.FindQueued<ZKRenderData_GimmickRedBrickBlock>()->Index, 0);
}

TEST(ZKGimmickSystem, PowerOutletsMakeBombsOfPlainBlocksOutsideASpecialInputMode)
{
    for (const bool special : {false, true})
    {
        GimmickPlay play;
        play.Start(Plain);
        play.Board.GetCell(1, 1)->Floor = ZKCellFloor::PowerOutlet;
        play.Board.GetCell(3, 2)->Floor = ZKCellFloor::PowerOutlet;
        play.Place(3, 2, T::G_DiamondBomb); // a bomb already there stays
        // Place gives its blocks the Gimmick colour, so the bomb gets a match colour afterwards.
        play.Board.GetBlock(3, 2)->Color = ZKBlockColor::Red;
        const uint64_t draws = play.Rng.GetDrawCount();
        play.System.RunTurnStart(special);
        const ZKBlock* made = play.Board.GetBlock(1, 1);
        EXPECT_EQ(made->IsFreeBomb(), !special);
        EXPECT_EQ(play.Board.GetBlock(3, 2)->Type, T::G_DiamondBomb);
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickPowerOutlet), special ? 0u : 1u);
        if (special)
        {
            // In the special mode not even a random number is drawn, so the draws that follow are
            // the same as on a board without outlets.
            EXPECT_EQ(play.Rng.GetDrawCount(), draws);
            continue;
        }
        EXPECT_EQ(made->Hp, 1);
        EXPECT_EQ(made->Color, ZKBlockColor::Purple) << "its colour stays";
        const bool stripe = made->Type == T::G_StripeBomb_X || made->Type == T::G_StripeBomb_Y;
        // One draw goes to the choice of the bomb. A stripe bomb exists as X and as Y and takes a
        // second one. The outlet that already holds a bomb draws nothing, or the difference would
        // be larger.
        EXPECT_EQ(play.Rng.GetDrawCount() - draws, stripe ? 2u : 1u);
    }
}

TEST(ZKGimmickSystem, CannonsHitTheOpponentAndOutsidePvpHaveNoneToHit)
{
    struct Case
    {
        const char* name;
        bool opponent;
        bool special;
        int opponentHpAfter;
        size_t records;
    };
    // Two cannons of power 3 bring the opponent from 10 to 4 and leave one record each. The 0 HP
    // in the first row is not read, as there is no opponent to ask.
    const Case cases[] = {
        {"no opponent", false, false, 0, 0},
        {"opponent", true, false, 4, 2},
        {"special input mode", true, true, 10, 0},
    };
    for (const Case& c : cases)
    {
        GimmickPlay play;
        play.Start(Plain);
        play.Place(0, 3, T::G_Cannon);
        play.Place(4, 3, T::G_Cannon);
        ZKActor* other = c.opponent ? play.AddOpponent(10) : nullptr;
        play.System.RunTurnEnd(c.special);
        if (other)
        {
            EXPECT_EQ(other->GetSkillSet().GetHp(), c.opponentHpAfter) << c.name;
        }
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickCannon), c.records) << c.name;
        if (c.records > 0)
        {
            EXPECT_EQ(play.Sink.FindQueued<ZKRenderData_GimmickCannon>()->Value, 3);
            EXPECT_EQ(play.Sink.FindQueued<ZKRenderData_GimmickCannon>()->ActorId, 2);
        }
    }
}

TEST(ZKGimmickSystem, ACannonTakesOnlyWhatTheOpponentHasLeft)
{
    GimmickPlay play;
    play.Start(Plain);
    play.Place(0, 3, T::G_Cannon);
    play.Place(4, 3, T::G_Cannon);
    ZKActor* other = play.AddOpponent(4);
    play.System.RunTurnEnd(false);
    EXPECT_EQ(other->GetSkillSet().GetHp(), 0);
    // The first cannon takes 3 of the 4 HP and the second the 1 that is left. The record shows
    // what was really taken, not the cannon's power, and HP stops at 0 instead of reaching -2.
    EXPECT_EQ(play.Sink.FindQueued<ZKRenderData_GimmickCannon>(0)->Value, 3);
    EXPECT_EQ(play.Sink.FindQueued<ZKRenderData_GimmickCannon>(1)->Value, 1);
}

TEST(ZKGimmickSystem, SpecialCannonsChargeTheActingActorsFirstSkill)
{
    struct Case
    {
        const char* name;
        bool skill;
        bool charged;
        bool actor;
        size_t records;
        int power;
    };
    // A skill that is already charged still gets its record, with a power of 0. Without a skill or
    // without an acting actor there is no record at all.
    const Case cases[] = {
        {"skill to charge", true, false, true, 1, 2},
        {"already charged", true, true, true, 1, 0},
        {"no skill", false, false, true, 0, 0},
        {"no acting actor", true, false, false, 0, 0},
    };
    for (const Case& c : cases)
    {
        GimmickPlay play;
        play.Start(Plain);
        play.Place(2, 3, T::G_SPCannon);
        ZKActor* me = play.Actors.FindActorById(1);
        ZKSkillInstance* skill = nullptr;
        if (c.skill)
        {
            auto s = std::make_unique<ZKSkillInstance>();
            s->Setup(5, ZKBlockColor::Red, 10);
            if (c.charged)
                s->FillCollected();
            // The pointer is kept before the skill moves into the actor's skill set, so the charge
            // can be read after the turn's end.
            skill = s.get();
            me->GetSkillSet().AddSkill(std::move(s));
        }
        if (!c.actor)
            play.Actors.ClearCurrentActor();
        play.System.RunTurnEnd(false);
        EXPECT_EQ(play.Sink.CountQueued(ZKRenderKind::GimmickSPCannon), c.records) << c.name;
        if (c.records > 0)
        {
            EXPECT_EQ(play.Sink.FindQueued<ZKRenderData_GimmickSPCannon>()->Value, c.power) << c.name;
            EXPECT_EQ(play.Sink.FindQueued<ZKRenderData_GimmickSPCannon>()->ActorId, 1) << c.name;
        }
        // Read only where a charge was due: the skill starts with nothing collected and ends at
        // the special cannon's 2.
        if (skill && !c.charged && c.actor)
        {
            EXPECT_EQ(skill->GetCollected(), 2) << c.name;
        }
    }
}
