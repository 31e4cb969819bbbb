/*
 * Turns backend calls into jobs that one worker thread takes from a queue in order. A job talks to
 * the transport and returns a closure; that closure is posted to the main thread, where it updates
 * the session or copy version and calls the caller's callback. Initialize has to come first, since
 * the requests fail or do nothing without a running worker. The state in Shared is held jointly
 * with the worker and the posted closures, so it can outlive the backend. A generation number,
 * raised at each sign-out, keeps late answers from touching the session that follows.
 */
#include "ZKRemoteUserAuthBackend.h"

#include "ZKDeviceCredential.h"

#include "engine/Log.h"

#include <atomic>

const char* ZKAuthProviderKindName(ZKAuthProviderKind kind)
{
    switch (kind)
    {
    case ZKAuthProviderKind::Editor:
        return "Editor";
    case ZKAuthProviderKind::Google:
        return "Google";
    case ZKAuthProviderKind::Apple:
        return "Apple";
    }
    // Reached only by a value that none of the cases names.
    return "Editor";
}

struct ZKRemoteUserAuthBackend::Shared
{
    // Guards the queue and the stop flag, which both threads use; the main-thread fields below
    // need no lock.
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    // Main thread only: false once the backend is released.
    bool alive = true;
    // Main thread only: a sign-out makes the answers of older calls stale.
    uint64_t generation = 0;
};

ZKRemoteUserAuthBackend::ZKRemoteUserAuthBackend(std::unique_ptr<ZKBackendTransport> transport,
                                                 std::string deviceCredential, ZKPostToMain post)
    : m_transport(std::move(transport)), m_credential(std::move(deviceCredential)), m_post(std::move(post)),
      m_shared(std::make_shared<Shared>())
{
}

ZKRemoteUserAuthBackend::~ZKRemoteUserAuthBackend()
{
    // In a destructor this runs the Release of this class, not an override in a derived one.
    Release();
}

void ZKRemoteUserAuthBackend::Initialize()
{
    // A second call while the worker runs does nothing. After Release the backend cannot be
    // started again, because `alive` never returns to true.
    if (m_worker.joinable() || !m_shared->alive)
        return;
    m_worker = std::thread(
        [shared = m_shared]
        {
            for (;;)
            {
                std::function<void()> job;
                {
                    std::unique_lock lock(shared->mutex);
                    shared->wake.wait(lock, [&] { return shared->stopping || !shared->jobs.empty(); });
                    // The wait ends with an empty queue only when stopping is set. Jobs still
                    // queued are run first, so a sign-out queued just before Release is still
                    // sent.
                    if (shared->jobs.empty())
                        return;
                    job = std::move(shared->jobs.front());
                    shared->jobs.pop_front();
                }
                // Run outside the lock, so the main thread can queue more calls while a slow
                // request is under way.
                job();
            }
        });
}

void ZKRemoteUserAuthBackend::Release()
{
    // Cleared before the join: answers of jobs that finish during it find the flag false when the
    // main thread runs them, and their callbacks are not called.
    m_shared->alive = false;
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->stopping = true;
    }
    m_shared->wake.notify_all();
    // Queued jobs use this object, so it must not go before the worker ends. The thread is no
    // longer joinable after the first join, which lets the destructor call Release again.
    if (m_worker.joinable())
        m_worker.join();
    m_session = {};
}

// `work` is the worker's half of a call and returns the main thread's half. The `alive` test sits
// inside the posted closure, so it is made when the answer runs, not when it is posted.
void ZKRemoteUserAuthBackend::Run(std::function<std::function<void()>()> work)
{
    auto finish = [shared = m_shared, post = m_post](std::function<void()> answer)
    {
        post(
            [shared, answer = std::move(answer)]
            {
                if (shared->alive)
                    answer();
            });
    };
    std::lock_guard lock(m_shared->mutex);
    m_shared->jobs.push_back([work = std::move(work), finish] { finish(work()); });
    m_shared->wake.notify_one();
}

