#include "ZKUserAuthServerSync.h"

#include "ZKAnalytics.h"
#include "ZKDeviceClock.h"
#include "ZKLocalData_Account.h"

#include "engine/Log.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
} // namespace

bool ZKUserAuthServerSync::IsAhead(const Progress& a, const Progress& b, int32_t lastNormalLevel)
{
    if (a.Level != b.Level)
        return b.Level < a.Level;
    if (a.Level == lastNormalLevel && b.Star < a.Star)
        return true;
    return b.Purchase < a.Purchase;
}

ZKUserAuthServerSync::Progress ZKUserAuthServerSync::DeviceProgress() const
{
    const ZKLocalUserData& d = m_c.Account->UserData;
    return {d.BestClearStageLevel, d.TotalStarCount, d.TotalPurchaseCount};
}

bool ZKUserAuthServerSync::IsServerAhead(const ZKUserAuthServerData& copy) const
{
    return IsAhead({copy.Level, copy.Star, copy.Purchase}, DeviceProgress(),
                   m_c.LastNormalStageLevel ? m_c.LastNormalStageLevel() : 0);
}

bool ZKUserAuthServerSync::IsLocalAhead(const ZKUserAuthServerData& copy) const
{
    return IsAhead(DeviceProgress(), {copy.Level, copy.Star, copy.Purchase},
                   m_c.LastNormalStageLevel ? m_c.LastNormalStageLevel() : 0);
}

int64_t ZKUserAuthServerSync::UnixMilliseconds() const
{
    return m_c.Clock ? (m_c.Clock->UtcNowTicks() - UnixEpochTicks) / 10'000 : 0;
}

bool ZKUserAuthServerSync::IsOtherAccount() const
{
    const std::string linked = m_c.LinkedAccount ? m_c.LinkedAccount() : std::string();
    return !linked.empty() && linked != GetAuthID();
}

bool ZKUserAuthServerSync::IsUploadOwed() const
{
    return m_c.UploadOwed ? m_c.UploadOwed() : m_uploadOwed;
}

void ZKUserAuthServerSync::SetUploadOwed(bool owed)
{
    m_uploadOwed = owed;
    if (m_c.SetUploadOwed)
        m_c.SetUploadOwed(owed);
}

// A clock put back past the wait (or a wait made on a clock that was ahead)
// ends the wait rather than stretching it.
bool ZKUserAuthServerSync::IsUploadWaiting() const
{
    const int64_t now = UnixMilliseconds();
    return now < m_nextUploadMs && m_nextUploadMs - now <= MaxUploadRetryDelayMs;
}

void ZKUserAuthServerSync::UploadRefused()
{
    m_uploadRetryDelayMs = m_uploadRetryDelayMs == 0 ? FirstUploadRetryDelayMs
                                                     : std::min(m_uploadRetryDelayMs * 2, MaxUploadRetryDelayMs);
    m_nextUploadMs = UnixMilliseconds() + m_uploadRetryDelayMs;
}

bool ZKUserAuthServerSync::IsPushDue() const
{
    const ZKLocalOnlyClientData& o = m_c.Account->OnlyClientData;
    if (o.NeedSyncFromServer || IsOtherAccount() || IsUploadWaiting())
        return false;
    if (IsUploadOwed())
        return true;
    const ZKServerSyncTuning t = m_c.Tuning ? m_c.Tuning() : ZKServerSyncTuning{};
    if (o.StageClearCount >= t.MaxServerSaveClearStageCount)
        return true;
    // A push stamped by a clock that was ahead would hold back the timed
    // rules for as long as it was ahead: it counts as long ago.
    const int64_t elapsed = (UnixMilliseconds() - m_c.Account->UserData.ServerTimeStamp) / 1000;
    if (elapsed < 0 || elapsed >= t.MaxServerSaveInterTimeSec)
        return true;
    if (o.StageClearCount >= t.MinServerSaveClearStageCount && elapsed >= t.MinServerSaveInterTimeSec)
        return true;
    return std::llabs(int64_t{m_c.Account->UserData.Gold} - o.LastSaveGold) >= t.ForceServerSaveGoldGap;
}

void ZKUserAuthServerSync::Sync()
{
    if (!m_c.Account || !IsSignedIn() || m_signOutWaiting)
        return;
    if (m_c.Account->OnlyClientData.NeedSyncFromServer)
        PullFromServer();
    else if (!m_uploading && IsPushDue())
        PushToServer();
}

