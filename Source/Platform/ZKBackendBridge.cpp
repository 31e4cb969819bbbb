#include "ZKBackendBridge.h"

#include "ZKContentsContext.h"
#include "ZKUserAuthBackend.h"

ZKBackendBridge& ZKBackendBridge::Get()
{
    static ZKBackendBridge bridge;
    return bridge;
}

void ZKBackendBridge::Reset()
{
    *this = ZKBackendBridge();
}

bool ZKBackendBridge::IsSignin() const
{
    return m_backend && m_backend->IsSignedIn();
}

std::string ZKBackendBridge::AuthUserID() const
{
    return IsSignin() ? m_backend->GetAuthID() : std::string();
}

void ZKBackendBridge::GetUserValue(const std::string& key,
                                   std::function<void(bool ok, const std::string& json)> callback)
{
    if (key.empty() || !IsSignin() || key != AuthUserID())
    {
        if (callback)
            callback(false, {});
        return;
    }
    m_backend->DownloadUserData(
        [callback = std::move(callback)](bool ok, const std::string& json)
        {
            if (callback)
                callback(ok, ok ? json : std::string());
        });
}

void ZKBackendBridge::LoadRemoteConfigs(const ZKIRemoteSwitches* switches, int64_t versionCheck)
{
    if (switches)
    {
        m_periodEvent = switches->IsPeriodEventOn();
        m_mergeMatch = switches->IsMergeMatchOn();
        m_pvp = switches->IsPvpOn();
    }
    m_versionCheck = versionCheck;
    m_storeVersionPending = versionCheck == 1;
}

bool ZKBackendBridge::IsNeedOnceGetStoreVersion()
{
    const bool pending = m_storeVersionPending;
    m_storeVersionPending = false;
    return pending;
}
