#pragma once

// Included by ZKRenderProcessors.h, which names each class to its kind.

#include "ZKRenderKindProcessor.h"
#include "ZKRenderPorts.h"

#include <random>
#include <vector>

// A swap the board made: both blocks move to each other's cells.
ZK_RENDER_ONE_SHOT(SwapSuccess)

// A swap put in place without a move.
ZK_RENDER_ONE_SHOT(ReserveSwapSuccess)

// A swap reserved while the board is busy: the first block nudges toward
// the second.
ZK_RENDER_ONE_SHOT(ReserveSwap)

// Two specials a swap merged: the first slides onto the second, then both
// give way to the merge's effect.
class ZKRenderProcessor_MergeSuccess final : public ZKRenderKindProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override;
    void End() override
    {
        m_first = nullptr;
        m_second = nullptr;
    }

private:
    // The record's, while it runs.
    const ZKBlockRecord* m_first = nullptr;
    const ZKBlockRecord* m_second = nullptr;
    float m_swapTime = 0.0f;
};
ZK_RENDER_PROCESSOR_OF(MergeSuccess, ZKRenderProcessor_MergeSuccess)

// A refused swap: both blocks go half way and back.
ZK_RENDER_ONE_SHOT(SwapFailed)

// The shuffle of a board without moves: every block gathers at the
// window's centre and goes to its new cell, one after the other.
class ZKRenderProcessor_Shuffle final : public ZKRenderKindProcessor
{
public:
    // The order blocks leave the centre in is the presentation's own draw,
    // never the play's random.
    ZKRenderProcessor_Shuffle() : m_random(std::random_device{}()) { m_order.reserve(128); }

protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override;
    void End() override
    {
        m_records = nullptr;
        m_order.clear();
    }

private:
    void StartMoves();

    const std::vector<ZKBlockRecord*>* m_records = nullptr; // the record's
    std::vector<const ZKBlockRecord*> m_order;
    ZKFloatPoint m_centre;
    std::minstd_rand m_random;
};
ZK_RENDER_PROCESSOR_OF(Shuffle, ZKRenderProcessor_Shuffle)

// The hint of a possible move: the moving block, its partner and the
// cells that would match wobble.
class ZKRenderProcessor_PossibleMatch final : public ZKRenderKindProcessor
{
protected:
    bool Begin(ZKRenderData& data) override;
    void Update() override {}
    void End() override {}
};
ZK_RENDER_PROCESSOR_OF(PossibleMatch, ZKRenderProcessor_PossibleMatch)

// The cells where specials were made; in PvP, the one-more-move effect of
// the swap that made them.
ZK_RENDER_ONE_SHOT(MakeSpecialBlock)
