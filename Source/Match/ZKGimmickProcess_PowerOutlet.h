#pragma once

#include "ZKBoardTypes.h"
#include "ZKGimmickProcess.h"

// A power-outlet floor turns the plain block on it into a bomb at every
// turn start.
class ZKGimmickProcess_PowerOutlet final : public ZKGimmickProcess
{
public:
    ZKGimmickProcess_PowerOutlet() : ZKGimmickProcess(ZKGimmickProcessKind::PowerOutlet) {}

protected:
    bool OnInit() override;
    void OnRelease() override;
    bool OnTurnStart(bool specialInputMode) override;

private:
    std::vector<ZKBlockType> m_bombTypes;
};
