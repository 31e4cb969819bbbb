#pragma once

// A world with part templates at made-up paths, so the loader's caches and
// swaps can be watched without the item table.
#include "ZKCharacterPartTemplates.h"
#include "ZKCharacterRenderLoader.h"
#include "ZKCharacterRenderManager.h"
#include "ZKCharacterRenderObject.h"
#include "ZKResourceCache.h"

#include "engine/Object.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <string>

class ZKCharacterWorld : public ::testing::Test
{
protected:
    // Items 1..9 of each kind have a template at "Test/<Kind>_<n>"; item 50
    // is a row without a template path; item 60 a path with no template.
    // Odd items sit, even ones stand.
    static std::string Path(ZKCharacterRenderType type, uint32_t uid)
    {
        if (uid == 50 || uid == 0)
            return {};
        const char* kind = type == ZKCharacterRenderType::Costume  ? "Costume"
                           : type == ZKCharacterRenderType::Guitar ? "Guitar"
                                                                   : "Accessory";
        return std::string("Test/") + kind + "_" + std::to_string(uid);
    }
    static ZKAvatarStateType Pose(uint32_t uid) { return uid % 2 ? ZKAvatarStateType::Sit : ZKAvatarStateType::Stand; }

    ZKCharacterWorld()
    {
        world.MakeCurrent();
        ZKResourceLoaderRegistry::Initialize();
        ZKResourceCache::Clear();
        for (ZKCharacterRenderType type :
             {ZKCharacterRenderType::Costume, ZKCharacterRenderType::Guitar, ZKCharacterRenderType::Accessory})
            for (uint32_t uid = 1; uid <= 9; ++uid)
                ZKCharacterPartTemplates::RegisterPart(world.GetTemplates(), Path(type, uid), type, Pose(uid));
        ZKCharacterPartTemplates::RegisterManager(world.GetTemplates());
    }
    ~ZKCharacterWorld() override { ZKResourceCache::Clear(); }

    template <class T> T* Make()
    {
        T* loader = world.CreateObject("Character")->AddComponent<T>();
        Fake(*loader);
        return loader;
    }
    static void Fake(ZKCharacterRenderLoader& loader)
    {
        loader.ResourceNames = [](ZKCharacterRenderType type, uint32_t uid) { return Path(type, uid); };
        loader.AvatarStates = [](uint32_t uid) { return Pose(uid); };
    }
    void Frames(int n, double dt = 1.0 / 60)
    {
        for (int i = 0; i < n; ++i)
            world.RunFrame(dt);
    }

    engine::World world;
};
