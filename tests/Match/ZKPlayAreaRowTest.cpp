// The play area's row query answers, cell by cell, what its cell query does,
// for every kind of provider: the block process (blocked rows, curtains,
// blackouts, the PvP actor's own area or no actor), the board's window, and
// a provider that keeps the interface's own row query.

#include "ZKProcessTestSupport.h"

#include "ZKBlackoutArea.h"
#include "ZKBoardPlayArea.h"
#include "ZKCurtainMissionInfo.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace
{

// The cells of one column half in play, asked cell by cell only.
class LeftColumns final : public ZKIPlayAreaProvider
{
public:
    bool IsInPlayArea(int x, int y, bool usePvpArea) const override
    {
        return x >= 0 && x < (usePvpArea ? 3 : 5) && y >= 0 && y < 7;
    }
    ZKPlayArea GetPlayArea(bool usePvpArea) const override { return {0, usePvpArea ? 3 : 5, 0, 7}; }
};

// Every row from one above the grid to one below, from one column left of the
// grid to one right of it and from a middle column on; both area kinds.
// Counts the cells asked and those in the area.
void ExpectRowsAreCells(const ZKIPlayAreaProvider& area, const ZKBoardModel& board, const char* what,
                        int* asked, int* inArea)
{
    const int w = board.GetWidth();
    const int h = board.GetHeight();
    struct Span
    {
        int minX;
        int count;
    };
    for (const bool pvp : {false, true})
        for (const Span s : {Span{-1, w + 2}, Span{2, 3}, Span{w - 1, 1}})
            for (int y = -1; y <= h; ++y)
            {
                std::vector<uint8_t> row(static_cast<size_t>(s.count), 7);
                area.ReadPlayAreaRow(y, s.minX, row, pvp);
                for (int i = 0; i < s.count; ++i)
                {
                    const int x = s.minX + i;
                    const bool cell = area.IsInPlayArea(x, y, pvp);
                    EXPECT_EQ(row[static_cast<size_t>(i)], cell ? 1 : 0)
                        << what << " at " << x << "," << y << (pvp ? " (own area)" : "");
                    ++*asked;
                    *inArea += cell ? 1 : 0;
                }
            }
}

} // namespace

TEST(ZKPlayAreaRow, EveryProvidersRowQueryIsItsCellQuery)
{
    struct Case
    {
        const char* what;
        std::function<void(ZKProcessPlay&)> setUp;
    };
    auto curtain = [](ZKBoardModel& board, int x, int y)
    {
        auto c = std::make_unique<ZKCurtainMissionInfo>();
        c->Set(1, x, y, 2, 2);
        c->AddRequirement(ZKBlockColor::Red, 3);
        board.AddCurtain(std::move(c));
    };
    auto blackout = [](ZKBoardModel& board, int id, bool on, int x, int y)
    {
        auto b = std::make_unique<ZKBlackoutArea>();
        b->Set(id, on, x, y, 2, 2);
        board.AddBlackout(std::move(b));
    };
    const Case cases[] = {
        {"the whole board", [](ZKProcessPlay&) {}},
        {"two blocked rows", [](ZKProcessPlay& p) { p.Board.SetBlockedRows(2); }},
        {"a curtain and blackouts on and off",
         [&](ZKProcessPlay& p)
         {
             curtain(p.Board, 1, 1);
             blackout(p.Board, 1, true, 3, 2);
             blackout(p.Board, 2, false, 0, 4);
         }},
        {"PvP, the actor's lower rows, a blocked row and a blackout",
         [&](ZKProcessPlay& p)
         {
             p.Info.StageMode = ZKStageMode::Pvp;
             p.Actors.GetCurrentActor()->SetupPlay(100, true, 0, 7, 3, 7);
             p.Board.SetBlockedRows(1);
             blackout(p.Board, 1, true, 5, 4);
         }},
        {"PvP, the actor's left columns and a curtain",
         [&](ZKProcessPlay& p)
         {
             p.Info.StageMode = ZKStageMode::Pvp;
             p.Actors.GetCurrentActor()->SetupPlay(100, true, 0, 4, 0, 7);
             curtain(p.Board, 3, 0);
         }},
        {"PvP with no current actor and a blocked row",
         [&](ZKProcessPlay& p)
         {
             p.Info.StageMode = ZKStageMode::Pvp;
             p.Actors.CurrentActorId = -1;
             p.Board.SetBlockedRows(1);
         }},
    };
    for (const Case& c : cases)
    {
        ZKProcessPlay play;
        play.Build(std::vector<std::string>(7, "RGPYRGP"));
        c.setUp(play);
        int asked = 0, inArea = 0;
        ExpectRowsAreCells(play.Process, play.Board, c.what, &asked, &inArea);
        // Some cells in the area and some out, so that a row answering all or none fails.
        EXPECT_GT(inArea, 0) << c.what;
        EXPECT_LT(inArea, asked) << c.what;
        const ZKBoardPlayArea window(play.Board);
        ExpectRowsAreCells(window, play.Board, c.what, &asked, &inArea);
    }
    int asked = 0, inArea = 0;
    ZKProcessPlay play;
    play.Build(std::vector<std::string>(7, "RGPYRGP"));
    ExpectRowsAreCells(LeftColumns{}, play.Board, "the interface's own row query", &asked, &inArea);
    EXPECT_GT(inArea, 0);
}
