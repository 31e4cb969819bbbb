#include "ZKLocalRequestProcessor.h"

#include "ZKLocalDataManager.h"
#include "ZKRequestSyncRule.h"

#include "engine/Log.h"

#include <exception>
#include <string>

namespace
{
std::string KindText(ZKRequestKind kind)
{
    return std::string(ZKRequestKindName(kind));
}

struct DirtyFlags
{
    bool account, mmRank, pvpRank;
    explicit DirtyFlags(const ZKLocalDataManager& data)
        : account(data.IsAccountDirty()), mmRank(data.IsMMRankDirty()), pvpRank(data.IsPvpRankDirty())
    {
    }
    bool RaisedSince(const DirtyFlags& before) const
    {
        return (account && !before.account) || (mmRank && !before.mmRank) || (pvpRank && !before.pvpRank);
    }
};

struct DepthGuard
{
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};
} // namespace

void ZKLocalRequestProcessor::Dispatch(const ZKRequestRecordPtr& request, const ZKRequestCallback& callback)
{
    if (!request)
        return;
    switch (request->RequestKind)
    {
#define ZK_DISPATCH_CASE(value, member, stem)                                                                \
    case ZKRequestKind::member:                                                                              \
        Handle<ZKRequestKind::member>(*request, callback);                                                   \
        return;
        ZK_REQUEST_KINDS(ZK_DISPATCH_CASE)
#undef ZK_DISPATCH_CASE
    case ZKRequestKind::None:
        return;
    }
}

template <ZKRequestKind K>
void ZKLocalRequestProcessor::Handle(const ZKRequestRecord& record, const ZKRequestCallback& callback)
{
    const auto* request = ZKRecordAs<ZKRequestOfKind<K>>(&record);
    if (!request)
    {
        // Only a response can carry a request's kind without being its request.
        engine::Log::Error("Request " + KindText(K) + ": a response was sent as a request");
        auto refused = std::make_shared<ZKResponseOfKind<K>>();
        refused->IsSuccess = false;
        if (callback)
            callback(refused);
        return;
    }
    ZKRequestFrame<K> frame(*request, *this);
    const auto refuse = [&](const std::string& why)
    {
        engine::Log::Warning("Request " + KindText(K) + " refused: " + why);
        frame.Refuse();
        if (callback)
            callback(frame.GetResponsePtr());
    };
    const auto& handler = m_handlers.Get<K>();
    if (!handler)
        return refuse("not built yet");
    if (m_depth >= MaxNestingDepth)
        return refuse("sent from callbacks nested " + std::to_string(m_depth) + " deep");

    DepthGuard depth(m_depth);
    const DirtyFlags before(m_services.Data);
    try
    {
        handler(frame);
    }
    catch (const std::exception& e)
    {
        engine::Log::Error("Request " + KindText(K) + ": the handler failed: " + e.what());
        frame.Refuse();
    }
    if (frame.IsRefused())
    {
        if (DirtyFlags(m_services.Data).RaisedSince(before))
            engine::Log::Error("Request " + KindText(K) + " was refused after it changed the save");
        if (callback)
            callback(frame.GetResponsePtr());
        return;
    }
    if (ZKRequestSyncs(K) && m_services.Sync)
        m_services.Sync();
    m_services.Receiver.ApplyResponse(frame.GetResponsePtr(), callback);
}

void ZKLocalRequestProcessor::LogTaken(ZKRequestKind kind)
{
    engine::Log::Error("Request processor: " + KindText(kind) +
                       " has its handler already; the second registration is refused");
}