void ZKRemoteUserAuthBackend::SignIn(TextCallback done)
{
    if (!m_worker.joinable())
    {
        // The refusal takes the same route through the post function as a worker's answer.
        m_post([done = std::move(done)] { done(false, "Backend not available"); });
        return;
    }
    // Read on the main thread at the time of the call. If it is 3 here and a sign-out raises it to
    // 4 before the answer runs, the new session is not stored and the caller gets "Signed out".
    const uint64_t generation = m_shared->generation;
    Run(
        [this, generation, done = std::move(done)]() -> std::function<void()>
        {
            engine::Result<ZKBackendSession> session = m_transport->SignIn(m_credential);
            if (!session)
            {
                engine::Log::Warning("Backend: sign-in failed: " + session.error().message);
                return [done] { done(false, "Sign-in failed"); };
            }
            return [this, generation, done, s = std::move(*session)]
            {
                if (generation != m_shared->generation)
                    return done(false, "Signed out");
                // A copy version belongs to one account. Signing in again to the same account
                // keeps it; another account starts from 0, so an upload cannot name a version of
                // the previous account's copy.
                if (s.AccountId != m_session.AccountId)
                    m_copyVersion = 0;
                m_session = s;
                done(true, s.AccountId);
            };
        });
}

// Gets the session as the call left it, renewed or not. Without the generation test a late answer
// would bring back a session that a sign-out had cleared.
void ZKRemoteUserAuthBackend::Renewed(uint64_t generation, const ZKBackendSession& session)
{
    if (generation == m_shared->generation && session.AccountId == m_session.AccountId)
        m_session = session;
}

void ZKRemoteUserAuthBackend::SignOut()
{
    // The local sign-out is complete before the backend is asked: answers under way become stale,
    // and the worker gets the old session as its own copy. A failed request is only logged.
    ++m_shared->generation;
    m_copyVersion = 0;
    const ZKBackendSession session = std::exchange(m_session, {});
    if (session.Token.empty() || !m_worker.joinable())
        return;
    Run(
        [this, session]() -> std::function<void()>
        {
            if (engine::Status done = m_transport->SignOut(session); !done)
                engine::Log::Warning("Backend: sign-out failed: " + done.error().message);
            return [] {};
        });
}

void ZKRemoteUserAuthBackend::SignOutEverywhere(DoneCallback done)
{
    if (!IsSignedIn() || !m_worker.joinable())
    {
        m_post([done = std::move(done)] { done(false); });
        return;
    }
    // As in SignOut, the local session ends first, so it stays ended even when the backend refuses
    // and `done` gets false.
    ++m_shared->generation;
    m_copyVersion = 0;
    const ZKBackendSession session = std::exchange(m_session, {});
    Run(
        [this, session, done = std::move(done)]() -> std::function<void()>
        {
            engine::Result<std::string> fresh = ZKDeviceCredential::Make();
            // When no new credential could be made, the backend is not asked and that error
            // becomes the outcome.
            engine::Status ended = fresh ? m_transport->SignOutEverywhere(session, *fresh) : fresh.error();
            if (!ended)
            {
                engine::Log::Warning("Backend: signing out everywhere failed: " + ended.error().message);
                return [done] { done(false); };
            }
            // The backend knows only the new credential now: losing it would
            // lose the account, so it is kept before anything else.
            m_credential = *fresh;
            if (m_keepCredential)
                if (engine::Status kept = m_keepCredential(*fresh); !kept)
                    engine::Log::Error("Backend: the new device credential was not kept: " + kept.error().ToString());
            return [done] { done(true); };
        });
}

void ZKRemoteUserAuthBackend::DownloadUserData(TextCallback done)
{
    if (!IsSignedIn() || !m_worker.joinable())
    {
        m_post([done = std::move(done)] { done(false, std::string()); });
        return;
    }
    // The closure is mutable because WithSession may replace its copy of the session; the answer
    // then carries that copy back to the main thread for Renewed.
    Run(
        [this, session = m_session, generation = m_shared->generation,
         done = std::move(done)]() mutable -> std::function<void()>
        {
            engine::Result<std::optional<ZKBackendDocument>> doc =
                WithSession(session, [this](const ZKBackendSession& s) { return m_transport->GetDocument(s); });
            if (!doc)
            {
                engine::Log::Warning("Backend: download failed: " + doc.error().message);
                return [done] { done(false, std::string()); };
            }
            // An account without a document is no failure: `done` gets true with the text of a
            // default document.
            const ZKBackendDocument copy = doc->value_or(ZKBackendDocument{});
            return [this, generation, session, done, copy]
            {
                Renewed(generation, session);
                if (generation == m_shared->generation)
                    m_copyVersion = copy.Version;
                done(true, copy.Text);
            };
        });
}

