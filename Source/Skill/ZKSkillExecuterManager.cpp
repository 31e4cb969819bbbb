/*
 * Keeps one executer per behaviour for a play and routes each question or use to the one that
 * serves the skill. The map is filled from the factory, which must already be set up, or no
 * executer is made. Calls that take a skill go through one lookup, so a missing skill and an
 * unserved behaviour end the same way. Charges and items are paid for here, after the executer
 * reports success.
 */
#include "ZKSkillExecuterManager.h"

#include "ZKActorSkillSet.h"
#include "ZKIngameConsumeItem.h"
#include "ZKSkillExecuterFactory.h"
#include "ZKSkillInstance.h"

#include <array>

namespace
{
using B = ZKSkillBehaviourKind;
// The order the executers are made in.
constexpr std::array kRegisterOrder{
    B::BlockDestroyOnce,
    B::BlockDestroyXLine,
    B::BlockDestroyYLine3,
    B::BlockDestroyXLine3,
    B::BlockDestroyYLine,
    B::BlockDestroyXYLine,
    B::BlockDestroy7x7,
    B::BlockDestroy3x3,
    B::BlockDestroyRandomColor,
    B::BlockDestroyFloorXLine,
    B::BlockChangeRedBlock,
    B::BlockChangeRandomColor,
    B::BlockChangeGimmickJelly,
    B::BlockChangeStripeXY,
    B::BlockChangeRainbow,
    B::BlockChangeStripeAndCandyBomb,
    B::BlockChangeRandomSpecialBlock,
    B::FillSkillCollectCount,
    B::FishUpgrade,
    B::AutoMatching,
    B::AutoSwapUpward,
    B::Broomstick,
    B::RotateBoard,
    B::AddMoveTurn,
    B::ShuffleBoard,
};
} // namespace

bool ZKSkillExecuterManager::Init(const ZKSkillExecuterFactory* factory)
{
    if (factory == nullptr)
        return false;
    // A behaviour the factory answers none for gets no entry, so stored pointers are never null,
    // and Init still returns true. An existing entry is kept by emplace, so a second Init without
    // Release leaves the earlier executers in place.
    for (const B behaviour : kRegisterOrder)
        if (auto executer = factory->Create(behaviour))
            m_executers.emplace(behaviour, std::move(executer));
    return true;
}

void ZKSkillExecuterManager::Release()
{
    for (auto& [behaviour, executer] : m_executers)
        executer->Release();
    m_executers.clear();
}

ZKSkillExecuter* ZKSkillExecuterManager::Find(ZKSkillBehaviourKind behaviour) const
{
    const auto found = m_executers.find(behaviour);
    return found != m_executers.end() ? found->second.get() : nullptr;
}

ZKSkillExecuter* ZKSkillExecuterManager::For(const ZKSkillInstance* skill) const
{
    // The data is tested before the behaviour type is asked for; a skill without data is treated
    // like a null one.
    return skill != nullptr && skill->GetSkillData() != nullptr ? Find(skill->GetBehaviourType()) : nullptr;
}

bool ZKSkillExecuterManager::CanUse(const ZKSkillInstance* skill, uint32_t uidA, uint32_t uidB)
{
    ZKSkillExecuter* executer = For(skill);
    return executer != nullptr && executer->CanUseGuarded(skill, uidA, uidB);
}

bool ZKSkillExecuterManager::Use(const ZKSkillInstance* skill, uint32_t uidA, uint32_t uidB,
                                 ZKSkillUseKind useKind)
{
    ZKSkillExecuter* executer = For(skill);
    return executer != nullptr && executer->UseGuarded(skill, uidA, uidB, useKind);
}

bool ZKSkillExecuterManager::CanSelectFirst(const ZKSkillInstance* skill, uint32_t uid)
{
    ZKSkillExecuter* executer = For(skill);
    return executer != nullptr && executer->CanSelectFirstGuarded(skill, uid);
}

bool ZKSkillExecuterManager::CanSelectSecond(const ZKSkillInstance* skill, uint32_t first, uint32_t second)
{
    ZKSkillExecuter* executer = For(skill);
    return executer != nullptr && executer->CanSelectSecondGuarded(skill, first, second);
}

void ZKSkillExecuterManager::SplitTargets(const ZKSkillInstance* skill, std::vector<ZKBlock*>& usable,
                                          std::vector<ZKBlock*>& unusable)
{
    if (ZKSkillExecuter* executer = For(skill))
        executer->SplitTargets(skill, usable, unusable);
}

bool ZKSkillExecuterManager::FireActiveSkill(ZKActorSkillSet& actor, const ZKSkillInstance* skill,
                                             uint32_t uidA, uint32_t uidB)
{
    // Use runs only after CanUse agrees, and it can still answer false itself; either refusal
    // leaves the collected counts as they were.
    if (!CanUse(skill, uidA, uidB) || !Use(skill, uidA, uidB, ZKSkillUseKind::UseSkill))
        return false;
    actor.ResetCollectedCounts();
    return true;
}

bool ZKSkillExecuterManager::UseConsumeItem(ZKActorSkillSet& actor, ZKIngameConsumeItem& item, uint32_t uidA,
                                            uint32_t uidB)
{
    const ZKSkillInstance* skill = actor.FindItemSkillOf(item);
    // The count and the skill are tested before Use, so an item with no use left never reaches the
    // board. CanUse is not asked here: the answer of Use alone decides whether a use is spent.
    if (item.GetCount() < 1 || skill == nullptr || !Use(skill, uidA, uidB, ZKSkillUseKind::UseItem))
        return false;
    return item.UseOne();
}
