#pragma once

#include "ZKBackendStore.h"
#include "ZKIPvpRules.h"
#include "ZKUnbiasedTime.h"

#include <cstdint>
#include <functional>
#include <string>

// The boot's contents step and player-logic step: the contents rules get the
// local data manager's save, the request processor is installed with the
// contents rules behind its handlers and the runtime modules behind its
// receivers, and the login scene and the in-game scene send through it. So a
// login, a heart spent on a stage and the gold of its clear reach the save.
// The contents step also makes the backend and its save sync; a request that
// syncs goes through them. With a zk-backend address it makes the backend's
// clock too, which a welcome-back gift needs.
class ZKIngameLocalData;
class ZKLocalDataQuery;
class ZKPendingRewardEntry;
class ZKOptionSystem;
class ZKLocalDataQuery;
class ZKUserDataRegistry;
class ZKPrefKeys;
class ZKUserAccountInfo;
class ZKUserAuthBackend;
class ZKUserAuthServerSync;

namespace ZKGameRequestBoot
{
void Register();
// The per-frame step (the boot load process runs it every frame): the save
// notices, the restart, the sync's choice, the game clock and the absence
// check, and the seasons on the game clock.
void Update();

// The stored preferences' keys of the backend: its address ("host:port";
// none: the embedded store in the data folder), the account this device's
// save last went to, and whether an upload is still owed.
inline constexpr const char* BackendAddressKey = "Backend.Address";
// Certificates to trust for that backend (and its clock) instead of the system's.
inline constexpr const char* BackendCaFileKey = "Backend.CaFile";
inline constexpr const char* LinkedAccountKey = "Backend.LinkedAccount";
inline constexpr const char* UploadOwedKey = "Backend.UploadOwed";
// 1 once the player signed in from the settings or the sign-in prompt, until
// the player signs out: a backend elsewhere is signed in to at start only then.
inline constexpr const char* PlayerSignInKey = "Backend.PlayerSignIn";
// The address the program was started with; it comes before the setting.
// Empty: the setting decides. Takes effect at the next contents step.
void SetBackendAddress(std::string address);
// Writes the signed-in account's score on a rank board ("pvp",
// "mergematch"), as its line of the season too (0: none); offline it does
// nothing. A failure is logged.
void SendRankScore(const std::string& board, int32_t season, int64_t score, const ZKBackendRankLook& look = {});
// Whether the booted game is signed in to its backend.
bool IsSignedIn();
// The booted game's backend (signed in or not); null offline or before the
// contents step.
ZKUserAuthBackend* Backend();

// Game-wide operations over the booted game; each does nothing before the
// contents step ran.
// Through the intro scene, after the account is written.
void RestartToIntro();
// The disk-full notice, when due and the screen is idle.
void ShowDiskFullError();
// True when no input lock, popup or error box is busy.
bool IsUIIdle();
// What the plays earned and the lobby has not shown yet; none before the boot.
const ZKPendingRewardEntry* PendingReward();
// The same entry for the lobby, which plays it and clears it.
ZKPendingRewardEntry* PendingRewardEntry();
// The player's Yes to quitting: the preferences are written and the
// program's frame loop ends the run (which sends the quit to every part).
void QuitGame();
// What the last main-stage clear put into the piggy bank and what the bank
// holds since, forgotten once taken: a play that pays none shows none.
struct ClearPiggyBank
{
    int32_t Added = 0;
    int32_t Gold = 0;
};
ClearPiggyBank TakeClearPiggyBank();
// The save-failure notice asked the game to end (after the account was
// written again); the program's frame loop ends the run cleanly then.
bool IsQuitRequested();
// Ends the run as the save notice does (the player's quit).
void RequestQuit();
// The save sync of the booted game's backend; null offline.
ZKUserAuthServerSync* Sync();
// The backend is a zk-backend at an address, not the data folder's store.
bool IsRemoteBackend();
// The player came back after a long absence (the game clock's check); the
// lobby's welcome-back popup takes it once. False before the contents step.
bool IsLongTimeNoSee();
void ResetLongTimeNoSee();

// Where a Merge Match clear and a PvP result send the player's rank score
// instead of the signed-in backend's rank boards (the default, which sends
// nothing offline). Kept across boots.
using MergeMatchRankScoreSender = std::function<void(int32_t season, const std::string& id, const std::string& name,
                                                     int64_t score, int32_t bestNumber)>;
using PvpRankScoreSender = std::function<void(const ZKIPvpRules::RankScore&)>;
void SetRankScoreSenders(MergeMatchRankScoreSender mergeMatch, PvpRankScoreSender pvp);
// The player's own rank the lobby's rank screens read, as the latest Merge
// Match clear or PvP result found it; 0 again once the intro sets up a restart.
int32_t MergeMatchOwnRank();
int32_t PvpOwnRank();
// The lobby forgets the rank shown before the last result when it leaves a tab.
void ForgetMergeMatchOwnRank();
void ForgetPvpOwnRank();
// The ranked modes' refresh: the seasons turn and a due list is read now;
// whether a list's read from the backend is under way.
void RefreshRankLists();
bool IsMergeMatchListReading();
bool IsPvpListReading();

// The device's stored preferences of the booted game: the in-game flags
// (from the player-logic step), the options and the one-time flags; null
// before the contents step, or with no preferences.
ZKIngameLocalData* IngameLocalData();
// The runtime account (its user id and play place); null before the boot made it.
ZKUserAccountInfo* AccountInfo();
ZKOptionSystem* Options();
// The small questions of the player's data, and the runtime modules; null
// before the boot made them.
const ZKLocalDataQuery* Query();
ZKUserDataRegistry* Registry();
ZKPrefKeys* PrefKeys();
// The game clock the seasons run on (the zk-backend's Date header, else the
// device's clock); null before the contents step.
const ZKIUnbiasedClock* GameClock();
// Where the game clock asks its time instead (tests); none: as above. Takes
// effect at the next contents step.
void SetGameClockFetcher(ZKUnbiasedTime::Fetcher fetcher);
} // namespace ZKGameRequestBoot
