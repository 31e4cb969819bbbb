#pragma once

#include <cstdint>

// Where the request queue delivers the commands of a frame: the game mode
// implements it and hands each to the running process.
class ZKIIngameCommandReceiver
{
public:
    virtual ~ZKIIngameCommandReceiver() = default;

    virtual void OnSwapBlock(uint32_t srcBlockUid, uint32_t dstBlockUid) = 0;
    virtual void OnSrcSelectSwapBlock(uint32_t blockUid) = 0;
    virtual void OnSelectBlock(uint32_t blockUid) = 0;
    // 0 names the actor's first skill.
    virtual void OnSelectSkill(uint32_t skillUid) = 0;
    virtual void OnSelectItem(uint32_t itemUid) = 0;
    virtual void OnExecuteSkillForAI(uint32_t skillUid, uint32_t targetBlockUid, uint32_t value03) = 0;
    virtual void OnCancelSelectBlockMode() = 0;
    virtual void OnSelectEmotion(uint32_t emotionId) = 0;
};
