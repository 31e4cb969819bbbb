#pragma once

#include <cstdint>

enum class ZKInputCommandKind : int32_t
{
    SwapBlock = 0,
    SrcSelectSwapBlock = 1,
    SelectBlock = 2,
    SelectSkill = 3,
    SelectItem = 4,
    ExecuteSkillForAI = 5,
    CancelSelectBlockMode = 6,
    SelectEmotion = 7,
};

// A request of a player, a bot or the PvP peer. Touches, the bot and the
// network all reach the game in this one form; an argument a kind does not
// use is 0.
struct ZKInputCommand
{
    ZKInputCommandKind Kind = ZKInputCommandKind::SwapBlock;
    int32_t ActorId = 0;
    uint32_t Value01 = 0;
    uint32_t Value02 = 0;
    uint32_t Value03 = 0;

    static ZKInputCommand Create(ZKInputCommandKind kind, int32_t actorId, uint32_t value01 = 0,
                                 uint32_t value02 = 0, uint32_t value03 = 0)
    {
        return ZKInputCommand{kind, actorId, value01, value02, value03};
    }

    bool operator==(const ZKInputCommand&) const = default;
};
