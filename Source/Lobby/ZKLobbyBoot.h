#pragma once

#include "ZKLobbyGameState.h"
#include "ZKLobbyPopups.h"
#include "ZKRequestRecord.h"

#include <cstdint>
#include <functional>
#include <vector>

// Puts the lobby into the booted game: the field scene becomes the lobby,
// its screens' templates are registered, and its services are filled over
// the contents rules, the popup opener, the goods bar and the requests.
namespace ZKLobbyBoot
{
void Register(ZKLobbyGameState::Sources sources);
void RegisterTemplates();
// Stops the lobby standing in for the field (tests of the plain field).
void Unregister();
// The popup opener's side of the lobby's popups: those the game has open,
// the others answer false.
ZKILobbyPopups& GamePopups();
// The entry for a level's stage: on a granted entry the stage starts.
// What a refused entry shows: the hearts popup when hearts are short, else
// the error box.
void ShowEntryRefusal(const ZKRequestRecordPtr& answer);
void SendEntry(int32_t level, bool infinite, const std::vector<uint32_t>& boosts, uint32_t freeBoost);

// The ranked modes' refresh as the booted game runs it, for the mode tabs.
struct ModeRefresh
{
    void (*Refresh)() = nullptr;
    bool (*IsMergeMatchReading)() = nullptr;
    bool (*IsPvpReading)() = nullptr;
    int32_t (*MergeMatchRankBeforeResult)() = nullptr;
    void (*ForgetMergeMatchRankBeforeResult)() = nullptr;
    int32_t (*PvpRankBeforeResult)() = nullptr;
    void (*ForgetPvpRankBeforeResult)() = nullptr;
    bool (*IsUIIdle)() = nullptr;
};
void SetModeRefresh(ModeRefresh refresh);
// The Merge Match play from its tab: the tutorial stage without an entry,
// else the entry for the season's level, then the stage.
void StartMergeMatch(bool tutorial, int32_t level);
// A puzzle contents level from its tab: the entry, then the stage.
void StartPuzzle(int32_t level);
// The mode tabs' hooks over the contents managers and the enter popups.
void BindRankManagers();
void BindLevelTabs();
// What the TriPeaks enter popup's Play runs (the card game's scene sets it):
// the level's entry; `refused` runs when it was refused. None: Play logs.
void SetTriPeaksEntry(std::function<void(int32_t level, std::function<void()> refused)> enter);
} // namespace ZKLobbyBoot
