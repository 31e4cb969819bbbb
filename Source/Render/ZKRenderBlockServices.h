#pragma once

#include "ZKIngameSoundKind.h"

#include "engine/Math.h"

#include <cstdint>

class ZKBlockPropertyData;
class ZKGamePropertyData;
class ZKIngameInfoData;
class ZKRenderBlockIdleRandom;

// The board coordinate mapper as a render block needs it: the board's size
// and cell width, whether the board is drawn mirrored (the second PvP board),
// and the local position of a cell centre (fractional cells allowed).
class ZKIRenderBlockMapper
{
public:
    virtual ~ZKIRenderBlockMapper() = default;
    virtual int32_t GetColumns() const = 0;
    virtual int32_t GetRows() const = 0;
    virtual int32_t GetCellWidth() const = 0;
    virtual bool IsMirrored() const = 0;
    virtual engine::Vector2 CellToLocal(float x, float y) const = 0;
};

// The sounds the block states start.
class ZKIRenderBlockSound
{
public:
    virtual ~ZKIRenderBlockSound() = default;
    virtual void PlaySound(ZKIngameSoundKind kind) = 0;
};

// The effects the block states start, at world positions.
class ZKIRenderBlockEffects
{
public:
    virtual ~ZKIRenderBlockEffects() = default;
    virtual void PlayBlockMakeSpecialBlock(engine::Vector2 worldPosition) = 0;
};

// What every render block of a play shares, borrowed from the play for its
// length. Any member may be none: a missing mapper places every cell at the
// origin, missing sound and effects stay silent, missing tuning records read
// the defaults, and a missing idle random draws from a fixed-seed one of the
// presentation's own (never the play's).
struct ZKRenderBlockServices
{
    ZKIRenderBlockMapper* mapper = nullptr;
    ZKIRenderBlockSound* sound = nullptr;
    ZKIRenderBlockEffects* effects = nullptr;
    const ZKIngameInfoData* ingameInfo = nullptr;
    const ZKGamePropertyData* gameProperties = nullptr;
    const ZKBlockPropertyData* blockProperties = nullptr;
    ZKRenderBlockIdleRandom* idleRandom = nullptr;
};
