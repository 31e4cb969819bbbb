#pragma once

#include "ZKInputEventHandler.h"
#include "ZKTutorialData.h"

#include "engine/Handle.h"
#include "engine/Routine.h"

#include <cstdint>
#include <memory>

class ZKTutorialMainUI;

// One step of the running tutorial: shows its row on the tutorial layer
// (after its show delay), tells the board which cells it focuses and takes
// the back key while it runs.
class ZKTutorialSequencePlayer final : public ZKInputEventHandler,
                                       public std::enable_shared_from_this<ZKTutorialSequencePlayer>
{
public:
    ~ZKTutorialSequencePlayer() override;

    bool Init(const ZKTutorialData& tutorial, int index, const ZKTutorialSequenceData* row, ZKTutorialMainUI* mainUI,
              bool isFirst, bool isLast);
    bool Begin();
    void Show();
    void ApplyLocker();
    void End();
    void Release();

    bool IsWaitingFor(ZKTutorialCompleteType op, uint32_t value1, uint32_t value2) const;
    bool IsCompleteType(ZKTutorialCompleteType op) const;
    bool IsRunning() const { return m_running; }
    const ZKTutorialSequenceData* Data() const { return m_row; }
    int GetSequenceIndex() const { return m_index; }

    bool OnInputEvent(ZKInputEventType event) override;

private:
    // Holds the step weakly: a step dropped during its delay shows nothing.
    static engine::Routine DelayShowRoutine(std::weak_ptr<ZKTutorialSequencePlayer> step);
    void SendSequence(bool shown) const;
    void SendFocusBlocks(bool shown);

    bool m_running = false;
    engine::Handle<ZKTutorialMainUI> m_mainUI;
    const ZKTutorialSequenceData* m_row = nullptr;
    uint32_t m_tutorialId = 0;
    int m_index = -1;
    bool m_isFirst = false;
    bool m_isLast = false;
};
