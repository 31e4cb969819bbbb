/*
 * Builds one gimmick process per call from the references stored by Init, and hands ownership to
 * the caller. Until Init succeeds, and again after Release, Create answers null.
 */
#include "ZKGimmickProcessFactory.h"

#include "ZKGimmickProcess_Cannon.h"
#include "ZKGimmickProcess_Chocolate.h"
#include "ZKGimmickProcess_PowerOutlet.h"
#include "ZKGimmickProcess_SPCannon.h"

bool ZKGimmickProcessFactory::Init(const ZKGimmickProcess::References& refs)
{
    // Random, Render and Info are not tested here; if one is missing, each process's own Init
    // refuses and Create answers null.
    if (!refs.Board || !refs.Actors || !refs.Process)
        return false;
    m_refs = refs;
    m_ready = true;
    return true;
}

void ZKGimmickProcessFactory::Release()
{
    m_refs = {};
    m_ready = false;
}

std::unique_ptr<ZKGimmickProcess> ZKGimmickProcessFactory::Create(ZKGimmickProcessKind kind) const
{
    if (!m_ready)
        return nullptr;
    std::unique_ptr<ZKGimmickProcess> made;
    switch (kind)
    {
#define ZK_GIMMICK_PROCESS_CASE(name, number)                                                                \
    case ZKGimmickProcessKind::name:                                                                         \
        made = std::make_unique<ZKGimmickProcess_##name>();                                                  \
        break;
        ZK_GIMMICK_PROCESS_KINDS(ZK_GIMMICK_PROCESS_CASE)
#undef ZK_GIMMICK_PROCESS_CASE
    default:
        return nullptr;
    }
    // A process whose Init failed is destroyed with the local pointer.
    return made->Init(m_refs) ? std::move(made) : nullptr;
}
