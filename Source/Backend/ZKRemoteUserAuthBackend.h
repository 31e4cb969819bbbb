#pragma once

#include "ZKBackendTransport.h"
#include "ZKUserAuthBackend.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

// A backend whose calls run one after another on a worker thread of its own
// over a transport; their answers go to the main thread through the post
// function. The session (account id and token) lives on the main thread
// only; the worker gets a copy with each call. The token is never logged.
class ZKRemoteUserAuthBackend : public ZKUserAuthBackend
{
public:
    ZKRemoteUserAuthBackend(std::unique_ptr<ZKBackendTransport> transport, std::string deviceCredential,
                            ZKPostToMain post);
    ~ZKRemoteUserAuthBackend() override;

    void DownloadUserData(TextCallback done) override;
    void Release() override;
    void Initialize() override;
    ZKAuthProviderKind GetAuthType() const override { return ZKAuthProviderKind::Editor; }
    void SignOut() override;
    void SignOutEverywhere(DoneCallback done) override;
    // Keeps a replaced credential (the device's key file); called on the
    // worker, before the backend uses the new one.
    using KeepCredential = std::function<engine::Status(const std::string& credential)>;
    void SetKeepCredential(KeepCredential keep) { m_keepCredential = std::move(keep); }
    void SignIn(TextCallback done) override;
    void UploadUserData(const std::string& text, UploadCallback done) override;
    bool IsSignedIn() const override { return !m_session.Token.empty(); }
    std::string GetAuthID() const override { return m_session.AccountId; }
    std::string GetSignInToken() const override { return m_session.Token; }
    void GetRemoteSwitches(SwitchCallback done) override;
    void WriteRankLine(const std::string& board, int32_t season, int64_t score, const ZKBackendRankLook& look,
                       DoneCallback done) override;
    void GetRemoteValues(ValuesCallback done) override;
    void ReadRankLines(const std::string& board, int32_t season, RankLinesCallback done) override;

protected:
    ZKBackendTransport& Transport() { return *m_transport; }

private:
    struct Shared;
    // Runs work on the worker; its answer is posted to the main thread,
    // where it is dropped if this backend is gone.
    void Run(std::function<std::function<void()>()> work);
    // On the worker: a call whose session was refused (it expired) signs in
    // again with the device credential and is tried once more on the same
    // account; `session` is then the new one.
    template <class Call> auto WithSession(ZKBackendSession& session, Call call) -> decltype(call(session))
    {
        auto result = call(session);
        if (result.ok() || result.error().field != ZKBackendSessionRefused)
            return result;
        engine::Result<ZKBackendSession> fresh = m_transport->SignIn(m_credential);
        if (!fresh || fresh->AccountId != session.AccountId)
            return result;
        session = std::move(*fresh);
        return call(session);
    }
    // On the main thread: a session renewed by a call replaces the old one,
    // unless the player signed out meanwhile.
    void Renewed(uint64_t generation, const ZKBackendSession& session);

    std::unique_ptr<ZKBackendTransport> m_transport;
    // Read and replaced on the worker only, once it runs.
    std::string m_credential;
    KeepCredential m_keepCredential;
    ZKPostToMain m_post;
    ZKBackendSession m_session;
    // The version of the copy last read or written (0: none known), which
    // the next upload replaces.
    int64_t m_copyVersion = 0;
    std::shared_ptr<Shared> m_shared;
    std::thread m_worker;
};
