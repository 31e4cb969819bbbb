// The auto-matching skill's move is the turn's swap: the block loop plays it
// as it plays a player's drag, so a special pair merges and a bomb goes off.

#include "ZKActor.h"
#include "ZKBlock.h"
#include "ZKBlockHitProcessor.h"
#include "ZKBoardModel.h"
#include "ZKIngamePlayFixture.h"
#include "ZKMatchFinder.h"
#include "ZKSkillCategory.h"
#include "ZKSkillInstance.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

using ZKIngamePlayTest::Play;

namespace
{
using T = ZKBlockType;

// Neighbours in one row, so a drag that starts on A and ends on B is a single swap.
constexpr ZKGridPoint kA{3, 4};
constexpr ZKGridPoint kB{4, 4};

// Stage 101 at its first input, redrawn so that no swap matches, with a
// special at A and (unless Normal) one at B.
struct BombPlay : Play
{
    // Runs in step with placedTypes: index i in both lists is the same special. An entry exists
    // only for a special that was really placed, so the lists hold one or two entries.
    std::vector<uint32_t> placed;
    std::vector<T> placedTypes;
    // A member rather than a local, because the skill instance is handed a bare pointer to this
    // row and still needs it while the turn runs.
    std::unique_ptr<ZKSkillData> row;
    // Does not own: the actor's skill set takes the instance over in GiveChargedAutoMatch. Null
    // until then.
    ZKSkillInstance* skill = nullptr;

    // Brings the play to its first input and then rewrites the board in place. Setup gets false so
    // that no bot moves for the player and the test's own action is the first one.
    BombPlay(T atA, T atB)
    {
        EXPECT_TRUE(Setup(MakeStart(101), 4711, false).ok());
        context.Start();
        RunToEnd(2000, [this] { return Kind() == ZKIngameProcessKind::InputIdle; });
        EXPECT_EQ(Kind(), ZKIngameProcessKind::InputIdle);
        ZKBoardModel& board = context.GetBoard();
        static constexpr std::array kColours{ZKBlockColor::Red,    ZKBlockColor::Green, ZKBlockColor::Purple,
                                             ZKBlockColor::Yellow, ZKBlockColor::Sky,   ZKBlockColor::Orange};
        // The colour index (x + 3 * y) % 6 differs by 1 between neighbours in a row and by 3
        // between neighbours in a column. Column 0 reads Red, Yellow, Red, Yellow, and the cells
        // beside a Yellow there are Sky or Purple, not Red, so one swap cannot line up three.
        // Gimmicks and unmatchable blocks stay as the stage made them.
        for (int y = 0; y < board.GetHeight(); ++y)
            for (int x = 0; x < board.GetWidth(); ++x)
                if (ZKBlock* b = board.GetBlock(x, y);
                    b != nullptr && b->Type == T::Normal && b->IsMatchable())
                    b->Setup(kColours[static_cast<size_t>((x + 3 * y) % 6)], T::Normal, ZKBlockOverlay::None,
                             ZKBlockCover::None, 0, 0, 0, 0, 0, 0);
        // Asked before the specials go in, because their swap is meant to be the one move on the
        // board.
        EXPECT_FALSE(context.GetMatchFinder().HasMoveInArea(context.GetBlockProcess().GetPlayArea(true)))
            << "the redrawn board still has a move";
        for (const auto& [p, type] : {std::pair{kA, atA}, std::pair{kB, atB}})
        {
            // The redrawn plain block stays at this cell and is not tracked, so SpecialsLeft
            // starts at 1 instead of 2 for such a case.
            if (type == T::Normal)
                continue;
            ZKBlock* b = board.GetBlock(p);
            b->Setup(ZKBlockColor::Gimmick, type, ZKBlockOverlay::None, ZKBlockCover::None, 1, 0, 0, 0, 0, 0);
            placed.push_back(b->Uid);
            placedTypes.push_back(type);
        }
    }

