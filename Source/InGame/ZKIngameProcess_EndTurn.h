#pragma once

#include "ZKIngameProcess.h"

// Ends a turn once the attacks have landed; the game mode decides what comes next.
class ZKIngameProcess_EndTurn final : public ZKIngameProcess
{
public:
protected:
    void OnStep() override;
};
