#pragma once

#include "ZKStageEnums.h"

#include <cstdint>
#include <functional>

class ZKActorManager;
class ZKBoardModel;
class ZKGamePropertyData;
class ZKIngameInfoData;
class ZKItemCategory;
class ZKPlayerInputController;
struct ZKIngameStartInfo;
class ZKUIBoard;

// What the HUD reads of one play: the play's own records, held, not owned.
struct ZKHudPlay
{
    ZKIngameInfoData* Info = nullptr;
    ZKActorManager* Actors = nullptr;
    const ZKIngameStartInfo* Start = nullptr;
    const ZKBoardModel* Board = nullptr;
    ZKPlayerInputController* Input = nullptr;
    const ZKGamePropertyData* Properties = nullptr;
    // The item table, for the item buttons' pictures (none: plain buttons).
    const ZKItemCategory* Items = nullptr;
    ZKStageType StageType = ZKStageType::Normal;
    // The player's best cleared level, which unlocks the item buttons.
    int32_t BestClearedLevel = 0;
    // The level from which items can be used.
    int32_t UseConsumeStartLevel = 0;
    // The Merge Match tutorial's stage map, which shows no gold track or time.
    uint32_t MergeMatchTutorialStageMapUID = 0;
    // The board view that shows the play's board (none: the screen's board
    // forwards do nothing).
    std::function<ZKUIBoard*()> BoardView;
};
