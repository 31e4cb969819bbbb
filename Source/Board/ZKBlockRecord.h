#pragma once

#include "ZKBoardTypes.h"
#include "ZKGridPoint.h"

#include <cstdint>

class ZKBlock;
template <class T>
class ZKPooledQueue;
class ZKMatchedBlock;

// A snapshot of one block taken when the board changed it, plus the timing
// and markers the presentation needs. Records come from one process-wide
// pool and go back to it; a record handed out has one owner until released.
// The board logic never reads a record to decide anything.
class ZKBlockRecord final
{
public:
    bool IsRunOver = false;
    ZKGridPoint Position = ZKGridPoint::None();
    uint32_t Uid = 0;
    uint32_t OwnerUid = 0;
    uint32_t SourceUid = 0;
    ZKBlockColor Color = ZKBlockColor::None;
    ZKBlockType Type = ZKBlockType::None;
    ZKBlockOverlay Overlay = ZKBlockOverlay::None;
    ZKBlockCover Cover = ZKBlockCover::None;
    int32_t Hp = 0;
    int32_t ShownHp = 0;
    int32_t CarriedValue = 0;
    int32_t ValueBInitial = 0;
    int32_t ValueCInitial = 0;
    int32_t Progress = 0;
    int32_t ValueB = 0;
    int32_t ValueC = 0;
    int32_t SubHp = 0;
    int32_t ThirdHp = 0;
    int32_t HitCount = 0;
    int32_t AuxValue = 0;
    float Delay = 0.0f;
    bool MakesSpecialBlock = false;
    bool IsAltDestroy = false;
    bool IsUsedUp = false;
    bool MatchMark = false;
    bool IsGathered = false;
    int32_t ComboCount = 0;
    ZKBlockColor SourceColor = ZKBlockColor::None;
    ZKBlockType SourceType = ZKBlockType::None;
    bool IsWingShot = false;
    ZKGridPoint SourcePosition = ZKGridPoint::None();
    ZKGridPoint TargetPosition = ZKGridPoint::None();
    ZKBlockColor TargetColor = ZKBlockColor::None;
    ZKBlockType TargetType = ZKBlockType::None;
    float ArrivalTime = 0.0f;
    uint32_t TargetUid = 0;
    float MoveTime = 0.0f;
    bool CarriesJam = false;
    bool IsSkipped = false;
    float SortTime = 0.0f;
    bool IsMadeStripe = false;
    const ZKMatchedBlock* MatchedBlock = nullptr; // not owned
    ZKCellFloor Floor = ZKCellFloor::None;
    ZKSupplyKind SupplyKind = ZKSupplyKind::Global;
    float EffectPositionX = -1.0f;
    float EffectPositionY = -1.0f;
    bool IsRemoved = false;
    // A big candy took a colour: the record carries its colours as they are now.
    bool IsBigCandyFill = false;

    ZKBlockRecord(const ZKBlockRecord&) = delete;

    // The pool (first in, first out); a record's fields are as they were.
    static ZKBlockRecord* Acquire();
    static ZKBlockRecord* Create(const ZKBlock& block, float delay);
    static bool FillFromBlock(ZKBlockRecord* record, const ZKBlock* block, float delay);
    // The snapshot part and CarriesJam; every other marker at its default.
    static ZKBlockRecord* Clone(const ZKBlockRecord* record);
    // False for none, and for a record already back in the pool: a second
    // release would hand one record to two owners. Debug builds stop there.
    static bool Release(ZKBlockRecord* record);
    static int32_t GetPoolCount();
    static void ClearPool();

    void Reset();
    bool IsInPool() const { return m_inPool; }
    ZKBlockColor GetMatchColor() const;
    static int32_t CompareBySortTime(const ZKBlockRecord* a, const ZKBlockRecord* b);
    static int32_t CompareByTypeDescending(const ZKBlockRecord* a, const ZKBlockRecord* b);

    void SetTarget(uint32_t uid, ZKGridPoint point, ZKBlockColor color, ZKBlockType type);
    void SetSource(ZKBlockColor color, ZKGridPoint point);
    void SetHpValues(int32_t hp, int32_t subHp, int32_t thirdHp);
    void SetArrivalTime(float seconds) { ArrivalTime = seconds > 0.0f ? seconds : 0.0f; }
    void SetEffectPosition(float x, float y);
    void ClearOwnerUid() { OwnerUid = 0; }

private:
    friend class ZKPooledQueue<ZKBlockRecord>;
    ZKBlockRecord() = default;
    ZKBlockRecord& operator=(const ZKBlockRecord&) = default; // Reset only

    bool m_inPool = false;
};
