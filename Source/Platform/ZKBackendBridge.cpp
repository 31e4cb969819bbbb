/*
 * Stands between the game and the backend pointer given to SetBackend. Calls for account data,
 * ranks and configuration versions check IsSignin first, and refuse at once or pass on and answer
 * from the backend's callback. Remote values are kept in m_values, parallel to RemoteTable:
 * FetchRemoteConfigs combines backend and local answers, and LoadRemoteConfigs stores them and
 * arms the request that ZKAppUpdateChecker later takes. A fetch still under way at a Reset is
 * dropped through the shared m_alive flag.
 */
#include "ZKBackendBridge.h"

#include "engine/Log.h"

#include <algorithm>
#include <climits>
#include <iterator>

ZKBackendBridge& ZKBackendBridge::Get()
{
    static ZKBackendBridge bridge;
    return bridge;
}

ZKBackendBridge::ZKBackendBridge()
{
    // One slot per table row in the same order; GetRemoteValue and LoadRemoteConfigs index both
    // with the same i and rely on equal lengths.
    for (const RemoteValue& v : RemoteTable)
        m_values.push_back(v.defaultValue);
}

// Running fetches hold their own pointer to the flag, so it must be cleared before the assignment,
// which gives this object a new flag set to true. The assignment also drops the backend pointer,
// so SetBackend is needed again, and puts the remote values back to their defaults.
void ZKBackendBridge::Reset()
{
    // Answers of the old state must not land in the new one.
    *m_alive = false;
    *this = ZKBackendBridge();
}

bool ZKBackendBridge::IsSignin() const
{
    // True implies a non-null backend, which is why the methods that check it use m_backend
    // without another test.
    return m_backend && m_backend->IsSignedIn();
}

std::string ZKBackendBridge::AuthUserID() const
{
    return IsSignin() ? m_backend->GetAuthID() : std::string();
}

void ZKBackendBridge::SignOut()
{
    if (m_backend)
        m_backend->SignOut();
}

void ZKBackendBridge::GetUserValue(const std::string& key,
                                   std::function<void(bool ok, const std::string& json)> callback)
{
    // The empty key is refused by itself because AuthUserID is empty when nobody is signed in, and
    // two empty strings would compare equal.
    if (key.empty() || !IsSignin() || key != AuthUserID())
    {
        if (callback)
            callback(false, {});
        return;
    }
    m_backend->DownloadUserData(
        [callback = std::move(callback)](bool ok, const std::string& json)
        {
            // On failure the text is replaced by an empty one, so a caller never sees partial data
            // with ok false.
            if (callback)
                callback(ok, ok ? json : std::string());
        });
}

void ZKBackendBridge::SetUserValue(const std::string& key, const std::string& json)
{
    if (key.empty() || !IsSignin() || key != AuthUserID())
        return;
    m_backend->UploadUserData(json,
                              [](ZKUploadAnswer answer)
                              {
                                  if (!answer)
                                      engine::Log::Warning("Backend: the account's copy was not written");
                              });
}

void ZKBackendBridge::ReadRank(const char* board, int32_t season, RankCallback callback)
{
    // Seasons count from 1, so negative numbers are refused along with 0.
    if (season < 1 || !IsSignin())
    {
        if (callback)
            callback(false, {});
        return;
    }
    m_backend->ReadRankLines(board, season,
                             [callback = std::move(callback)](bool ok, const std::vector<ZKBackendRankLine>& lines)
                             {
                                 if (callback)
                                     callback(ok, ok ? lines : std::vector<ZKBackendRankLine>{});
                             });
}

void ZKBackendBridge::WriteRank(const char* board, int32_t season, int64_t score, const ZKBackendRankLook& look)
{
    if (season < 1 || !IsSignin())
        return;
    // The board name is copied into a std::string so that the callback owns it whenever it runs,
    // and so that it can be joined to the message text.
    m_backend->WriteRankLine(board, season, score, look,
                              [board = std::string(board)](bool ok)
                              {
                                  if (!ok)
                                      engine::Log::Warning("Backend: the " + board + " rank was not written");
                              });
}

void ZKBackendBridge::GetPvpRankValue(int32_t season, RankCallback callback)
{
    ReadRank("pvp", season, std::move(callback));
}

