#pragma once

#include "engine/Component.h"

#include <vector>

// One link of the back-key chain: answers true when it took the key.
class ZKIInputReceiver
{
public:
    virtual ~ZKIInputReceiver() = default;
    enum class Event
    {
        Escape,
        Pause,
    };
    virtual bool OnInputEvent(Event event) = 0;
};

// The chain of back-key and pause handlers; the newest one hears first.
class ZKInputHelper final : public engine::Component
{
public:
    static ZKInputHelper* Instance();

    void AddReceiver(ZKIInputReceiver* receiver);
    void RemoveReceiver(ZKIInputReceiver* receiver);
    void Clear() { m_receivers.clear(); }
    size_t Count() const { return m_receivers.size(); }
    // True when a receiver took it.
    bool Send(ZKIInputReceiver::Event event);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<ZKIInputReceiver*> m_receivers;
};
