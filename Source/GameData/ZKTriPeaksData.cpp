/*
 * Implements the card grid of a TriPeaks stage and the ways a stage gets in and out of memory.
 * Board calls turn x and y into one flat index, which holds only while the sizes and BoardCardList
 * change together. A stage request goes from GetStageByUID through LoadStageDataRuntime to
 * CreateByMemoryStream, and the export takes the rows in Datas the other way. Loading and export
 * build their names with GetStageKeyName, so a change there must suit both.
 */
#include "ZKTriPeaksData.h"

#include "ZKContentListUtil.h"
#include "ZKContentObjectFile.h"
#include "ZKFileUtil.h"
#include "ZKStageCategory.h"
#include "ZKStageFileTable.h"
#include "engine/Log.h"

#include <cmath>
#include <system_error>

namespace fs = std::filesystem;

int32_t ZKTriPeaksBoardData::CellIndex(int32_t x, int32_t y) const
{
    // On a 4 by 3 board (3, 2) gives 3 + 2 * 4 = 11, the last cell. Without the x test (4, 0)
    // would give 4, which is cell (0, 1).
    if (x < 0 || y < 0 || x >= SizeX || y >= SizeY)
        return -1;
    return x + y * SizeX;
}

ZKTriPeaksCardData* ZKTriPeaksBoardData::GetCard(int32_t x, int32_t y) const
{
    const int32_t index = CellIndex(x, y);
    return index < 0 ? nullptr : GetCard(index);
}

ZKTriPeaksCardData* ZKTriPeaksBoardData::GetCard(int32_t index) const
{
    return ZKContentRecordAt(BoardCardList, index);
}

ZKTriPeaksCardData* ZKTriPeaksBoardData::GetSlotCard(int32_t index) const
{
    return ZKContentRecordAt(SlotCardList, index);
}

bool ZKTriPeaksBoardData::IncSlotCard()
{
    // Tested before the add, so the 100th card is accepted and the 101st refused.
    if (GetSlotCardCount() >= MaxSlotCardCount)
        return false;
    SlotCardList.push_back(std::make_unique<ZKTriPeaksCardData>());
    return true;
}

bool ZKTriPeaksBoardData::DecSlotCard()
{
    if (SlotCardList.empty())
        return false;
    SlotCardList.pop_back();
    return true;
}

void ZKTriPeaksBoardData::ResizeBoard(int32_t targetSizeX, int32_t targetSizeY)
{
    if (targetSizeX > MaxSize || targetSizeY > MaxSize || targetSizeX < 0 || targetSizeY < 0)
        return;
    std::vector<std::unique_ptr<ZKTriPeaksCardData>> cards;
    cards.reserve(static_cast<size_t>(targetSizeX) * static_cast<size_t>(targetSizeY));
    for (int32_t y = 0; y < targetSizeY; ++y)
    {
        for (int32_t x = 0; x < targetSizeX; ++x)
        {
            // Still uses the old SizeX, so the sizes may be set only after the loop. Growing from
            // 2 to 3 columns, the card at (0, 1) moves from index 2 to index 3.
            const int32_t old = CellIndex(x, y);
            if (old >= 0 && ZKContentInRange(BoardCardList, old) && BoardCardList[static_cast<size_t>(old)])
            {
                cards.push_back(std::move(BoardCardList[static_cast<size_t>(old)]));
                continue;
            }
            auto card = std::make_unique<ZKTriPeaksCardData>();
            if (y % 2 == 1)
                card->PosOffsetRatioX = 0.5f;
            cards.push_back(std::move(card));
        }
    }
    // Cards outside the new size are freed here with the old list; the kept ones stay at their
    // address, as only their owners moved.
    BoardCardList = std::move(cards);
    SizeX = targetSizeX;
    SizeY = targetSizeY;
}

