#pragma once

#include "ZKDelayedMessage.h"
#include "ZKIMessageReceiver.h"
#include "ZKManualClock.h"
#include "ZKUIMessage.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// Delivers UI messages by id, never inside the send: a message waits in the
// pending list until a flush finds it due on the bus's game clock. The frame
// owner flushes once per frame; ZKMessageSender::SendAndFlush flushes at once.
//
// What a delivery guarantees (docs/messagebus.md):
// - a message is taken out of the pending list before it is delivered, so it
//   is delivered exactly once, even when a receiver throws or flushes again;
// - a receiver that throws is logged and skipped; the rest still get the message;
// - a receiver added during a delivery gets the current message (it joins the
//   end of the list being walked); one removed during a delivery gets nothing
//   more, and every other receiver still gets the current message once;
// - a flush from inside a receiver delivers what is due at once, nested, and
//   never the messages of the delivery that is running;
// - a receiver list that becomes empty is dropped.
class ZKMessageBus
{
public:
    // Scaled game seconds. Main thread only.
    using TimeSource = std::function<double()>;

    // At most this many flushes run at once (the frame's and nested ones); a
    // further one leaves its messages for the next flush, so receivers that
    // flush each other in a ring cannot exhaust the stack.
    static constexpr int MaxNestedFlushes = 16;

    // Without a time source the bus runs on its own manual clock.
    explicit ZKMessageBus(TimeSource timeSource = {});
    virtual ~ZKMessageBus();

    ZKMessageBus(const ZKMessageBus&) = delete;
    ZKMessageBus& operator=(const ZKMessageBus&) = delete;

    // Makes this the bus of ZKMessageReceiver.
    virtual void Initialize();

    // An empty source switches back to the manual clock.
    void SetTimeSource(TimeSource timeSource);
    ZKManualClock& GetManualClock() { return m_manualClock; }
    double Now() const;

    // The receivers now registered for the id, in delivery order.
    std::vector<ZKIMessageReceiver*> GetReceivers(int32_t messageId) const;
    void AddReceiver(int32_t messageId, ZKIMessageReceiver* receiver);
    void RemoveReceiver(int32_t messageId, ZKIMessageReceiver* receiver);
    // Every registration of the receiver, for receivers that go away.
    void RemoveReceiverFromAll(ZKIMessageReceiver* receiver);

    void Send(std::shared_ptr<const ZKUIMessage> message, float delaySeconds = 0.0f);
    void Flush() { Dispatch(); }
    void Dispatch();
    void Deliver(const ZKUIMessage& message);
    void DeliverTo(const ZKUIMessage& message, const std::vector<ZKIMessageReceiver*>& receivers);

    size_t GetPendingCount() const { return m_pending.size(); }
    size_t GetReceiverListCount() const { return m_receivers.size(); }

private:
    // Counts the walks of receiver lists in progress; the last one to end
    // compacts the lists that lost receivers meanwhile.
    class WalkScope;

    void Walk(const ZKUIMessage& message, const std::vector<ZKIMessageReceiver*>& receivers);
    void CallReceiver(ZKIMessageReceiver& receiver, const ZKUIMessage& message);
    void TakeDue(std::vector<ZKDelayedMessage>& batch);
    void DropEmptiedLists();

    // Ordered by id so that nothing depends on hash order. Entries removed
    // during a delivery are set to null and compacted once it ends.
    std::map<int32_t, std::vector<ZKIMessageReceiver*>> m_receivers;
    std::vector<ZKDelayedMessage> m_pending;
    std::vector<ZKDelayedMessage> m_dueBatch;
    ZKManualClock m_manualClock;
    TimeSource m_timeSource;
    int m_walkDepth = 0;
    int m_flushDepth = 0;
    bool m_hasNulls = false;
};
