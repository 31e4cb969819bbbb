#pragma once

#include "ZKTriPeaksRequestQueue.h"

// The views' way in: each tap becomes an input command, queued and flushed
// at once. Without a queue the tap is dropped.
class ZKTriPeaksRequestSender final
{
public:
    bool Init(ZKTriPeaksRequestQueue* queue)
    {
        m_queue = queue;
        return true;
    }
    void Release() { m_queue = nullptr; }
    void SelectBoardCard(int32_t index)
    {
        Send(ZKTriPeaksInputCommand::Create(ZKTriPeaksInputType::SelectBoardCard, static_cast<uint32_t>(index)));
    }
    void SelectSlotCard() { Send(ZKTriPeaksInputCommand::Create(ZKTriPeaksInputType::SelectSlotCard, 0)); }
    void SelectConsumeItem(uint32_t itemUID)
    {
        Send(ZKTriPeaksInputCommand::Create(ZKTriPeaksInputType::SelectConsumeItem, itemUID));
    }
    void Send(const ZKTriPeaksInputCommand& command)
    {
        if (m_queue == nullptr)
            return;
        m_queue->Add(command);
        m_queue->Flush();
    }

private:
    ZKTriPeaksRequestQueue* m_queue = nullptr;
};
