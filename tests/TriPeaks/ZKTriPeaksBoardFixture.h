/*
 * Sets up a combo board from a few short strings and records what it does, so a test can compare a
 * whole move with one line of text. The listener keeps each notification with its delay, while the
 * fixture also reads the board's own command queue; the two can be checked against each other.
 * Building the fixture deals the stage and then attaches the listener, so what is heard starts
 * with the first move after the deal.
 */
#pragma once

#include "ZKTriPeaksBoardDigest.h"
#include "ZKTriPeaksComboBoard.h"
#include "ZKTriPeaksTestStage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A combo board over a drawn stage, with every record the listener heard.
struct ZKTriPeaksHeard
{
    bool done = true;
    float delay = 0.0f;
    ZKTriPeaksCommandType type = ZKTriPeaksCommandType::None;
    int32_t value = 0;
    int32_t valueExt = 0;
};

class ZKTriPeaksRecordingListener final : public ZKTriPeaksBoardListener
{
public:
    std::vector<ZKTriPeaksHeard> heard;
    void OnCommandDone(float d, ZKTriPeaksCommandType t, int32_t v, int32_t e) override
    {
        heard.push_back({true, d, t, v, e});
    }
    void OnCommandUndone(float d, ZKTriPeaksCommandType t, int32_t v, int32_t e) override
    {
        heard.push_back({false, d, t, v, e});
    }
    // The types heard since `from`, done ones as "Name", undone as "-Name".
    std::string Types(size_t from = 0) const
    {
        // Passing the size of `heard` taken before a move as `from` gives just that move's
        // notifications.
        std::string out;
        for (size_t i = from; i < heard.size(); ++i)
        {
            if (!out.empty())
                out += " ";
            out += (heard[i].done ? "" : "-") + std::string(ZKTriPeaksCommandName(heard[i].type));
        }
        return out;
    }
};

// The board is given the address of the listener member, so a fixture has to stay where it was
// built.
struct ZKTriPeaksBoardFixture
{
    std::unique_ptr<ZKTriPeaksStageData> stage;
    ZKTriPeaksBoardValues values;
    ZKTriPeaksComboBoard board;
    ZKTriPeaksRecordingListener listener;

    ZKTriPeaksBoardFixture(const std::vector<std::string>& rows, const std::vector<std::string>& slots,
                           int32_t comboStep = 4, int32_t catMove = 3, int32_t catLeave = 12)
        : stage(ZKTestStage(rows, slots, 7, catMove, catLeave))
    {
        values.MaxComboCount = comboStep;
        values.InitComboGold = 10;
        values.AddComboGold = 5;
        values.GoldGimmickAddGold = 20;
        // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
        // constructor. A refused deal is therefore reported, but the test goes on.
        EXPECT_TRUE(board.SetUp(1.0f, *stage, values, false));
        board.SetListener(&listener, comboStep);
    }
    // Whatever GetBoardCard gives for the index is passed on unchecked, so tests can also try
    // empty cells and cells off the board.
    bool Play(int32_t index) { return board.PlayBoardCard(board.GetBoardCard(index)); }
    std::string Digest() const { return ZKTriPeaksBoardDigest::Text(board); }
    // Gives the queue as "Name(value,valueExt)" joined by blanks. `from` skips earlier commands:
    // Records(1) leaves out the first slot pop.
    std::string Records(int32_t from = 0) const
    {
        std::string out;
        const auto& q = board.GetCommands();
        for (int32_t i = from; i < q.GetCount(); ++i)
        {
            const ZKTriPeaksCommand* c = q.Get(i);
            if (!out.empty())
                out += " ";
            out += std::string(ZKTriPeaksCommandName(c->type)) + "(" + std::to_string(c->value) + "," +
                   std::to_string(c->valueExt) + ")";
        }
        return out;
    }
};
