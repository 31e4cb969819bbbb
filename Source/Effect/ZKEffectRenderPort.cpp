/*
 * Passes render events on to the effect manager, first turning grid cells into positions through
 * the mapper; the special block's place is already a world position and is only widened to three
 * coordinates.
 */
#include "ZKEffectRenderPort.h"

engine::Vector3 ZKEffectRenderPort::CellToWorld(ZKGridPoint cell) const
{
    if (!m_mapper)
        return {};
    return engine::Vector3(m_mapper->CellToLocal(static_cast<float>(cell.x), static_cast<float>(cell.y)));
}

void ZKEffectRenderPort::PlayBlockDestroyed(ZKGridPoint cell, ZKBlockColor color, float size)
{
    m_manager.PlayBlockDestroyed(color, CellToWorld(cell), size);
}

void ZKEffectRenderPort::PlayComboPlus(ZKGridPoint cell, int32_t combo)
{
    m_manager.PlayComboPlus(CellToWorld(cell), combo);
}

void ZKEffectRenderPort::PlayBlockMakeSpecialBlock(engine::Vector2 worldPosition)
{
    m_manager.PlayBlockMakeSpecialBlock(engine::Vector3(worldPosition));
}
