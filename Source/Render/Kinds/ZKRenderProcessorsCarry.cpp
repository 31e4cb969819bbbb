#include "ZKRenderProcessors.h"

#include "ZKGamePropertyData.h"
#include "ZKIngameUtil.h"

bool ZKRenderProcessor_GimmickMoveNormalBlockToDryer::Begin(ZKRenderData& data)
{
    const auto& r = static_cast<const ZKRenderFields_Cell&>(data);
    ZKIRenderBlock* dryer = FindBlock(r.Uid);
    if (!dryer)
        return true;
    // The dryer's second value is the index of the colour it collects; an
    // effect that plays nothing answers no flight, and the dryer fills at once.
    float flight = 0.0f;
    if (ZKIRenderKindPort* port = Kinds())
        flight = port->PlayMoveToDryer(ZKIngameUtil::IndexToColor(dryer->GetValue(2)), r.Cell, r.SecondCell);
    StartCarry(r.Uid, flight, {});
    return true;
}

void ZKRenderProcessor_GimmickMoveNormalBlockToDryer::Landed(ZKIRenderKindPort*, ZKIRenderBlock* dryer, ZKFloatPoint)
{
    if (!dryer)
        return;
    dryer->SetCurrentValue(1, dryer->GetCurrentValue(1) + 1);
    dryer->RefreshBlockObject();
    ZKRenderHitContainer(*dryer);
}

bool ZKRenderProcessor_GimmickMoveLockKeyBlockToLockBox::Begin(ZKRenderData& data)
{
    const auto& r = static_cast<const ZKRenderFields_Cell&>(data);
    ZKIRenderBlock* box = FindBlock(r.Uid);
    if (!box)
        return true;
    // The lock count before this key names the lock it opens.
    ZKFloatPoint target = box->GetTransferRootPosition();
    std::string_view sprite = BoxSprite;
    if (ZKFloatPoint at; box->FindLockBoxItem(r.Value, at, sprite))
        target = at;
    else
        sprite = BoxSprite;
    const float t = Tuning().m_KeyMoveTocarDuration;
    const float flight = t > 0.0f ? t : 0.0f;
    if (ZKIRenderKindPort* port = Kinds())
        port->PlayLockKeyMoveToLockBox(r.Cell, target, sprite, flight);
    StartCarry(r.Uid, flight, target);
    return true;
}

void ZKRenderProcessor_GimmickMoveLockKeyBlockToLockBox::Landed(ZKIRenderKindPort* port, ZKIRenderBlock* box,
                                                                ZKFloatPoint target)
{
    if (port)
        port->PlayLockBoxHit(target);
    // A box that shows no closed lock any more only bursts.
    if (!box || box->GetCurrentValue(1) <= 0)
        return;
    box->SetCurrentValue(1, box->GetCurrentValue(1) - 1);
    box->RefreshBlockObject();
    ZKRenderHitContainer(*box);
}
