/*
 * Describes a sound as a table row with its clip, volume and loop flag, and a category that keeps
 * such rows in a map and hands them out by uid.
 */
#pragma once

// The sound list: the ids that sound players and music items name.

#include "ZKTagCategory.h"
#include "ZKTagDescribe.h"

#include <cstdint>
#include <string>

// None is 3 and not 0; the zero value is BGM, so a zeroed type reads as background music.
#define ZK_SOUND_TYPES(X) X(BGM, 0) X(UI, 1) X(Effect, 2) X(None, 3)
ZK_TAG_ENUM(ZKSoundType, ZK_SOUND_TYPES)

#define ZK_SOUND_DATA_FIELDS(F)                                                                              \
    F(UniqueID, uint32_t, UID, "UID")                                                                        \
    F(String, std::string, Name, "Name")                                                                     \
    F(Enum, ZKSoundType, SoundType, "SoundType")                                                             \
    F(Sound, std::string, SoundClip, "SoundClip")                                                            \
    F(Float, float, Volume, "Volume")                                                                        \
    F(Bool, bool, IsLoop, "IsLoop")
class ZKSoundData final : public ZKTagData
{
    ZK_TAG_CLASS(ZKSoundData, ZKTagData, "SoundData", ZK_SOUND_DATA_FIELDS)
};

#define ZK_SOUND_CATEGORY_FIELDS(F) F(Map, uint32_t, Datas, "Datas", ZKSoundData)
class ZKSoundCategory final : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKSoundCategory, ZKTagCategory, "SoundCategory", ZK_SOUND_CATEGORY_FIELDS)

public:
    ZKSoundData* GetDataByUID(uint32_t uid) const
    {
        // Find yields a pointer to the owning smart pointer, or null for an unknown uid, so it is
        // tested before get(). The row stays owned by Datas and callers must not delete it.
        const auto* found = Datas.Find(uid);
        return found ? found->get() : nullptr;
    }
};
