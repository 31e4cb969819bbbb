#pragma once

#include "ZKTriPeaksBoardListener.h"
#include "ZKTriPeaksRenderManager.h"

#include <memory>
#include <stdexcept>

class ZKTriPeaksComboBoard;
class ZKTriPeaksIngameInfoData;

// Listens to the combo board and turns each recorded or undone command into a
// render record (or an immediate change of the gauge, the counter or a gold
// mark); also the few direct view operations the processes need.
class ZKTriPeaksRenderSystem final : public ZKTriPeaksBoardListener
{
public:
    bool Init(ZKTriPeaksComboBoard* board, ZKITriPeaksViews* views, ZKTriPeaksIngameInfoData* info,
              const ZKTriPeaksRenderTuning& tuning);
    void Release();
    // Pending records and running processors go back to their pools and
    // waiting callbacks never run; not busy.
    void Reset();
    void ClearRenderWork();
    void Tick();
    bool IsBusy() const { return m_busy; }

    void OnCommandDone(float delay, ZKTriPeaksCommandType type, int32_t value, int32_t valueExt) override;
    void OnCommandUndone(float delay, ZKTriPeaksCommandType type, int32_t value, int32_t valueExt) override;

    // A record of the class of its kind; throws on a mismatch (a wiring fault).
    template <class R> std::unique_ptr<R> CreateRenderData()
    {
        auto base = m_manager.GetRenderData(R::Kind);
        if (!base)
            return nullptr;
        auto* typed = dynamic_cast<R*>(base.get());
        if (typed == nullptr)
            throw std::logic_error("TriPeaks: a render record of another class");
        base.release();
        return std::unique_ptr<R>(typed);
    }
    bool EnqueueRenderData(std::unique_ptr<ZKTriPeaksRenderData> record);
    void QueueGameWin();

    void SetConsumeItemCount(ZKTriPeaksConsumeKind kind, int32_t total, int32_t freeCount);
    void PlayMissMatch(int32_t cardIndex);
    void RefreshConsumeItems();
    void ShakePlayableCards();
    void ShakeMainCard();
    void RefreshPlusCardGroup();
    void RefreshExitGroup();

    ZKTriPeaksRenderManager& GetManager() { return m_manager; }
    ZKITriPeaksViews* GetViews() const { return m_views; }

private:
    std::vector<int32_t> Links(int32_t cardIndex, bool open) const;
    void Face(ZKTriPeaksCardInfo& into) const;

    bool m_busy = false;
    ZKTriPeaksComboBoard* m_board = nullptr;
    ZKITriPeaksViews* m_views = nullptr;
    ZKTriPeaksIngameInfoData* m_info = nullptr;
    ZKTriPeaksRenderManager m_manager;
};
