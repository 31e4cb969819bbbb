// The intro's login over the booted UI: what the player is told when the
// local save or the login fails, and what the game does after the answer.
#include "ZKAppView.h"
#include "ZKHeadlessBoot.h"
#include "ZKLocalDataManager.h"
#include "ZKLoginScene.h"
#include "ZKLoginServices.h"
#include "ZKSingleton.h"
#include "ZKTextLookup.h"
#include "ZKUIBootSteps.h"
#include "ZKUIGlobalError.h"

#include "engine/HeadlessPlatform.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
constexpr double kFrame = 1.0 / 60.0;

class FixedLocalSave final : public ZKILocalSaveService
{
public:
    explicit FixedLocalSave(ZKLocalSaveState state) : m_state(state) {}
    ZKLocalSaveState Load() override { return m_state; }

private:
    ZKLocalSaveState m_state;
};

// A login whose first `failures` answers are refusals.
class FailingLogin final : public ZKILoginService
{
public:
    explicit FailingLogin(int failures) : m_failures(failures) {}
    bool HasValidAccount() const override { return true; }
    void CreateAccount(std::function<void(bool)> done) override { done(true); }
    void Login(std::function<void(const LoginResult&)> done) override
    {
        ++calls;
        const bool ok = calls > m_failures;
        ZKDispatchQueue::Post([done = std::move(done), ok] { done({ok, false}); });
    }
    int calls = 0;

private:
    int m_failures;
};

class AppLogin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_data = std::filesystem::temp_directory_path() /
                 ("zk-login-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        ZKHeadlessBoot::Prepare(world, platform, m_data);
        ZKUIBootSteps::Register();
    }
    void TearDown() override
    {
        view.reset();
        ZKHeadlessBoot::Release();
        std::filesystem::remove_all(m_data);
    }
    ZKSceneFrameworkManager* Boot()
    {
        view = std::make_unique<ZKAppView>(world, loop);
        return ZKHeadlessBoot::Start(world);
    }
    // Frames until `done` or the limit; true when done.
    bool Frames(const std::function<bool()>& done, int limit = 900)
    {
        for (int i = 0; i < limit && !done(); ++i)
            world.RunFrame(kFrame);
        return done();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            world.RunFrame(kFrame);
    }
    const ZKLoginScene* Intro(ZKSceneFrameworkManager* m)
    {
        return dynamic_cast<const ZKLoginScene*>(m->CurrentFramework());
    }
    static std::string Text(uint32_t id) { return ZKTextLookup::GetText(id); }

    engine::World world;
    engine::HeadlessPlatform platform;
    engine::PlatformLoop loop{world, platform};
    std::unique_ptr<ZKAppView> view;
    std::filesystem::path m_data;
};

// A damaged account is moved aside; the player is told before the new one
// is made, and the login waits for the confirm.
TEST_F(AppLogin, ADamagedAccountIsShownAndTheNewAccountWaitsForTheConfirm)
{
    std::filesystem::create_directories(m_data / "Saves");
    std::ofstream(m_data / "Saves" / "userdb.mwa") << "{\"UserData\": {\"UserID\": \"n87";
    ZKSceneFrameworkManager* m = Boot();
    ASSERT_TRUE(Frames([] { return ZKUIGlobalError::IsActive(); })) << "the box opens";
    ZKUIGlobalError* box = ZKUIGlobalError::Instance();
    EXPECT_EQ(box->m_Title->GetText(), Text(ZKLoginScene::ErrorTitleText));
    EXPECT_EQ(box->m_Context->GetText(), Text(ZKLoginScene::LocalSaveErrorText));
    EXPECT_EQ(box->GetButtonType(), ZKUIGlobalError::ButtonType::Confirm);
    ASSERT_NE(Intro(m), nullptr);
    EXPECT_EQ(Intro(m)->GetLocalSaveState(), ZKLocalSaveState::Unreadable);
    Frames(300);
    ASSERT_NE(Intro(m), nullptr) << "the intro waits";
    EXPECT_EQ(Intro(m)->GetLoginTries(), 0) << "no account is made before the player knows";
    EXPECT_FALSE(ZKSingleton<ZKLocalDataManager>::Instance()
                     ->MovedAsidePath(ZKLocalDataManager::SaveFile::Account)
                     .empty());

    box->OnClickConfirm();
    EXPECT_TRUE(Frames([m] { return ZKHeadlessBoot::IsInField(m); })) << "the new account plays on";
    EXPECT_FALSE(ZKUIGlobalError::IsActive());
}

// A save that could not be read may be intact: the box stays and nothing
// goes on to make a new account over it.
TEST_F(AppLogin, AnAccountThatCouldNotBeReadIsShownAndTheLoginStops)
{
    ZKLoginServices::SetLocalSave(std::make_shared<FixedLocalSave>(ZKLocalSaveState::ReadFailed));
    ZKSceneFrameworkManager* m = Boot();
    ASSERT_TRUE(Frames([] { return ZKUIGlobalError::IsActive(); }));
    EXPECT_EQ(ZKUIGlobalError::Instance()->m_Context->GetText(), Text(ZKLoginScene::LocalSaveErrorText));
    ZKUIGlobalError::Instance()->OnClickConfirm();
    Frames(600);
    ASSERT_NE(Intro(m), nullptr) << "the game goes no further";
    EXPECT_TRUE(Intro(m)->IsStoppedBySaveError());
    EXPECT_EQ(Intro(m)->GetLoginTries(), 0);
    EXPECT_TRUE(ZKUIGlobalError::IsActive()) << "the box stays";
}

// A refused login is told, and each confirm tries the whole login again.
TEST_F(AppLogin, ARefusedLoginShowsItsBoxAndTheConfirmRetries)
{
    auto login = std::make_shared<FailingLogin>(2);
    ZKLoginServices::SetLogin(login);
    ZKSceneFrameworkManager* m = Boot();
    for (int refusal = 1; refusal <= 2; ++refusal)
    {
        SCOPED_TRACE(refusal);
        ASSERT_TRUE(Frames([] { return ZKUIGlobalError::IsActive(); }));
        EXPECT_EQ(ZKUIGlobalError::Instance()->m_Title->GetText(), Text(ZKLoginScene::ErrorTitleText));
        EXPECT_EQ(ZKUIGlobalError::Instance()->m_Context->GetText(), Text(ZKLoginScene::LoginFailedText));
        Frames(300);
        EXPECT_EQ(login->calls, refusal) << "no silent retry behind the box";
        ZKUIGlobalError::Instance()->OnClickConfirm();
    }
    EXPECT_TRUE(Frames([m] { return ZKHeadlessBoot::IsInField(m); }));
    EXPECT_EQ(login->calls, 3);
}
} // namespace
