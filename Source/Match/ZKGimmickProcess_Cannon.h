#pragma once

#include "ZKGimmickProcess.h"

// A cannon takes hit points from the opponent at every turn end. Without an
// opponent (every play but PvP) it does nothing.
class ZKGimmickProcess_Cannon final : public ZKGimmickProcess
{
public:
    ZKGimmickProcess_Cannon() : ZKGimmickProcess(ZKGimmickProcessKind::Cannon) {}

protected:
    bool OnTurnEnd(bool specialInputMode) override;
};
