/*
 * Empties render records so that they can be filled again, and names their kinds. The field sets'
 * Reset methods hand held block snapshots back and end in the base Reset, which zeroes the delay.
 * The fall record keeps its link infos alive between uses and counts how many are filled.
 */
#include "ZKRenderData.h"

#include "ZKBlockRecord.h"

const char* ZKRenderKindName(ZKRenderKind kind)
{
    // The cases are expanded from the kind list: number 1 gives "BlockDestroyList", while an
    // unlisted number such as 3 falls to "None".
    switch (kind)
    {
#define ZK_RENDER_KIND_NAME(name, number, fields)                                                            \
    case ZKRenderKind::name:                                                                                 \
        return #name;
        ZK_RENDER_KINDS(ZK_RENDER_KIND_NAME)
#undef ZK_RENDER_KIND_NAME
    default:
        return "None";
    }
}

void ZKRenderData::ReleaseRecord(ZKBlockRecord*& record)
{
    if (record)
        ZKBlockRecord::Release(record);
    // Nulls the caller's own pointer, so a second reset finds nothing to release.
    record = nullptr;
}

void ZKRenderData::ReleaseRecords(std::vector<ZKBlockRecord*>& records)
{
    for (ZKBlockRecord*& r : records)
        ReleaseRecord(r);
    records.clear(); // keeps the capacity: a reused record allocates nothing
}

void ZKRenderFields_List::Reset()
{
    ReleaseRecords(Records);
    Flag = false;
    Area = {};
    FromCount = 0;
    ToCount = 0;
    ZKRenderData::Reset();
}

void ZKRenderFields_Snapshot::Reset()
{
    ReleaseRecord(Record);
    Value = 0;
    Index = -1;
    ActorId = 0;
    Time = 0.0f;
    Flag = false;
    ZKRenderData::Reset();
}

void ZKRenderFields_Cell::Reset()
{
    Cell = SecondCell = ZKGridPoint::None();
    Cells.clear();
    Uid = 0;
    Color = ZKBlockColor::None;
    Type = ZKBlockType::None;
    Value = 0;
    Index = -1;
    Flag = false;
    ZKRenderData::Reset();
}

void ZKRenderFields_Pair::Reset()
{
    ReleaseRecord(RecordA);
    ReleaseRecord(RecordB);
    ReleaseRecords(Records);
    Cell = ZKGridPoint::None();
    Color = SecondColor = ZKBlockColor::None;
    Type = ZKBlockType::None;
    Time = 0.0f;
    Index = -1;
    Value = 0;
    Flag = false;
    ZKRenderData::Reset();
}

void ZKRenderFields_Triple::Reset()
{
    ReleaseRecord(RecordA);
    ReleaseRecord(RecordB);
    ReleaseRecord(RecordC);
    ReleaseRecords(Records);
    Road = -1;
    Index = -1;
    Flag = false;
    ZKRenderData::Reset();
}

void ZKRenderFields_MakeSpecial::Reset()
{
    for (ZKBlockMakeInfo& e : Entries)
    {
        // ReleaseRecord needs a variable it can null, hence the local.
        ZKBlockRecord* record = e.TakeRecord();
        ReleaseRecord(record);
    }
    Entries.clear();
    IsPvp = false;
    ZKRenderData::Reset();
}

void ZKRenderFields_Skill::Reset()
{
    Skill = nullptr;
    ActorId = 0;
    UseKind = ZKSkillUseKind::UseSkill;
    Flag = false;
    Direct = nullptr;
    ReleaseRecord(RecordA);
    ReleaseRecord(RecordB);
    ReleaseRecord(RecordC);
    SecondFlag = false;
    Swapped = false;
    ReleaseRecord(Neighbour);
    ReleaseRecord(MoveRecord);
    MoveSteps.clear();
    ZKRenderData::Reset();
}

void ZKRenderFields_Swap::Reset()
{
    Set(0, 0, false);
    ZKRenderData::Reset();
}

void ZKRenderLinkInfo::SetBlockRecord(ZKBlockRecord* record)
{
    // Setting the record already held must not release it, or the link would point at a snapshot
    // that is back in its pool.
    if (m_record && m_record != record)
        ZKBlockRecord::Release(m_record);
    m_record = record;
}

void ZKRenderLinkInfo::Reset()
{
    SetBlockRecord(nullptr);
    m_steps.clear();
}

ZKRenderFields_Fall::ZKRenderFields_Fall(ZKRenderKind kind) : ZKRenderData(kind)
{
    m_links.resize(PrewarmedLinks);
}

ZKRenderLinkInfo& ZKRenderFields_Fall::AddLinkInfo()
{
    // With 180 links in use, the next call appends one. That growth may move the elements, so
    // references and pointers handed out earlier do not survive it.
    if (static_cast<size_t>(m_count) == m_links.size())
        m_links.emplace_back();
    return m_links[static_cast<size_t>(m_count++)];
}

ZKRenderLinkInfo* ZKRenderFields_Fall::GetLinkInfo(int index)
{
    // Checked against the links in use, not the vector's size: after two adds, index 2 gives null
    // although 180 links exist.
    return index >= 0 && index < m_count ? &m_links[static_cast<size_t>(index)] : nullptr;
}

void ZKRenderFields_Fall::Reset()
{
    // Links from m_count on hold nothing to release, so the loop stops there.
    for (int i = 0; i < m_count; ++i)
        m_links[static_cast<size_t>(i)].Reset();
    m_count = 0;
    ZKRenderData::Reset();
}
