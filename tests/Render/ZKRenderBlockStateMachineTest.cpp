// The contract every action state shares: one state and one record of each
// kind per render block, a record of another kind refused, and a refusal
// that leaves the block with no state instead of a state already exited.

#include "ZKRenderBlockFixture.h"
#include "ZKRenderBlockStateTable.h"

#include "ZKLogCapture.h"

#include <gtest/gtest.h>

namespace
{
// Counts what the machine does to it; finishes when told.
class ZKProbeState final : public ZKRenderBlockState
{
public:
    explicit ZKProbeState(ZKRenderBlockStateKind kind) : ZKRenderBlockState(kind) {}
    int enters = 0, exits = 0, updates = 0;
    bool finishOnUpdate = false;
    bool accept = true;

protected:
    void OnExit() override { ++exits; }
    bool OnEnter(const ZKRenderBlockStateParam* param) override
    {
        // The attempt is counted before the record is judged, so a refused entry raises enters as
        // well.
        ++enters;
        // The null test has to come before GetKind, because a null record is one of the refusals a
        // state must answer.
        return accept && param && param->GetKind() == GetKind();
    }
    void OnUpdate() override
    {
        ++updates;
        if (finishOnUpdate)
            Finish();
    }
};

// Brings a probe for the fall; every other later kind stays unbuilt.
class ZKProbeFactory final : public ZKIRenderBlockStateFactory
{
public:
    // A null answer leaves that kind without a state, and entering it is then refused like a bad
    // record.
    std::unique_ptr<ZKRenderBlockState> CreateState(ZKRenderBlockStateKind kind) override
    {
        if (kind != ZKRenderBlockStateKind::FullStepDown)
            return nullptr;
        auto state = std::make_unique<ZKProbeState>(kind);
        // Ownership goes to the caller with the returned pointer. The raw one kept here is for
        // observing and is valid only while the block that received the state lives.
        made.push_back(state.get());
        return state;
    }
    std::vector<ZKProbeState*> made;
};

class RenderBlockStateMachine : public ZKRenderBlockFixture
{
protected:
    // The factory is set in the constructor, which runs before SetUp and the test body, so the
    // blocks made up front already receive probes.
    RenderBlockStateMachine() { factory = &probes; }
    ZKProbeFactory probes;
    // The probe fall entered with a record it accepts.
    ZKProbeState* StartProbeFall(ZKRenderBlock& rb)
    {
        Change<ZKRenderBlockStateParam_FullStepDown>(rb, false, nullptr, false, true, nullptr, true, 1.0f,
                                                     nullptr);
        // The downcast holds because the factory supplies a probe for this kind. A refused entry
        // gives null here, so callers assert the result before using it.
        return static_cast<ZKProbeState*>(rb.GetCurrentState());
    }
};
} // namespace

