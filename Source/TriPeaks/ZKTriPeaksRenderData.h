#pragma once

#include "ZKTriPeaksCardInfo.h"
#include "ZKTriPeaksRenderKind.h"

#include <vector>

// A snapshot of the board taken when it reported a command, waiting for its
// processor. Pooled records keep their values until filled again.
class ZKTriPeaksRenderData
{
public:
    explicit ZKTriPeaksRenderData(ZKTriPeaksRenderKind kind) : m_kind(kind) {}
    virtual ~ZKTriPeaksRenderData() = default;

    virtual void Reset() { delay = 0.0f; }
    void ResetElapsed() { elapsed = 0.0f; }
    void Advance(float dt) { elapsed += dt; }
    bool IsReady() const { return elapsed >= delay; }
    ZKTriPeaksRenderKind GetKind() const { return m_kind; }

    float delay = 0.0f;
    float elapsed = 0.0f;

private:
    ZKTriPeaksRenderKind m_kind;
};

// The record of one kind. Each kind reads only its own fields:
// PopSlotCard: face, comboRunning, rewardsGiven; PopSlotCard_R, UseWildCard:
// face; MergeMainCard, MergeMainCard_R: cardIndex, face, links (opened or
// closed again); AddSlotCardByConsume: count; UpdateCardNumber: cardIndex,
// number; AddSlotCardByGimmick(_R): cardIndex, count, links; AddGoldByGimmick:
// cardIndex, gold; AddCombo: cardIndex, added, comboCount; AddComboReward:
// gold; GameWin: nothing.
template <ZKTriPeaksRenderKind K> class ZKTriPeaksRenderDataOf final : public ZKTriPeaksRenderData
{
public:
    static constexpr ZKTriPeaksRenderKind Kind = K;
    ZKTriPeaksRenderDataOf() : ZKTriPeaksRenderData(K) {}

    int32_t cardIndex = -1;
    ZKTriPeaksCardInfo face;
    bool comboRunning = false;
    int32_t rewardsGiven = 0;
    int32_t count = 0;
    int32_t gold = 0;
    int32_t added = 0;
    int32_t comboCount = 0;
    ZKTriPeaksCardNumber number = ZKTriPeaksCardNumber::None;
    std::vector<int32_t> links;
};

#define ZK_TP_RENDER_DATA_ALIAS(v, n) using ZKTriPeaksRenderData_##n = ZKTriPeaksRenderDataOf<ZKTriPeaksRenderKind::n>;
ZK_TRIPEAKS_RENDER_KINDS(ZK_TP_RENDER_DATA_ALIAS)
#undef ZK_TP_RENDER_DATA_ALIAS