    // Builds the skill by hand and fills its collection, so it is charged without any block being
    // matched and the board stays as the constructor drew it.
    void GiveChargedAutoMatch()
    {
        row = std::make_unique<ZKSkillData>();
        row->UID = 991;
        row->BehaviourType = ZKSkillBehaviourKind::AutoMatching;
        row->ApplyType = ZKSkillApplyKind::SelectRandom;
        row->UseBoardType = ZKSkillBoardKind::All;
        auto s = std::make_unique<ZKSkillInstance>();
        s->Setup(row->UID, ZKBlockColor::Red, 3);
        s->SetSkillData(row.get());
        s->FillCollected();
        // Taken before the move below, which leaves s empty.
        skill = s.get();
        ASSERT_TRUE(context.GetActors().FindActorById(1)->GetSkillSet().AddSkill(std::move(s)));
    }

    // The placed specials still standing somewhere as what they were.
    int SpecialsLeft()
    {
        int n = 0;
        // Looked up by uid and not by cell, since the swap and the falling blocks move specials
        // about. A uid that is no longer found, or a block that has become another type, does not
        // count.
        for (size_t i = 0; i < placed.size(); ++i)
            if (const ZKBlock* b = context.GetBoard().FindBlockById(placed[i]);
                b != nullptr && b->Type == placedTypes[i])
                ++n;
        return n;
    }

    void RunTurn()
    {
        // RunToEnd's limit counts from the start of the play, so the frames already run are added
        // to give this turn 600 of its own.
        RunToEnd(frames + 600, [this] { return Visited(ZKIngameProcessKind::PreEndTurn); });
        EXPECT_TRUE(Visited(ZKIngameProcessKind::PreEndTurn));
    }
};
} // namespace

// Each pair is played twice from the same seed and the same redrawn board, once by input and once
// by the skill. A drop in SpecialsLeft is enough for both: with a stripe beside a plain block it
// must go from 1 to 0, with two specials from 2 to 1 or 0.
TEST(IngameAutoMatch, TheSkillsMoveGoesOffAsThePlayersDragDoes)
{
    const struct
    {
        const char* name;
        T atA, atB;
    } cases[] = {
        {"stripe and wing", T::G_StripeBomb_X, T::G_WingBomb},
        {"two stripes", T::G_StripeBomb_X, T::G_StripeBomb_Y},
        {"diamond and wing", T::G_DiamondBomb, T::G_WingBomb},
        {"a stripe beside a plain block", T::G_StripeBomb_X, T::Normal},
        {"a rainbow beside a plain block", T::G_CandyRainbow, T::Normal},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        {
            SCOPED_TRACE("the player's drag");
            BombPlay play(c.atA, c.atB);
            const int before = play.SpecialsLeft();
            ZKPlayerInputController& input = play.context.GetInputController();
            input.OnPressBlock(play.context.GetBoard().GetBlock(kA)->Uid);
            input.OnDragToBlock(play.context.GetBoard().GetBlock(kB)->Uid);
            play.RunTurn();
            EXPECT_LT(play.SpecialsLeft(), before);
        }
        {
            SCOPED_TRACE("the auto-matching skill");
            BombPlay play(c.atA, c.atB);
            const int before = play.SpecialsLeft();
            play.GiveChargedAutoMatch();
            // A fatal assertion inside GiveChargedAutoMatch leaves only that method, so the
            // pointer is checked here again before it is used.
            ASSERT_NE(play.skill, nullptr);
            play.context.GetInputController().OnClickSkill();
            play.RunTurn();
            EXPECT_EQ(play.CountRecorded(ZKPlayCommandKind::UseSkill), 1);
            // Together with the single recorded UseSkill this shows that the click spent the
            // charge once.
            EXPECT_FALSE(play.skill->IsCharged());
            EXPECT_EQ(play.context.GetInfo().Turn, 0) << "a skill uses no move";
            EXPECT_LT(play.SpecialsLeft(), before) << "no special went off";
        }
    }
}
