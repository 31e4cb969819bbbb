#pragma once

#include "ZKTurnProcess.h"

#include <vector>

class ZKBlock;

// The five turn processes of the skill demonstration (ZKTurnProcessList.h).

class ZKTurnProcess_StartGame final : public ZKTurnProcess
{
protected:
    void OnRun() override;
};

class ZKTurnProcess_StartTurn final : public ZKTurnProcess
{
protected:
    void OnRun() override;
};

// Uses the demonstrated skill once: on the board's middle cell, or in PvP
// on a random block the skill can take.
class ZKTurnProcess_ExecuteSkill final : public ZKTurnProcess
{
protected:
    bool OnInit() override;
    void OnRun() override;

private:
    std::vector<ZKBlock*> m_usable;
    std::vector<ZKBlock*> m_unusable;
};

// Settles the board one fall or one block step per run, so each fall is
// shown before the next step happens.
class ZKTurnProcess_ProcessBlockLoop final : public ZKTurnProcess
{
protected:
    bool OnEnter(const ZKTurnProcessArg*) override
    {
        m_phase = 0;
        return true;
    }
    void OnRun() override;

private:
    int m_phase = 0;
};

class ZKTurnProcess_EndTurn final : public ZKTurnProcess
{
protected:
    void OnRun() override;
};
