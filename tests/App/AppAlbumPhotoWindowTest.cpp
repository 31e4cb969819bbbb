// The album photo of the feed in the game's window, off-screen on the SDL2
// back end and driven by the window system's mouse events. Pictures in
// <build>/album-shots/.
#include "AppWindowTestSupport.h"
#include "ZKAlbumSceneManager.h"
#include "ZKContentsRules.h"
#include "ZKFieldMainUI_LeftBarObject.h"
#include "ZKGameRequestBoot.h"
#include "ZKPopup_Feed.h"
#include "ZKPopup_ScreenCapture.h"
#include "ZKSNSState.h"
#include "ZKUIFieldContents_Home.h"
#include "ZKUIFieldMain.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIRoot.h"
#include "ZKUserDataRegistry.h"

#include "engine-sdl/SdlPlatform.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace
{
class AppAlbumPhotoWindow : public AppWindowTest<AppAlbumPhotoWindow>
{
    friend AppWindowTest<AppAlbumPhotoWindow>;

protected:
    void SetUp() override { OpenWindow("album-photo-window", false); }
    void TearDown() override { CloseWindow(); }
    void Shoot(const std::string& name) { WriteScreen(*platform, name, "album-shots"); }
    void Wait(int frames)
    {
        RunUntil([] { return false; }, frames);
    }
    void Tab(ZKFieldContentsType kind)
    {
        const ZKUIFieldMain* main = ZKUIFieldMain::Get();
        ASSERT_NE(main, nullptr);
        const engine::Object* button =
            main->GetObject().FindChild("BottomBar/Button_" + std::to_string(static_cast<int32_t>(kind)));
        ASSERT_NE(button, nullptr);
        ClickObject(*button);
        Wait(20);
    }
    static const engine::Object* FindActive(const engine::Object& root, const std::string& name)
    {
        if (root.GetName() == name && root.IsActiveInHierarchy())
            return &root;
        for (size_t i = 0; i < root.GetChildCount(); ++i)
            if (const engine::Object* found = FindActive(*root.GetChild(i), name))
                return found;
        return nullptr;
    }

    engine::World world;
    std::unique_ptr<engine::SdlPlatform> platform;
    std::filesystem::path data;
    std::unique_ptr<engine::PlatformLoop> loop;
    AppGameSession game;
    ZKSceneFrameworkManager* manager = nullptr;
};
} // namespace

