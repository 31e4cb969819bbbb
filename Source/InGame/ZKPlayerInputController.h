#pragma once

#include "ZKGridPoint.h"
#include "ZKITurnSwapSink.h"
#include "ZKIngameEnums.h"
#include "ZKInputCommand.h"

#include <cstdint>
#include <functional>
#include <vector>

class ZKActorManager;
class ZKIngameRequestQueue;

// Turns the local player's touches into input commands for its own actor,
// and holds the action of the turn that InputIdle accepted. A touch outside
// the player's turn is dropped here; whether two blocks may swap is decided
// by InputIdle. It also takes the auto-matching skill's move as the turn's
// swap.
class ZKPlayerInputController final : public ZKITurnSwapSink
{
public:
    ZKPlayerInputController();

    ZKTurnResult TurnResult = ZKTurnResult::None;
    uint32_t PressedBlockUID = 0;
    int32_t MyActorId = -1;
    ZKGridPoint SwapFrom = ZKGridPoint::None();
    ZKGridPoint SwapTo = ZKGridPoint::None();
    ZKGridPoint SelectedPoint = ZKGridPoint::None();
    // Called after every issued command and every refused touch (the
    // emotion panel closes on any touch).
    std::function<void()> TouchCallback;

    bool Init(ZKIngameRequestQueue* requests, ZKActorManager* actors);
    void Release();
    void SetMyActorId(int32_t id) { MyActorId = id; }

    void OnPressBlock(uint32_t blockUid);
    void OnDragToBlock(uint32_t blockUid);
    void OnClickBlock(uint32_t blockUid);
    // The button of one of my skills; 0 is my first skill.
    void OnClickSkill(uint32_t skillUid = 0);
    void OnClickItem(uint32_t itemUid);
    void OnClickEmotion(uint32_t emotionId);
    void OnCancelSelectBlockMode();
    bool IsMyTurn() const;

    void ClearPress() { PressedBlockUID = 0; }
    void ClearPoints();
    void SetSwap(ZKGridPoint from, ZKGridPoint to)
    {
        SwapFrom = from;
        SwapTo = to;
    }
    void SetTurnSwap(ZKGridPoint from, ZKGridPoint to) override { SetSwap(from, to); }
    void SetSelectedPoint(ZKGridPoint p) { SelectedPoint = p; }
    bool HasPendingAction() const;

    void AddIndirectSwap(uint32_t uid1, uint32_t uid2);
    uint32_t GetIndirectSwapAt(int index) const;
    int GetIndirectSwapCount() const { return static_cast<int>(m_indirectSwaps.size()); }
    void ClearIndirectSwaps() { m_indirectSwaps.clear(); }

    bool IsTurnCommitted() const { return TurnResult != ZKTurnResult::None; }
    void ResetTurn();
    void Reset();
    void Update() {}

private:
    void Issue(ZKInputCommandKind kind, uint32_t v1 = 0, uint32_t v2 = 0);
    void Touched() const;

    ZKIngameRequestQueue* m_requests = nullptr;
    ZKActorManager* m_actors = nullptr;
    std::vector<uint32_t> m_indirectSwaps;
};
