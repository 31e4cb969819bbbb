#pragma once

#include "ZKBackendStore.h"

#include "engine/Result.h"

#include <optional>
#include <string>

// The field of the error a transport answers when the session is no longer
// valid (expired or ended elsewhere): signing in again mends it.
inline constexpr const char* ZKBackendSessionRefused = "session";

// One backend call at a time, blocking, on the backend's worker thread: the
// wire (HTTP), the store in the process, or the test fake.
class ZKBackendTransport
{
public:
    virtual ~ZKBackendTransport() = default;
    virtual engine::Result<ZKBackendSession> SignIn(const std::string& credential) = 0;
    virtual engine::Status SignOut(const ZKBackendSession& session) = 0;
    // Ends every session of the account; only the new credential signs in to it afterwards.
    virtual engine::Status SignOutEverywhere(const ZKBackendSession& session, const std::string& newCredential) = 0;
    virtual engine::Result<std::optional<ZKBackendDocument>> GetDocument(const ZKBackendSession& session) = 0;
    // Replaces the copy of version `replaces` (0: none yet) and answers the
    // new version; a copy replaced meanwhile is an error of field
    // ZKBackendCopyStale.
    virtual engine::Result<int64_t> PutDocument(const ZKBackendSession& session, const std::string& text,
                                                int64_t replaces) = 0;
    virtual engine::Result<ZKRemoteSwitchValues> GetSwitches(const ZKBackendSession& session) = 0;
    // The remote values and configuration versions every player reads.
    virtual engine::Result<ZKBackendValues> GetValues(const ZKBackendSession&)
    {
        return engine::MakeError("this backend keeps no remote values");
    }
    // A season above 0 also keeps the line of that season.
    virtual engine::Status WriteRankScore(const ZKBackendSession& session, const std::string& board,
                                          int64_t score, int32_t season, const ZKBackendRankLook& look) = 0;
    virtual engine::Result<std::vector<ZKBackendRankLine>> ReadRankLines(const ZKBackendSession& session,
                                                                         const std::string& board,
                                                                         int32_t season) = 0;
};
