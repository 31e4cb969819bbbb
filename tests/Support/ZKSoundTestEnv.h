#pragma once

// A world for the sound tests: the shipped tables loaded once per suite
// (the sound and item tables the players read), the null audio device, and
// clips of known length put in the resource cache by path.
#include "ZKAppContext.h"
#include "ZKBootLoadProcess.h"
#include "ZKBootServices.h"
#include "ZKContentTypes.h"
#include "ZKFoundationStartup.h"
#include "ZKGameDataTypes.h"
#include "ZKResourceCache.h"
#include "ZKSoundManager.h"
#include "ZKTagDataManager.h"
#include "ZKTagFileSource.h"
#include "ZKTimeUtil.h"

#include "engine/AudioClip.h"
#include "engine/AudioDevice.h"
#include "engine/Object.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ZKSoundTestEnv : public ::testing::Test
{
protected:
    static constexpr double Frame = 1.0 / 60.0;

    static void SetUpTestSuite()
    {
        ZKRegisterGameDataTables();
        ZKRegisterContentTables();
        tables = std::make_unique<ZKTagDataManager>(std::make_unique<ZKTagDiskSource>());
        const auto root = std::filesystem::path(ZK_ASSETS_DIR) / "Exteral Resources/Tag/TagRoot.txt";
        const auto loaded = tables->LoadText(root.string(), ZKLanguage::ENG, false, 0);
        ASSERT_TRUE(loaded.ok()) << loaded.error().ToString();
    }
    // Before the registry's own statics go at exit.
    static void TearDownTestSuite() { tables.reset(); }

    void SetUp() override
    {
        m_world.MakeCurrent();
        ZKFoundationStartup::Connect();
        ZKResourceCache::Clear();
    }
    void TearDown() override
    {
        if (!m_assets.empty())
            ReleaseBoot();
        ZKResourceCache::Clear();
        ZKFoundationStartup::Disconnect();
    }

    // A quiet clip of that many seconds at a low rate, cached under `path`.
    static std::shared_ptr<engine::AudioClip> PutClip(const std::string& path, double seconds)
    {
        auto clip = std::make_shared<engine::AudioClip>(
            path, 1000, 1, std::vector<int16_t>(static_cast<size_t>(seconds * 1000.0), 0));
        ZKResourceCache::Add(path, clip, typeid(engine::AudioClip));
        return clip;
    }

    ZKSoundManager& MakeManager()
    {
        engine::Object* o = m_world.CreateObject(ZKSoundManager::ObjectName);
        return *o->AddComponent<ZKSoundManager>();
    }

    // The boot's steps over an assets folder whose game properties set
    // `fields` (template lines); the steps are released and the folder goes
    // at tear-down.
    void BootWithGameProperties(std::string_view fields, std::initializer_list<ZKBootStep> steps)
    {
        m_assets = std::filesystem::temp_directory_path() /
                   ("zk-sound-assets-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(m_assets / "Prefab/Common");
        std::ofstream(m_assets / "Prefab/Common/GamePropertyData.template")
            << "name = GamePropertyData\n[ZKGamePropertyData]\n"
            << fields << "\n";
        m_oldContext = ZKAppContext::Get();
        ZKAppContext::Get().AssetsRoot = m_assets;
        ZKBootServices::UnregisterAll();
        ZKBootLoadProcess::RegisterBuiltInSteps();
        for (ZKBootStep step : steps)
            ZKBootServices::Run(step);
    }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            m_world.RunFrame(Frame);
    }

    engine::NullAudioDevice& Device() { return static_cast<engine::NullAudioDevice&>(m_world.GetAudio()); }

    engine::World m_world;

private:
    void ReleaseBoot()
    {
        ZKBootServices::ReleaseAll();
        ZKBootServices::UnregisterAll();
        ZKAppContext::Get() = m_oldContext;
        std::filesystem::remove_all(m_assets);
        m_assets.clear();
    }

    std::filesystem::path m_assets;
    ZKAppContext m_oldContext;
    static inline std::unique_ptr<ZKTagDataManager> tables;
};
