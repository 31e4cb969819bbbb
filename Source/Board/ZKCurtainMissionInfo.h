#pragma once

#include "ZKCurtainRequirement.h"

#include <vector>

// A curtain over a rectangle of cells; its cells are out of play until the
// player has collected every colour it asks for.
class ZKCurtainMissionInfo final
{
public:
    int Id = -1;
    int X = -1;
    int Y = -1;
    int Width = -1;
    int Height = -1;
    std::vector<ZKCurtainRequirement> Requirements;

    void Set(int id, int x, int y, int width, int height);
    void AddRequirement(ZKBlockColor color, int count);
    int GetRequirementCount() const { return static_cast<int>(Requirements.size()); }
    ZKCurtainRequirement* GetRequirement(int index);
    ZKCurtainRequirement* FindRequirement(ZKBlockColor color);
    const ZKCurtainRequirement* FindRequirement(ZKBlockColor color) const;
    int IndexOfRequirement(ZKBlockColor color) const;
    bool Collect(ZKBlockColor color);
    // Set and with at least one requirement; a curtain without any hides nothing.
    bool IsActive() const
    {
        return X != -1 && Y != -1 && Width != -1 && Height != -1 && Id != -1 && !Requirements.empty();
    }
    bool IsCleared() const;
    // Asked for nearly every cell a step reads (the play test), so the
    // rectangle, which an unset curtain never holds, is tested first.
    bool Contains(int x, int y) const
    {
        return X <= x && x < X + Width && Y <= y && y < Y + Height && IsActive();
    }
    int GetRight() const { return X + Width; }
    // Keeps Id; the curtain is no longer active.
    void Reset();
};
