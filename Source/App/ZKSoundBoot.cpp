#include "ZKSoundBoot.h"

#include "ZKAppContext.h"
#include "ZKAudioClipLoader.h"
#include "ZKBootServices.h"
#include "ZKIMusicSave.h"
#include "ZKItemData.h"
#include "ZKMusicPlaylist.h"
#include "ZKPreferencesSoundOptions.h"
#include "ZKSoundBGMPlayer.h"
#include "ZKSoundManager.h"
#include "ZKTagCategoryInstance.h"

#include "engine/Object.h"
#include "engine/World.h"

#include <memory>

namespace
{
ZKISoundOptions* s_options = nullptr;
ZKIMusicSave* s_save = nullptr;
std::unique_ptr<ZKPreferencesSoundOptions> s_ownOptions;
ZKMemoryMusicSave s_ownSave;

// Every music item of the table, owned and listed, the first one current.
void FillOwnSave()
{
    s_ownSave = {};
    if (ZKItemCategory* items = ZKTagCategoryInstance<ZKItemCategory>::Get())
        for (const ZKItemData* item : items->GetMusicItemList())
        {
            s_ownSave.UseMusicItemIDList.push_back(item->UID);
            s_ownSave.OwnedMusic.push_back(item->UID);
        }
    if (!s_ownSave.UseMusicItemIDList.empty())
        s_ownSave.CurrMusicItemID = s_ownSave.UseMusicItemIDList.front();
}

void CreateManager()
{
    engine::World* world = engine::World::Current();
    if (!world)
        return;
    ZKResourceLoaderRegistry::Register(std::make_unique<ZKAudioClipLoader>(ZKAppContext::Get().SoundFolder));
    ZKSoundManager* manager = ZKSoundManager::Instance();
    if (!manager)
    {
        engine::Object* object = world->CreateObject(ZKSoundManager::ObjectName);
        object->SetKeepAlive();
        manager = object->AddComponent<ZKSoundManager>();
    }
    ZKISoundOptions* options = s_options;
    if (!options)
    {
        s_ownOptions = std::make_unique<ZKPreferencesSoundOptions>(world->GetPreferences());
        options = s_ownOptions.get();
    }
    manager->SetBGMMute(false);
    manager->SetUIMute(false);
    manager->SetBGMVolume(options->GetBGMVolume());
    manager->SetSfxVolume(options->GetSfxVolume());
}

void ReleaseManager()
{
    if (ZKSoundManager* manager = ZKSoundManager::Instance())
    {
        manager->Clear();
        manager->GetWorld().DestroyImmediate(&manager->GetObject());
    }
    s_ownOptions.reset();
}

void CreatePlaylist()
{
    engine::World* world = engine::World::Current();
    if (!world)
        return;
    if (!s_save)
        FillOwnSave();
    ZKMusicPlaylist::SetSave(s_save ? s_save : &s_ownSave);
    ZKMusicPlaylist::Create(*world);
}

void ReleasePlaylist()
{
    if (ZKSoundBGMPlayer* player = ZKMusicPlaylist::GetPlayer())
        player->GetWorld().DestroyImmediate(&player->GetObject());
    ZKMusicPlaylist::Release();
    ZKMusicPlaylist::SetSave(nullptr);
}
} // namespace

void ZKSoundBoot::Register()
{
    ZKBootServices::Register(ZKBootStep::OptionsAndSound, {CreateManager, ReleaseManager});
    ZKBootServices::Register(ZKBootStep::Music, {CreatePlaylist, ReleasePlaylist});
}

void ZKSoundBoot::SetOptions(ZKISoundOptions* options)
{
    s_options = options;
}

void ZKSoundBoot::SetMusicSave(ZKIMusicSave* save)
{
    s_save = save;
}
