#pragma once

// The shipped sample tables loaded for the life of a test, so popups show
// the game's real rewards, fields and stages.
#include "ZKContentTypes.h"
#include "ZKGameConstants.h"
#include "ZKGameDataTypes.h"
#include "ZKStageCategory.h"
#include "ZKTagDataManager.h"
#include "ZKTagFileSource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

class ZKPopupSampleTables
{
public:
    ZKPopupSampleTables() : m_saved(ZKGameConstants::Table)
    {
        ZKRegisterContentTables();
        ZKTagDataManager::RegisterCategory<ZKStageCategory>("StageCategory");
        ZKRegisterGameDataTables();
        m_manager = std::make_unique<ZKTagDataManager>(std::make_unique<ZKTagDiskSource>());
        const auto root = std::filesystem::path(ZK_ASSETS_DIR) / "Exteral Resources" / "Tag" / "TagRoot.txt";
        auto loaded = m_manager->LoadText(root.string(), ZKLanguage::ENG, false, 0);
        EXPECT_TRUE(loaded.ok()) << loaded.error().ToString();
    }
    ~ZKPopupSampleTables()
    {
        m_manager->Clear();
        ZKGameConstants::Table = m_saved;
    }

private:
    ZKGameConstantsTable m_saved;
    std::unique_ptr<ZKTagDataManager> m_manager;
};
