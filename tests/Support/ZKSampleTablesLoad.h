#pragma once

// Every table of the shipped sample content loaded as the game loads them,
// each category's single instance set; null (and the reason on stderr) when
// they do not load. Clear() the manager to let the instances go.

#include "ZKContentTypes.h"
#include "ZKGameDataTypes.h"
#include "ZKStageCategory.h"
#include "ZKTagDataManager.h"
#include "ZKTagFileSource.h"

#include <cstdio>
#include <filesystem>
#include <memory>

inline std::unique_ptr<ZKTagDataManager> ZKLoadSampleTables()
{
    ZKRegisterContentTables();
    ZKTagDataManager::RegisterCategory<ZKStageCategory>("StageCategory");
    ZKRegisterGameDataTables();
    auto tables = std::make_unique<ZKTagDataManager>(std::make_unique<ZKTagDiskSource>());
    const auto root = std::filesystem::path(ZK_ASSETS_DIR) / "Exteral Resources" / "Tag" / "TagRoot.txt";
    if (auto loaded = tables->LoadText(root.string(), ZKLanguage::ENG, false, 0); !loaded.ok())
    {
        std::fprintf(stderr, "the sample tables: %s\n", loaded.error().ToString().c_str());
        return nullptr;
    }
    return tables;
}
