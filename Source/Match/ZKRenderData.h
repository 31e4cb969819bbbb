#pragma once

#include "ZKBlockMakeInfo.h"
#include "ZKBlockMoveStep.h"
#include "ZKBoardTypes.h"
#include "ZKGridPoint.h"
#include "ZKIPlayAreaProvider.h"
#include "ZKMatchedBlock.h"
#include "ZKRenderKindList.h"
#include "ZKSkillUseKind.h"

#include <cstdint>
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
    bool m_inPool = false;
};

// Field sets shared by several kinds. Snapshot pointers are owned.
class ZKRenderFields_List : public ZKRenderData
{
public:
    using ZKRenderData::ZKRenderData;
    std::vector<ZKBlockRecord*> Records;
    bool Flag = false; // alternative presentation
    ZKPlayArea Area;   // the shuffled rectangle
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
    using ZKRenderData::ZKRenderData;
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

#define ZK_RENDER_DATA_CLASS(name, number, fields)                                                           \
    class ZKRenderData_##name final : public ZKRenderFields_##fields                                         \
    {                                                                                                        \
    public:                                                                                                  \
        static constexpr ZKRenderKind Kind = ZKRenderKind::name;                                             \
        ZKRenderData_##name() : ZKRenderFields_##fields(Kind) {}                                             \
    };
ZK_RENDER_KINDS(ZK_RENDER_DATA_CLASS)
#undef ZK_RENDER_DATA_CLASS
