/*
 * Shields tests from the process-wide state that stage loading uses: the application data path,
 * the stage environment and the analytics sink. SetUp saves each one before replacing it, and
 * TearDown puts the saved values back, so a test may change them through the helpers without
 * affecting the next test. A derived fixture that overrides either method must call this one too.
 */
#pragma once

// A scratch data folder per test, the stage environment pointed at the
// fixtures, and an analytics recorder; everything is put back afterwards.

#include "ZKAnalytics.h"
#include "ZKAnalyticsEvents.h"
#include "ZKPathUtil.h"
#include "ZKStageCategory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

class ZKGameDataTestEnv : public ::testing::Test
{
protected:
    static constexpr int32_t BuildNumber = 345;

    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dataFolder = std::filesystem::temp_directory_path() /
                       ("zk_gamedata_" + std::to_string(::getpid()) + "_" + info->name());
        std::filesystem::remove_all(m_dataFolder);
        std::filesystem::create_directories(m_dataFolder);

        m_savedAppPath = ZKPathUtil::GetApplicationDataPath();
        ZKPathUtil::SetApplicationDataPath(FixtureFolder().string());
        m_savedEnvironment = ZKStageCategory::GetEnvironment();
        ZKStageCategory::Environment env = ZKStageCategory::MakeDefaultEnvironment();
        env.LoadType = ZKTagLoadType::Release;
        env.PersistentDataPath = m_dataFolder;
        env.AndroidBuildNumber = BuildNumber;
        ZKStageCategory::SetEnvironment(std::move(env));

        // The fixture and the analytics code share the recorder, so a test can read from it while
        // it is installed as the sink.
        m_recorder = std::make_shared<ZKAnalytics::Recorder>();
        m_savedSink = ZKAnalytics::SetSink(m_recorder);
        // The flags outlive a single test, so they are reset both here and in TearDown.
        ZKAnalyticsEvents::ResetOnceFlags();
    }

    void TearDown() override
    {
        ZKAnalytics::SetSink(m_savedSink);
        ZKAnalyticsEvents::ResetOnceFlags();
        ZKStageCategory::SetEnvironment(m_savedEnvironment);
        ZKPathUtil::SetApplicationDataPath(m_savedAppPath);
        // The folder goes last, when the stage environment no longer points at it.
        std::filesystem::remove_all(m_dataFolder);
    }

    static std::filesystem::path FixtureFolder()
    {
        return std::filesystem::path(ZK_FIXTURE_DIR) / "gamedata";
    }

    // Puts the fixture's downloaded copy of a stage where the game finds it.
    void Download(uint32_t uid) const
    {
        const std::string key = ZKStageCategory::GetStageKeyName(uid);
        // copy_file does not create missing folders, so this must come first. Overwriting lets a
        // test download the same stage twice.
        std::filesystem::create_directories(ZKStageCategory::GetRuntimeFolderName());
        std::filesystem::copy_file(FixtureFolder() / "Downloads" / (key + ".bytes"),
                                   ZKStageCategory::GetRuntimeFileName(key),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    void SetLoadType(ZKTagLoadType type) const
    {
        // Starts from the current environment, so the data folder and build number set in SetUp
        // stay.
        ZKStageCategory::Environment env = ZKStageCategory::GetEnvironment();
        env.LoadType = type;
        ZKStageCategory::SetEnvironment(std::move(env));
    }

    std::filesystem::path m_dataFolder;
    std::shared_ptr<ZKAnalytics::Recorder> m_recorder;

private:
    std::string m_savedAppPath;
    ZKStageCategory::Environment m_savedEnvironment;
    std::shared_ptr<ZKAnalytics::Sink> m_savedSink;
};
