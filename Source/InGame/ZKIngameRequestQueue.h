#pragma once

#include "ZKInputCommand.h"

#include <cstddef>
#include <vector>

class ZKIIngameCommandReceiver;

// The commands of touches and bots, delivered to the game mode in arrival
// order once per frame (a swap at once, in the frame of the drag).
class ZKIngameRequestQueue final
{
public:
    ZKIngameRequestQueue();

    bool Init(ZKIIngameCommandReceiver* gameMode);
    void Add(const ZKInputCommand& command) { m_requests.push_back(command); }
    // A command added while flushing is delivered in the same flush.
    void Flush();
    void Release();

    size_t GetCount() const { return m_requests.size(); }

private:
    void Dispatch(const ZKInputCommand& command);

    ZKIIngameCommandReceiver* m_gameMode = nullptr;
    std::vector<ZKInputCommand> m_requests;
};
