#pragma once

#include "ZKBoardTypes.h"
#include "ZKGimmickProcessKindList.h"
#include "ZKGridPoint.h"
#include "ZKIPlayAreaProvider.h"

#include <cstdint>
#include <vector>

class ZKIPlayActors;
class ZKBlock;
class ZKBlockHitProcessor;
class ZKBoardModel;
class ZKIRenderSink;
class ZKIngameInfoData;
class ZKRandom;

enum class ZKGimmickProcessKind : int32_t
{
    None = 0,
#define ZK_GIMMICK_PROCESS_ENUM(name, number) name = number,
    ZK_GIMMICK_PROCESS_KINDS(ZK_GIMMICK_PROCESS_ENUM)
#undef ZK_GIMMICK_PROCESS_ENUM
        MaxCount = 5,
};

// One neighbour direction a gimmick may act toward, with its weight.
struct ZKGimmickOffset
{
    float Weight = 0.0f;
    ZKGridPoint Offset;
    float GetWeight() const { return Weight; }
    ZKGridPoint GetOffset() const { return Offset; }
};

// A gimmick that acts on its own at the start or the end of a turn. Each
// finds its own blocks on the board and queues one render record per change.
//
// The input mode the rules read is a flag the flow passes in, derived only
// from the replicated play commands (a skill's target selection), never from
// the local touch state, so that both PvP devices take the same branch.
class ZKGimmickProcess
{
public:
    struct References
    {
        ZKBoardModel* Board = nullptr;
        ZKIPlayActors* Actors = nullptr;
        ZKBlockHitProcessor* Process = nullptr;
        ZKRandom* Random = nullptr;
        ZKIRenderSink* Render = nullptr;
        ZKIngameInfoData* Info = nullptr;
        int32_t CannonAttackPower = 1; // m_GimmickCannonAttackPower
        int32_t CannonSPPower = 1;     // m_GimmickCannonSPPower
    };

    explicit ZKGimmickProcess(ZKGimmickProcessKind kind) : m_kind(kind) {}
    virtual ~ZKGimmickProcess() = default;
    ZKGimmickProcess(const ZKGimmickProcess&) = delete;
    ZKGimmickProcess& operator=(const ZKGimmickProcess&) = delete;

    // False without board, actor manager, block process, random generator,
    // render sink or info: storing nothing.
    bool Init(const References& refs);
    void Release();
    bool RunTurnStart(bool specialInputMode) { return OnTurnStart(specialInputMode); }
    bool RunTurnEnd(bool specialInputMode) { return OnTurnEnd(specialInputMode); }

    ZKGimmickProcessKind GetKind() const { return m_kind; }
    const std::vector<ZKGimmickOffset>& GetSideOffsets() const { return m_sideOffsets; }
    const std::vector<ZKGimmickOffset>& GetCornerOffsets() const { return m_cornerOffsets; }

protected:
    virtual bool OnInit() { return true; }
    virtual bool OnTurnEnd(bool) { return false; }
    virtual void OnRelease() {}
    virtual bool OnTurnStart(bool) { return false; }

    // A block that a gimmick may turn into something else: on a playable
    // cell, matchable, not a joker.
    bool IsSpreadable(const ZKBlock* block) const;
    // The acting side's play area (the whole window outside PvP).
    ZKPlayArea GetActingArea() const;
    // The blocks of the type in the acting area, row by row from the top;
    // the list is the process's own and lasts until the next call.
    const std::vector<ZKBlock*>& CollectInActingArea(ZKBlockType type);

    References m_refs;

private:
    std::vector<ZKBlock*> m_found;
    std::vector<ZKGimmickOffset> m_sideOffsets;
    std::vector<ZKGimmickOffset> m_cornerOffsets;
    ZKGimmickProcessKind m_kind;
};
