/*
 * Loads, reads and writes single stages. GetStageByUID looks in Datas first and otherwise goes
 * through LoadStageDataRuntime, which picks the Debug path (text files in the authoring folder) or
 * the Release path (a downloaded binary, then the packaged one). Those paths take their folders
 * and loaders from one shared Environment, so it has to be set before the first stage is
 * requested. Throughout the loaders a null record means that there is no such stage, while an
 * error means that a file was found but could not be used.
 */
#include "ZKStageCategory.h"

#include "ZKAnalyticsEvents.h"
#include "ZKFileUtil.h"
#include "ZKGameDataTypes.h"
#include "ZKPathUtil.h"
#include "ZKStageFileTable.h"
#include "ZKTagBinaryInput.h"
#include "ZKTagBinaryOutput.h"
#include "ZKTagBinaryWriter.h"
#include "ZKTagTableReader.h"
#include "ZKTagTextReader.h"
#include "ZKTagTextWriter.h"
#include "ZKTextFormat.h"
#include "ZKTextLookup.h"
#include "engine/Log.h"

#include <system_error>

namespace fs = std::filesystem;

namespace
{
// The environment is a function-local static, built with the defaults on first access. That holds
// for a first access through SetEnvironment too: the defaults are made, then overwritten.
ZKStageCategory::Environment& CurrentEnvironment()
{
    static ZKStageCategory::Environment environment = ZKStageCategory::MakeDefaultEnvironment();
    return environment;
}

bool IsRegularFile(const fs::path& path)
{
    // The error_code overload does not throw; a failed query returns false and so counts as a
    // missing file.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}
} // namespace

ZKStageCategory::Environment ZKStageCategory::MakeDefaultEnvironment()
{
    Environment env;
    // The name already includes the folder but no extension. For stage 12 it ends in
    // "Stage/Stage_12", and ".bytes" is added here.
    env.LoadPackaged = [](const std::string& name) -> std::optional<std::vector<uint8_t>>
    {
        const fs::path file = ZKPathUtil::GetResourcesPath() + name + std::string(ms_Ext);
        if (!IsRegularFile(file))
            return std::nullopt;
        auto bytes = ZKFileUtil::ReadFile(file);
        if (!bytes.ok())
        {
            // A file that exists but can't be read is logged here and then reported like an absent
            // one, because the optional return type has no room for an error.
            engine::Log::Error("stage: " + bytes.error().ToString());
            return std::nullopt;
        }
        return std::move(bytes).value();
    };
    env.DebugStageFolder = ZKPathUtil::GetRootPath() + "Assets/" + std::string(ms_FilePath);
    env.ReadTextStage = &ReadTextStageFile;
    // LoadType and PersistentDataPath keep their initial values, Release and empty, so the
    // defaults read packaged stages and skip the download lookup until the app sets a data folder.
    return env;
}

void ZKStageCategory::SetEnvironment(Environment environment)
{
    // The whole environment is replaced, not merged. A caller that wants to change one member
    // should start from MakeDefaultEnvironment or a copy of the current one.
    CurrentEnvironment() = std::move(environment);
}

const ZKStageCategory::Environment& ZKStageCategory::GetEnvironment()
{
    return CurrentEnvironment();
}

const ZKTextTableStore* ZKStageCategory::GetStringTables()
{
    // The lookup follows the loaded tables through every language change.
    const ZKTextTableStore* own = GetEnvironment().StringTables;
    return own ? own : ZKTextLookup::GetStore();
}

const ZKStageData* ZKStageCategory::GetStageByUID(uint32_t uid)
{
    return ZKFindOrLoadRow(Datas, uid, "stage " + std::to_string(uid),
                           [](uint32_t id) { return LoadStageDataRuntime(id); });
}

engine::Result<std::unique_ptr<ZKStageData>> ZKStageCategory::LoadStageDataRuntime(uint32_t uid)
{
    switch (GetEnvironment().LoadType)
    {
    case ZKTagLoadType::Debug:
        return LoadDebugStage(uid);
    case ZKTagLoadType::Release:
        return LoadReleaseStage(uid);
    }
    // A load type that matches no case ends here and counts as having no stage, not as an error.
    return std::unique_ptr<ZKStageData>();
}

engine::Result<std::unique_ptr<ZKStageData>> ZKStageCategory::LoadDebugStage(uint32_t uid)
{
    // With text tables the authored stages are in Datas already; a stage
    // authored as a file of its own is read from the authoring folder.
    const Environment& env = GetEnvironment();
    if (!env.ReadTextStage || env.DebugStageFolder.empty())
        return std::unique_ptr<ZKStageData>();
    // Stage 12 is looked for as "Stage_12.txt" in the debug folder.
    const fs::path file = env.DebugStageFolder / (GetStageKeyName(uid) + std::string(ms_TextExt));
    if (!IsRegularFile(file))
        return std::unique_ptr<ZKStageData>();
    auto bytes = ZKFileUtil::ReadFile(file);
    if (!bytes.ok())
        return bytes.error();
    auto record = std::make_unique<ZKStageData>();
    if (auto s = env.ReadTextStage(*bytes, *record); !s.ok())
    {
        engine::Error e = s.error();
        // A file name that the reader has already put into the error is kept; the path is filled
        // in only when there is none.
        if (e.file.empty())
            e.file = file.string();
        return e;
    }
    return record;
}

engine::Result<std::unique_ptr<ZKStageData>> ZKStageCategory::LoadReleaseStage(uint32_t uid)
{
    const Environment& env = GetEnvironment();
    const std::string key = GetStageKeyName(uid);

    if (!env.PersistentDataPath.empty())
    {
        // The downloaded copy is tried first so that it can replace the stage shipped in the
        // package.
        const std::string path = GetRuntimeFileName(key);
        if (IsRegularFile(path))
        {
            // The record lives only in this block. If reading fails halfway, the partly filled
            // object is dropped and the packaged copy is read into a new one.
            auto record = std::make_unique<ZKStageData>();
            auto bytes = ZKFileUtil::ReadFile(path);
            // A failed file read and a failed parse are folded into one status, so both take the
            // same fallback below. The bytes are dereferenced only when the read succeeded.
            engine::Status read =
                bytes.ok() ? CreateByMemoryStream(*record, *bytes) : engine::Status(bytes.error());
            if (read.ok())
            {
                ZKAnalyticsEvents::LogAddressStageSuccess(
                    path, ZKTextFormat::Format("ID : {0}, V : {1}, CV : {2}", uid, record->Version,
                                               record->CategoryVersion));
                return record;
            }
            // A broken download must not cost the player the stage: the
            // packaged copy still serves.
            engine::Log::Warning(
                "stage " + std::to_string(uid) +
                ": downloaded copy unreadable, using the packaged one: " + read.error().ToString());
            ZKAnalyticsEvents::LogAddressStageFailed(
                path, ZKTextFormat::Format("Load Error {0}, {1}", uid, read.error().ToString()));
        }
    }

    if (!env.LoadPackaged)
        return std::unique_ptr<ZKStageData>();
    // A resource name without extension, since LoadPackaged adds it. It also serves as the file
    // name in the error below, so that text is not a full disk path.
    const std::string name = std::string(ms_FilePath) + key;
    std::optional<std::vector<uint8_t>> bytes = env.LoadPackaged(name);
    if (!bytes)
        return std::unique_ptr<ZKStageData>();
    auto record = std::make_unique<ZKStageData>();
    // Nothing is left to fall back on here, so a broken packaged file becomes an error, unlike a
    // broken download.
    if (auto s = CreateByMemoryStream(*record, *bytes); !s.ok())
    {
        engine::Error e = s.error();
        if (e.file.empty())
            e.file = name;
        return e;
    }
    return record;
}

engine::Status ZKStageCategory::CreateByMemoryStream(ZKStageData& record, std::span<const uint8_t> bytes)
{
    if (bytes.empty())
        return engine::MakeError("bytes is null");
    // The game data types are registered before a reader or writer is used. The four read and
    // write functions each do this themselves, so they can be called in any order.
    ZKRegisterGameDataTypes();
    ZKTagBinaryInput in(bytes);
    ZKTagTableReader reader;
    reader.SetStringTableStore(GetStringTables());
    // The reader fills the caller's record directly, so its contents should not be relied on after
    // a failure; LoadReleaseStage discards it.
    return reader.ReadObjectFile(in, record);
}

engine::Result<std::vector<uint8_t>> ZKStageCategory::WriteStageFile(const ZKStageData& record)
{
    ZKRegisterGameDataTypes();
    ZKTagBinaryOutput out;
    ZKTagBinaryWriter writer;
    if (auto s = writer.WriteObject(record, out); !s.ok())
        return s.error();
    return out.TakeBytes();
}

engine::Result<std::string> ZKStageCategory::WriteTextStageFile(const ZKStageData& record)
{
    ZKRegisterGameDataTypes();
    return ZKTagTextWriter().GetObjectText(record);
}

engine::Status ZKStageCategory::ReadTextStageFile(std::span<const uint8_t> bytes, ZKStageData& record)
{
    if (bytes.empty())
        return engine::MakeError("bytes is null");
    ZKRegisterGameDataTypes();
    ZKTagTextReader reader;
    reader.SetStringTableStore(GetStringTables());
    // A view over the caller's bytes, not a copy, and not null-terminated; its length comes from
    // the span.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto object = reader.ReadObject(text);
    if (!object.ok())
        return object.error();
    // The text decides which type of object is built, so the result is checked to be a stage. A
    // null object fails the same test, because dynamic_cast passes null through.
    auto* stage = dynamic_cast<ZKStageData*>(object->get());
    if (!stage)
        return engine::MakeError("the file holds no stage");
    // The assignment comes after all checks, so a failed text read leaves the caller's record as
    // it was.
    record = std::move(*stage);
    return {};
}

std::string ZKStageCategory::GetStageKeyName(uint32_t uid)
{
    return std::string(ms_FileName) + std::to_string(uid);
}

std::string ZKStageCategory::GetRuntimeFolderName()
{
    // The build number is part of the path, so downloads are kept apart per build. With data
    // folder "/data" and build 7 this gives "/data/Stages/7", and stage 12 is then
    // "/data/Stages/7/Stage_12.bytes"; after a move to build 8 that copy is no longer looked at.
    const Environment& env = GetEnvironment();
    return ZKTextFormat::Format("{0}/{1}/{2}", env.PersistentDataPath.string(), mc_RuntimeDataFolderName,
                                env.AndroidBuildNumber);
}

std::string ZKStageCategory::GetRuntimeFileName(std::string_view key)
{
    return ZKTextFormat::Format("{0}/{1}{2}", GetRuntimeFolderName(), key, ms_Ext);
}

bool ZKStageCategory::AddStage(uint32_t uid, std::unique_ptr<ZKStageData> record)
{
    if (!record)
        return false;
    // The record is taken by value, so it is gone for the caller even when the insert is refused.
    return Datas.Insert(uid, std::move(record));
}

engine::Status ZKStageCategory::SaveBinaryStageDataAll(const fs::path& folder)
{
    // Uses the key name, extension and binary form that LoadReleaseStage expects, so the exported
    // files can be served as packaged stages.
    return ZKSaveRowFiles(Datas, folder, ms_Ext, GetStageKeyName,
                          [](const ZKStageData& stage) { return WriteStageFile(stage); });
}
