#pragma once

#include "ZKIngameProcess.h"

// Records the stage result and leads to the bonus or the result.
class ZKIngameStateEndGame final : public ZKIngameProcess
{
public:
protected:
    void OnStep() override;
    bool OnEnter(const ZKIngameProcessArg* arg) override;
};
