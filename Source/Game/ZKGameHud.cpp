/*
 * Connects the in-game scene's hooks to the player's data by storing two functions in
 * ZKIngameSceneParts. The rules and tables are read when the hooks run, not at registration.
 */
#include "ZKGameHud.h"

#include "ZKContentsRules.h"
#include "ZKContentsTables.h"
#include "ZKHudMainScreen.h"
#include "ZKHudPlay.h"
#include "ZKIngameSceneParts.h"
#include "ZKUIIngameMain.h"

void ZKGameHud::Register()
{
    ZKIngameSceneParts::Get().InventoryCount = [](uint32_t itemUid)
    {
        const int32_t* held = ZKContentsTables::ConsumeCount(ZKContentsRules::Account().UserData, itemUid);
        return held ? *held : 0;
    };
    ZKIngameSceneParts::Get().MainScreen = []
    {
        ZKHudMainScreen::PlaySource source = ZKHudMainScreen::ScenePlay();
        // The original lookup is moved into the wrapper, which calls it and adds the best cleared
        // level; an empty result passes through unchanged.
        source.Find = [find = std::move(source.Find)](uint64_t& key)
        {
            std::optional<ZKHudPlay> play = find(key);
            if (play)
                play->BestClearedLevel = ZKContentsRules::GetBestClearStageLevel();
            return play;
        };
        auto screen = std::make_unique<ZKHudMainScreen>(std::move(source));
        // The screen may have no view; it is then returned without these two sources.
        if (ZKUIIngameMain* shown = screen->GetScreen())
        {
            shown->MergeMatchRemainSeconds = [] { return ZKContentsRules::GetMergeMatchPlayRemainSec(); };
            shown->CurrentAlbumUID = [] { return ZKContentsRules::GetCurrentAlbumUID(); };
        }
        return screen;
    };
}
