#include "ZKMessageBus.h"
#include "ZKBoundMessageReceiver.h"
#include "ZKLocalMessageBus.h"
#include "ZKMessageReceiver.h"
#include "ZKMessageSender.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
struct TestMessage final : ZKUIMessage
{
    TestMessage(int32_t id, std::string tag) : ZKUIMessage(id), tag(std::move(tag)) {}
    std::string tag;
};

std::shared_ptr<const ZKUIMessage> Msg(int32_t id, std::string tag)
{
    return std::make_shared<TestMessage>(id, std::move(tag));
}

// Writes "name:tag" into a shared journal, then runs its action.
class Recorder final : public ZKBoundMessageReceiver
{
public:
    Recorder(ZKMessageBus* bus, std::string name, std::vector<std::string>& journal)
        : ZKBoundMessageReceiver(bus), m_name(std::move(name)), m_journal(journal)
    {
    }

    void OnMessageProc(const ZKUIMessage& message) override
    {
        m_journal.push_back(m_name + ":" + static_cast<const TestMessage&>(message).tag);
        if (action)
            action(message);
    }

    std::function<void(const ZKUIMessage&)> action;

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
};

using Journal = std::vector<std::string>;

class ZKMessageBusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldSink = engine::Log::SetSink(
            [this](engine::LogLevel level, std::string_view text)
            {
                if (level >= engine::LogLevel::Warning)
                    logged.emplace_back(text);
            });
    }
    void TearDown() override { engine::Log::SetSink(m_oldSink); }

    Recorder& Add(const std::string& name, int32_t id)
    {
        receivers.push_back(std::make_unique<Recorder>(&bus, name, journal));
        receivers.back()->RegistReceiver(id);
        return *receivers.back();
    }

    ZKLocalMessageBus bus;
    Journal journal;
    std::vector<std::string> logged;
    std::vector<std::unique_ptr<Recorder>> receivers;

private:
    engine::Log::Sink m_oldSink;
};
} // namespace

TEST_F(ZKMessageBusTest, DeliversOnlyAtFlushInSendOrderEachMessageToAllFirst)
{
    Add("a", 1);
    Add("b", 1);
    Add("c", 2);
    bus.Send(Msg(1, "m1"));
    bus.Send(Msg(2, "m2"));
    bus.Send(Msg(1, "m3"));
    EXPECT_TRUE(journal.empty());
    bus.Flush();
    EXPECT_EQ(journal, (Journal{"a:m1", "b:m1", "c:m2", "a:m3", "b:m3"}));
    EXPECT_EQ(bus.GetPendingCount(), 0u);
    bus.Flush();
    EXPECT_EQ(journal.size(), 5u);
}

TEST_F(ZKMessageBusTest, DelayedMessageIsDueFromSendTimePlusDelay)
{
    struct Case
    {
        double sentAt;
        float delay;
        double flushAt;
        bool delivered;
    };
    const Case cases[] = {
        {10.0, 0.5f, 10.49, false},
        {10.0, 0.5f, 10.5, true},
        {10.0, 0.5f, 11.0, true},
        {10.0, 0.0f, 10.0, true},
        {0.0, 2.0f, 1.999, false},
        // Game time that stands still (time scale 0) holds the message back.
        {5.0, 0.25f, 5.0, false},
    };
    for (const Case& c : cases)
    {
        ZKMessageBus local;
        Journal seen;
        Recorder r(&local, "r", seen);
        r.RegistReceiver(7);
        local.GetManualClock().Set(c.sentAt);
        local.Send(Msg(7, "m"), c.delay);
        local.GetManualClock().Set(c.flushAt);
        local.Flush();
        EXPECT_EQ(!seen.empty(), c.delivered) << c.sentAt << " + " << c.delay << " at " << c.flushAt;
        EXPECT_EQ(local.GetPendingCount(), c.delivered ? 0u : 1u);
    }
}

