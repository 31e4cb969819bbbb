/*
 * Answers lookups on the tutorials by scanning them in table order, and moves the steps between a
 * tutorial and its own file. The export writes the whole record and then clears the steps;
 * GetSequenceDataList reads that record back but takes only the steps from it. Both name the file
 * through GetFileKeyName.
 */
#include "ZKTutorialData.h"

#include "ZKContentObjectFile.h"
#include "ZKFileUtil.h"
#include "ZKStageCategory.h"

#include <system_error>

namespace fs = std::filesystem;

bool ZKTutorialStartConditionData::IsIngameType() const
{
    using enum ZKTutorialStartConditionType;
    // Goes by the numbers: 1 to 7, 15 and anything above 18 give true, so EnterField (8) and
    // AlbumTutorial (16) give false.
    const auto type = TutorialStartConditionType;
    return (type >= IngameStageStart && type <= IngameTriPeaksRepeatTutorial) || type == IngameUseSkill ||
           type > AlbumExitButtonTutorial;
}

std::string ZKTutorialData::GetFileKeyName(uint32_t uid)
{
    return std::string(ms_FileName) + std::to_string(uid);
}

engine::Result<const ZKTutorialData::SequenceList*> ZKTutorialData::GetSequenceDataList()
{
    // Text tables keep the steps inside the table.
    if (ZKStageCategory::GetEnvironment().LoadType != ZKTagLoadType::Release || !SequenceDataList.empty())
        return &SequenceDataList;
    const std::string name = std::string(ms_FilePath) + GetFileKeyName(UID);
    const auto bytes = ZKContentLoadPackaged(name);
    // The list stays empty here, so the next call looks for the file again.
    if (!bytes)
        return &SequenceDataList;
    // Read into a local record, so a damaged file cannot touch this one.
    ZKTutorialData loaded;
    if (auto s = ZKContentReadObjectFile(*bytes, loaded); !s.ok())
    {
        engine::Error e = s.error();
        if (e.file.empty())
            e.file = name;
        return e;
    }
    SequenceDataList = std::move(loaded.SequenceDataList);
    return &SequenceDataList;
}

engine::Status ZKTutorialData::SaveBinaryDataAll(const fs::path& folder)
{
    auto bytes = ZKContentWriteObjectFile(*this);
    if (!bytes.ok())
    {
        engine::Error e = bytes.error();
        e.file = GetFileKeyName(UID);
        return e;
    }
    std::error_code ec;
    // ec is not tested; a folder that could not be made shows up in the write below.
    fs::create_directories(folder, ec);
    if (auto s = ZKFileUtil::WriteFileAtomic(folder / (GetFileKeyName(UID) + std::string(ms_Ext)), *bytes);
        !s.ok())
        return s;
    // Only after the write has succeeded, or a failed export would lose the steps.
    SequenceDataList.clear();
    return {};
}

ZKTutorialData* ZKTutorialCategory::GetDataByUID(uint32_t uid) const
{
    // If a uid occurs twice, the earlier entry is found.
    for (const auto& tutorial : Datas)
        if (tutorial->UID == uid)
            return tutorial.get();
    return nullptr;
}

uint32_t ZKTutorialCategory::GetExistTutorialIDByStageMapUID(uint32_t stageMapUID) const
{
    // With two tutorials on one stage, the earlier in the table gives the id.
    for (const auto& tutorial : Datas)
        if (tutorial->StartConditionData && tutorial->StartConditionData->Value1 == stageMapUID)
            return tutorial->UID;
    return 0;
}

bool ZKTutorialCategory::IsExistTutorialByStageMapUID(uint32_t stageMapUID) const
{
    for (const auto& tutorial : Datas)
    {
        const auto* cond = tutorial->StartConditionData.get();
        if (cond && cond->IsIngameType() && cond->Value1 == stageMapUID)
            return true;
    }
    return false;
}

bool ZKTutorialCategory::IsExistRewardTutorialByStageMapUID(uint32_t stageMapUID) const
{
    for (const auto& tutorial : Datas)
    {
        const auto* cond = tutorial->StartConditionData.get();
        if (cond && cond->IsIngameType() && cond->Value1 == stageMapUID &&
            tutorial->CompleteSendType != ZKTutorialCompleteSendType::NotSend &&
            !tutorial->StartRewardDataList.empty())
            return true;
    }
    return false;
}

engine::Status ZKTutorialCategory::SaveBinaryDataAll(const fs::path& folder)
{
    for (const auto& tutorial : Datas)
        if (auto s = tutorial->SaveBinaryDataAll(folder); !s.ok())
            return s;
    return {};
}
