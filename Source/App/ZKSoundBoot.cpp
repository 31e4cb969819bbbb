/*
 * Registers two boot steps and holds the stores they use. The sound step makes or reuses the
 * manager and copies the stored volumes into it; the music step picks a save and builds the
 * playlist on it. Handed-in stores are borrowed and must outlive their use, while the built-in
 * ones are made on demand and freed by the release functions.
 */
#include "ZKSoundBoot.h"

#include "ZKAppContext.h"
#include "ZKAudioClipLoader.h"
#include "ZKBootServices.h"
#include "ZKGamePropertyData.h"
#include "ZKIMusicSave.h"
#include "ZKItemData.h"
#include "ZKMusicPlaylist.h"
#include "ZKPreferencesMusicSave.h"
#include "ZKPreferencesSoundOptions.h"
#include "ZKSingleton.h"
#include "ZKSoundBGMPlayer.h"
#include "ZKSoundManager.h"
#include "ZKTagCategoryInstance.h"

#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/World.h"

#include <memory>
#include <vector>

namespace
{
ZKISoundOptions* s_options = nullptr;
ZKIMusicSave* s_save = nullptr;
std::unique_ptr<ZKPreferencesSoundOptions> s_ownOptions;
std::unique_ptr<ZKPreferencesMusicSave> s_ownSave;

// Every music item of the table, owned and listed.
void MakeOwnSave(engine::Preferences& preferences)
{
    std::vector<uint32_t> items;
    if (ZKItemCategory* table = ZKTagCategoryInstance<ZKItemCategory>::Get())
        for (const ZKItemData* item : table->GetMusicItemList())
            items.push_back(item->UID);
    s_ownSave = std::make_unique<ZKPreferencesMusicSave>(preferences, items, items);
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
    // Options are read once here: a store handed in later does not change the volumes of a running
    // manager by itself.
    ZKISoundOptions* options = s_options;
    if (!options)
    {
        s_ownOptions = std::make_unique<ZKPreferencesSoundOptions>(world->GetPreferences());
        options = s_ownOptions.get();
    }
    // The fade curve of the loaded tuning; none: a straight fade.
    manager->SetGameProperty(ZKSingleton<ZKGamePropertyData>::Instance());
    manager->SetBGMMute(false);
    manager->SetUIMute(false);
    manager->SetBGMVolume(options->GetBGMVolume());
    manager->SetSfxVolume(options->GetSfxVolume());
}

void ReleaseManager()
{
    if (ZKSoundManager* manager = ZKSoundManager::Instance())
    {
        // Clear needs the manager's world and destroys the listener, which is a separate object,
        // so it must run before the manager goes.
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
        MakeOwnSave(world->GetPreferences());
    // The save is set before Create so that the playlist has one from the start.
    ZKMusicPlaylist::SetSave(s_save ? s_save : s_ownSave.get());
    ZKMusicPlaylist::Create(*world);
}

void ReleasePlaylist()
{
    if (ZKSoundBGMPlayer* player = ZKMusicPlaylist::GetPlayer())
        player->GetWorld().DestroyImmediate(&player->GetObject());
    ZKMusicPlaylist::Release();
    // The playlist's save pointer is cleared before the built-in save is freed, so it is not left
    // dangling.
    ZKMusicPlaylist::SetSave(nullptr);
    s_ownSave.reset();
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

ZKISoundOptions* ZKSoundBoot::GetOptions()
{
    // The built-in options are made in CreateManager, when none were handed in by then, and go in
    // ReleaseManager.
    return s_options ? s_options : s_ownOptions.get();
}

void ZKSoundBoot::SetMusicSave(ZKIMusicSave* save)
{
    s_save = save;
}
