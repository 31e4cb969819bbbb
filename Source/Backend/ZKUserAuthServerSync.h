#pragma once

#include "ZKUserAuthBackend.h"
#include "ZKUserAuthServerRecords.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ZKIDeviceClock;
struct ZKLocalData_Account;

// The tuning values of the contents-common table.
struct ZKServerSyncTuning
{
    int32_t MinServerSaveClearStageCount = 0;
    int32_t MaxServerSaveClearStageCount = 0;
    int32_t MinServerSaveInterTimeSec = 0;
    int32_t MaxServerSaveInterTimeSec = 0;
    int32_t ForceServerSaveGoldGap = 0;
    int32_t BalloonRewardNextRewardOpenTimeSec = 0;
};

// The four numbers of the data-sync popup. HasCopy false: the signed-in
// account holds no copy yet and this device's save last went to another
// account; confirm then uploads this device's progress into it.
struct ZKServerSyncChoice
{
    int32_t DeviceGold = 0;
    int32_t DeviceLevel = 0;
    int32_t ServerGold = 0;
    int32_t ServerLevel = 0;
    bool HasCopy = true;
};

// What the sync reads and calls; the game fills it at boot, a test with fakes.
struct ZKServerSyncContext
{
    ZKUserAuthBackend* Backend = nullptr;
    ZKLocalData_Account* Account = nullptr;
    std::function<void()> MarkAccountDirty;
    // The Merge Match rank save's lists, cleared when a copy is taken.
    std::function<void()> ClearMergeMatchRank;
    const ZKIDeviceClock* Clock = nullptr;
    std::function<ZKServerSyncTuning()> Tuning;
    std::function<int32_t()> LastNormalStageLevel;
    ZKServerIdCheck Ids;
    // The account this device's save last went to or came from; kept per
    // device (the stored preferences), empty before the first sync.
    std::function<std::string()> LinkedAccount;
    std::function<void(const std::string&)> SetLinkedAccount;
    // Whether a failed upload is still owed, kept per device beside the
    // linked account so that a restart still sends it; without them it is
    // kept for the run only.
    std::function<bool()> UploadOwed;
    std::function<void(bool)> SetUploadOwed;
    std::function<bool()> IsUIIdle;
    // Opens the popup; its confirm calls AcceptServerData, its close RefuseServerData.
    std::function<void(const ZKServerSyncChoice&)> OpenChoice;
    std::function<void()> RestartGame;
    // The analytics values of the choice events.
    std::string AppVersion, BuildVersion, InstallerName = "none", InstallMode;
    int32_t BuildNumber = 0;
};

// Keeps the device's save and the backend's copy in step: pulls at each
// login and sign-in before any push, pushes when enough has changed, and
// lets the player choose when the backend's copy is ahead. Main thread only.
//
// Beyond the plain rules: a download that fails or cannot be read is not
// "no copy" (nothing is pushed; the pull is tried again after a delay); an
// upload's result is observed (the counters and the push time move only when
// it was stored; a failed one is owed and sent by the next sync); the player's
// answer is checked against a fresh download; a device whose save last went
// to another account never pushes into the signed-in one without the
// player's choice; a sign-in while one runs answers both callers.
class ZKUserAuthServerSync final
{
public:
    static constexpr int64_t PullRetryDelayMs = 30'000;
    // A refused upload waits before it is sent again, twice as long after
    // each refusal up to the cap, so a struggling backend is not handed every
    // player's whole record on every syncing request.
    static constexpr int64_t FirstUploadRetryDelayMs = 10'000;
    static constexpr int64_t MaxUploadRetryDelayMs = 15 * 60'000;

    explicit ZKUserAuthServerSync(ZKServerSyncContext context) : m_c(std::move(context)) {}

    void Sync();
    void SignIn(ZKUserAuthBackend::TextCallback done);
    void SignOut();
    // The settings' sign-out waits behind its input lock before SignOut: from
    // here no answer still on its way pushes into the account being left,
    // and no new pull or push starts.
    void BeginSignOut();
    bool IsSignOutWaiting() const { return m_signOutWaiting; }
    // The settings' "sign out on every device": as SignOut, and the device
    // credential is replaced so no other device (or copy of it) signs in.
    void SignOutEverywhere(ZKUserAuthBackend::DoneCallback done);
    bool IsSignedIn() const { return m_c.Backend && m_c.Backend->IsSignedIn(); }
    std::string GetAuthID() const { return m_c.Backend ? m_c.Backend->GetAuthID() : std::string(); }
    ZKAuthProviderKind GetAuthType() const
    {
        return m_c.Backend ? m_c.Backend->GetAuthType() : ZKAuthProviderKind::Editor;
    }
    void ShowPendingSyncChoice();
    void AcceptServerData();
    void RefuseServerData();

    // The ahead rule: the best level, then the stars at the last normal
    // level, then the purchases.
    struct Progress
    {
        int32_t Level = 0;
        int32_t Star = 0;
        int32_t Purchase = 0;
    };
    static bool IsAhead(const Progress& a, const Progress& b, int32_t lastNormalLevel);
    bool IsServerAhead(const ZKUserAuthServerData& copy) const;
    bool IsLocalAhead(const ZKUserAuthServerData& copy) const;
    bool IsPushDue() const;

    // A pull, an answer check or a sign-in waits for the backend.
    bool IsBusy() const { return m_busy || m_signingIn; }
    bool IsUploading() const { return m_uploading; }
    bool HasPendingChoice() const { return m_pending.has_value() || m_pendingNoCopy; }
    bool IsChoiceOpen() const { return m_choiceOpen; }

private:
    enum class Answer
    {
        Accept,
        Refuse,
    };
    void DropSyncState();
    void PullFromServer();
    void OnPulled(bool ok, const std::string& text);
    void CheckAnswer(Answer answer);
    void OnAnswered(Answer answer, bool ok, const std::string& text);
    // The download as a copy: none for "no copy"; false when it failed.
    bool ReadCopy(bool ok, const std::string& text, std::optional<ZKUserAuthServerData>& copy) const;
    void SettleWithCopy(const std::optional<ZKUserAuthServerData>& copy);
    void PushToServer();
    void ApplyServerData(const ZKUserAuthServerData& copy);
    void LogChoice(const char* event) const;
    bool IsOtherAccount() const;
    int64_t UnixMilliseconds() const;
    bool IsUploadOwed() const;
    bool IsUploadWaiting() const;
    void UploadRefused();
    void SetUploadOwed(bool owed);
    Progress DeviceProgress() const;

    // Answers that arrive after the sync is gone find this expired.
    std::weak_ptr<int> Life() const { return m_life; }

    ZKServerSyncContext m_c;
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
    bool m_busy = false;
    bool m_signingIn = false;
    bool m_uploading = false;
    bool m_uploadOwed = false;
    bool m_pushAgain = false;
    // The backend refused an upload because another device wrote since.
    bool m_staleSeen = false;
    bool m_choiceOpen = false;
    bool m_signOutWaiting = false;
    bool m_pendingNoCopy = false;
    std::optional<ZKUserAuthServerData> m_pending;
    int64_t m_nextPullMs = 0;
    int64_t m_nextUploadMs = 0;
    int64_t m_uploadRetryDelayMs = 0;
    int64_t m_offerAfterMs = 0;
    std::string m_declinedAccount;
    uint64_t m_generation = 0;
    std::vector<ZKUserAuthBackend::TextCallback> m_signInCallers;
};
