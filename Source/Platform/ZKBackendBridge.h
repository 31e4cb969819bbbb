#pragma once

#include "ZKContentsContext.h"
#include "ZKUserAuthBackend.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's one bridge to its backend (the store in the data folder or
// zk-backend): the signed-in user, the account's own saved copy, the rank
// boards and the remote values. It sits over the backend the sync already
// uses; no second connection is made. The contents rules read their mode
// switches from it.
class ZKBackendBridge final : public ZKIRemoteSwitches
{
public:
    static constexpr const char* VersionCheckKey = "Platform.Remote.VersionCheck";
    // A remote value's local stand-in in the preferences is this prefix and
    // its key ("Platform.Remote.pvpmls_r").
    static constexpr const char* LocalValuePrefix = "Platform.Remote.";

    // The remote values, in the order they are loaded, with their defaults
    // (held until the first load, and by a key the load does not answer).
    struct RemoteValue
    {
        const char* key;
        int64_t defaultValue;
    };
    static constexpr RemoteValue RemoteTable[] = {
        {VersionCheckKey, 0}, {"hwev2022_r", 1}, {"mmuse2_r", 1},     {"mmris_r", 3600},  {"pvpuse_r", 1},
        {"pvpris_r", 3600},   {"pvpmls_r", 30},  {"pvpelov1_r", 1200}, {"pvpelov2_r", 60}, {"pvpelov3_r", 1},
    };
    // A key's loaded value; none keeps the default.
    using RemoteRead = std::function<std::optional<int64_t>(std::string_view key)>;

    static ZKBackendBridge& Get();

    // The backend of the running game; null: none (offline, or not yet made).
    void SetBackend(ZKUserAuthBackend* backend) { m_backend = backend; }
    ZKUserAuthBackend* GetBackend() const { return m_backend; }

    bool IsSignin() const;
    std::string AuthUserID() const;
    void SignOut();
    // The copy of the signed-in account only: an empty key, or another
    // account's, answers (false, empty) at once.
    void GetUserValue(const std::string& key, std::function<void(bool ok, const std::string& json)> callback);
    // Replaces the signed-in account's own copy; any other key writes nothing.
    // The outcome is only logged when it failed.
    void SetUserValue(const std::string& key, const std::string& json);

    // The rank boards' seasons: the other players' best lines, and the
    // signed-in player's own score. Offline, or season 0, answers (false, {})
    // at once and writes nothing.
    using RankCallback = ZKUserAuthBackend::RankLinesCallback;
    void GetPvpRankValue(int32_t season, RankCallback callback);
    void GetMergeMatchRankValue(int32_t season, RankCallback callback);
    // The line shows the look (name, best number; for PvP region and games).
    void SetPvpRankValue(int32_t season, int64_t score, const ZKBackendRankLook& look = {});
    void SetMergeMatchRankValue(int32_t season, int64_t score, const ZKBackendRankLook& look = {});

    // Every key of RemoteTable in order, then arms the one store-version
    // request of this load.
    void LoadRemoteConfigs(const RemoteRead& read);
    // Asks the backend for its switches and its values and loads every key
    // the backend answers, the others read locally; a failed fetch loads the
    // local keys alone. Offline it loads the local keys at once.
    void FetchRemoteConfigs(RemoteRead local);
    // A mode's configuration version ("pvpv", "mmv"): (true, 0) when the
    // backend holds none; an empty node or no signed-in backend answers
    // (false, 0) at once, a failed read (false, 0) later.
    void GetConfigVersion(const std::string& node, std::function<void(bool ok, int32_t version)> callback);
    int64_t GetRemoteValue(std::string_view key) const;
    // True at most once per load.
    bool IsNeedOnceGetStoreVersion();
    bool CheckVersion() const { return GetRemoteValue(VersionCheckKey) == 1; }
    bool IsPeriodEventOn() const override { return GetRemoteValue("hwev2022_r") != 0; }
    bool IsMergeMatchOn() const override { return GetRemoteValue("mmuse2_r") != 0; }
    bool IsPvpOn() const override { return GetRemoteValue("pvpuse_r") != 0; }
    int64_t MergeMatchRankNextUpdateIntervalSec() const { return GetRemoteValue("mmris_r"); }
    int64_t PvpRankNextUpdateIntervalSec() const { return GetRemoteValue("pvpris_r"); }
    int64_t PvpMathingWaitingLimitSec() const { return GetRemoteValue("pvpmls_r"); }
    int64_t PvpEloValue01() const { return GetRemoteValue("pvpelov1_r"); }
    int64_t PvpEloValue02() const { return GetRemoteValue("pvpelov2_r"); }
    int64_t PvpEloValue03() const { return GetRemoteValue("pvpelov3_r"); }
    void Reset();

    ZKBackendBridge();

private:
    void ReadRank(const char* board, int32_t season, RankCallback callback);
    void WriteRank(const char* board, int32_t season, int64_t score, const ZKBackendRankLook& look);

    ZKUserAuthBackend* m_backend = nullptr;
    std::vector<int64_t> m_values; // by RemoteTable's order
    bool m_storeVersionPending = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
