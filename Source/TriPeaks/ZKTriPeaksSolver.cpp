/*
 * Searches depth first for a list of moves that clears the board, trying board cards before a slot
 * pop at each state. Run plays a move on the real board, calls itself, and undoes the move when
 * that branch fails, so plan and board stay in step. StateKey folds the state into one number, by
 * which repeated states are cut off.
 */
#include "ZKTriPeaksSolver.h"

#include "ZKTriPeaksBoard.h"

#include <algorithm>
#include <unordered_set>

namespace
{
// The state shared by the whole recursion. The board is borrowed and changed in place; plan holds
// the moves from the start to the state now on the board.
struct Search
{
    Search(ZKTriPeaksBoard& b, uint64_t n) : board(b), budget(n) {}
    ZKTriPeaksBoard& board;
    uint64_t budget;
    uint64_t nodes = 0;
    std::unordered_set<uint64_t> seen; // membership only: never iterated
    std::vector<ZKTriPeaksChoice> plan;
    bool spent = false;

    bool Run()
    {
        // Tested before the budget, so the clearing state itself costs no node.
        if (board.IsCleared())
            return true;
        // With a budget of 2, the third uncleared state sets spent and nodes ends at 3, one above
        // the budget.
        if (++nodes > budget)
        {
            spent = true;
            return false;
        }
        // The key goes in before the moves are tried: a state reached again, by another order of
        // moves, fails at once.
        if (!seen.insert(ZKTriPeaksSolver::StateKey(board)).second)
            return false;
        // The open playable cards, deepest first: they uncover the most.
        std::vector<int32_t> moves;
        // Indices are gathered up front because the open cards change as moves are played and
        // undone below.
        const ZKTriPeaksCardInfo* main = board.GetMainCard(0);
        for (const ZKTriPeaksBoardCard* c : board.GetGrid().GetOpenCards(false))
            if (ZKTriPeaksCardInfo::IsPlayable(main, &c->info))
                moves.push_back(c->index);
        // Equal depths fall back to the lower index, which makes the order of the search, and so
        // the plan, repeatable.
        std::stable_sort(moves.begin(), moves.end(),
                         [this](int32_t a, int32_t b)
                         {
                             const int32_t da = board.GetBoardCard(a)->depth;
                             const int32_t db = board.GetBoardCard(b)->depth;
                             return da != db ? da > db : a < b;
                         });
        for (int32_t index : moves)
        {
            // A refused move is skipped without an undo, which would otherwise take back an
            // earlier move.
            if (!board.PlayBoardCard(board.GetBoardCard(index)))
                continue;
            plan.push_back(ZKTriPeaksChoice::Board(index));
            if (Run())
                return true;
            plan.pop_back();
            board.Undo(0.0f);
            // Tested after the undo, so a search that runs out of budget still takes back each
            // move on its way up.
            if (spent)
                return false;
        }
        if (board.PopSlotCard())
        {
            plan.push_back(ZKTriPeaksChoice::Slot());
            if (Run())
                return true;
            plan.pop_back();
            board.Undo(0.0f);
        }
        return false;
    }
};

// Folds v into h so that the order of the calls matters: the same values mixed in another order
// give another key in general.
void Mix(uint64_t& h, uint64_t v)
{
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
}
} // namespace

uint64_t ZKTriPeaksSolver::StateKey(const ZKTriPeaksBoard& board)
{
    uint64_t h = 0;
    const ZKTriPeaksBoardGrid& g = board.GetGrid();
    for (int32_t i = 0; i < g.GetCardCount(); ++i)
    {
        const ZKTriPeaksBoardCard* c = g.GetCard(i);
        if (c->IsEmpty())
            continue;
        // Bit 0 is onBoard, bit 1 locked, then number from bit 2, type from bit 10 and suit from
        // bit 18. A card on the board, unlocked, with number 5, type 0 and suit 2 gives 1 + 20 +
        // 524288 = 524309.
        Mix(h, static_cast<uint64_t>(c->onBoard) | static_cast<uint64_t>(c->locked) << 1 |
                   static_cast<uint64_t>(static_cast<uint32_t>(c->info.Number) & 0xFF) << 2 |
                   static_cast<uint64_t>(c->info.Type) << 10 | static_cast<uint64_t>(c->info.Suit) << 18);
    }
    Mix(h, static_cast<uint64_t>(board.GetNextSlot()) << 32 | static_cast<uint32_t>(board.GetSlotCount()));
    if (const ZKTriPeaksCardInfo* m = board.GetMainCard(0))
        Mix(h, (static_cast<uint64_t>(m->Number) + 1) | static_cast<uint64_t>(m->Suit) << 8 |
                   static_cast<uint64_t>(m->Type) << 16);
    else
        Mix(h, 0);
    return h;
}

// On success the plan is moved out whole. On failure it is empty, and budgetSpent tells a search
// cut short from one that ran through its states.
ZKTriPeaksSolver::Result ZKTriPeaksSolver::Solve(ZKTriPeaksBoard& board, uint64_t nodeBudget)
{
    Search s(board, nodeBudget);
    Result r;
    r.cleared = s.Run();
    r.plan = std::move(s.plan);
    r.nodes = s.nodes;
    r.budgetSpent = s.spent;
    return r;
}