TEST(RenderBlockStateTable, EveryKindHasItsOwnStateAndRecordOnceBuilt)
{
    ZKRenderBlockStateTable table;
    EXPECT_EQ(table.GetState(ZKRenderBlockStateKind::Idle), nullptr);
    // Building without a factory still gives a state for the listed kinds, unlike a factory that
    // answers null.
    ASSERT_TRUE(table.Build(nullptr));
// Expanded once per row of the state list, so a new row is tested without touching this file. For
// Idle, pasting gives ZKRenderBlockStateParam_Idle and stringizing gives "Idle", which ToString
// must match. The other two arguments are accepted because the list passes three.
#define ZK_CHECK_KIND(kind, value, origin)                                                                   \
    {                                                                                                        \
        SCOPED_TRACE(#kind);                                                                                 \
        ZKRenderBlockState* state = table.GetState(ZKRenderBlockStateKind::kind);                            \
        ZKRenderBlockStateParam* param = table.GetParam(ZKRenderBlockStateKind::kind);                       \
        ASSERT_NE(state, nullptr);                                                                           \
        ASSERT_NE(param, nullptr);                                                                           \
        EXPECT_EQ(state->GetKind(), ZKRenderBlockStateKind::kind);                                           \
        EXPECT_EQ(param->GetKind(), ZKRenderBlockStateKind::kind);                                           \
        EXPECT_EQ(ZKRenderBlockStateParam_##kind::StateKind, ZKRenderBlockStateKind::kind);                  \
        EXPECT_EQ(ToString(ZKRenderBlockStateKind::kind), #kind);                                            \
    }
    ZK_RENDER_BLOCK_STATES(ZK_CHECK_KIND)
#undef ZK_CHECK_KIND
    EXPECT_EQ(table.GetState(ZKRenderBlockStateKind::None), nullptr);
    // The cast makes a kind from a bare number that has no record, and the lookup has to answer
    // null for it.
    EXPECT_EQ(table.GetParam(static_cast<ZKRenderBlockStateKind>(22)), nullptr);
    table.Clear();
    EXPECT_EQ(table.GetState(ZKRenderBlockStateKind::Idle), nullptr);
}

TEST_F(RenderBlockStateMachine, ARecordOfAnotherKindIsRefusedForEveryState)
{
    ZKRenderBlock& rb = Bind(1, 0, 0);
    const ZKRenderBlockStateParam* idleRecord = rb.GetStateParam(ZKRenderBlockStateKind::Idle);
    for (int32_t k = ZKRenderBlockStateKindFirst; k <= ZKRenderBlockStateKindLast; ++k)
    {
        const auto kind = static_cast<ZKRenderBlockStateKind>(k);
        SCOPED_TRACE(std::string(ToString(kind)));
        // Each pass ends with no state, so idle is restored first; otherwise the refusal would
        // have no running state to leave.
        rb.ResetToIdle();
        ASSERT_EQ(rb.GetCurrentStateKind(), ZKRenderBlockStateKind::Idle);
        // The idle record would be the right one for Idle itself, so that pass borrows the swap's
        // record instead.
        const ZKRenderBlockStateParam* wrong = kind == ZKRenderBlockStateKind::Idle
                                                   ? rb.GetStateParam(ZKRenderBlockStateKind::SwapSuccess)
                                                   : idleRecord;
        rb.ChangeState(kind, wrong, true);
        // Forced into the running kind or into another, a refused record
        // leaves no state.
        EXPECT_EQ(rb.GetCurrentStateKind(), ZKRenderBlockStateKind::None);
        rb.ChangeState(kind, nullptr, true);
        EXPECT_EQ(rb.GetCurrentStateKind(), ZKRenderBlockStateKind::None);
    }
}

TEST_F(RenderBlockStateMachine, ARefusedRecordLeavesNoStateAndTheOldOneExitedOnce)
{
    ZKRenderBlock& rb = Bind(1, 0, 0);
    ASSERT_EQ(probes.made.size(), 8u); // one per pooled render block
    ZKProbeState* fall = nullptr;
    // The probes are listed in order of creation, not by block, so the one inside rb is found by
    // comparing pointers.
    for (ZKProbeState* p : probes.made)
        if (rb.GetState(ZKRenderBlockStateKind::FullStepDown) == p)
            fall = p;
    ASSERT_NE(fall, nullptr);

    Change<ZKRenderBlockStateParam_FullStepDown>(rb, false, nullptr, false, true, nullptr, true, 1.0f,
                                                 nullptr);
    ASSERT_EQ(rb.GetCurrentState(), fall);
    // Entering the swap with the idle record: the fall is exited, the swap refuses.
    rb.ChangeState(ZKRenderBlockStateKind::SwapSuccess, rb.GetStateParam(ZKRenderBlockStateKind::Idle),
                   false);
    EXPECT_EQ(rb.GetCurrentState(), nullptr);
    EXPECT_EQ(fall->exits, 1);
    // Nothing runs or exits it again, and the block falls back to idle in time.
    Frame();
    EXPECT_EQ(fall->exits, 1);
    // No frame ran between entering the fall and leaving it, so a count above 0 would mean that
    // the exited state was stepped.
    EXPECT_EQ(fall->updates, 0);
    // The cast drops a part frame, and the extra two cover that and rounding: a delay worth 2.5
    // frames waits 4.
    Frames(static_cast<int>(game.m_BlockIdleAnimationStartTime / Dt) + 2);
    EXPECT_EQ(rb.GetCurrentStateKind(), ZKRenderBlockStateKind::Idle);
    EXPECT_EQ(fall->exits, 1);
}

TEST_F(RenderBlockStateMachine, TheSameKindIsReenteredOnlyWhenForced)
{
    ZKRenderBlock& rb = Bind(1, 0, 0);
    ZKProbeState* fall = StartProbeFall(rb);
    ASSERT_NE(fall, nullptr);
    Frames(3);
    const float elapsed = fall->GetElapsed();
    EXPECT_NEAR(elapsed, 3 * Dt, 1e-6f);

    // An unforced request for the running kind is ignored even with a valid record, so a caller
    // that refilled the record must force the change to have it read.
    rb.ChangeState(ZKRenderBlockStateKind::FullStepDown,
                   rb.GetStateParam(ZKRenderBlockStateKind::FullStepDown), false);
    EXPECT_EQ(fall->enters, 1);
    EXPECT_FLOAT_EQ(fall->GetElapsed(), elapsed) << "unforced: the running state goes on";

    rb.ChangeState(ZKRenderBlockStateKind::FullStepDown,
                   rb.GetStateParam(ZKRenderBlockStateKind::FullStepDown), true);
    EXPECT_EQ(fall->enters, 2);
    // A state can be entered twice with no OnExit between, so OnEnter has to set up everything it
    // relies on afresh and may not count on cleanup having happened.
    EXPECT_EQ(fall->exits, 0) << "forced: entered again without an exit";
    EXPECT_FLOAT_EQ(fall->GetElapsed(), 0.0f);
}

TEST_F(RenderBlockStateMachine, AForcedReentryWhoseRecordIsRefusedLeavesNoStateExitedOnce)
{
    ZKRenderBlock& rb = Bind(1, 0, 0);
    ZKProbeState* fall = StartProbeFall(rb);
    ASSERT_NE(fall, nullptr);
    Frames(3);
    // The running state is the one that refuses. Unlike an accepted re-entry, which exits nothing,
    // this has to exit it once, or it would go on with its former move.
    fall->accept = false; // the record was filled for another move
    rb.ChangeState(ZKRenderBlockStateKind::FullStepDown,
                   rb.GetStateParam(ZKRenderBlockStateKind::FullStepDown), true);
    EXPECT_EQ(rb.GetCurrentState(), nullptr);
    EXPECT_FALSE(rb.IsBusy());
    EXPECT_EQ(fall->exits, 1) << "the state it ran is exited, once";
    // The count is taken after the refusal, so the three frames below show whether the abandoned
    // state is still being stepped.
    const int updates = fall->updates;
    Frames(3);
    EXPECT_EQ(fall->updates, updates) << "the old move is not replayed";
    EXPECT_EQ(fall->exits, 1);
}

TEST_F(RenderBlockStateMachine, AFinishedStateIsExitedInTheSameFrame)
{
    ZKRenderBlock& rb = Bind(1, 0, 0);
    ZKProbeState* fall = StartProbeFall(rb);
    ASSERT_NE(fall, nullptr);
    EXPECT_TRUE(rb.IsBusy()) << "a state is busy unless it says otherwise";
    fall->finishOnUpdate = true;
    Frame();
    EXPECT_EQ(fall->updates, 1);
    EXPECT_EQ(fall->exits, 1);
    EXPECT_EQ(rb.GetCurrentState(), nullptr);
    EXPECT_FALSE(rb.IsBusy());
    // The idle wait starts at zero when the state ends; the time of the finishing frame is not
    // credited to it.
    EXPECT_FLOAT_EQ(rb.GetIdleTimer(), 0.0f);
}

TEST_F(RenderBlockStateMachine, TheTimeScaleNeverSlowsAState)
{
    ZKRenderBlock& rb = Bind(1, 0, 0);
    Change<ZKRenderBlockStateParam_FullStepDown>(rb, false, nullptr, false, true, nullptr, true, 1.0f,
                                                 nullptr);
    ZKRenderBlockState* fall = rb.GetCurrentState();
    ASSERT_NE(fall, nullptr);
    struct Case
    {
        float scale, expected;
    };
    // Scales below 1 are raised to 1, including zero and negative ones, while 3 is kept. Two
    // frames at scale 3 thus add 6 * Dt to the elapsed time.
    for (const Case c : {Case{0.5f, 1.0f}, Case{0.0f, 1.0f}, Case{-2.0f, 1.0f}, Case{3.0f, 3.0f}})
    {
        SCOPED_TRACE(c.scale);
        fall->SetTimeScale(c.scale);
        EXPECT_FLOAT_EQ(fall->GetTimeScale(), c.expected);
        // Elapsed time carries over between cases, so it is cleared before measuring the next
        // scale.
        fall->ResetElapsed();
        Frames(2);
        EXPECT_NEAR(fall->GetElapsed(), 2 * Dt * c.expected, 1e-6f);
    }
}

TEST_F(RenderBlockStateMachine, AnUnbuiltKindRefusesEveryRecordAndSaysSoOnce)
{
    ZKLogCapture log;
    ZKRenderBlock& rb = Bind(1, 0, 0);
    ZKRenderBlock& other = Bind(2, 1, 0);
    for (ZKRenderBlock* block : {&rb, &other})
    {
        // The block starts from idle so that the refused change has a state to leave.
        block->ResetToIdle();
        Change<ZKRenderBlockStateParam_CarMove>(*block, false, 0.f, 0.f, 1.f, 0.f, 1.f, 0.3f, false, false);
        EXPECT_EQ(block->GetCurrentState(), nullptr);
    }
    int said = 0;
    for (const std::string& line : log.Lines())
        said += line.find("CarMove") != std::string::npos ? 1 : 0;
    // Zero is also right: the message is given once per process, and an earlier test in the same
    // run may have used it up.
    EXPECT_LE(said, 1) << "once for the process, not once per block";
}