void ZKUserAuthServerSync::PullFromServer()
{
    // An account the player declined is not asked about again in this run.
    if (m_busy || HasPendingChoice() || UnixMilliseconds() < m_nextPullMs ||
        (IsOtherAccount() && m_declinedAccount == GetAuthID()))
        return;
    m_busy = true;
    const uint64_t generation = m_generation;
    m_c.Backend->DownloadUserData(
        [this, life = Life(), generation](bool ok, const std::string& text)
        {
            // A sign-out meanwhile drops the result untouched.
            if (life.expired() || generation != m_generation)
                return;
            m_busy = false;
            OnPulled(ok, text);
        });
}

bool ZKUserAuthServerSync::ReadCopy(bool ok, const std::string& text,
                                    std::optional<ZKUserAuthServerData>& copy) const
{
    copy.reset();
    if (!ok)
    {
        engine::Log::Warning(
            "Backend sync: the copy could not be downloaded; nothing is pushed until it is read");
        return false;
    }
    if (text.empty())
        return true;
    engine::Result<ZKUserAuthServerData> read = ZKUserAuthServerRecords::Read(text, m_c.Ids);
    if (!read)
    {
        engine::Log::Warning("Backend sync: the backend copy is not readable (" + read.error().ToString() +
                             "); nothing is pushed over it");
        return false;
    }
    copy = std::move(*read);
    return true;
}

void ZKUserAuthServerSync::OnPulled(bool ok, const std::string& text)
{
    std::optional<ZKUserAuthServerData> copy;
    if (!ReadCopy(ok, text, copy))
    {
        // The pull flag stays set, so no push replaces what the backend may hold.
        m_nextPullMs = UnixMilliseconds() + PullRetryDelayMs;
        return;
    }
    m_nextPullMs = 0;
    // The player said no to this account for this run: nothing goes into it
    // and the popup does not come back until the next sign-in or start.
    if (IsOtherAccount() && m_declinedAccount == GetAuthID())
        return;
    if (IsOtherAccount() || (copy && IsServerAhead(*copy)))
    {
        // The pull flag stays set until the player chooses.
        m_pending = std::move(copy);
        m_pendingNoCopy = !m_pending.has_value();
        engine::Log::Warning(m_pending ? "Backend sync: the backend copy is at level " + std::to_string(m_pending->Level) +
                                          (IsOtherAccount() ? " on another account" : "") +
                                          "; nothing is pushed until the player is asked"
                                    : std::string("Backend sync: this device's save last went to another account; "
                                                  "nothing is pushed until the player is asked"));
        return;
    }
    SettleWithCopy(copy);
}

// The backend copy is not ahead (or absent) and the account is this device's.
void ZKUserAuthServerSync::SettleWithCopy(const std::optional<ZKUserAuthServerData>& copy)
{
    ZKLocalOnlyClientData& o = m_c.Account->OnlyClientData;
    if (m_c.SetLinkedAccount)
        m_c.SetLinkedAccount(GetAuthID());
    // An owed upload goes over a copy of equal progress only when that copy is
    // this device's own last one: over another device's it would throw away
    // what that device stored, which neither side is ahead enough to decide.
    const bool ownCopy = copy && !m_staleSeen && copy->ts == m_c.Account->UserData.ServerTimeStamp;
    if (copy && !IsLocalAhead(*copy) && !(IsUploadOwed() && ownCopy))
    {
        // Equal progress: nothing to send.
        m_staleSeen = false;
        SetUploadOwed(false);
        o.ResetServerSaveCounters(m_c.Account->UserData.Gold);
        m_c.MarkAccountDirty();
        return;
    }
    o.NeedSyncFromServer = false;
    m_c.MarkAccountDirty();
    PushToServer();
}

