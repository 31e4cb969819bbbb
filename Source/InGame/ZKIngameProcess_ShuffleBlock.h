#pragma once

#include "ZKIngameProcess.h"

// Shuffles the play area of a board that has no move left.
class ZKIngameProcess_ShuffleBlock final : public ZKIngameProcess
{
public:
protected:
    void OnStep() override;
};
