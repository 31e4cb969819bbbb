/*
 * Keeps the rectangle of one curtain and the colour counts it asks for. Requirements are added one
 * by one, Collect passes a colour to its entry, and IsCleared asks every entry whether it is done.
 * Lookups by colour go through IndexOfRequirement, a linear search that returns the first match.
 */
#include "ZKCurtainMissionInfo.h"

#include <algorithm>

// Leaves the requirements alone, so setting the area again does not clear them.
void ZKCurtainMissionInfo::Set(int id, int x, int y, int width, int height)
{
    Id = id;
    X = x;
    Y = y;
    Width = width;
    Height = height;
}

// Appends without merging equal colours. As lookups stop at the first match, add each colour once.
void ZKCurtainMissionInfo::AddRequirement(ZKBlockColor color, int count)
{
    ZKCurtainRequirement r;
    r.Set(color, count);
    Requirements.push_back(r);
}

// The pointer leads into the vector, so it must not be kept across AddRequirement or Reset.
ZKCurtainRequirement* ZKCurtainMissionInfo::GetRequirement(int index)
{
    if (index < 0 || index >= GetRequirementCount())
        return nullptr;
    return &Requirements[static_cast<size_t>(index)];
}

ZKCurtainRequirement* ZKCurtainMissionInfo::FindRequirement(ZKBlockColor color)
{
    const int i = IndexOfRequirement(color);
    return i < 0 ? nullptr : &Requirements[static_cast<size_t>(i)];
}

const ZKCurtainRequirement* ZKCurtainMissionInfo::FindRequirement(ZKBlockColor color) const
{
    const int i = IndexOfRequirement(color);
    return i < 0 ? nullptr : &Requirements[static_cast<size_t>(i)];
}

int ZKCurtainMissionInfo::IndexOfRequirement(ZKBlockColor color) const
{
    for (size_t i = 0; i < Requirements.size(); ++i)
    {
        if (Requirements[i].Color == color)
            return static_cast<int>(i);
    }
    return -1;
}

// False for a colour the curtain does not ask for; otherwise the entry's own answer is passed on.
bool ZKCurtainMissionInfo::Collect(ZKBlockColor color)
{
    ZKCurtainRequirement* r = FindRequirement(color);
    return r && r->Collect();
}

// An empty list counts as cleared, which is also the state after Reset.
bool ZKCurtainMissionInfo::IsCleared() const
{
    return std::all_of(Requirements.begin(), Requirements.end(),
                       [](const ZKCurtainRequirement& r) { return r.IsDone(); });
}

void ZKCurtainMissionInfo::Reset()
{
    Requirements.clear();
    // The -1 values mark the area as unset; Id keeps its value.
    X = Y = Width = Height = -1;
}
