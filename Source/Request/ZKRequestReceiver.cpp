/*
 * Takes a response through two steps: the registered step of its kind, then the caller's callback.
 * The runtime kind picks a switch case, which calls the Apply instance of that kind, and Apply
 * checks the record's class before it runs the step. A response without success skips the first
 * step and still reaches the callback.
 */
#include "ZKRequestReceiver.h"

#include "engine/Log.h"

#include <exception>
#include <string>

void ZKRequestReceiver::ApplyResponse(const ZKRequestRecordPtr& response, const ZKRequestCallback& callback)
{
    // A null response ends here, without a call to callback.
    if (!response)
        return;
    if (response->IsSuccess)
    {
        switch (response->RequestKind)
        {
#define ZK_RECEIVER_CASE(value, member, stem)                                                                \
    case ZKRequestKind::member:                                                                              \
        Apply<ZKRequestKind::member>(*response);                                                             \
        break;
            ZK_REQUEST_KINDS(ZK_RECEIVER_CASE)
#undef ZK_RECEIVER_CASE
        case ZKRequestKind::None:
            break;
        }
    }
    if (callback)
        callback(response);
}

template <ZKRequestKind K> void ZKRequestReceiver::Apply(const ZKRequestRecord& record)
{
    // The cast also compares direction and exact class, so a request record of kind K gives null
    // here.
    const auto* response = ZKRecordAs<ZKResponseOfKind<K>>(&record);
    if (!response)
    {
        engine::Log::Error("Request receiver: a " + std::string(ZKRequestKindName(K)) +
                           " record that is not its response was not applied");
        return;
    }
    const auto& steps = m_steps.Get<K>();
    if (!steps)
        return;
    // A failing step must not keep the caller from its answer.
    try
    {
        steps(*response);
    }
    catch (const std::exception& e)
    {
        engine::Log::Error("Request receiver: applying " + std::string(ZKRequestKindName(K)) +
                           " failed: " + e.what());
    }
}

void ZKRequestReceiver::LogTaken(ZKRequestKind kind)
{
    engine::Log::Error("Request receiver: " + std::string(ZKRequestKindName(kind)) +
                       " has its steps already; the second registration is refused");
}
