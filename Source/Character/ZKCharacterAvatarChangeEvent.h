#pragma once

#include "engine/Component.h"

#include <string>
#include <string_view>

// The receiver of the events a part's animations carry (the guitar's
// strums while she plays): every part template carries one, so that each
// event the animator fires has its receiver. It does nothing when it is made
// or in any frame; it only keeps what it was last told.
class ZKCharacterAvatarChangeEvent final : public engine::Component
{
public:
    void OnAnimationEvent(std::string_view name)
    {
        ++m_received;
        m_last = name;
    }
    int ReceivedCount() const { return m_received; }
    const std::string& LastEvent() const { return m_last; }

private:
    int m_received = 0;
    std::string m_last;
};
