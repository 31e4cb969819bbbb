/*
 * Queues messages with a due time and, on Dispatch, hands the due ones to the receivers registered
 * for their id. Send delivers nothing itself; Dispatch moves due entries into a batch, then goes
 * through Deliver, Walk and CallReceiver. Receivers may call back into the bus meanwhile, so while
 * m_walkDepth is above zero a removal leaves a null slot instead of shifting the list, and
 * m_flushDepth bounds nested dispatches. The null slots are swept when the outermost walk ends.
 */
#include "ZKMessageBus.h"

#include "ZKMessageReceiver.h"

#include "engine/Log.h"

#include <algorithm>
#include <exception>
#include <string>

ZKMessageBus::ZKMessageBus(TimeSource timeSource) : m_timeSource(std::move(timeSource)) {}

ZKMessageBus::~ZKMessageBus()
{
    // Another bus may have taken the global place since; its pointer must survive the end of this
    // one.
    if (ZKMessageReceiver::GlobalBus == this)
        ZKMessageReceiver::GlobalBus = nullptr;
}

void ZKMessageBus::Initialize()
{
    ZKMessageReceiver::GlobalBus = this;
}

void ZKMessageBus::SetTimeSource(TimeSource timeSource)
{
    // Pending messages keep the due times stamped by the previous source, so a change of source
    // belongs before the first Send.
    m_timeSource = std::move(timeSource);
}

double ZKMessageBus::Now() const
{
    return m_timeSource ? m_timeSource() : m_manualClock.Now();
}

std::vector<ZKIMessageReceiver*> ZKMessageBus::GetReceivers(int32_t messageId) const
{
    std::vector<ZKIMessageReceiver*> out;
    // Slots nulled during a walk stay in the list until the sweep, so they are filtered out here.
    if (auto it = m_receivers.find(messageId); it != m_receivers.end())
        std::copy_if(it->second.begin(), it->second.end(), std::back_inserter(out),
                     [](ZKIMessageReceiver* r) { return r != nullptr; });
    return out;
}

void ZKMessageBus::AddReceiver(int32_t messageId, ZKIMessageReceiver* receiver)
{
    if (receiver == nullptr)
        return;
    auto& list = m_receivers[messageId];
    if (std::find(list.begin(), list.end(), receiver) == list.end())
        list.push_back(receiver);
}

void ZKMessageBus::RemoveReceiver(int32_t messageId, ZKIMessageReceiver* receiver)
{
    auto it = m_receivers.find(messageId);
    if (it == m_receivers.end() || receiver == nullptr)
        return;
    auto& list = it->second;
    auto pos = std::find(list.begin(), list.end(), receiver);
    if (pos == list.end())
        return;
    if (m_walkDepth > 0)
    {
        // A list may be walked right now: keep the positions of the others.
        *pos = nullptr;
        m_hasNulls = true;
        return;
    }
    list.erase(pos);
    if (list.empty())
        m_receivers.erase(it);
}

void ZKMessageBus::RemoveReceiverFromAll(ZKIMessageReceiver* receiver)
{
    // Ids are gathered first because RemoveReceiver may erase a map entry, which would invalidate
    // the iterator of a loop over the map.
    std::vector<int32_t> ids;
    for (const auto& [id, list] : m_receivers)
        if (std::find(list.begin(), list.end(), receiver) != list.end())
            ids.push_back(id);
    for (int32_t id : ids)
        RemoveReceiver(id, receiver);
}

void ZKMessageBus::Send(std::shared_ptr<const ZKUIMessage> message, float delaySeconds)
{
    if (!message)
    {
        engine::Log::Warning("message bus: an empty message was sent and dropped");
        return;
    }
    // A message sent at 10.0 with a delay of 0.5 is due at 10.5. Even with no delay it waits for a
    // Dispatch.
    m_pending.emplace_back(std::move(message), Now() + static_cast<double>(delaySeconds));
}

