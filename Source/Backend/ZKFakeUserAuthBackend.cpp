/*
 * Answers backend calls from maps in memory instead of a wire or a database. FakeTransport does
 * the work on a Cloud and a Faults block that it shares with the ZKFakeUserAuthBackend owning it,
 * so a test can change either while calls run on the worker thread. The maps are guarded by the
 * Cloud's mutex, while the counters and fault switches are atomics used outside it. Sign-in hands
 * out the account id under which the later calls find their copies and rank lines.
 */
#include "ZKFakeUserAuthBackend.h"

#include <cstdio>
#include <functional>

namespace
{
class FakeTransport final : public ZKBackendTransport
{
public:
    FakeTransport(std::shared_ptr<ZKFakeUserAuthBackend::Cloud> cloud,
                  std::shared_ptr<ZKFakeUserAuthBackend::Faults> faults)
        : m_cloud(std::move(cloud)), m_faults(std::move(faults))
    {
    }

    engine::Result<ZKBackendSession> SignIn(const std::string& credential) override
    {
        if (m_faults->SignInFails)
            return engine::MakeError("sign-in refused (fault switch)");
        std::lock_guard lock(m_cloud->Mutex);
        // A known credential gets its old account back; an unknown one is inserted first and named
        // afterwards. The size therefore already counts the new entry: in an empty cloud the first
        // device becomes "fa000001" with the token "token-fa000001".
        auto [it, made] = m_cloud->AccountOfDevice.try_emplace(credential, "");
        if (made)
        {
            char id[32];
            std::snprintf(id, sizeof id, "fa%06zx", m_cloud->AccountOfDevice.size());
            it->second = id;
        }
        return ZKBackendSession{it->second, "token-" + it->second};
    }
    engine::Status SignOut(const ZKBackendSession&) override { return {}; }
    engine::Status SignOutEverywhere(const ZKBackendSession& session, const std::string& newCredential) override
    {
        std::lock_guard lock(m_cloud->Mutex);
        // The old devices go before the new credential is entered. In the other order the new
        // entry, which carries the same account id, would be erased with them.
        std::erase_if(m_cloud->AccountOfDevice,
                      [&](const auto& device) { return device.second == session.AccountId; });
        m_cloud->AccountOfDevice[newCredential] = session.AccountId;
        return {};
    }
    engine::Result<std::optional<ZKBackendDocument>> GetDocument(const ZKBackendSession& session) override
    {
        ++m_cloud->Downloads;
        if (m_faults->DownloadFails)
            return engine::MakeError("download refused (fault switch)");
        // Cut-off JSON under a plausible version: the call succeeds, so it is the caller's reading
        // of the text that is put to the test.
        if (m_faults->DownloadGarbled)
            return std::optional<ZKBackendDocument>(ZKBackendDocument{"{\"Level\":", 1});
        // CopyOf takes the mutex itself, so it must not be held here: std::mutex cannot be locked
        // twice by one thread.
        std::optional<std::string> text = m_cloud->CopyOf(session.AccountId);
        if (!text)
            return std::optional<ZKBackendDocument>();
        return std::optional<ZKBackendDocument>(ZKBackendDocument{*text, Version(*text)});
    }
    engine::Result<int64_t> PutDocument(const ZKBackendSession& session, const std::string& text,
                                        int64_t replaces) override
    {
        // Counted before the fault switch and the checks, so refused uploads show up here but not
        // in Uploads.
        ++m_cloud->UploadAttempts;
        if (m_faults->UploadFails)
            return engine::MakeError("upload refused (fault switch)");
        if (engine::Status checked = ZKBackendStore::CheckDocument(text); !checked)
            return checked.error();
        std::lock_guard lock(m_cloud->Mutex);
        auto held = m_cloud->Copies.find(session.AccountId);
        // An account without a copy counts as version 0, so replaces 0 succeeds only for the first
        // write. The comparison and the store below share one lock, so two devices cannot both
        // replace the same version.
        if ((held == m_cloud->Copies.end() ? 0 : Version(held->second)) != replaces)
            return engine::MakeError("the copy was replaced meanwhile", {}, 0, ZKBackendCopyStale);
        m_cloud->Copies[session.AccountId] = text;
        ++m_cloud->Uploads;
        return Version(text);
    }
    engine::Result<ZKRemoteSwitchValues> GetSwitches(const ZKBackendSession&) override
    {
        std::lock_guard lock(m_cloud->Mutex);
        return m_cloud->Switches;
    }
    engine::Result<ZKBackendValues> GetValues(const ZKBackendSession&) override
    {
        std::lock_guard lock(m_cloud->Mutex);
        return m_cloud->Values;
    }
    engine::Status WriteRankScore(const ZKBackendSession& session, const std::string& board, int64_t score,
                                  int32_t season, const ZKBackendRankLook& look) override
    {
        if (!ZKBackendStore::IsRankBoard(board) || score < 0 || season < 0 ||
            season > ZKBackendStore::MaxRankSeason || !ZKBackendStore::IsRankLook(look))
            return engine::MakeError("bad rank line");
        // A score of season 0 is checked and accepted, but leaves no trace in the fake. For a
        // season above 0 the account's earlier line is overwritten, even by a lower score.
        if (season > 0)
        {
            std::lock_guard lock(m_cloud->Mutex);
            m_cloud->RankLines[{board, season}][session.AccountId] = ZKBackendRankLine(session.AccountId, score, look);
        }
        return {};
    }
    engine::Result<std::vector<ZKBackendRankLine>> ReadRankLines(const ZKBackendSession& session,
                                                                 const std::string& board,
                                                                 int32_t season) override
    {
        if (!ZKBackendStore::IsRankBoard(board) || season < 1 || season > ZKBackendStore::MaxRankSeason)
            return engine::MakeError("bad rank season");
        std::vector<ZKBackendRankLine> lines;
        std::lock_guard lock(m_cloud->Mutex);
        // The caller's own line is left out. Asking for a season nobody has written adds an empty
        // entry to the map and answers no lines.
        for (const auto& [account, line] : m_cloud->RankLines[{board, season}])
            if (account != session.AccountId)
            {
                ZKBackendRankLine shown = line;
                // The stored id is the account's own; other players are shown the public id made
                // from it.
                shown.Id = ZKBackendStore::PublicRankId(account);
                lines.push_back(std::move(shown));
            }
        ZKBackendStore::OrderRankLines(lines);
        return lines;
    }

private:
    // The copy's text names its version, so a test that sets a copy by hand
    // makes a new one as a write would.
    static int64_t Version(const std::string& text)
    {
        // The shift leaves the top two bits clear, so the cast stays positive, and the added 1
        // keeps every version above 0, the number that means no copy. Equal texts have equal
        // versions, so writing the same text again does not change it.
        return static_cast<int64_t>(std::hash<std::string>{}(text) >> 2) + 1;
    }

