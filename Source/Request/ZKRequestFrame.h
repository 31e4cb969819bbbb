#pragma once

#include "ZKRequestRecords.h"

#include <concepts>
#include <memory>

class ZKLocalRequestProcessor;
class ZKLocalDataManager;

template <class R>
concept ZKHasErrorCode = requires(R r)
{
    r.ErrorCode;
};

// What a handler works with: its request, the response it fills, and the
// refusal. A handler checks first and refuses before it changes anything;
// the processor then answers the caller at once. A handler that does not
// refuse has changed the save and marked it dirty; the processor starts the
// sync and hands the response to the receiver.
template <ZKRequestKind K> class ZKRequestFrame final
{
public:
    using Request = ZKRequestOfKind<K>;
    using Response = ZKResponseOfKind<K>;

    ZKRequestFrame(const Request& request, ZKLocalRequestProcessor& processor)
        : m_request(request), m_response(std::make_shared<Response>()), m_processor(processor)
    {
    }

    const Request& GetRequest() const { return m_request; }
    Response& GetResponse() { return *m_response; }
    const std::shared_ptr<Response>& GetResponsePtr() const { return m_response; }
    ZKLocalRequestProcessor& Processor() { return m_processor; }

    void Refuse() { m_response->IsSuccess = false; }
    template <class E>
    requires ZKHasErrorCode<Response> && std::same_as<E, typename Response::Error>
    void Refuse(E reason)
    {
        m_response->IsSuccess = false;
        m_response->ErrorCode = reason;
    }
    bool IsRefused() const { return !m_response->IsSuccess; }

private:
    const Request& m_request;
    std::shared_ptr<Response> m_response;
    ZKLocalRequestProcessor& m_processor;
};