void ZKRemoteUserAuthBackend::UploadUserData(const std::string& text, UploadCallback done)
{
    if (!IsSignedIn() || !m_worker.joinable())
    {
        m_post([done = std::move(done)] { done({}); });
        return;
    }
    // The version is read here because m_copyVersion belongs to the main thread. With 7 as the
    // last known version the job sends 7 as the one to replace; if the transport answers 8, the
    // next upload sends 8.
    Run(
        [this, session = m_session, generation = m_shared->generation, replaces = m_copyVersion, text,
         done = std::move(done)]() mutable -> std::function<void()>
        {
            engine::Result<int64_t> put =
                WithSession(session, [this, &text, replaces](const ZKBackendSession& s)
                            { return m_transport->PutDocument(s, text, replaces); });
            ZKUploadAnswer answer;
            answer.Stored = put.ok();
            // A stale refusal is told from other failures by the error's field. The known version
            // stays as it was, so a download has to read the newer copy's version before an upload
            // can name it.
            answer.Stale = !put && put.error().field == ZKBackendCopyStale;
            if (answer.Stale)
                engine::Log::Info("Backend: upload refused: the backend holds a newer copy");
            else if (!put)
                engine::Log::Warning("Backend: upload failed: " + put.error().message);
            return [this, generation, session, done, answer, version = put.ok() ? *put : int64_t{0}]
            {
                Renewed(generation, session);
                if (answer.Stored && generation == m_shared->generation)
                    m_copyVersion = version;
                done(answer);
            };
        });
}

void ZKRemoteUserAuthBackend::GetRemoteSwitches(SwitchCallback done)
{
    if (!IsSignedIn() || !m_worker.joinable())
    {
        m_post([done = std::move(done)] { done(false, {}); });
        return;
    }
    Run(
        [this, session = m_session, done = std::move(done)]() -> std::function<void()>
        {
            // Goes to the transport without WithSession, as the value and rank calls do: a refused
            // session is not renewed here and ends in a false answer.
            engine::Result<ZKRemoteSwitchValues> values = m_transport->GetSwitches(session);
            if (!values)
                return [done] { done(false, {}); };
            return [done, v = *values] { done(true, v); };
        });
}

void ZKRemoteUserAuthBackend::GetRemoteValues(ValuesCallback done)
{
    if (!IsSignedIn() || !m_worker.joinable())
    {
        m_post([done = std::move(done)] { done(false, {}); });
        return;
    }
    Run(
        [this, session = m_session, done = std::move(done)]() -> std::function<void()>
        {
            engine::Result<ZKBackendValues> values = m_transport->GetValues(session);
            if (!values)
                return [done] { done(false, {}); };
            return [done, v = std::move(*values)] { done(true, v); };
        });
}

void ZKRemoteUserAuthBackend::WriteRankLine(const std::string& board, int32_t season, int64_t score,
                                            const ZKBackendRankLook& look, DoneCallback done)
{
    if (!IsSignedIn() || !m_worker.joinable())
    {
        m_post([done = std::move(done)] { done(false); });
        return;
    }
    Run(
        [this, session = m_session, board, season, score, look, done = std::move(done)]() -> std::function<void()>
        {
            // The transport takes the score before the season, the reverse of this method's order.
            // Both are integers, so a swap would still compile.
            engine::Status put = m_transport->WriteRankScore(session, board, score, season, look);
            if (!put)
                engine::Log::Warning("Backend: rank write failed: " + put.error().message);
            return [done, ok = put.ok()] { done(ok); };
        });
}

void ZKRemoteUserAuthBackend::ReadRankLines(const std::string& board, int32_t season, RankLinesCallback done)
{
    if (!IsSignedIn() || !m_worker.joinable())
    {
        m_post([done = std::move(done)] { done(false, {}); });
        return;
    }
    Run(
        [this, session = m_session, board, season, done = std::move(done)]() -> std::function<void()>
        {
            engine::Result<std::vector<ZKBackendRankLine>> lines = m_transport->ReadRankLines(session, board, season);
            if (!lines)
            {
                engine::Log::Warning("Backend: rank read failed: " + lines.error().message);
                return [done] { done(false, {}); };
            }
            return [done, l = std::move(*lines)] { done(true, l); };
        });
}