    std::shared_ptr<ZKFakeUserAuthBackend::Cloud> m_cloud;
    std::shared_ptr<ZKFakeUserAuthBackend::Faults> m_faults;
};
} // namespace

std::optional<std::string> ZKFakeUserAuthBackend::Cloud::CopyOf(const std::string& account)
{
    std::lock_guard lock(Mutex);
    auto it = Copies.find(account);
    if (it == Copies.end())
        return std::nullopt;
    return it->second;
}

namespace
{
std::shared_ptr<ZKFakeUserAuthBackend::Faults> NewFaults()
{
    return std::make_shared<ZKFakeUserAuthBackend::Faults>();
}
} // namespace

ZKFakeUserAuthBackend::ZKFakeUserAuthBackend(std::shared_ptr<Cloud> cloud, std::string deviceCredential,
                                             ZKPostToMain post)
    : ZKFakeUserAuthBackend(std::move(cloud), NewFaults(), std::move(deviceCredential), std::move(post))
{
}

// The transport is built with the base class, before the members, so it takes copies of both
// pointers; moving them there would leave m_faults and m_cloud null. Both sides then hold the same
// objects, which is what lets GetFaults steer the running transport.
ZKFakeUserAuthBackend::ZKFakeUserAuthBackend(std::shared_ptr<Cloud> cloud, std::shared_ptr<Faults> faults,
                                             std::string deviceCredential, ZKPostToMain post)
    : ZKRemoteUserAuthBackend(std::make_unique<FakeTransport>(cloud, faults), std::move(deviceCredential),
                              std::move(post)),
      m_faults(std::move(faults)), m_cloud(std::move(cloud))
{
}
