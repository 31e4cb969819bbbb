/*
 * Forwards each transport call to the store, after two gates. The first makes sure that a store is
 * there; the second, for calls on an account's behalf, has the store turn the session's token into
 * an account. The first failure is returned as it is and the store's operation is not run, so
 * callers see one error path whether the store, the session or the operation failed.
 */
#include "ZKStoreTransport.h"

// Must come before each use of m_store, which may be null; the error takes the place of a null
// dereference.
engine::Status ZKStoreTransport::Ready() const
{
    if (!m_store)
        return engine::MakeError("the backend store is not open");
    return {};
}

engine::Result<ZKBackendSession> ZKStoreTransport::SignIn(const std::string& credential)
{
    if (engine::Status ready = Ready(); !ready)
        return ready.error();
    return m_store->SignIn(credential);
}

engine::Status ZKStoreTransport::SignOut(const ZKBackendSession& session)
{
    if (engine::Status ready = Ready(); !ready)
        return ready;
    // Passes the token itself, with no Authenticate first, as the store ends a session by its
    // token.
    return m_store->SignOut(session.Token);
}

engine::Status ZKStoreTransport::SignOutEverywhere(const ZKBackendSession& session, const std::string& newCredential)
{
    if (engine::Status ready = Ready(); !ready)
        return ready;
    // The account comes from the token, not from the session's AccountId, so a session with a
    // wrong id still acts on the account its token belongs to.
    engine::Result<ZKBackendAccount> account = m_store->Authenticate(session.Token);
    if (!account)
        return account.error();
    return m_store->SignOutEverywhere(*account, newCredential);
}

engine::Result<std::optional<ZKBackendDocument>> ZKStoreTransport::GetDocument(const ZKBackendSession& session)
{
    if (engine::Status ready = Ready(); !ready)
        return ready.error();
    engine::Result<ZKBackendAccount> account = m_store->Authenticate(session.Token);
    if (!account)
        return account.error();
    return m_store->GetDocument(*account);
}

engine::Result<int64_t> ZKStoreTransport::PutDocument(const ZKBackendSession& session, const std::string& text,
                                                      int64_t replaces)
{
    if (engine::Status ready = Ready(); !ready)
        return ready.error();
    engine::Result<ZKBackendAccount> account = m_store->Authenticate(session.Token);
    if (!account)
        return account.error();
    // The replaced version goes on unchanged; the comparison with the stored copy is not made
    // here.
    return m_store->PutDocument(*account, text, replaces);
}

engine::Result<ZKRemoteSwitchValues> ZKStoreTransport::GetSwitches(const ZKBackendSession& session)
{
    if (engine::Status ready = Ready(); !ready)
        return ready.error();
    // The account is needed only to prove that the session holds. GetSwitches takes none, so it is
    // dropped after the test.
    if (engine::Result<ZKBackendAccount> account = m_store->Authenticate(session.Token); !account)
        return account.error();
    return m_store->GetSwitches();
}

engine::Result<ZKBackendValues> ZKStoreTransport::GetValues(const ZKBackendSession& session)
{
    if (engine::Status ready = Ready(); !ready)
        return ready.error();
    // As with the switches, a valid session is required although the values are not asked for by
    // account.
    if (engine::Result<ZKBackendAccount> account = m_store->Authenticate(session.Token); !account)
        return account.error();
    return m_store->GetValues();
}

engine::Status ZKStoreTransport::WriteRankScore(const ZKBackendSession& session, const std::string& board,
                                                int64_t score, int32_t season, const ZKBackendRankLook& look)
{
    if (engine::Status ready = Ready(); !ready)
        return ready;
    engine::Result<ZKBackendAccount> account = m_store->Authenticate(session.Token);
    if (!account)
        return account.error();
    return m_store->WriteRankScore(*account, board, score, season, look);
}

engine::Result<std::vector<ZKBackendRankLine>> ZKStoreTransport::ReadRankLines(const ZKBackendSession& session,
                                                                               const std::string& board,
                                                                               int32_t season)
{
    if (engine::Status ready = Ready(); !ready)
        return ready.error();
    engine::Result<ZKBackendAccount> account = m_store->Authenticate(session.Token);
    if (!account)
        return account.error();
    return m_store->ReadRankLines(*account, board, season);
}