void ZKUserAuthServerSync::PushToServer()
{
    if (m_uploading)
    {
        m_pushAgain = true;
        return;
    }
    ZKLocalData_Account& account = *m_c.Account;
    const int64_t now = UnixMilliseconds();
    const int32_t clears = account.OnlyClientData.StageClearCount;
    const int32_t gold = account.UserData.Gold;
    ZKUserAuthServerData copy = ZKUserAuthServerRecords::Build(account);
    copy.ts = now;
    m_uploading = true;
    m_pushAgain = false;
    const uint64_t generation = m_generation;
    const std::string authId = GetAuthID();
    // Owed until the backend says it is stored: a quit before the answer
    // still leaves it owed for the next start.
    SetUploadOwed(true);
    m_c.Backend->UploadUserData(
        ZKUserAuthServerRecords::Write(copy),
        [this, life = Life(), now, clears, gold, generation, authId](ZKUploadAnswer answer)
        {
            if (life.expired())
                return;
            m_uploading = false;
            if (answer.Stale && generation == m_generation && IsSignedIn())
            {
                // Another device wrote a copy this one has not read: it is
                // read now and settled as at a login, so the player chooses
                // when it holds more. The upload stays owed meanwhile.
                engine::Log::Warning("Backend sync: the backend holds a copy from another device; it is read "
                                     "before anything is pushed over it");
                m_pushAgain = false;
                m_staleSeen = true;
                m_c.Account->OnlyClientData.NeedSyncFromServer = true;
                m_c.MarkAccountDirty();
                m_nextPullMs = 0;
                PullFromServer();
                return;
            }
            if (!answer.Stored)
            {
                UploadRefused();
                engine::Log::Warning("Backend sync: the upload was not stored; it is sent again in " +
                                     std::to_string(m_uploadRetryDelayMs / 1000) + " s");
                return;
            }
            m_uploadRetryDelayMs = 0;
            m_nextUploadMs = 0;
            m_staleSeen = false;
            SetUploadOwed(false);
            ZKLocalData_Account& a = *m_c.Account;
            a.UserData.ServerTimeStamp = now;
            // Clears made while the upload travelled count toward the next one.
            a.OnlyClientData.StageClearCount = std::max(0, a.OnlyClientData.StageClearCount - clears);
            a.OnlyClientData.LastSaveGold = gold;
            m_c.MarkAccountDirty();
            if (m_c.SetLinkedAccount)
                m_c.SetLinkedAccount(authId);
            if (m_pushAgain && generation == m_generation && IsSignedIn())
                PushToServer();
        });
}

void ZKUserAuthServerSync::SignIn(ZKUserAuthBackend::TextCallback done)
{
    if (!m_c.Backend)
        return;
    if (done)
        m_signInCallers.push_back(std::move(done));
    if (m_signingIn)
        return;
    m_signingIn = true;
    m_c.Backend->SignIn(
        [this, life = Life()](bool ok, const std::string& text)
        {
            if (life.expired())
                return;
            m_signingIn = false;
            std::vector<ZKUserAuthBackend::TextCallback> callers;
            callers.swap(m_signInCallers);
            for (const auto& caller : callers)
                caller(ok, text);
            if (!ok || !m_c.Account)
                return;
            m_c.Account->OnlyClientData.NeedSyncFromServer = true;
            m_c.MarkAccountDirty();
            m_nextPullMs = 0;
            m_declinedAccount.clear();
            PullFromServer();
        });
}

void ZKUserAuthServerSync::SignOutEverywhere(ZKUserAuthBackend::DoneCallback done)
{
    if (!m_c.Backend || !IsSignedIn())
        return;
    DropSyncState();
    m_c.Backend->SignOutEverywhere(std::move(done));
}

void ZKUserAuthServerSync::BeginSignOut()
{
    DropSyncState();
    m_signOutWaiting = true;
}

void ZKUserAuthServerSync::SignOut()
{
    DropSyncState();
    m_signOutWaiting = false;
    if (m_c.Backend)
        m_c.Backend->SignOut();
}

void ZKUserAuthServerSync::DropSyncState()
{
    m_pending.reset();
    m_pendingNoCopy = false;
    m_choiceOpen = false;
    m_busy = false;
    SetUploadOwed(false);
    m_pushAgain = false;
    m_staleSeen = false;
    ++m_generation;
}

void ZKUserAuthServerSync::ShowPendingSyncChoice()
{
    if (!HasPendingChoice() || m_choiceOpen || m_busy || !IsSignedIn() ||
        UnixMilliseconds() < m_offerAfterMs || (m_c.IsUIIdle && !m_c.IsUIIdle()))
        return;
    m_choiceOpen = true;
    ZKServerSyncChoice choice;
    choice.DeviceGold = m_c.Account->UserData.Gold;
    choice.DeviceLevel = m_c.Account->UserData.BestClearStageLevel;
    choice.HasCopy = m_pending.has_value();
    if (m_pending)
    {
        choice.ServerGold = m_pending->Gold;
        choice.ServerLevel = m_pending->Level;
    }
    if (m_c.OpenChoice)
        m_c.OpenChoice(choice);
}

void ZKUserAuthServerSync::AcceptServerData()
{
    CheckAnswer(Answer::Accept);
}

void ZKUserAuthServerSync::RefuseServerData()
{
    CheckAnswer(Answer::Refuse);
}

void ZKUserAuthServerSync::CheckAnswer(Answer answer)
{
    if (!HasPendingChoice() || m_busy || !IsSignedIn())
        return;
    m_busy = true;
    const uint64_t generation = m_generation;
    m_c.Backend->DownloadUserData(
        [this, life = Life(), generation, answer](bool ok, const std::string& text)
        {
            if (life.expired() || generation != m_generation)
                return;
            m_busy = false;
            OnAnswered(answer, ok, text);
        });
}