TEST_F(ZKMessageBusTest, TimeSourceIsInjected)
{
    double gameTime = 100.0;
    ZKMessageBus wired([&gameTime] { return gameTime; });
    Journal seen;
    Recorder r(&wired, "r", seen);
    r.RegistReceiver(1);
    wired.Send(Msg(1, "late"), 1.0f);
    wired.Flush();
    EXPECT_TRUE(seen.empty());
    gameTime = 101.0;
    wired.Flush();
    EXPECT_EQ(seen, (Journal{"r:late"}));
}

TEST_F(ZKMessageBusTest, MessageSentDuringFlushWaitsForTheNextFlush)
{
    Add("a", 1).action = [this](const ZKUIMessage&) { bus.Send(Msg(2, "reply")); };
    Add("b", 2);
    bus.Send(Msg(1, "m"));
    bus.Flush();
    EXPECT_EQ(journal, (Journal{"a:m"}));
    EXPECT_EQ(bus.GetPendingCount(), 1u);
    bus.Flush();
    EXPECT_EQ(journal, (Journal{"a:m", "b:reply"}));
}

TEST_F(ZKMessageBusTest, ReceiverAddedDuringDeliveryGetsTheSameMessage)
{
    Recorder late(&bus, "late", journal);
    Add("a", 1).action = [&late](const ZKUIMessage&) { late.RegistReceiver(1); };
    bus.Send(Msg(1, "m"));
    bus.Flush();
    EXPECT_EQ(journal, (Journal{"a:m", "late:m"}));
}

TEST_F(ZKMessageBusTest, ReceiverRemovedDuringDeliveryGetsNothingMoreAndOthersStillGetItOnce)
{
    struct Case
    {
        const char* name;
        int remover; // index of the receiver that unregisters another
        int removed;
        Journal expected;
    };
    const Case cases[] = {
        {"later one", 0, 1, {"r0:m", "r2:m"}},
        {"earlier one", 1, 0, {"r0:m", "r1:m", "r2:m"}},
        {"itself", 1, 1, {"r0:m", "r1:m", "r2:m"}},
    };
    for (const Case& c : cases)
    {
        ZKMessageBus local;
        Journal seen;
        std::vector<std::unique_ptr<Recorder>> rs;
        for (int i = 0; i < 3; ++i)
        {
            rs.push_back(std::make_unique<Recorder>(&local, "r" + std::to_string(i), seen));
            rs.back()->RegistReceiver(1);
        }
        Recorder* removed = rs[static_cast<size_t>(c.removed)].get();
        rs[static_cast<size_t>(c.remover)]->action = [removed](const ZKUIMessage&)
        { removed->UnregistReceiver(1); };
        local.Send(Msg(1, "m"));
        local.Flush();
        EXPECT_EQ(seen, c.expected) << c.name;
        EXPECT_EQ(local.GetReceivers(1).size(), 2u) << c.name;
    }
}

TEST_F(ZKMessageBusTest, ThrowingReceiverIsLoggedAndNeverCausesARedelivery)
{
    Add("a", 1).action = [](const ZKUIMessage&) { throw std::runtime_error("boom"); };
    Add("b", 1);
    bus.Send(Msg(1, "m1"));
    bus.Send(Msg(1, "m2"));
    bus.Flush();
    EXPECT_EQ(journal, (Journal{"a:m1", "b:m1", "a:m2", "b:m2"}));
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("boom"), std::string::npos);
    EXPECT_EQ(bus.GetPendingCount(), 0u);
    bus.Flush();
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(ZKMessageBusTest, NestedSendAndFlushDeliversAtOnceAndNothingTwice)
{
    ZKMessageSender::SetBusLookup([this] { return static_cast<ZKMessageBus*>(&bus); });
    Add("a", 1).action = [](const ZKUIMessage& m)
    {
        if (static_cast<const TestMessage&>(m).tag == "m1")
            ZKMessageSender::SendAndFlush(Msg(2, "nested"));
    };
    Add("b", 2);
    bus.Send(Msg(1, "m1"));
    bus.Send(Msg(1, "m3"));
    bus.Send(Msg(2, "later"), 5.0f);
    bus.Flush();
    ZKMessageSender::SetBusLookup({});
    // The nested flush runs inside a:m1 and does not see m3, which the outer
    // delivery already holds; the delayed message stays pending.
    EXPECT_EQ(journal, (Journal{"a:m1", "b:nested", "a:m3"}));
    EXPECT_EQ(bus.GetPendingCount(), 1u);
    bus.GetManualClock().Advance(5.0);
    bus.Flush();
    EXPECT_EQ(journal, (Journal{"a:m1", "b:nested", "a:m3", "b:later"}));
}

