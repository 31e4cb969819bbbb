#pragma once

// What the tables whose rows live in files of their own (stages, TriPeaks
// stages) share: the answer-or-load-once lookup and the export of every row
// to its file.

#include "ZKFileUtil.h"
#include "ZKTagMap.h"
#include "engine/Log.h"
#include "engine/Result.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// A row found in the table, else loaded by `load` (uid) and kept. A load
// error is logged under `label` and answers null; nothing is kept then, so
// the next request tries again.
template <class Record, class Load>
const Record* ZKFindOrLoadRow(ZKTagMap<uint32_t, std::unique_ptr<Record>>& rows, uint32_t uid,
                              const std::string& label, Load&& load)
{
    if (const auto* present = rows.Find(uid))
        return present->get();
    engine::Result<std::unique_ptr<Record>> loaded = load(uid);
    if (!loaded.ok())
    {
        engine::Log::Error(label + ": " + loaded.error().ToString());
        return nullptr;
    }
    if (!*loaded)
        return nullptr;
    const Record* row = loaded->get();
    rows.Insert(uid, std::move(loaded).value());
    return row;
}

// Every row written by `write` to `folder`/`name`(uid)`ext`, then the rows
// dropped, so the table itself is written without them.
template <class Record, class Name, class Write>
engine::Status ZKSaveRowFiles(ZKTagMap<uint32_t, std::unique_ptr<Record>>& rows,
                              const std::filesystem::path& folder, std::string_view ext, Name&& name,
                              Write&& write)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const auto& [uid, record] : rows)
    {
        auto bytes = write(*record);
        if (!bytes.ok())
        {
            engine::Error e = bytes.error();
            e.file = name(uid);
            return e;
        }
        if (auto s = ZKFileUtil::WriteFileAtomic(folder / (name(uid) + std::string(ext)), *bytes); !s.ok())
            return s;
    }
    rows.Clear();
    return {};
}
