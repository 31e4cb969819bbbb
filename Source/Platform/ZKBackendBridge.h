#pragma once

#include <cstdint>
#include <functional>
#include <string>

class ZKUserAuthBackend;
class ZKIRemoteSwitches;

// The game's one bridge to its backend (the store in the data folder or
// zk-backend): the signed-in user, the account's own saved copy and the
// remote settings. It sits over the backend the sync already uses; no
// second connection is made.
class ZKBackendBridge final
{
public:
    static constexpr const char* VersionCheckKey = "Platform.Remote.VersionCheck";

    static ZKBackendBridge& Get();

    // The backend of the running game; null: none (offline, or not yet made).
    void SetBackend(ZKUserAuthBackend* backend) { m_backend = backend; }
    ZKUserAuthBackend* GetBackend() const { return m_backend; }

    bool IsSignin() const;
    std::string AuthUserID() const;
    // The copy of the signed-in account only: an empty key, or another
    // account's, answers (false, empty) at once.
    void GetUserValue(const std::string& key, std::function<void(bool ok, const std::string& json)> callback);

    // Reads the remote values: the backend's switches and the version-check
    // value, then arms the one store-version request of this load.
    void LoadRemoteConfigs(const ZKIRemoteSwitches* switches, int64_t versionCheck);
    // True at most once per load.
    bool IsNeedOnceGetStoreVersion();
    bool CheckVersion() const { return m_versionCheck == 1; }
    bool IsPeriodEventOn() const { return m_periodEvent; }
    bool IsMergeMatchOn() const { return m_mergeMatch; }
    bool IsPvpOn() const { return m_pvp; }
    int64_t MergeMatchRankNextUpdateIntervalSec() const { return 3600; }
    int64_t PvpRankNextUpdateIntervalSec() const { return 3600; }
    int64_t PvpMathingWaitingLimitSec() const { return 30; }
    int64_t PvpEloValue01() const { return 1200; }
    int64_t PvpEloValue02() const { return 60; }
    int64_t PvpEloValue03() const { return 1; }
    void Reset();

private:
    ZKUserAuthBackend* m_backend = nullptr;
    int64_t m_versionCheck = 0;
    bool m_storeVersionPending = false;
    bool m_periodEvent = true;
    bool m_mergeMatch = true;
    bool m_pvp = true;
};
