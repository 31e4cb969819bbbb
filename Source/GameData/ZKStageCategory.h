#pragma once

#include "ZKStageData.h"
#include "ZKStageLayerRecords.h"
#include "ZKTagCategory.h"
#include "ZKTagDescribe.h"
#include "ZKTagLoadType.h"
#include "engine/Result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ZKTextTableStore;

// The stage table. With text tables every authored stage sits in Datas from
// the start; with binary tables each stage is a file of its own, read on its
// first request and kept for the rest of the process. A downloaded copy in
// the data folder wins over the packaged one.
#define ZK_STAGE_CATEGORY_FIELDS(F)                                                                          \
    F(Map, uint32_t, Datas, "Datas", ZKStageData)                                                            \
    F(List, ZKGenDataInfo, GlobalGenList, "GlobalGenList")                                                   \
    F(Int, int32_t, CurrStageDataVersion, "CurrStageDataVersion", 1)                                         \
    F(List, ZKStageVersionInfo, SaveStageVersionInfoList, "SaveStageVersionInfoList")
class ZKStageCategory : public ZKTagCategory
{
    ZK_TAG_CATEGORY(ZKStageCategory, ZKTagCategory, "StageCategory", ZK_STAGE_CATEGORY_FIELDS)

public:
    static constexpr std::string_view ms_FilePath = "Exteral Resources/Tag/Binary/Stage/";
    static constexpr std::string_view ms_VersionFilePath = "Exteral Resources/Tag/Binary/Stage/Version/";
    static constexpr std::string_view ms_FileName = "Stage_";
    static constexpr std::string_view ms_Ext = ".bytes";
    static constexpr std::string_view mc_RuntimeDataFolderName = "Stages";
    // The authored text form of one stage, beside its compiled file.
    static constexpr std::string_view ms_TextExt = ".txt";

    // What stage loading needs from the app; set once at start (tests set
    // their own).
    struct Environment
    {
        ZKTagLoadType LoadType = ZKTagLoadType::Release;
        // The persistent data folder; empty means "no downloads".
        std::filesystem::path PersistentDataPath;
        int32_t AndroidBuildNumber = 0;
        // A packaged resource by name (no extension); nullopt when there is none.
        std::function<std::optional<std::vector<uint8_t>>(const std::string& name)> LoadPackaged;
        // The authored stage folder the Debug load type reads text stages from.
        std::filesystem::path DebugStageFolder;
        // Reads the text form of one stage into a fresh record (by default
        // the table framework's text reader); unset, Debug knows only Datas.
        std::function<engine::Status(std::span<const uint8_t> bytes, ZKStageData& record)> ReadTextStage;
        // The texts of the files read on request; null: the loaded tables' own.
        const ZKTextTableStore* StringTables = nullptr;
    };

    // Packaged resources from Resources/ under the application data path, as
    // the engine's loader finds text assets (name + ".bytes"); text stages
    // from the authored stage folder of the project.
    static Environment MakeDefaultEnvironment();
    static void SetEnvironment(Environment environment);
    static const Environment& GetEnvironment();
    // The string tables the files read on request take their texts from.
    static const ZKTextTableStore* GetStringTables();

    // The stage, loading it on first request; null for a stage that exists
    // nowhere (or whose packaged file is broken, which is logged). A null
    // answer is not kept, so a stage that appears later is found then.
    const ZKStageData* GetStageByUID(uint32_t uid);

    // One stage by the load type: a null value when there is none, an error
    // when the packaged file is broken.
    static engine::Result<std::unique_ptr<ZKStageData>> LoadStageDataRuntime(uint32_t uid);

    // One stage object in the binary form into the given record.
    static engine::Status CreateByMemoryStream(ZKStageData& record, std::span<const uint8_t> bytes);
    // The binary form of one stage file.
    static engine::Result<std::vector<uint8_t>> WriteStageFile(const ZKStageData& record);
    // The text form of one stage file, and its reader.
    static engine::Result<std::string> WriteTextStageFile(const ZKStageData& record);
    static engine::Status ReadTextStageFile(std::span<const uint8_t> bytes, ZKStageData& record);

    static std::string GetStageKeyName(uint32_t uid);
    static std::string GetRuntimeFolderName();
    static std::string GetRuntimeFileName(std::string_view key);

    bool IsExistStageByUID(uint32_t uid) const { return Datas.Contains(uid); }
    // False, keeping the present record, when the uid is already there.
    bool AddStage(uint32_t uid, std::unique_ptr<ZKStageData> record);

    // Export: every stage of Datas to folder/Stage_<uid>.bytes, then Datas is
    // emptied so the table itself is written without stages. The first failure
    // stops the export and leaves Datas as it was.
    engine::Status SaveBinaryStageDataAll(const std::filesystem::path& folder);

private:
    static engine::Result<std::unique_ptr<ZKStageData>> LoadDebugStage(uint32_t uid);
    static engine::Result<std::unique_ptr<ZKStageData>> LoadReleaseStage(uint32_t uid);
};
