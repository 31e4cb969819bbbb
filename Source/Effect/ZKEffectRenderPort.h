#pragma once

#include "ZKIngameEffectManager.h"
#include "ZKRenderBlockServices.h"
#include "ZKRenderPorts.h"

// The render bridge's effect ports over a manager: cells become world
// positions through the board's mapper (none: every cell at the origin).
class ZKEffectRenderPort final : public ZKIRenderEffectPort, public ZKIRenderBlockEffects
{
public:
    ZKEffectRenderPort(ZKIngameEffectManager& manager, const ZKIRenderBlockMapper* mapper)
        : m_manager(manager), m_mapper(mapper)
    {
    }

    void PlayBlockDestroyed(ZKGridPoint cell, ZKBlockColor color, float size) override;
    void PlayComboPlus(ZKGridPoint cell, int32_t combo) override;
    void PlayBlockMakeSpecialBlock(engine::Vector2 worldPosition) override;

    engine::Vector3 CellToWorld(ZKGridPoint cell) const;

private:
    ZKIngameEffectManager& m_manager;
    const ZKIRenderBlockMapper* m_mapper;
};
