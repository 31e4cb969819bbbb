#pragma once

// The content tables loaded the way the game loads them: the shared test
// tables written as a text root, read back by the data-table manager, so
// every single instance is set and the post-load steps have run. The stage
// environment reads packaged files from tests/fixtures/content/Resources and
// counts the reads. Everything is put back afterwards.

#include "ZKContentTestTables.h"
#include "ZKGameConstants.h"
#include "ZKStageCategory.h"
#include "ZKTagDataManager.h"
#include "ZKTagTextWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

class ZKContentTestEnv : public ::testing::Test
{
protected:
    static std::filesystem::path FixtureFolder() { return std::filesystem::path(ZK_FIXTURE_DIR) / "content"; }
    static std::filesystem::path PackagedFolder() { return FixtureFolder() / "Resources"; }

    // The fixtures are rewritten from the shared tables when this is set.
    static bool UpdateFixtures() { return std::getenv("ZK_UPDATE_FIXTURES") != nullptr; }

    void SetUp() override
    {
        ZKRegisterContentTables();
        ZKTagDataManager::RegisterCategory<ZKStageCategory>("StageCategory");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = std::filesystem::temp_directory_path() /
                   ("zk_content_" + std::to_string(::getpid()) + "_" + info->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);

        m_savedEnvironment = ZKStageCategory::GetEnvironment();
        m_savedConstants = ZKGameConstants::Table;
        ZKStageCategory::Environment env;
        env.LoadType = ZKTagLoadType::Release;
        env.LoadPackaged = [this](const std::string& name) -> std::optional<std::vector<uint8_t>>
        {
            ++m_packagedReads;
            if (auto it = m_packagedOverrides.find(name); it != m_packagedOverrides.end())
                return it->second;
            std::ifstream in(m_packagedFolder / (name + ".bytes"), std::ios::binary);
            if (!in)
                return std::nullopt;
            return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
        };
        ZKStageCategory::SetEnvironment(std::move(env));
    }

    void TearDown() override
    {
        if (m_manager)
            m_manager->Clear();
        ZKGameConstants::Table = m_savedConstants;
        ZKStageCategory::SetEnvironment(m_savedEnvironment);
        std::filesystem::remove_all(m_folder);
    }

    void SetLoadType(ZKTagLoadType type)
    {
        auto env = ZKStageCategory::GetEnvironment();
        env.LoadType = type;
        ZKStageCategory::SetEnvironment(std::move(env));
    }

    // Every shared table (and `stages`, when given) in one root.
    static std::unique_ptr<ZKTagRoot> MakeRoot(std::unique_ptr<ZKStageCategory> stages = nullptr)
    {
        namespace T = ZKContentTestTables;
        auto root = std::make_unique<ZKTagRoot>("TagRoot");
        // Editor mode, so the string tables are written beside the root.
        root->InitForLanguage(ZKLanguage::ENG, true, 0);
        const auto add = [&](std::unique_ptr<ZKTagCategory> c) { root->AddCategory(std::move(c), false); };
        add(T::Items());
        add(T::Rewards());
        add(T::Shops());
        add(T::Chests());
        add(T::DailyRewards());
        add(T::Quests());
        add(T::Achievements());
        add(T::Collections());
        add(T::Albums());
        add(T::Fields());
        add(T::Loadings());
        add(T::Stories());
        add(T::Sounds());
        add(T::ContentsCommon());
        add(T::TriPeaksStages());
        add(T::TriPeaksFields());
        add(T::Tutorials());
        if (stages)
            add(std::move(stages));
        return root;
    }

    // The root as text files in the scratch folder; the root file's path.
    // `change` may alter the tables before they are written.
    std::string WriteTextRoot(std::unique_ptr<ZKStageCategory> stages = nullptr,
                              const std::function<void(ZKTagRoot&)>& change = {})
    {
        const std::string path = (m_folder / "TagRoot.txt").string();
        auto root = MakeRoot(std::move(stages));
        if (change)
            change(*root);
        auto written = ZKTagTextWriter().WriteRootToFile(*root, path);
        EXPECT_TRUE(written.ok()) << (written.ok() ? "" : written.error().ToString());
        return path;
    }

    // The text root loaded by a manager.
    ZKTagDataManager& LoadTables(std::unique_ptr<ZKStageCategory> stages = nullptr,
                                 const std::function<void(ZKTagRoot&)>& change = {})
    {
        const std::string path = WriteTextRoot(std::move(stages), change);
        m_manager = std::make_unique<ZKTagDataManager>(std::make_unique<ZKTagDiskSource>());
        auto loaded = m_manager->LoadText(path, ZKLanguage::ENG, false, 0);
        EXPECT_TRUE(loaded.ok()) << loaded.error().ToString();
        return *m_manager;
    }

    std::filesystem::path m_folder;
    std::unique_ptr<ZKTagDataManager> m_manager;
    // Where packaged resources are found (the fixtures unless a test compiles its own).
    std::filesystem::path m_packagedFolder = PackagedFolder();
    int m_packagedReads = 0;
    std::map<std::string, std::vector<uint8_t>> m_packagedOverrides;

private:
    ZKStageCategory::Environment m_savedEnvironment;
    ZKGameConstantsTable m_savedConstants;
};
