#pragma once

#include "ZKIPlayAreaProvider.h"

#include <cstdint>

class ZKBlock;

// One actor as the block process and the gimmicks touch it: who it is, its
// own part of the board, and what its collected blocks and cannons change.
// The skill area's actor answers it.
class ZKIPlayActor
{
public:
    virtual ~ZKIPlayActor() = default;
    virtual int32_t GetActorId() const = 0;
    virtual bool IsMySide() const = 0;
    // Half-open, as the actor's skill set keeps it.
    virtual ZKPlayArea GetOwnArea() const = 0;
    // Both answer the actual change.
    virtual int32_t IncreaseHp(int32_t amount) = 0;
    virtual int32_t DecreaseHp(int32_t amount) = 0;
    // Every active skill of the block's colour takes the credit.
    virtual bool CreditCollectedBlock(const ZKBlock* block, int32_t amount) = 0;
    virtual bool HasFirstSkill() const = 0;
    // False when the first skill took none of it (or there is none).
    virtual bool AddToFirstSkill(int32_t amount) = 0;
};

// The actors of a play and whose turn it is; the skill area's actor manager
// answers it.
class ZKIPlayActors
{
public:
    virtual ~ZKIPlayActors() = default;
    virtual ZKIPlayActor* GetCurrentActor() const = 0;
    // The first actor whose id is not the current one.
    virtual ZKIPlayActor* GetOpponentActor() const = 0;
};
