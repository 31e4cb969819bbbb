#pragma once

#include "ZKIngameProcessKindList.h"

#include <cstdint>

// What a state is entered with. Each argument names the state it is meant
// for, and a state refuses an argument for another.
struct ZKIngameProcessArg
{
    virtual ~ZKIngameProcessArg() = default;
    ZKIngameProcessKind GetKind() const { return m_kind; }

protected:
    explicit ZKIngameProcessArg(ZKIngameProcessKind kind) : m_kind(kind) {}

private:
    ZKIngameProcessKind m_kind;
};

struct ZKIngameProcessArg_InputIdle final : ZKIngameProcessArg
{
    explicit ZKIngameProcessArg_InputIdle(float timeLimit)
        : ZKIngameProcessArg(ZKIngameProcessKind::InputIdle), TimeLimit(timeLimit)
    {
    }
    float TimeLimit = 0.0f; // seconds
};

struct ZKIngameProcessArg_PreStartTurn final : ZKIngameProcessArg
{
    explicit ZKIngameProcessArg_PreStartTurn(int32_t actorId)
        : ZKIngameProcessArg(ZKIngameProcessKind::PreStartTurn), ActorId(actorId)
    {
    }
    int32_t ActorId = 0;
};

struct ZKIngameProcessArg_EndGame final : ZKIngameProcessArg
{
    explicit ZKIngameProcessArg_EndGame(bool isClear)
        : ZKIngameProcessArg(ZKIngameProcessKind::EndGame), IsClear(isClear)
    {
    }
    bool IsClear = false;
};
