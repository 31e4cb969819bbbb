#pragma once

#include "ZKIRenderSink.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

// The board's own render sink: one pool of records per kind, reused for the
// whole play. In Skip mode an enqueued record is reset and back in its pool
// at once; in Record mode the queue keeps it (tests and replays read it)
// until Clear resets every queued record and returns it, exactly once.
class ZKRenderSink final : public ZKIRenderSink
{
public:
    enum class Mode
    {
        Skip,
        Record,
    };

    explicit ZKRenderSink(Mode mode = Mode::Skip) : m_mode(mode) {}
    ~ZKRenderSink() override;

    // A fresh record of the kind, owned by the caller; the factory switch.
    static std::unique_ptr<ZKRenderData> MakeRecord(ZKRenderKind kind);

    ZKRenderData* CreateRenderData(ZKRenderKind kind) override;
    ZKRenderData* EnqueueRenderData(ZKRenderData* record) override;
    bool IsSkipping() const override { return m_mode == Mode::Skip; }
    float GetQueuedEndTime() const override { return m_stepEnd; }
    void BeginStep() override { m_stepEnd = 0.0f; }
    float GetWingShotFlightTime(ZKGridPoint, ZKGridPoint) const override { return 0.0f; }
    float GetBeeFlightTime(ZKGridPoint, ZKGridPoint) const override { return 0.0f; }
    float GetFirecrackerFlightTime(ZKGridPoint, ZKGridPoint) const override { return 0.0f; }
    void ShowMergeMatchPoints(int32_t points) override
    {
        m_shownMergePoints = points;
        ++m_mergeHudUpdates;
    }
    void ShowMergeMatchBestLevel(int32_t level, int64_t gold) override
    {
        m_shownBestLevel = level;
        m_shownBestLevelGold = gold;
        ++m_mergeHudUpdates;
    }
    void StopPossibleSwapHints() override { ++m_hintStops; }
    int GetHintStopCount() const { return m_hintStops; }
    // What the Merge Match HUD was last asked to show, and how often.
    int32_t GetShownMergeMatchPoints() const { return m_shownMergePoints; }
    int32_t GetShownBestMergeLevel() const { return m_shownBestLevel; }
    int64_t GetShownBestLevelGold() const { return m_shownBestLevelGold; }
    int GetMergeHudUpdateCount() const { return m_mergeHudUpdates; }

    // Makes records of every listed kind up front, so that the first use of
    // a kind during a play allocates nothing.
    void Prewarm(size_t perKind);
    void SetMode(Mode mode) { m_mode = mode; }
    const std::vector<ZKRenderData*>& GetQueue() const { return m_queue; }
    size_t CountQueued(ZKRenderKind kind) const;
    // The n-th queued record of T's kind, or none.
    template <class T> T* FindQueued(size_t n = 0) const
    {
        for (ZKRenderData* r : m_queue)
            if (r->GetKind() == T::Kind && n-- == 0)
                return static_cast<T*>(r);
        return nullptr;
    }
    // Returns every queued record to its pool.
    void Clear();
    // Records made so far (they are never destroyed while the sink lives)
    // and those handed out and not yet back: created minus returned.
    size_t GetMadeCount() const { return m_made; }
    size_t GetOutstandingCount() const { return m_outstanding; }

private:
    bool Return(ZKRenderData* record);
    static size_t Slot(ZKRenderKind kind) { return static_cast<size_t>(ZKToInt(kind)); }

    Mode m_mode;
    float m_stepEnd = 0.0f;
    std::vector<ZKRenderData*> m_queue;
    std::array<std::vector<std::unique_ptr<ZKRenderData>>, static_cast<size_t>(ZKRenderKind::MaxCount)>
        m_owned;
    std::array<std::vector<ZKRenderData*>, static_cast<size_t>(ZKRenderKind::MaxCount)> m_free;
    size_t m_made = 0;
    int32_t m_shownMergePoints = 0;
    int32_t m_shownBestLevel = 0;
    int64_t m_shownBestLevelGold = 0;
    int m_mergeHudUpdates = 0;
    int m_hintStops = 0;
    size_t m_outstanding = 0;
};
