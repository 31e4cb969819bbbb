/*
 * Turns a behaviour kind into a bound executer by expanding one shared list into switch cases, so
 * the lookup and the creation agree on which class serves a behaviour. Init stores the play's
 * references, and until it has succeeded Create answers none, while HasExecuter is static and
 * needs no setup. Each successful Create hands the caller a new object to own.
 */
#include "ZKSkillExecuterFactory.h"

#include "ZKSkillEffectBlockDestroy.h"
#include "ZKSkillExecuterList.h"
#include "ZKSkillExecuter_AddMoveTurn.h"
#include "ZKSkillExecuter_AutoMatching.h"
#include "ZKSkillExecuter_AutoSwapUpward.h"
#include "ZKSkillExecuter_BlockChange.h"
#include "ZKSkillExecuter_BlockDestroyFloorXLine.h"
#include "ZKSkillExecuter_BlockDestroyLine3.h"
#include "ZKSkillExecuter_BlockDestroyRandomColor.h"
#include "ZKSkillExecuter_Broomstick.h"
#include "ZKSkillExecuter_FillSkillCollectCount.h"
#include "ZKSkillExecuter_FishUpgrade.h"
#include "ZKSkillExecuter_RotateBoard.h"
#include "ZKSkillExecuter_ShuffleBoard.h"

namespace
{
// Stands for a behaviour whose executer is not written yet.
struct ZKSkillExecuter_None
{
};

template <class E> std::unique_ptr<ZKSkillExecuter> Make()
{
    // The branch has to be chosen at compile time: ZKSkillExecuter_None does not derive from
    // ZKSkillExecuter, so a pointer to it would not convert to the return type.
    if constexpr (std::is_same_v<E, ZKSkillExecuter_None>)
        return nullptr;
    else
        return std::make_unique<E>();
}

template <class E> constexpr bool Exists()
{
    return !std::is_same_v<E, ZKSkillExecuter_None>;
}
} // namespace

bool ZKSkillExecuterFactory::Init(const ZKSkillExecuterRefs& refs)
{
    if (refs.Board == nullptr || refs.Process == nullptr)
        return false;
    m_refs = refs;
    m_ready = true;
    return true;
}

bool ZKSkillExecuterFactory::HasExecuter(ZKSkillBehaviourKind behaviour)
{
    switch (behaviour)
    {
#define ZK_SKILL_EXECUTER_EXISTS(Name, Class)                                                                \
    case ZKSkillBehaviourKind::Name:                                                                         \
        return Exists<Class>();
        ZK_SKILL_EXECUTERS(ZK_SKILL_EXECUTER_EXISTS)
#undef ZK_SKILL_EXECUTER_EXISTS
    }
    // Reached only by a value that has no entry in the list, since each listed one returns from
    // its own case.
    return false;
}

std::unique_ptr<ZKSkillExecuter> ZKSkillExecuterFactory::Create(ZKSkillBehaviourKind behaviour) const
{
    if (!m_ready)
        return nullptr;
    std::unique_ptr<ZKSkillExecuter> executer;
    switch (behaviour)
    {
#define ZK_SKILL_EXECUTER_MAKE(Name, Class)                                                                  \
    case ZKSkillBehaviourKind::Name:                                                                         \
        executer = Make<Class>();                                                                            \
        break;
        ZK_SKILL_EXECUTERS(ZK_SKILL_EXECUTER_MAKE)
#undef ZK_SKILL_EXECUTER_MAKE
    }
    // When binding fails, the new executer is destroyed on return, so the caller never gets a
    // half-bound one.
    if (executer == nullptr || !executer->Init(m_refs))
        return nullptr;
    return executer;
}