void ZKMessageBus::TakeDue(std::vector<ZKDelayedMessage>& batch)
{
    // Read once, so the whole pass judges its messages by the same moment.
    const double now = Now();
    // Counts the messages that stay and marks where the next one goes, which keeps both groups in
    // sending order. With due times 5, 12, 7 at time 10, 5 and 7 join the batch, 12 moves to the
    // front and the tail is erased.
    size_t kept = 0;
    for (size_t i = 0; i < m_pending.size(); ++i)
    {
        if (m_pending[i].GetDueTime() <= now)
            batch.push_back(std::move(m_pending[i]));
        else
        {
            if (kept != i)
                m_pending[kept] = std::move(m_pending[i]);
            ++kept;
        }
    }
    m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(kept), m_pending.end());
}

class ZKMessageBus::WalkScope final
{
public:
    explicit WalkScope(ZKMessageBus& bus) : m_bus(bus) { ++m_bus.m_walkDepth; }
    ~WalkScope()
    {
        // An inner walk must not sweep: that would shift entries under the index of the outer one.
        if (--m_bus.m_walkDepth == 0)
            m_bus.DropEmptiedLists();
    }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;

private:
    ZKMessageBus& m_bus;
};

void ZKMessageBus::Dispatch()
{
    if (m_pending.empty())
        return;
    if (m_flushDepth >= MaxNestedFlushes)
    {
        engine::Log::Warning("message bus: flushes nested too deeply; the rest waits for the next flush");
        return;
    }

    // The outermost dispatch reuses one work list; a nested one needs its own,
    // because the outer batch is still being walked.
    std::vector<ZKDelayedMessage> nestedBatch;
    std::vector<ZKDelayedMessage>& batch = m_flushDepth == 0 ? m_dueBatch : nestedBatch;

    // Due messages leave the pending list before any delivery: nothing a
    // receiver does can make one of them go out a second time.
    TakeDue(batch);

    // Runs however the loop ends. Without the clear, m_dueBatch would carry delivered messages
    // into the next dispatch, since TakeDue appends.
    struct FlushScope
    {
        ZKMessageBus& bus;
        std::vector<ZKDelayedMessage>& batch;
        ~FlushScope()
        {
            batch.clear();
            --bus.m_flushDepth;
        }
    };
    // Raised before the first delivery, so a Dispatch called by a receiver sees a depth above 0
    // and takes its own list.
    ++m_flushDepth;
    FlushScope scope{*this, batch};
    // Messages sent by receivers during this loop land in the pending list, not in this batch, and
    // need another Dispatch.
    for (size_t i = 0; i < batch.size(); ++i)
        Deliver(*batch[i].GetMessage());
}

void ZKMessageBus::Deliver(const ZKUIMessage& message)
{
    // No list is made for an id nobody listens to.
    auto it = m_receivers.find(message.GetId());
    if (it != m_receivers.end())
        Walk(message, it->second);
}

void ZKMessageBus::DeliverTo(const ZKUIMessage& message, const std::vector<ZKIMessageReceiver*>& receivers)
{
    // The list is read by reference, so the caller has to keep it alive until the walk returns.
    Walk(message, receivers);
}

void ZKMessageBus::Walk(const ZKUIMessage& message, const std::vector<ZKIMessageReceiver*>& receivers)
{
    // By index, re-reading the size: receivers that join during the walk are
    // reached; map nodes stay put, so a list of the bus stays valid meanwhile.
    WalkScope scope(*this);
    for (size_t i = 0; i < receivers.size(); ++i)
        if (ZKIMessageReceiver* r = receivers[i])
            CallReceiver(*r, message);
}

void ZKMessageBus::CallReceiver(ZKIMessageReceiver& receiver, const ZKUIMessage& message)
{
    // A receiver's failure is its own: logged, and the others still hear.
    try
    {
        receiver.OnMessageProc(message);
    }
    catch (const std::exception& e)
    {
        engine::Log::Error("message bus: a receiver of message " + std::to_string(message.GetId()) +
                           " failed: " + e.what());
    }
    catch (...)
    {
        engine::Log::Error("message bus: a receiver of message " + std::to_string(message.GetId()) +
                           " failed with an unknown exception");
    }
}

void ZKMessageBus::DropEmptiedLists()
{
    if (!m_hasNulls)
        return;
    m_hasNulls = false;
    for (auto it = m_receivers.begin(); it != m_receivers.end();)
    {
        auto& list = it->second;
        std::erase(list, nullptr);
        // erase returns the entry after the dropped one, so the loop goes on with a valid
        // iterator.
        it = list.empty() ? m_receivers.erase(it) : std::next(it);
    }
}