ZKTriPeaksBoardData::LinkInfo ZKTriPeaksBoardData::GetLinkCard(int32_t index) const
{
    LinkInfo link;
    if (SizeX <= 0 || index < 0)
        return link;
    const int32_t x = index % SizeX;
    const int32_t y = index / SizeX;
    // Odd rows sit half a card to the right of even rows.
    const int32_t left = y % 2 == 0 ? x - 1 : x;
    // On a 4 by 3 board index 5 is (1, 1), in an odd row, and links to 1, 2, 9 and 10. Index 8 is
    // (0, 2), in an even row at the left edge, and links only to 4, as l2.
    link.l1 = CellIndex(left, y - 1);
    link.l2 = CellIndex(left + 1, y - 1);
    link.l3 = CellIndex(left, y + 1);
    link.l4 = CellIndex(left + 1, y + 1);
    return link;
}

namespace
{
int32_t RoundHalfEven(float value)
{
    // nearbyint follows the current rounding mode, which by default sends halves to the even
    // number: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int32_t>(std::nearbyint(value));
}
} // namespace

int32_t ZKTriPeaksStageData::RegionRatioSizeX() const
{
    return RoundHalfEven(SizeRatio * static_cast<float>(RegionSizeX));
}

int32_t ZKTriPeaksStageData::RegionRatioSizeY() const
{
    return RoundHalfEven(SizeRatio * static_cast<float>(RegionSizeY));
}

const ZKTriPeaksStageData* ZKTriPeaksStageCategory::GetStageByUID(uint32_t stageMapUID)
{
    return ZKFindOrLoadRow(Datas, stageMapUID, GetStageKeyName(stageMapUID),
                           [](uint32_t id) { return LoadStageDataRuntime(id); });
}

engine::Result<std::unique_ptr<ZKTriPeaksStageData>>
ZKTriPeaksStageCategory::LoadStageDataRuntime(uint32_t stageMapUID)
{
    switch (ZKStageCategory::GetEnvironment().LoadType)
    {
    case ZKTagLoadType::Debug:
        return std::make_unique<ZKTriPeaksStageData>();
    case ZKTagLoadType::Release:
        break;
    default:
        return std::unique_ptr<ZKTriPeaksStageData>();
    }
    // No extension is added, though the export writes ms_Ext: uid 7 asks for a name ending in
    // TPStage_7.
    const std::string name = std::string(ms_FilePath) + GetStageKeyName(stageMapUID);
    const auto bytes = ZKContentLoadPackaged(name);
    if (!bytes)
        return std::unique_ptr<ZKTriPeaksStageData>();
    auto record = std::make_unique<ZKTriPeaksStageData>();
    if (auto s = CreateByMemoryStream(*record, *bytes); !s.ok())
    {
        engine::Error e = s.error();
        if (e.file.empty())
            e.file = name;
        return e;
    }
    return record;
}

engine::Status ZKTriPeaksStageCategory::CreateByMemoryStream(ZKTriPeaksStageData& record,
                                                             std::span<const uint8_t> bytes)
{
    return ZKContentReadObjectFile(bytes, record);
}

std::string ZKTriPeaksStageCategory::GetStageKeyName(uint32_t stageMapUID)
{
    return std::string(ms_FileName) + std::to_string(stageMapUID);
}

bool ZKTriPeaksStageCategory::AddStage(uint32_t stageMapUID, std::unique_ptr<ZKTriPeaksStageData> stageData)
{
    if (!stageData)
        return false;
    return Datas.Insert(stageMapUID, std::move(stageData));
}

engine::Status ZKTriPeaksStageCategory::SaveBinaryStageDataAll(const fs::path& folder)
{
    return ZKSaveRowFiles(Datas, folder, ms_Ext, GetStageKeyName,
                          [](const ZKTriPeaksStageData& stage) { return ZKContentWriteObjectFile(stage); });
}

ZKTriPeaksFieldData* ZKTriPeaksFieldCategory::GetFieldByLevel(int32_t level) const
{
    return ZKContentLevelAt(TriPeaksFieldList, level);
}
