#pragma once

#include "ZKBlockMakeInfo.h"
#include "ZKBlockMoveStep.h"
#include "ZKBoardTypes.h"
#include "ZKGridPoint.h"
#include "ZKIPlayAreaProvider.h"
#include "ZKMatchedBlock.h"
#include "ZKRenderKindList.h"
#include "ZKSkillUseKind.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class ZKBlockRecord;
class ZKSkillInstance;
struct ZKSkillDirectData;

enum class ZKRenderKind : int32_t
{
    None = 0,
#define ZK_RENDER_KIND_ENUM(name, number, fields) name = number,
    ZK_RENDER_KINDS(ZK_RENDER_KIND_ENUM)
#undef ZK_RENDER_KIND_ENUM
        MaxCount = 132,
};

const char* ZKRenderKindName(ZKRenderKind kind);

// One visible change of the board, filled by the logic and played by the
// presentation later. A record belongs to its caller from creation until it
// is enqueued, then to the sink; the block snapshots it holds are its own and
// go back to their pool when the record is reset.
class ZKRenderData
{
public:
    explicit ZKRenderData(ZKRenderKind kind) : m_kind(kind) {}
    virtual ~ZKRenderData() = default;
    ZKRenderData(const ZKRenderData&) = delete;
    ZKRenderData& operator=(const ZKRenderData&) = delete;

    ZKRenderKind GetKind() const { return m_kind; }
    float GetDelayTime() const { return m_delay; }
    void SetDelayTime(float seconds) { m_delay = seconds; }
    // How long the record has waited in a scheduler since its enqueue.
    float GetElapsedTime() const { return m_elapsed; }
    void AddElapsedTime(float seconds) { m_elapsed += seconds; }
    void ClearElapsedTime() { m_elapsed = 0.0f; }
    bool IsDue() const { return m_delay <= m_elapsed; }
    // Returns owned snapshots to their pool and the delay to 0.
    virtual void Reset() { m_delay = 0.0f; }

    // The sink's pool bookkeeping: a second return is refused.
    bool IsInPool() const { return m_inPool; }
    void SetInPool(bool inPool) { m_inPool = inPool; }

protected:
    // Takes ownership of the snapshot; none is allowed.
    static void ReleaseRecord(ZKBlockRecord*& record);
    static void ReleaseRecords(std::vector<ZKBlockRecord*>& records);

private:
    ZKRenderKind m_kind;
    float m_delay = 0.0f;
    float m_elapsed = 0.0f;
    bool m_inPool = false;
};

// Field sets shared by several kinds. Snapshot pointers are owned.
class ZKRenderFields_List : public ZKRenderData
{
public:
    // Room for a usual list up front: a pooled record then allocates
    // nothing on its first use in a play.
    explicit ZKRenderFields_List(ZKRenderKind kind) : ZKRenderData(kind) { Records.reserve(16); }
    std::vector<ZKBlockRecord*> Records;
    bool Flag = false; // alternative presentation
    ZKPlayArea Area;   // the shuffled rectangle
    // The blocked rows before and after line decreasers add theirs.
    int32_t FromCount = 0;
    int32_t ToCount = 0;
    void Reset() override;
};

class ZKRenderFields_Snapshot : public ZKRenderData
{
public:
    using ZKRenderData::ZKRenderData;
    ZKBlockRecord* Record = nullptr;
    int32_t Value = 0;  // amount, turns, points
    int32_t Index = -1; // mission index
    int32_t ActorId = 0;
    float Time = 0.0f; // flight or spread time
    bool Flag = false;
    void Reset() override;
};

class ZKRenderFields_Cell : public ZKRenderData
{
public:
    using ZKRenderData::ZKRenderData;
    ZKGridPoint Cell = ZKGridPoint::None();
    ZKGridPoint SecondCell = ZKGridPoint::None();
    std::vector<ZKGridPoint> Cells;
    uint32_t Uid = 0;
    ZKBlockColor Color = ZKBlockColor::None;
    ZKBlockType Type = ZKBlockType::None;
    int32_t Value = 0; // wall flag, mask, quest kind, points, pattern kind
    int32_t Index = -1;
    bool Flag = false;
    void Reset() override;
};

class ZKRenderFields_Pair : public ZKRenderData
{
public:
    // Room for the usual targets up front, as a list's.
    explicit ZKRenderFields_Pair(ZKRenderKind kind) : ZKRenderData(kind) { Records.reserve(16); }
    ZKBlockRecord* RecordA = nullptr;
    ZKBlockRecord* RecordB = nullptr;
    std::vector<ZKBlockRecord*> Records; // targets, turned blocks
    ZKGridPoint Cell = ZKGridPoint::None();
    ZKBlockColor Color = ZKBlockColor::None;
    ZKBlockColor SecondColor = ZKBlockColor::None;
    ZKBlockType Type = ZKBlockType::None;
    float Time = 0.0f;  // duration
    int32_t Index = -1; // mission index
    int32_t Value = 0;  // ice bricks out of
    bool Flag = false;
    void Reset() override;
};

