// The album photo of the feed in the game's window, off-screen on the SDL2
// back end and driven by the window system's mouse events. Pictures in
// <build>/album-shots/.
#include "AppWindowTestSupport.h"
#include "ZKAlbumSceneManager.h"
#include "ZKContentsRules.h"
#include "ZKFieldMainUI_LeftBarObject.h"
#include "ZKGameRequestBoot.h"
#include "ZKLocalDataManager.h"
#include "ZKMessageSender.h"
#include "ZKPopup_Feed.h"
#include "ZKPopup_ScreenCapture.h"
#include "ZKSNSState.h"
#include "ZKSingleton.h"
#include "ZKUIFieldContents_Home.h"
#include "ZKUIFieldAlbumDecoShowButton.h"
#include "ZKUIFieldMain.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIMessages.h"
#include "ZKUIRoot.h"
#include "ZKUserDataRegistry.h"

#include "engine-sdl/SdlPlatform.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace
{
// Takes the album photo through mouse clicks: a post goes into the feed's state, a photo button or
// a message starts the capture, the shutter is clicked, and the result popup leads back to the
// lobby. The fixture has the helpers for starting, switching tabs and finding visible objects. The
// tests call StartAtHome first, because it sets the manager and leaves the home idle before the
// scene and the feed's posts are read. The scene's capture mode is the signal they share. Frames
// have to run between a click and its check, since modes and popups change over several frames.
class AppAlbumPhotoWindow : public AppWindowTest<AppAlbumPhotoWindow>
{
    // The base takes this class as its template argument and may reach into the derived fixture.
    // The friendship lets it do so although the helpers here are protected.
    friend AppWindowTest<AppAlbumPhotoWindow>;

protected:
    void SetUp() override { OpenWindow("album-photo-window", false); }
    void TearDown() override { CloseWindow(); }
    void Shoot(const std::string& name) { WriteScreen(*platform, name, "album-shots"); }
    void Wait(int frames)
    {
        // The condition never holds, so the whole frame budget is spent. The tests use this to let
        // a popup or a slide settle before a picture or the next click.
        RunUntil([] { return false; }, frames);
    }
    void Tab(ZKFieldContentsType kind)
    {
        const ZKUIFieldMain* main = ZKUIFieldMain::Get();
        ASSERT_NE(main, nullptr);
        // The button's name ends in the number of the enum value, so a kind with value 0 is looked
        // up as BottomBar/Button_0. Renumbering the enum without renaming the objects would make
        // this lookup fail.
        const engine::Object* button =
            main->GetObject().FindChild("BottomBar/Button_" + std::to_string(static_cast<int32_t>(kind)));
        ASSERT_NE(button, nullptr);
        ClickObject(*button);
        Wait(20);
    }
    // A returning player, whose first level is cleared, starts at home;
    // beforeRestart changes the first start's save.
    void StartAtHome(const std::function<void()>& beforeRestart = nullptr)
    {
        manager = game.Start(world, *loop);
        ASSERT_TRUE(RunUntil(
            [&]
            {
                // The framework pointer is tested first because there is none at the very start.
                // The intro is ruled out by name, since it is a scene with a framework too.
                return manager->CurrentFramework() && !manager->IsLoading() &&
                       manager->CurrentSceneType() != ZKSceneType::Intro;
            },
            1200));
        if (beforeRestart)
            beforeRestart();
        AppGameSession::SaveFirstLevelCleared();
        game.Stop();
        RestartAtHome();
    }
    // The manager is taken anew from this start. Reaching home is not enough for a click, as a
    // popup may still be opening over it, so a second wait lasts until the popups are idle.
    void RestartAtHome()
    {
        manager = game.Start(world, *loop);
        ASSERT_TRUE(RunUntil([&] { return AtHome(); }, 2400));
        ASSERT_TRUE(RunUntil([] { return !ZKPopupOpener::IsUIBusy(); }, 600));
    }
    // Searches depth first and returns the first visible object with exactly this name, or null. A
    // hidden object with the name is passed over, though its children are still searched, so a
    // click is not aimed at something off the screen. The name is a plain one, not a path as
    // FindChild takes.
    static const engine::Object* FindActive(const engine::Object& root, const std::string& name)
    {
        if (root.GetName() == name && root.IsActiveInHierarchy())
            return &root;
        for (size_t i = 0; i < root.GetChildCount(); ++i)
            if (const engine::Object* found = FindActive(*root.GetChild(i), name))
                return found;
        return nullptr;
    }
};
} // namespace