// The answer holds only for the copy the player saw: it is checked again
// against what the backend holds now.
void ZKUserAuthServerSync::OnAnswered(Answer answer, bool ok, const std::string& text)
{
    m_choiceOpen = false;
    std::optional<ZKUserAuthServerData> fresh;
    if (!ReadCopy(ok, text, fresh))
    {
        // The choice stays; it is offered again once the backend may answer.
        m_offerAfterMs = UnixMilliseconds() + PullRetryDelayMs;
        return;
    }
    const bool other = IsOtherAccount();
    const int32_t last = m_c.LastNormalStageLevel ? m_c.LastNormalStageLevel() : 0;
    const bool changed = fresh.has_value() != m_pending.has_value() ||
                         (fresh && IsAhead({fresh->Level, fresh->Star, fresh->Purchase},
                                           {m_pending->Level, m_pending->Star, m_pending->Purchase}, last));
    if (m_pendingNoCopy)
    {
        if (fresh)
        {
            // A copy arrived meanwhile: the player is asked about it instead.
            m_pending = std::move(fresh);
            m_pendingNoCopy = false;
            return;
        }
        m_pendingNoCopy = false;
        if (answer == Answer::Refuse)
        {
            m_declinedAccount = GetAuthID();
            return;
        }
        SettleWithCopy(std::nullopt);
        return;
    }
    if (answer == Answer::Accept)
    {
        const bool wanted = fresh && (other || IsServerAhead(*fresh));
        if (wanted && *fresh == *m_pending)
        {
            ApplyServerData(*fresh);
            return;
        }
        if (wanted || (other && !fresh))
        {
            // The player agreed to another copy than this one: they are asked about this one.
            m_pending = std::move(fresh);
            m_pendingNoCopy = !m_pending.has_value();
            return;
        }
        // The device went past the copy meanwhile: taking it would lose progress.
        engine::Log::Info("Backend sync: the device is no longer behind the backend copy; it is kept");
        m_pending.reset();
        SettleWithCopy(fresh);
        return;
    }
    if (changed && (fresh || other))
    {
        // The backend moved on since the popup opened: the player is asked again.
        m_pending = std::move(fresh);
        m_pendingNoCopy = !m_pending.has_value();
        return;
    }
    LogChoice("usr_DataSyncRefuse");
    m_pending.reset();
    if (m_c.SetLinkedAccount)
        m_c.SetLinkedAccount(GetAuthID());
    m_c.Account->OnlyClientData.NeedSyncFromServer = false;
    m_c.MarkAccountDirty();
    PushToServer();
}

void ZKUserAuthServerSync::ApplyServerData(const ZKUserAuthServerData& copy)
{
    ZKLocalData_Account& account = *m_c.Account;
    ZKUserAuthServerRecords::Apply(copy, account);
    m_pending.reset();
    account.OnlyClientData.ResetServerSaveCounters(account.UserData.Gold);
    account.ResetAfterServerData();
    if (m_c.ClearMergeMatchRank)
        m_c.ClearMergeMatchRank();
    if (m_c.Clock)
    {
        const int64_t next = m_c.Clock->NextDailyResetLocalSeconds();
        ZKLocalOnlyClientData& o = account.OnlyClientData;
        o.EndDailyRewardTimeSec = next;
        o.DailyRewardAccepted = true;
        const ZKServerSyncTuning t = m_c.Tuning ? m_c.Tuning() : ZKServerSyncTuning{};
        o.BalloonRewardNextOpenTimeSec = m_c.Clock->UnixNow() + t.BalloonRewardNextRewardOpenTimeSec;
        o.LadderRewardAdsCount = 0;
        o.LadderNextRewardAdsPlayTimeSec = 0;
        o.LadderNextRewardAdsCountResetTimeSec = next;
    }
    if (m_c.SetLinkedAccount)
        m_c.SetLinkedAccount(GetAuthID());
    m_c.MarkAccountDirty();
    LogChoice("usr_DataSyncConfirm");
    if (m_c.RestartGame)
        m_c.RestartGame();
}

void ZKUserAuthServerSync::LogChoice(const char* event) const
{
    ZKAnalytics::LogEvent(event, {{"UserID", m_c.Account->UserData.UserID},
                                  {"AuthID", GetAuthID()},
                                  {"AuthType", ZKAuthProviderKindName(GetAuthType())},
                                  {"AppVersion", m_c.AppVersion},
                                  {"BuildVersion", m_c.BuildVersion},
                                  {"BuildNumber", std::to_string(m_c.BuildNumber)},
                                  {"InstallerName", m_c.InstallerName},
                                  {"InstallMode", m_c.InstallMode}});
}
