#pragma once

#include "ZKGimmickProcess.h"

// A special cannon charges the acting actor's first skill at every turn
// end. Without an acting actor or a skill it does nothing.
class ZKGimmickProcess_SPCannon final : public ZKGimmickProcess
{
public:
    ZKGimmickProcess_SPCannon() : ZKGimmickProcess(ZKGimmickProcessKind::SPCannon) {}

protected:
    bool OnTurnEnd(bool specialInputMode) override;
};