// A new photo of the current album from its feed post: the lobby leaves the
// picture, the capture frame takes the photo, its result shows, and once that
// closes the lobby is back and the feed opens again on the post.
TEST_F(AppAlbumPhotoWindow, TheFeedsPhotoButtonTakesANewPhotoAndOpensTheFeedAgain)
{
    // An ASSERT that fails inside the helper ends only the helper. This wrapper ends the test as
    // well, so nothing below runs without a home.
    ASSERT_NO_FATAL_FAILURE(StartAtHome());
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
    // The post is moved into the state here, so the local variable must not be used afterwards.
    // Later steps find the post again by its type and album index.
    ASSERT_TRUE(posts->AddItem(std::move(post)));
    // Going to the album tab and back gives the home that next show. Without the round trip the
    // feed button could still be as it was before the post existed.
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
    // A row's handle may be empty and a row may have no entry, so both are tested before the type
    // is asked for. If several rows match, the last one is kept.
    for (const auto& row : feed->GetRows())
        if (const ZKUISNSItem* item = row.Get(); item && item->GetEntry() && item->GetEntry()->IsAlbumDeco())
            albumPost = item;
    ASSERT_NE(albumPost, nullptr);
    ASSERT_TRUE(albumPost->m_NotExistTextureGroup.Get()->IsActiveInHierarchy()) << "no photo yet";
    Shoot("photo-1-feed");
    // The group that stands in for the missing picture is itself the thing to tap, which is why it
    // had to be visible just above.
    ClickObject(*albumPost->m_NotExistTextureGroup.Get());

    ASSERT_TRUE(RunUntil([&] { return scene->IsScreenCaptureMode(); }, 600)) << "the capture frame shows";
    EXPECT_FALSE(ZKUIFieldContents_Home::Get()->GetObject().IsActiveSelf()) << "the home leaves the picture";
    EXPECT_FALSE(ZKUIFieldMain::Get()->GetObject().FindChild("BottomBar")->IsActiveSelf())
        << "so do the tabs";
    // The shortcut is checked only where its handle leads to an object, so a main screen without
    // one passes.
    if (const auto* deco = ZKUIFieldMain::Get()->m_AlbumDecoShowButton.Get())
    {
        EXPECT_FALSE(deco->GetObject().IsActiveSelf()) << "and the decoration shortcut";
    }
    EXPECT_EQ(ZKUIGoodsInfo::Get()->GetGoodsInfoType(), ZKGoodsInfoType::AllHide);
    Wait(30);
    // The goods bar's groups slide up past the screen's top edge.
    std::vector<engine::ui::Sprite*> pills;
    ZKUIGoodsInfo::Get()->m_RootObject.Get()->GetComponentsInChildren(pills);
    // The UI camera looks at the middle of a window 1280 high, and the world's y points up while
    // the window's points down. The window row is therefore 640 - (y - eyeY). A sprite 700 above
    // the camera lands at -60, past the top edge, while one 600 above it lands at 40 and fails.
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
    // The feed popup is awaited again instead of using the pointer from before the photo. The
    // longer limit leaves time for the result to close and the lobby to return.
    feed = Await<ZKPopup_SNS>(ZKPopupType::SNS, 900);
    ASSERT_NE(feed, nullptr) << "the feed opens again once the lobby is back";
    EXPECT_TRUE(ZKUIFieldContents_Home::Get()->GetObject().IsActiveSelf()) << "the home is back";
    EXPECT_TRUE(ZKUIFieldMain::Get()->GetObject().FindChild("BottomBar")->IsActiveSelf());
    EXPECT_TRUE(ZKUIGoodsInfo::Get()->m_RootObject.Get()->IsActiveInHierarchy()) << "the goods bar is back";
    // The type is checked as well as the active flag, because the capture hid the bar through its
    // type, AllHide.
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

// The photo is a file of the data folder: after a restart the feed has the
// post again, with its reward kept, and its large view shows the photo.
TEST_F(AppAlbumPhotoWindow, ThePhotoIsKeptInTheDataFolderAcrossARestart)
{
    // The current album's post, saved as a paid one.
    int32_t albumIndex = 0;
    // The index is captured by reference because it can be read only once the first start has
    // loaded the game's data. The callback runs inside StartAtHome, so the variable is still
    // alive.
    ASSERT_NO_FATAL_FAILURE(StartAtHome(
        [&]
        {
            albumIndex = ZKContentsRules::GetCurrentAlbumIndex();
            auto& feed = ZKSingleton<ZKLocalDataManager>::Instance()->Account.SNSData;
            ZKLocalSNSItemData saved;
            saved.UID = feed.TakeNextUID();
            saved.Type = static_cast<int32_t>(ZKSNSPostType::AlbumDeco);
            saved.TypeValue01 = albumIndex;
            saved.CreatedUtcSec = saved.LikeModifyUtcSec = 1700000000;
            // Marked as rewarded from the beginning, so that the check after the restart can show
            // whether the flag survived the save.
            saved.IsGetRewarded = true;
            feed.AddItem(std::move(saved));
        }));
    auto* posts = ZKGameRequestBoot::Registry()->GetModule<ZKSNSState>(ZKUserDataSlot::SNS);
    ASSERT_NE(posts, nullptr);
    ZKSNSFeedItem* post = posts->FindItem(ZKSNSPostType::AlbumDeco, albumIndex);
    ASSERT_NE(post, nullptr) << "the login brings the saved post back";
    EXPECT_TRUE(post->IsGetRewarded);
    char name[32];
    // The index is padded to four digits: 7 gives Deco0007.png. A longer index is not cut, and
    // even the longest int32_t fits in the 32 characters.
    std::snprintf(name, sizeof name, "Deco%04d.png", albumIndex);
    const std::filesystem::path file = data / "SNS" / name;
    // The file must be absent first, otherwise its presence later would not prove that this
    // capture wrote it.
    EXPECT_FALSE(std::filesystem::exists(file));
    // The capture is started by the message itself here, with no feed or button involved. The
    // lambda is called on the spot and hands over the filled message.
    ZKMessageSender::Send(
        [&]
        {
            auto capture = std::make_shared<ZKCaptureAlbumMessage>();
            capture->CaptureValue = albumIndex;
            return capture;
        }());
    ZKAlbumSceneManager* scene = ZKAlbumSceneManager::Get();
    ASSERT_TRUE(RunUntil([&] { return scene->IsScreenCaptureMode(); }, 600));
    Wait(30);
    ClickObject(*FindActive(scene->GetObject(), "Button_Capture"));
    auto* result = Await<ZKPopup_ScreenCaptureResult>(ZKPopupType::ScreenCaptureResult);
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(std::filesystem::exists(file)) << "the photo is written as " << file;
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    ClickObject(*result->GetObject().FindChild("Panel/Button_Close"));
    // Both the capture mode and the popups must be over before the stop, so the game is not ended
    // halfway through the way back to the lobby.
    ASSERT_TRUE(RunUntil([&] { return !scene->IsScreenCaptureMode() && !ZKPopupOpener::IsUIBusy(); }, 900));
    game.Stop();
    ASSERT_NO_FATAL_FAILURE(RestartAtHome());
    // The state and the post are looked up again, as the earlier pointers belong to the session
    // that was stopped.
    posts = ZKGameRequestBoot::Registry()->GetModule<ZKSNSState>(ZKUserDataSlot::SNS);
    post = posts->FindItem(ZKSNSPostType::AlbumDeco, albumIndex);
    ASSERT_NE(post, nullptr);
    // The posts in play are counted against the saved list. If the login added the post a second
    // time, the state would hold one more than the save.
    EXPECT_EQ(
        posts->GetCount(),
        static_cast<int32_t>(ZKSingleton<ZKLocalDataManager>::Instance()->Account.SNSData.SNSItemList.size()))
        << "no post is added twice";
    EXPECT_TRUE(post->IsGetRewarded) << "its gold is not paid again";
    ASSERT_NE(post->GetImage(), nullptr) << "the photo is read back from its file";
    ASSERT_TRUE(ZKPopup_SNSFocusImage::Open(post->UID, nullptr));
    auto* focus = Await<ZKPopup_SNSFocusImage>(ZKPopupType::SNSFocusImage, 300);
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus->m_Texture.Get()->GetObject().IsActiveSelf());
    EXPECT_NE(focus->m_Texture.Get()->GetMainTexture(), engine::NoTexture)
        << "the large view shows the photo";
    Wait(30);
    Shoot("photo-5-focus-after-restart");
}

