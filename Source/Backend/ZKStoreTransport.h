/*
 * Declares a transport that answers through direct calls on a store it owns, with no connection in
 * between. Each call runs on the caller's thread and returns once the store has answered, so a
 * slow store holds up the caller.
 */
#pragma once

#include "ZKBackendTransport.h"

#include <memory>

// The transport straight into a store in this process.
class ZKStoreTransport final : public ZKBackendTransport
{
public:
    // Takes over the store. A null one is accepted here and makes the calls return an error later,
    // through Ready.
    explicit ZKStoreTransport(std::unique_ptr<ZKBackendStore> store) : m_store(std::move(store)) {}

    engine::Result<ZKBackendSession> SignIn(const std::string& credential) override;
    engine::Status SignOut(const ZKBackendSession& session) override;
    engine::Status SignOutEverywhere(const ZKBackendSession& session, const std::string& newCredential) override;
    engine::Result<std::optional<ZKBackendDocument>> GetDocument(const ZKBackendSession& session) override;
    engine::Result<int64_t> PutDocument(const ZKBackendSession& session, const std::string& text,
                                        int64_t replaces) override;
    engine::Result<ZKRemoteSwitchValues> GetSwitches(const ZKBackendSession& session) override;
    engine::Result<ZKBackendValues> GetValues(const ZKBackendSession& session) override;
    engine::Status WriteRankScore(const ZKBackendSession& session, const std::string& board, int64_t score,
                                  int32_t season, const ZKBackendRankLook& look) override;
    engine::Result<std::vector<ZKBackendRankLine>> ReadRankLines(const ZKBackendSession& session,
                                                                 const std::string& board,
                                                                 int32_t season) override;

private:
    engine::Status Ready() const;
    // Set once by the constructor and not replaced afterwards, so a transport built without a
    // store stays unusable.
    std::unique_ptr<ZKBackendStore> m_store;
};