// A new photo of the current album from its feed post: the lobby leaves the
// picture, the capture frame takes the photo, its result shows, and once that
// closes the lobby is back and the feed opens again on the post.
TEST_F(AppAlbumPhotoWindow, TheFeedsPhotoButtonTakesANewPhotoAndOpensTheFeedAgain)
{
    // A returning player, whose first level is cleared, starts at home.
    manager = game.Start(world, *loop);
    ASSERT_TRUE(RunUntil(
        [&]
        {
            return manager->CurrentFramework() && !manager->IsLoading() &&
                   manager->CurrentSceneType() != ZKSceneType::Intro;
        },
        1200));
    AppGameSession::SaveFirstLevelCleared();
    game.Stop();
    manager = game.Start(world, *loop);
    ASSERT_TRUE(RunUntil([&] { return AtHome(); }, 2400));
    ASSERT_TRUE(RunUntil([] { return !ZKPopupOpener::IsUIBusy(); }, 600));
    ZKAlbumSceneManager* scene = ZKAlbumSceneManager::Get();
    ASSERT_NE(scene, nullptr);

    // The current album's post, still without a photo; the home's buttons
    // are drawn again on its next show.
    ZKUserDataRegistry* registry = ZKGameRequestBoot::Registry();
    ASSERT_NE(registry, nullptr);
    auto* posts = registry->GetModule<ZKSNSState>(ZKUserDataSlot::SNS);
    ASSERT_NE(posts, nullptr);
    const int32_t albumIndex = ZKContentsRules::GetCurrentAlbumIndex();
    auto post = posts->NewItem();
    post->Set(posts->GetCount() + 900, ZKSNSPostType::AlbumDeco, albumIndex, 0, 1700000000, 1700000000, true);
    ASSERT_TRUE(posts->AddItem(std::move(post)));
    Tab(ZKFieldContentsType::Album);
    Tab(ZKFieldContentsType::Home);

    const ZKFieldMainUI_LeftBarObject* feedButton =
        ZKUIFieldContents_Home::Get()->FindButton(static_cast<int32_t>(ZKLeftBarButton::SNS));
    ASSERT_NE(feedButton, nullptr);
    ASSERT_TRUE(feedButton->GetObject().IsActiveInHierarchy()) << "the feed has a post";
    ClickObject(feedButton->m_Icon.Get()->GetObject());
    ZKPopup_SNS* feed = Await<ZKPopup_SNS>(ZKPopupType::SNS);
    ASSERT_NE(feed, nullptr) << "the feed button opens the feed";
    Wait(30);
    const ZKUISNSItem* albumPost = nullptr;
    for (const auto& row : feed->GetRows())
        if (const ZKUISNSItem* item = row.Get(); item && item->GetEntry() && item->GetEntry()->IsAlbumDeco())
            albumPost = item;
    ASSERT_NE(albumPost, nullptr);
    ASSERT_TRUE(albumPost->m_NotExistTextureGroup.Get()->IsActiveInHierarchy()) << "no photo yet";
    Shoot("photo-1-feed");
    ClickObject(*albumPost->m_NotExistTextureGroup.Get());

    ASSERT_TRUE(RunUntil([&] { return scene->IsScreenCaptureMode(); }, 600)) << "the capture frame shows";
    EXPECT_FALSE(ZKUIFieldContents_Home::Get()->GetObject().IsActiveSelf()) << "the home leaves the picture";
    EXPECT_FALSE(ZKUIFieldMain::Get()->GetObject().FindChild("BottomBar")->IsActiveSelf())
        << "so do the tabs";
    EXPECT_EQ(ZKUIGoodsInfo::Get()->GetGoodsInfoType(), ZKGoodsInfoType::AllHide);
    Wait(30);
    // The goods bar's groups slide up past the screen's top edge.
    std::vector<engine::ui::Sprite*> pills;
    ZKUIGoodsInfo::Get()->m_RootObject.Get()->GetComponentsInChildren(pills);
    const float eyeY = ZKUIRoot::Instance()->UICamera()->GetObject().GetTransform().GetPosition().y;
    for (const engine::ui::Sprite* pill : pills)
        EXPECT_LT(640 - (pill->GetObject().GetTransform().GetPosition().y - eyeY), 0)
            << pill->GetObject().GetName() << " of the goods bar is on screen";
    Shoot("photo-2-capture-frame");
    const engine::Object* shutter = FindActive(scene->GetObject(), "Button_Capture");
    ASSERT_NE(shutter, nullptr);
    ClickObject(*shutter);
    auto* result = Await<ZKPopup_ScreenCaptureResult>(ZKPopupType::ScreenCaptureResult);
    ASSERT_NE(result, nullptr) << "the stored photo shows";
    ASSERT_NE(result->GetRecord(), nullptr);
    EXPECT_EQ(result->GetRecord()->AlbumIndex, albumIndex);
    EXPECT_NE(result->m_Texture.Get()->GetMainTexture(), engine::NoTexture)
        << "the photo itself is on the screen";
    EXPECT_NE(posts->FindItem(ZKSNSPostType::AlbumDeco, albumIndex)->GetImage(), nullptr)
        << "the photo is the post's picture";
    Wait(30);
    Shoot("photo-3-result");
    ClickObject(*result->GetObject().FindChild("Panel/Button_Close"));
    feed = Await<ZKPopup_SNS>(ZKPopupType::SNS, 900);
    ASSERT_NE(feed, nullptr) << "the feed opens again once the lobby is back";
    EXPECT_TRUE(ZKUIFieldContents_Home::Get()->GetObject().IsActiveSelf()) << "the home is back";
    EXPECT_TRUE(ZKUIFieldMain::Get()->GetObject().FindChild("BottomBar")->IsActiveSelf());
    EXPECT_TRUE(ZKUIGoodsInfo::Get()->m_RootObject.Get()->IsActiveInHierarchy()) << "the goods bar is back";
    EXPECT_NE(ZKUIGoodsInfo::Get()->GetGoodsInfoType(), ZKGoodsInfoType::AllHide);
    Wait(60);
    const ZKUISNSItem* shown = nullptr;
    for (const auto& row : feed->GetRows())
        if (const ZKUISNSItem* item = row.Get(); item && item->GetEntry() && item->GetEntry()->IsAlbumDeco())
            shown = item;
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown->m_MainTexture.Get()->GetMainTexture(), engine::NoTexture)
        << "the post shows its new photo";
    Shoot("photo-4-feed-after");
}
