#pragma once

#include "ZKIngameProcess.h"

// Starts a turn: a board without a move is shuffled before it settles.
class ZKIngameProcess_StartTurn final : public ZKIngameProcess
{
public:
protected:
    void OnStep() override;
    bool OnEnter(const ZKIngameProcessArg* arg) override;
};
