#pragma once

// Included by ZKRenderProcessors.h, which names each class to its kind.

#include "ZKRenderProcessorsMoving.h"

// A destroyed block flies into the dryer of its colour; once it is there the
// dryer shows one more and plays its hit.
class ZKRenderProcessor_GimmickMoveNormalBlockToDryer final : public ZKRenderCarryProcessor
{
public:
    ZKRenderProcessor_GimmickMoveNormalBlockToDryer() : ZKRenderCarryProcessor(&Carried<&Landed>) {}

protected:
    bool Begin(ZKRenderData& data) override;

private:
    static void Landed(ZKIRenderKindPort* port, ZKIRenderBlock* dryer, ZKFloatPoint target);
};
ZK_RENDER_PROCESSOR_OF(GimmickMoveNormalBlockToDryer, ZKRenderProcessor_GimmickMoveNormalBlockToDryer)

// A lock key flies to the lock it opens; there the box bursts and, while it
// still shows a closed lock, shows one less and plays its hit.
class ZKRenderProcessor_GimmickMoveLockKeyBlockToLockBox final : public ZKRenderCarryProcessor
{
public:
    // The box's own picture, for a view without the lock's item.
    static constexpr std::string_view BoxSprite = "G_LockBox2x201";
    ZKRenderProcessor_GimmickMoveLockKeyBlockToLockBox() : ZKRenderCarryProcessor(&Carried<&Landed>) {}

protected:
    bool Begin(ZKRenderData& data) override;

private:
    static void Landed(ZKIRenderKindPort* port, ZKIRenderBlock* box, ZKFloatPoint target);
};
ZK_RENDER_PROCESSOR_OF(GimmickMoveLockKeyBlockToLockBox, ZKRenderProcessor_GimmickMoveLockKeyBlockToLockBox)