void ZKBackendBridge::GetMergeMatchRankValue(int32_t season, RankCallback callback)
{
    ReadRank("mergematch", season, std::move(callback));
}

void ZKBackendBridge::SetPvpRankValue(int32_t season, int64_t score, const ZKBackendRankLook& look)
{
    WriteRank("pvp", season, score, look);
}

void ZKBackendBridge::SetMergeMatchRankValue(int32_t season, int64_t score, const ZKBackendRankLook& look)
{
    WriteRank("mergematch", season, score, look);
}

int64_t ZKBackendBridge::GetRemoteValue(std::string_view key) const
{
    // A linear search over the short table. A key that is not in it reads as 0, which the mode
    // switches treat as off.
    for (size_t i = 0; i < std::size(RemoteTable); ++i)
        if (key == RemoteTable[i].key)
            return m_values[i];
    return 0;
}

void ZKBackendBridge::LoadRemoteConfigs(const RemoteRead& read)
{
    // A key without an answer keeps the value it holds now, which may come from an earlier load
    // rather than the default. An empty reader therefore changes no value.
    for (size_t i = 0; i < std::size(RemoteTable); ++i)
        if (const std::optional<int64_t> value = read ? read(RemoteTable[i].key) : std::nullopt)
            m_values[i] = *value;
    // Must follow the loop, since CheckVersion reads the value just loaded. A load that leaves it
    // at anything but 1 also withdraws a request not yet taken.
    m_storeVersionPending = CheckVersion();
}

void ZKBackendBridge::FetchRemoteConfigs(RemoteRead local)
{
    if (!IsSignin())
    {
        LoadRemoteConfigs(local);
        return;
    }
    // Two requests run one after the other, switches and then values, and nothing is stored until
    // both have answered. The first result is carried into the second callback by copy.
    m_backend->GetRemoteSwitches(
        [this, alive = m_alive, local = std::move(local)](bool ok, const ZKRemoteSwitchValues& switches)
        {
            // The flag is tested first because it tells whether this object is still in the state
            // that made the request. The backend may also have been set to null while waiting.
            if (!*alive || !m_backend)
                return;
            m_backend->GetRemoteValues(
                [this, alive, local, ok, switches](bool valuesOk, const ZKBackendValues& values)
                {
                    if (!*alive)
                        return;
                    // Capturing by reference is sound here because LoadRemoteConfigs calls the
                    // reader before it returns and does not keep it.
                    LoadRemoteConfigs(
                        [&](std::string_view key) -> std::optional<int64_t>
                        {
                            // For the three mode keys a successful switch answer comes before the
                            // value list. If the switches failed, these keys fall through to the
                            // values and then to the local reader, like the others.
                            if (ok && key == "pvpuse_r")
                                return switches.Pvp ? 1 : 0;
                            if (ok && key == "mmuse2_r")
                                return switches.MergeMatch ? 1 : 0;
                            if (ok && key == "hwev2022_r")
                                return switches.PeriodEvent ? 1 : 0;
                            // A key the backend answers wins over the local setting.
                            if (valuesOk)
                                if (const auto it = values.find(key); it != values.end())
                                    return it->second;
                            return local ? local(key) : std::nullopt;
                        });
                });
        });
}

void ZKBackendBridge::GetConfigVersion(const std::string& node,
                                       std::function<void(bool ok, int32_t version)> callback)
{
    if (node.empty() || !IsSignin())
    {
        if (callback)
            callback(false, 0);
        return;
    }
    m_backend->GetRemoteValues(
        [node, callback = std::move(callback)](bool ok, const ZKBackendValues& values)
        {
            if (!callback)
                return;
            // A failed read and an absent node both give version 0; only the flag tells them
            // apart.
            if (!ok)
                return callback(false, 0);
            const auto it = values.find(node);
            if (it == values.end())
                return callback(true, 0);
            // Held as 64 bits; a version is read as 32, out-of-range held at the ends.
            const int64_t v = std::clamp<int64_t>(it->second, INT32_MIN, INT32_MAX);
            callback(true, static_cast<int32_t>(v));
        });
}

bool ZKBackendBridge::IsNeedOnceGetStoreVersion()
{
    // Reading clears the flag, so after a load that armed it the first call returns true and the
    // following ones false until another load arms it.
    const bool pending = m_storeVersionPending;
    m_storeVersionPending = false;
    return pending;
}
