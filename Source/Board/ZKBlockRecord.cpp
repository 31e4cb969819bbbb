/*
 * Takes blocks' state into pooled records and hands those records out, copies them, sorts them and
 * takes them back. Create acquires a record and fills it from a block, while Clone acquires one
 * and copies another record's snapshot. Both clear the record first, because Acquire leaves the
 * last user's values in it. Pool calls work on the calling thread's pool, so a record should be
 * released on the thread that acquired it.
 */
#include "ZKBlockRecord.h"

#include "ZKBlock.h"
#include "ZKPooledQueue.h"

namespace
{

// Start-up fills it with 512 records; 1,024 cover an ordinary turn. One pool
// per thread: the simulator plays many boards at once, one per thread.
ZKPooledQueue<ZKBlockRecord>& Pool()
{
    // Built on a thread's first call, so threads share no records and the pool needs no lock here.
    static thread_local ZKPooledQueue<ZKBlockRecord> pool("ZKBlockRecord", 1024);
    return pool;
}

// Copies the same fields that FillFromBlock takes from a block, so a new snapshot field belongs in
// both lists. Targets, sources, sort time and the pool flag are left out.
void CopySnapshot(ZKBlockRecord& to, const ZKBlockRecord& from)
{
    to.Position = from.Position;
    to.Uid = from.Uid;
    to.OwnerUid = from.OwnerUid;
    to.Color = from.Color;
    to.Type = from.Type;
    to.Overlay = from.Overlay;
    to.Cover = from.Cover;
    to.Hp = from.Hp;
    to.ShownHp = from.ShownHp;
    to.CarriedValue = from.CarriedValue;
    to.ValueBInitial = from.ValueBInitial;
    to.ValueCInitial = from.ValueCInitial;
    to.Progress = from.Progress;
    to.ValueB = from.ValueB;
    to.ValueC = from.ValueC;
    to.SubHp = from.SubHp;
    to.ThirdHp = from.ThirdHp;
    to.HitCount = from.HitCount;
    to.AuxValue = from.AuxValue;
    to.IsUsedUp = from.IsUsedUp;
    to.Delay = from.Delay;
}

} // namespace

ZKBlockRecord* ZKBlockRecord::Acquire()
{
    return Pool().Acquire();
}

ZKBlockRecord* ZKBlockRecord::Create(const ZKBlock& block, float delay)
{
    ZKBlockRecord* r = Acquire();
    FillFromBlock(r, &block, delay);
    return r;
}

bool ZKBlockRecord::FillFromBlock(ZKBlockRecord* record, const ZKBlock* block, float delay)
{
    if (!record || !block)
        return false;
    // Fields the block does not supply, such as TargetUid or MatchMark, would otherwise keep the
    // last owner's values.
    record->Reset();
    record->Position = block->Position;
    record->Uid = block->Uid;
    record->OwnerUid = block->OwnerUid;
    record->Color = block->Color;
    record->Type = block->Type;
    record->Overlay = block->Overlay;
    record->Cover = block->Cover;
    record->Hp = block->Hp;
    record->ShownHp = block->ShownHp;
    record->Progress = block->Progress;
    record->ValueB = block->ValueB;
    record->ValueC = block->ValueC;
    record->CarriedValue = block->CarriedValue;
    record->ValueBInitial = block->ValueBInitial;
    record->ValueCInitial = block->ValueCInitial;
    record->SubHp = block->SubHp;
    record->ThirdHp = block->ThirdHp;
    record->HitCount = block->HitCount;
    record->AuxValue = block->AuxValue;
    // The block's answer is stored as it is now; later changes to the block do not reach the
    // record.
    record->IsUsedUp = block->IsUsedUp();
    record->Delay = delay;
    return true;
}

// Given null, it returns a blank record rather than null.
ZKBlockRecord* ZKBlockRecord::Clone(const ZKBlockRecord* record)
{
    ZKBlockRecord* r = Acquire();
    r->Reset();
    if (record)
    {
        CopySnapshot(*r, *record);
        r->CarriesJam = record->CarriesJam;
    }
    return r;
}

bool ZKBlockRecord::Release(ZKBlockRecord* record)
{
    return Pool().Release(record);
}

int32_t ZKBlockRecord::GetPoolCount()
{
    return Pool().GetCount();
}

void ZKBlockRecord::ClearPool()
{
    Pool().Clear();
}

void ZKBlockRecord::Reset()
{
    // The assignment overwrites every field, m_inPool included. Keeping the flag lets the pool's
    // own bookkeeping survive a reset.
    const bool inPool = m_inPool;
    *this = ZKBlockRecord();
    m_inPool = inPool;
}

ZKBlockColor ZKBlockRecord::GetMatchColor() const
{
    if (!ZKBlock::IsColorCarrierType(Color, Type))
        return Color;
    switch (Type)
    {
    case ZKBlockType::G_RainbowBombMatch:
    case ZKBlockType::G_LineDecreaserMatch:
    case ZKBlockType::G_Balloon:
    case ZKBlockType::G_Jewel:
    case ZKBlockType::G_LockKey:
        return static_cast<ZKBlockColor>(CarriedValue);
    // CarriedValue is an offset here: 3 gives MatchMerge0 + 3. The types above carry the colour's
    // number itself.
    case ZKBlockType::G_MergeMatch:
        return static_cast<ZKBlockColor>(CarriedValue + ZKToInt(ZKBlockColor::MatchMerge0));
    default:
        // The coloured bombs and the firecracker show their own colour.
        return Color;
    }
}

// Orders earlier times first and null records last; two nulls or equal times compare as 0.
int32_t ZKBlockRecord::CompareBySortTime(const ZKBlockRecord* a, const ZKBlockRecord* b)
{
    if (!a)
        return b ? 1 : 0;
    if (!b)
        return -1;
    if (a->SortTime < b->SortTime)
        return -1;
    return a->SortTime > b->SortTime ? 1 : 0;
}

// Subtracts a's type from b's, so types 12 and 30 give 18 and the 30 sorts first. Nulls go last.
int32_t ZKBlockRecord::CompareByTypeDescending(const ZKBlockRecord* a, const ZKBlockRecord* b)
{
    if (!a)
        return b ? 1 : 0;
    if (!b)
        return -1;
    return ZKToInt(b->Type) - ZKToInt(a->Type);
}

void ZKBlockRecord::SetTarget(uint32_t uid, ZKGridPoint point, ZKBlockColor color, ZKBlockType type)
{
    TargetUid = uid;
    TargetPosition = point;
    TargetColor = color;
    TargetType = type;
}

void ZKBlockRecord::SetSource(ZKBlockColor color, ZKGridPoint point)
{
    SourceColor = color;
    SourcePosition = point;
}

// ShownHp is not touched, so the shown value can differ from Hp afterwards.
void ZKBlockRecord::SetHpValues(int32_t hp, int32_t subHp, int32_t thirdHp)
{
    Hp = hp;
    SubHp = subHp;
    ThirdHp = thirdHp;
}

void ZKBlockRecord::SetEffectPosition(float x, float y)
{
    EffectPositionX = x;
    EffectPositionY = y;
}