TEST_F(ZKMessageBusTest, RingOfFlushingReceiversEnds)
{
    int calls = 0;
    Add("a", 1).action = [this, &calls](const ZKUIMessage&)
    {
        ++calls;
        bus.Send(Msg(1, "again"));
        bus.Flush();
    };
    bus.Send(Msg(1, "start"));
    bus.Flush();
    EXPECT_EQ(calls, ZKMessageBus::MaxNestedFlushes);
    EXPECT_EQ(bus.GetPendingCount(), 1u);
    EXPECT_FALSE(logged.empty());
}

TEST_F(ZKMessageBusTest, RegistrationIsOncePerIdAndEmptyListsDoNotAccumulate)
{
    Recorder r(&bus, "r", journal);
    r.RegistReceiver(1);
    r.RegistReceiver(1);
    EXPECT_EQ(bus.GetReceivers(1).size(), 1u);
    r.UnregistReceiver(1);
    EXPECT_TRUE(bus.GetReceivers(1).empty());

    for (int32_t id = 0; id < 1000; ++id)
    {
        r.RegistReceiver(id);
        r.UnregistReceiver(id);
        r.UnregistReceiver(id);
    }
    bus.Send(Msg(12345, "nobody"));
    bus.Flush();
    EXPECT_EQ(bus.GetReceiverListCount(), 0u);

    // A list emptied while it is walked goes once the walk ends.
    r.action = [&r](const ZKUIMessage&) { r.UnregistReceiver(3); };
    r.RegistReceiver(3);
    bus.Send(Msg(3, "last"));
    bus.Flush();
    EXPECT_EQ(bus.GetReceiverListCount(), 0u);
}

TEST_F(ZKMessageBusTest, GlobalBusAndReceiverLifetimes)
{
    ZKMessageBus* const before = ZKMessageReceiver::GlobalBus;
    {
        ZKMessageBus global;
        global.Initialize();
        EXPECT_EQ(ZKMessageReceiver::GlobalBus, &global);
        ZKLocalMessageBus local;
        local.Initialize();
        EXPECT_EQ(ZKMessageReceiver::GlobalBus, &global);

        struct Counter final : ZKMessageReceiver
        {
            int* count;
            explicit Counter(int* c) : count(c) {}
            void OnMessageProc(const ZKUIMessage&) override { ++*count; }
        };
        int count = 0;
        {
            Counter gone(&count);
            gone.RegistReceiver(1);
            gone.RegistReceiver(2);
        }
        EXPECT_EQ(global.GetReceiverListCount(), 0u);

        Counter c(&count);
        c.RegistReceiver(1);
        ZKMessageSender::Send(Msg(1, "queued"));
        EXPECT_EQ(count, 0);
        ZKMessageSender::SendAndFlush(Msg(1, "now"));
        EXPECT_EQ(count, 2);
        c.UnregistReceiver(1);
    }
    // A destroyed bus is not left behind as the global one.
    EXPECT_EQ(ZKMessageReceiver::GlobalBus, nullptr);
    ZKMessageSender::Send(Msg(1, "no bus"));
    ZKMessageSender::SendAndFlush(Msg(1, "no bus"));
    ZKMessageReceiver::GlobalBus = before;
}