// A gimmick that moves on or hands something over: a vehicle on its road
// (vehicle, goal, the vehicle at the goal; the walked cells), a sweater's
// mark (the hit sweater, giver, taker).
class ZKRenderFields_Triple : public ZKRenderData
{
public:
    using ZKRenderData::ZKRenderData;
    ZKBlockRecord* RecordA = nullptr;
    ZKBlockRecord* RecordB = nullptr;
    ZKBlockRecord* RecordC = nullptr;
    std::vector<ZKBlockRecord*> Records;
    int32_t Road = -1;  // road index
    int32_t Index = -1; // mission index
    bool Flag = false;  // reached the goal
    void Reset() override;
};

class ZKRenderFields_MakeSpecial : public ZKRenderData
{
public:
    using ZKRenderData::ZKRenderData;
    std::vector<ZKBlockMakeInfo> Entries;
    bool IsPvp = false;
    void Reset() override;
};

// A skill's own presentation: who used which skill how, the skill's direct
// data and up to three snapshots. The skill and its direct data are the
// play's and are not owned; the snapshots are.
class ZKRenderFields_Skill : public ZKRenderData
{
public:
    using ZKRenderData::ZKRenderData;
    const ZKSkillInstance* Skill = nullptr;
    int32_t ActorId = 0;
    ZKSkillUseKind UseKind = ZKSkillUseKind::UseSkill;
    bool Flag = false;
    const ZKSkillDirectData* Direct = nullptr;
    ZKBlockRecord* RecordA = nullptr;
    ZKBlockRecord* RecordB = nullptr;
    ZKBlockRecord* RecordC = nullptr;
    bool SecondFlag = false;
    bool Swapped = false;                // auto match: the two blocks changed places
    ZKBlockRecord* Neighbour = nullptr;  // swap upward: the neighbour after the copy
    ZKBlockRecord* MoveRecord = nullptr; // broom: the block at its cell
    std::vector<ZKBlockMoveStep> MoveSteps;
    void Reset() override;
};

// A kind with no fields of its own (directs, turn changes).
class ZKRenderFields_Bare : public ZKRenderData
{
public:
    using ZKRenderData::ZKRenderData;
};

// Two blocks of a swap by uid; Flag: the reserved swap's nudge.
class ZKRenderFields_Swap : public ZKRenderData
{
public:
    using ZKRenderData::ZKRenderData;
    uint32_t FirstUid = 0;
    uint32_t SecondUid = 0;
    bool Flag = false;
    void Set(uint32_t first, uint32_t second, bool flag = false)
    {
        FirstUid = first;
        SecondUid = second;
        Flag = flag;
    }
    void Reset() override;
};

// One moving block of a record: its snapshot, owned, and its own copy of the
// block's move steps, so a later change of the block never reaches it.
class ZKRenderLinkInfo
{
public:
    ZKRenderLinkInfo() { m_steps.reserve(16); }
    ~ZKRenderLinkInfo() { Reset(); }
    ZKRenderLinkInfo(const ZKRenderLinkInfo&) = delete;
    ZKRenderLinkInfo& operator=(const ZKRenderLinkInfo&) = delete;
    ZKRenderLinkInfo(ZKRenderLinkInfo&& other) noexcept
        : m_record(std::exchange(other.m_record, nullptr)), m_steps(std::move(other.m_steps))
    {
    }
    ZKRenderLinkInfo& operator=(ZKRenderLinkInfo&&) = delete;
    // Takes the snapshot; one held before goes back to its pool.
    void SetBlockRecord(ZKBlockRecord* record);
    void SetMoveSteps(const std::vector<ZKBlockMoveStep>& steps)
    {
        m_steps.assign(steps.begin(), steps.end());
    }
    ZKBlockRecord* GetBlockRecord() const { return m_record; }
    const std::vector<ZKBlockMoveStep>& GetMoveSteps() const { return m_steps; }
    void Reset();

private:
    ZKBlockRecord* m_record = nullptr;
    std::vector<ZKBlockMoveStep> m_steps;
};

// The board-wide fall: one link info per block, reused from record to record
// (180 are made up front), and the fall's time scale.
class ZKRenderFields_Fall : public ZKRenderData
{
public:
    static constexpr size_t PrewarmedLinks = 180;
    explicit ZKRenderFields_Fall(ZKRenderKind kind);
    ZKRenderLinkInfo& AddLinkInfo();
    ZKRenderLinkInfo* GetLinkInfo(int index);
    int GetLinkCount() const { return m_count; }
    float TimeScale = 1.0f;
    void Reset() override;

private:
    std::vector<ZKRenderLinkInfo> m_links;
    int m_count = 0;
};

#define ZK_RENDER_DATA_CLASS(name, number, fields)                                                           \
    class ZKRenderData_##name final : public ZKRenderFields_##fields                                         \
    {                                                                                                        \
    public:                                                                                                  \
        static constexpr ZKRenderKind Kind = ZKRenderKind::name;                                             \
        ZKRenderData_##name() : ZKRenderFields_##fields(Kind) {}                                             \
    };
ZK_RENDER_KINDS(ZK_RENDER_DATA_CLASS)
#undef ZK_RENDER_DATA_CLASS
