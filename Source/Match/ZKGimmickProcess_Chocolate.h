#pragma once

#include "ZKGimmickProcess.h"

// Chocolate: counted at the turn start, it spreads onto one neighbouring
// block at the turn end, but only when no chocolate went during the turn.
class ZKGimmickProcess_Chocolate final : public ZKGimmickProcess
{
public:
    ZKGimmickProcess_Chocolate() : ZKGimmickProcess(ZKGimmickProcessKind::Chocolate) {}

protected:
    bool OnInit() override;
    bool OnTurnEnd(bool specialInputMode) override;
    void OnRelease() override;
    bool OnTurnStart(bool specialInputMode) override;

private:
    void CollectChocolates();
    bool TrySpread(const std::vector<ZKGimmickOffset>& offsets);

    std::vector<ZKBlock*> m_chocolates;
    std::vector<ZKBlock*> m_candidates;
    std::vector<ZKGimmickOffset> m_candidateOffsets;
};