// The album tab takes the photo the feed's button takes: its button shows
// while the selected album has its post, the tab leaves the picture for the
// photo, and the feed opens on the post after it, as from the home.
TEST_F(AppAlbumPhotoWindow, TheAlbumTabsPhotoButtonTakesThePhotoOfItsPost)
{
    ASSERT_NO_FATAL_FAILURE(StartAtHome());
    ZKAlbumSceneManager* scene = ZKAlbumSceneManager::Get();
    auto* posts = ZKGameRequestBoot::Registry()->GetModule<ZKSNSState>(ZKUserDataSlot::SNS);
    const int32_t albumIndex = ZKContentsRules::GetCurrentAlbumIndex();

    Tab(ZKFieldContentsType::Album);
    // The tab's parent object is kept for the whole test, while the buttons below it are searched
    // anew after each change.
    const engine::Object* tab = ZKUIFieldMain::Get()->GetFieldContentsParent(ZKFieldContentsType::Album);
    ASSERT_NE(tab, nullptr);
    // The empty case is checked before the post exists, so finding the button later shows that the
    // post brought it.
    EXPECT_EQ(FindActive(*tab, "PhotoIconGroup"), nullptr) << "no post, no photo button";
    auto post = posts->NewItem();
    post->Set(posts->GetCount() + 900, ZKSNSPostType::AlbumDeco, albumIndex, 0, 1700000000, 1700000000, true);
    ASSERT_TRUE(posts->AddItem(std::move(post)));
    Tab(ZKFieldContentsType::Home);
    Tab(ZKFieldContentsType::Album);
    const engine::Object* button = FindActive(*tab, "Button_Photo");
    ASSERT_NE(button, nullptr) << "the post's album has its photo button";
    Shoot("photo-6-album-tab");
    ClickObject(*button);

    ASSERT_TRUE(RunUntil([&] { return scene->IsScreenCaptureMode(); }, 600)) << "the capture frame shows";
    EXPECT_FALSE(tab->IsActiveSelf()) << "the tab leaves the picture";
    Wait(30);
    ClickObject(*FindActive(scene->GetObject(), "Button_Capture"));
    auto* result = Await<ZKPopup_ScreenCaptureResult>(ZKPopupType::ScreenCaptureResult);
    ASSERT_NE(result, nullptr) << "the photo is stored and shown";
    EXPECT_NE(posts->FindItem(ZKSNSPostType::AlbumDeco, albumIndex)->GetImage(), nullptr);
    ClickObject(*result->GetObject().FindChild("Panel/Button_Close"));
    ZKPopup_SNS* feed = Await<ZKPopup_SNS>(ZKPopupType::SNS, 900);
    ASSERT_NE(feed, nullptr) << "the feed opens on the post";
    EXPECT_TRUE(ZKUIFieldContents_Home::Get()->GetObject().IsActiveSelf())
        << "over the home, as from the feed";
    // Only the tab's own flag is read, because the home is the one in front now. Whether its photo
    // button shows is checked after the tab has been opened again.
    EXPECT_TRUE(tab->IsActiveSelf()) << "the album tab's place is given back";
    Wait(30);
    Shoot("photo-7-feed-from-album-tab");
    // The feed is closed before the next tab is tapped, so that no open popup lies over the tab
    // bar.
    ClickObject(*feed->GetObject().FindChild("Panel/Button_Close"));
    Wait(30);
    Tab(ZKFieldContentsType::Album);
    EXPECT_NE(FindActive(*tab, "Button_Photo"), nullptr) << "the album tab shows again";
}
