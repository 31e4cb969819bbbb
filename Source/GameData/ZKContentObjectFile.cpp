/*
 * Reads and writes single records in the binary form and fetches packaged ones through the stage
 * environment. Both directions register the content types first, so a caller need not have loaded
 * any table.
 */
#include "ZKContentObjectFile.h"

#include "ZKContentTypes.h"
#include "ZKStageCategory.h"
#include "ZKTagBinaryInput.h"
#include "ZKTagBinaryOutput.h"
#include "ZKTagBinaryWriter.h"
#include "ZKTagTableReader.h"

engine::Status ZKContentReadObjectFile(std::span<const uint8_t> bytes, ZKTagData& record)
{
    if (bytes.empty())
        return engine::MakeError("bytes is null");
    ZKRegisterContentTypes();
    ZKTagBinaryInput in(bytes);
    ZKTagTableReader reader;
    reader.SetStringTableStore(ZKStageCategory::GetStringTables());
    return reader.ReadObjectFile(in, record);
}

engine::Result<std::vector<uint8_t>> ZKContentWriteObjectFile(const ZKTagData& record)
{
    ZKRegisterContentTypes();
    ZKTagBinaryOutput out;
    if (auto s = ZKTagBinaryWriter().WriteObject(record, out); !s.ok())
        return s.error();
    return out.TakeBytes();
}

std::optional<std::vector<uint8_t>> ZKContentLoadPackaged(const std::string& name)
{
    const auto& env = ZKStageCategory::GetEnvironment();
    // An environment without a loader answers like a resource that does not exist.
    if (!env.LoadPackaged)
        return std::nullopt;
    return env.LoadPackaged(name);
}
