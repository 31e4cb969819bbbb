#pragma once

#include "ZKUIMessage.h"

#include <memory>

// One queued message and the game time (scaled seconds) from which it is due.
class ZKDelayedMessage final
{
public:
    ZKDelayedMessage(std::shared_ptr<const ZKUIMessage> message, double dueTime)
        : m_message(std::move(message)), m_dueTime(dueTime)
    {
    }

    const std::shared_ptr<const ZKUIMessage>& GetMessage() const { return m_message; }
    void SetMessage(std::shared_ptr<const ZKUIMessage> message) { m_message = std::move(message); }
    double GetDueTime() const { return m_dueTime; }
    void SetDueTime(double dueTime) { m_dueTime = dueTime; }

private:
    std::shared_ptr<const ZKUIMessage> m_message;
    double m_dueTime;
};
