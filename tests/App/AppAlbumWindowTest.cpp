// The album room in the game's window, off-screen on the SDL2 back end and
// driven by the window system's mouse events: a player wins a stage, opens
// the decoration tab, buys the pieces with the stars, completes the album
// (its popup, the move to the next album), and finds all of it again after a
// restart. Pictures in <build>/album-shots/.
#include "AppGameSession.h"
#include "ZKAlbumData.h"
#include "ZKAlbumSceneManager.h"
#include "ZKAlbumUIDecorateObject.h"
#include "ZKAlbumUIManager.h"
#include "ZKAlbumUISaleInfoButton.h"
#include "ZKAvatarServices.h"
#include "ZKBlockAI.h"
#include "ZKCharacterBoot.h"
#include "ZKContentsRules.h"
#include "ZKHudMainScreen.h"
#include "ZKIngameContext.h"
#include "ZKIngameSceneFramework.h"
#include "ZKIngameSceneParts.h"
#include "ZKLocalDataManager.h"
#include "ZKPopupOpener.h"
#include "ZKPopup_AlbumDecoComplete.h"
#include "ZKPopup_AvatarPreview.h"
#include "ZKPopup_BeginUserReward.h"
#include "ZKPopup_Closet.h"
#include "ZKPopup_IngameClearNew.h"
#include "ZKPopup_ItemGetResult.h"
#include "ZKPopup_SNSGetDirect.h"
#include "ZKTagCategoryInstance.h"
#include "ZKUICharacterInventoryItemList.h"
#include "ZKUICharacterInventoryItemObject.h"
#include "ZKUICharacterPreviewRender.h"
#include "ZKUIFieldMain.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIIngameMain.h"
#include "ZKUIRoot.h"
#include "ZKUIUtilText.h"
#include "ZKUserAlbumState.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include "SdlTestSupport.h"
#include "SdlWindowDriver.h"
#include "engine-sdl/SdlPlatform.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace
{
constexpr double kFrame = 1.0 / 60.0;
constexpr uint32_t kFirstAlbum = 7501;
constexpr uint32_t kSecondAlbum = 7502;

class AppAlbumWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform = MakeOffscreenPlatform();
        ASSERT_NE(platform, nullptr);
        data =
            std::filesystem::path(ZK_BUILD_ASSETS_DIR).parent_path() / "tmp" /
            ("album-window-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(data);
        ZKHeadlessBoot::Prepare(world, *platform, data);
        ZKAppContext::Get().OpenEveryStage = true;
        ZKAppContext::Get().AtlasFolder = ZK_BUILD_ASSETS_DIR;
        ZKIngameSceneParts::Reset();
        loop = std::make_unique<engine::PlatformLoop>(world, *platform);
        // As the game's window does: her textures, the page turn and the blur.
        ZKCharacterBoot::AttachToLoop(*loop);
    }
    void TearDown() override
    {
        game.Stop();
        ZKIngameSceneParts::Reset();
        ZKHeadlessBoot::Release();
        loop.reset();
        std::filesystem::remove_all(data);
    }
    void Start() { manager = game.Start(world, *loop); }
    void Frame() { world.RunFrame(kFrame); }
    template <class Done> bool RunUntil(Done done, int limit)
    {
        for (int i = 0; i < limit; ++i)
        {
            if (done())
                return true;
            Frame();
        }
        return done();
    }
    void Wait(int frames)
    {
        RunUntil([] { return false; }, frames);
    }
    bool InField() const { return ZKHeadlessBoot::IsInField(manager); }
    bool AtHome() const { return InField() && AppGameSession::HomeStartButton(); }
    ZKIngameSceneFramework* Scene() const
    {
        auto* scene = manager ? dynamic_cast<ZKIngameSceneFramework*>(manager->CurrentFramework()) : nullptr;
        return scene && scene->IsLoaded() && !manager->IsLoading() ? scene : nullptr;
    }
    void Mouse(Uint32 type, engine::Vector2 at)
    {
        PushMouse(type, at);
        Frame();
    }
    // A finger as the window system reports it: normalised to the window.
    void Finger(Uint32 type, SDL_FingerID id, engine::Vector2 at)
    {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = at.x / 720.0f;
        e.tfinger.y = at.y / 1280.0f;
        SDL_PushEvent(&e);
    }
    // Two fingers on the room, from one spread to another over some frames.
    void Pinch(float from, float to)
    {
        constexpr float kY = 600, kMiddle = 360;
        Finger(SDL_FINGERDOWN, 1, {kMiddle - from / 2, kY});
        Finger(SDL_FINGERDOWN, 2, {kMiddle + from / 2, kY});
        Frame();
        for (int i = 1; i <= 10; ++i)
        {
            const float spread = from + (to - from) * static_cast<float>(i) / 10.0f;
            Finger(SDL_FINGERMOTION, 1, {kMiddle - spread / 2, kY});
            Finger(SDL_FINGERMOTION, 2, {kMiddle + spread / 2, kY});
            Frame();
        }
        Finger(SDL_FINGERUP, 1, {kMiddle - to / 2, kY});
        Finger(SDL_FINGERUP, 2, {kMiddle + to / 2, kY});
        Frame();
    }
    void ClickObject(const engine::Object& object)
    {
        const engine::Vector3 at = object.GetTransform().GetPosition();
        const engine::Vector3 eye =
            ZKUIRoot::Instance()->UICamera()->GetObject().GetTransform().GetPosition();
        const engine::Vector2 p{360 + (at.x - eye.x), 640 - (at.y - eye.y)};
        Mouse(SDL_MOUSEBUTTONDOWN, p);
        Mouse(SDL_MOUSEBUTTONUP, p);
    }
    void Shoot(const std::string& name) { WriteScreen(*platform, name, "album-shots"); }
    static ZKLocalData_Account& Account() { return ZKSingleton<ZKLocalDataManager>::Instance()->Account; }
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
    // The first piece for sale whose button shows, or none.
    static ZKAlbumUIDecorateObject* PieceForSale()
    {
        ZKAlbumSceneManager* scene = ZKAlbumSceneManager::Get();
        if (!scene)
            return nullptr;
        for (const auto& handle : scene->GetDecoObjects())
            if (ZKAlbumUIDecorateObject* deco = handle.Get();
                deco && deco->DecoState() == ZKAlbumDecoState::ReadyForSale)
                return deco;
        return nullptr;
    }
    void BuyPiece(ZKAlbumUIDecorateObject& deco)
    {
        ZKAlbumSceneManager* scene = ZKAlbumSceneManager::Get();
        // Its price button, or the screen-edge marker that stands for it, brings it to the middle.
        scene->FocusDeco(deco.GetDecoID());
        // A button still fading in takes no tap.
        Wait(20);
        ASSERT_TRUE(deco.IsSaleButtonShown())
            << deco.GetDecoID() << " left " << deco.IsLeftIndicatorShown() << " right "
            << deco.IsRightIndicatorShown() << " at " << deco.GetWorldPos().x << " active "
            << deco.GetObject().IsActiveInHierarchy() << " button " << deco.GetSaleButtonName();
        const engine::Object* button =
            deco.GetObject().FindChild("Pos/SalePrefabParent/SaleButtonGroup/" + deco.GetSaleButtonName());
        ASSERT_NE(button, nullptr);
        ClickObject(*button);
        ZKAlbumUISaleInfoButton* panel = scene->m_SaleInfoButton.Get();
        ASSERT_TRUE(RunUntil([&] { return panel->IsShown(); }, 30))
            << "a tap on the price opens the sale panel";
        ClickObject(*panel->m_BuyButton.Get());
    }

    engine::World world;
    std::unique_ptr<engine::SdlPlatform> platform;
    std::filesystem::path data;
    std::unique_ptr<engine::PlatformLoop> loop;
    AppGameSession game;
    ZKSceneFrameworkManager* manager = nullptr;
};
} // namespace

TEST_F(AppAlbumWindow, StarsOfAClearedStageDecorateTheAlbumUntilItIsCompleteAndARestartKeepsIt)
{
    // A new player goes straight into the first level; the bot wins it.
    Start();
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 3000));
    ASSERT_TRUE(AppGameSession::SkipTheShownTutorial([&](auto done, int n) { return RunUntil(done, n); },
                                                     [&](const engine::Object& o) { ClickObject(o); }, 1200))
        << "the first level's tutorial is skipped";
    ASSERT_TRUE(RunUntil([&] { return Scene() && Scene()->GetContext()->CanPause(); }, 3000));
    ZKIngameContext* context = Scene()->GetContext();
    context->GetInfo().RemainMoveTurn = 200;
    context->GetBlockAI(Scene()->GetStartInfo().MyActorId)->IsOn = true;
    auto* clear = ZKPopupOpener::GetPopup<ZKPopup_IngameClearNew>(ZKPopupType::IngameClearNew);
    ASSERT_TRUE(RunUntil(
        [&]
        {
            clear = ZKPopupOpener::GetPopup<ZKPopup_IngameClearNew>(ZKPopupType::IngameClearNew);
            return clear && clear->IsShow() && clear->CanCloseNow();
        },
        30000));
    const engine::Object* ok = clear->GetObject().FindChild("Panel/Group_Close/Button_Close");
    ASSERT_TRUE(RunUntil([&] { return ok && ok->IsActiveInHierarchy(); }, 1200));
    ClickObject(*ok);
    ASSERT_TRUE(RunUntil([&] { return AtHome(); }, 2400)) << "the clear goes home";
    // The home offers the first level's beginner's gift first: taken, the home is free.
    ZKPopup_BeginUserReward* gift = nullptr;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            gift = ZKPopupOpener::GetPopup<ZKPopup_BeginUserReward>(ZKPopupType::BeginUserReward);
            return gift && gift->IsShow();
        },
        600));
    Wait(30);
    const engine::Object* take = gift->GetObject().FindChild("Panel/Button_Take");
    ASSERT_NE(take, nullptr);
    ClickObject(*take);
    ZKPopup_ItemGetResult* given = nullptr;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            given = ZKPopupOpener::GetPopup<ZKPopup_ItemGetResult>(ZKPopupType::ItemGetResult);
            return given && given->IsShow();
        },
        600));
    Wait(30);
    const engine::Object* confirm = given->GetObject().FindChild("Panel/Button_Confirm");
    ASSERT_NE(confirm, nullptr);
    ClickObject(*confirm);
    ASSERT_TRUE(RunUntil([] { return !ZKPopupOpener::IsUIBusy(); }, 600));
    Wait(240);
    const int32_t earned = ZKContentsRules::GetFreeDecoStarCount();
    EXPECT_GT(earned, 0) << "the clear paid stars";
    ZKAlbumSceneManager* scene = ZKAlbumSceneManager::Get();
    ASSERT_NE(scene, nullptr) << "the album room stands behind the home";
    EXPECT_EQ(scene->GetAlbumUID(), kFirstAlbum);
    EXPECT_FALSE(scene->IsEditMode());
    Shoot("1-home");

    // The stars of the stages to come, as their clears would pay them.
    ZKContentsRules::AddTotalDecoStars(12);
    ZKContentsRules::Save();
    Tab(ZKFieldContentsType::Deco);
    ASSERT_TRUE(scene->IsEditMode()) << "the decoration tab is decoration mode";
    Wait(30);
    // The goods bar shows the free stars, and only them.
    ZKUIGoodsInfo* bar = ZKUIGoodsInfo::Get();
    ASSERT_TRUE(bar && bar->m_DecoStarLabel.Get());
    EXPECT_EQ(bar->GetGoodsInfoType(), ZKGoodsInfoType::ShowOnlyStar);
    EXPECT_EQ(bar->m_DecoStarLabel->GetText(),
              ZKUIUtilText::FormatThousands(ZKContentsRules::GetFreeDecoStarCount()));
    Shoot("2-deco-mode");
    ASSERT_FALSE(scene->GetDecoObjects().empty()) << "the room holds the album's pieces";

    // Every piece for sale bought in turn, until the album is complete.
    ZKPopup_AlbumDecoComplete* complete = nullptr;
    for (int bought = 0; bought < 10 && !complete; ++bought)
    {
        ZKAlbumUIDecorateObject* deco = nullptr;
        ASSERT_TRUE(RunUntil(
            [&]
            {
                complete = ZKPopupOpener::GetPopup<ZKPopup_AlbumDecoComplete>(ZKPopupType::AlbumDecoComplete);
                if (complete && complete->IsShow())
                    return true;
                complete = nullptr;
                deco = scene->IsRunningSequence() ? nullptr : PieceForSale();
                return deco != nullptr;
            },
            900));
        if (complete)
            break;
        const int32_t stars = ZKContentsRules::GetFreeDecoStarCount();
        const int32_t price = deco->GetPrice();
        const uint32_t uid = deco->GetDecoID();
        BuyPiece(*deco);
        ASSERT_TRUE(RunUntil([&] { return ZKContentsRules::GetFreeDecoStarCount() == stars - price; }, 60))
            << "the piece " << uid << " costs its stars";
        if (bought == 0)
        {
            Wait(10);
            Shoot("3-piece-bought");
        }
    }
    ASSERT_TRUE(RunUntil(
        [&]
        {
            complete = ZKPopupOpener::GetPopup<ZKPopup_AlbumDecoComplete>(ZKPopupType::AlbumDecoComplete);
            return complete && complete->IsShow() && complete->CanCloseNow();
        },
        900))
        << "the last piece completes the album";
    Wait(30);
    Shoot("4-album-complete");
    ClickObject(*complete->GetObject().FindChild("Panel/Button_Confirm"));
    // The photo of the finished room goes to the feed, which announces its new post.
    ZKPopupObject* post = nullptr;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            post = ZKPopupOpener::GetPopup<ZKPopupObject>(ZKPopupType::SNSGetDirect);
            return post && post->IsShow() && post->CanCloseNow();
        },
        900))
        << "the album's photo is posted";
    // Its picture and words come in a moment after the popup.
    const auto* notice = dynamic_cast<const ZKPopup_SNSGetDirect*>(post);
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(RunUntil(
        [&]
        {
            const engine::Object* content = notice->m_AnimationGroup.Get();
            return content && content->IsActiveInHierarchy();
        },
        300))
        << "the post's content shows";
    Wait(10);
    Shoot("5-photo-posted");
    ClickObject(*post->GetObject().FindChild("Panel/Button_Confirm"));
    ASSERT_TRUE(RunUntil(
        [&] {
            return scene->GetAlbumUID() == kSecondAlbum && scene->IsEditMode() && !scene->IsRunningSequence();
        },
        2400))
        << "the room moves to the next album and is in decoration mode again: album " << scene->GetAlbumUID()
        << " edit " << scene->IsEditMode() << " running " << scene->IsRunningSequence() << " popups "
        << ZKPopupOpener::GetOpenPopupCount() << " top "
        << static_cast<int>(ZKPopupOpener::GetTopPopupType());
    Wait(60);
    Shoot("6-next-album");

    // Two fingers on the room zoom it out, never past its limit, and a drag
    // pans it: the view a restart must bring back.
    const float before = scene->GetZoom();
    ASSERT_GT(before, ZKAlbumSceneManager::MinZoom);
    Pinch(300, 60);
    const float pinched = scene->GetZoom();
    EXPECT_LT(pinched, before) << "fingers moving together zoom out";
    EXPECT_GE(pinched, ZKAlbumSceneManager::MinZoom);
    const float x0 = scene->GetBackdropX();
    Mouse(SDL_MOUSEBUTTONDOWN, {360, 700});
    for (int i = 1; i <= 10; ++i)
        Mouse(SDL_MOUSEMOTION, {360.0f + 15.0f * i, 700});
    Mouse(SDL_MOUSEBUTTONUP, {510, 700});
    Wait(10);
    const float zoom = scene->GetZoom();
    const float x = scene->GetBackdropX();
    EXPECT_NE(x, x0) << "a drag pans the room";
    Shoot("7a-pinched-out");

    // A restart: the second album is the current one, the first stays
    // complete, and the room is where the player left it.
    game.Stop();
    Start();
    ASSERT_TRUE(RunUntil([&] { return AtHome(); }, 2400));
    scene = ZKAlbumSceneManager::Get();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->GetAlbumUID(), kSecondAlbum);
    EXPECT_FLOAT_EQ(scene->GetZoom(), zoom) << "the zoom is kept";
    EXPECT_FLOAT_EQ(scene->GetBackdropX(), x) << "the pan is kept";
    EXPECT_EQ(ZKContentsRules::GetCurrentAlbumUID(), kSecondAlbum);
    Shoot("7-after-restart");

    // Fingers moving apart zoom back in, never past the limit.
    Pinch(100, 300);
    EXPECT_GT(scene->GetZoom(), zoom) << "fingers moving apart zoom in";
    EXPECT_LE(scene->GetZoom(), ZKAlbumSceneManager::MaxZoom);
    Tab(ZKFieldContentsType::Album);
    Shoot("7b-album-list");

    // Dressing: the guitar tab lists the guitars for the standing album; the
    // closet shows both poses; a guitar for sale is tried on, bought and worn.
    Account().UserData.BestClearStageLevel = 20;
    Account().UserData.Chocolate = 500;
    ZKContentsRules::Save();
    Tab(ZKFieldContentsType::Guitar);
    auto* tab = ZKUIFieldMain::Get()->GetFieldContentsParent(ZKFieldContentsType::Guitar);
    ASSERT_NE(tab, nullptr);
    auto* view = tab->FindChild("UIFieldContents_Character");
    ASSERT_TRUE(view && view->IsActiveInHierarchy()) << "the guitar tab shows its strip";
    Shoot("8-guitar-tab");
    ClickObject(*view->FindChild("Subject/Button_Closet"));
    auto* closet = ZKPopupOpener::GetPopup<ZKPopup_Closet>(ZKPopupType::Closet);
    ASSERT_TRUE(RunUntil(
        [&]
        {
            closet = ZKPopupOpener::GetPopup<ZKPopup_Closet>(ZKPopupType::Closet);
            return closet && closet->IsShow() && closet->CanCloseNow();
        },
        300));
    Wait(20);
    Shoot("9-closet");
    ClickObject(*closet->GetObject().FindChild("Panel/Button_Close"));
    ASSERT_TRUE(RunUntil([] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::Closet); }, 120));

    const auto* list = view->GetComponentInChildren<ZKUICharacterInventoryItemList>();
    ASSERT_NE(list, nullptr);
    const ZKAvatarServices& avatars = ZKAvatarServices::Get();
    ZKUICharacterInventoryItemObject* notOwned = nullptr;
    ZKUICharacterInventoryItemObject* toWear = nullptr;
    for (auto* card : list->ShownInOrder())
    {
        const uint32_t uid = card->ItemUID();
        if (!avatars.Owns(uid))
            notOwned = notOwned ? notOwned : card;
        else if (card->AvatarState() == ZKAvatarStateType::Stand && !avatars.IsEquipped(uid))
            toWear = card;
    }
    ASSERT_NE(notOwned, nullptr) << "a guitar not owned yet is listed";
    ClickObject(notOwned->m_BGSprite.Get()->GetObject());
    auto* preview = ZKPopupOpener::GetPopup<ZKPopup_AvatarPreview>(ZKPopupType::AvatarPreview);
    ASSERT_TRUE(RunUntil(
        [&]
        {
            preview = ZKPopupOpener::GetPopup<ZKPopup_AvatarPreview>(ZKPopupType::AvatarPreview);
            return preview && preview->IsShow() && preview->CanCloseNow();
        },
        300))
        << "a tap on it tries it on";
    EXPECT_EQ(preview->GetItemUID(), notOwned->ItemUID());
    Wait(20);
    Shoot("10-preview");
    // She wears the guitar tried on, drawn through the preview's own texture.
    const ZKUICharacterPreviewRender* tryOn = preview->GetCharacterRender();
    ASSERT_NE(tryOn, nullptr);
    EXPECT_EQ(tryOn->GetCurrentResourceName(ZKCharacterRenderType::Guitar),
              ZKCharacterResourceName::GetResourceName(ZKCharacterRenderType::Guitar, notOwned->ItemUID()));
    EXPECT_FALSE(tryOn->GetCurrentResourceName(ZKCharacterRenderType::Costume).empty());
    const ZKUICharacterPreviewRenderTexture* texture = preview->m_RenderTexture.Get();
    ASSERT_NE(texture, nullptr) << "the try-on draws through its texture in a window";
    EXPECT_NE(texture->RenderTexture(), engine::NoTexture);
    const auto* syncer = texture->GetObject().GetComponent<ZKUICharacterPreviewRenderTextureSyncer>();
    ASSERT_NE(syncer, nullptr);
    EXPECT_EQ(syncer->GetShownTexture(), texture->RenderTexture());
    ClickObject(*preview->GetObject().FindChild("Panel/Button_Close"));
    ASSERT_TRUE(RunUntil([] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::AvatarPreview); }, 120));

    // The guitar the first album gave is worn with a tap.
    ASSERT_NE(toWear, nullptr) << "the completed album's guitar is owned";
    const uint32_t guitar = toWear->ItemUID();
    ClickObject(toWear->m_BGSprite.Get()->GetObject());
    ASSERT_TRUE(RunUntil([&] { return ZKContentsRules::IsEquippedInCurrentAlbum(guitar); }, 120))
        << "a tap on an owned guitar of the album's pose wears it";
    Wait(60);
    Shoot("11-dressed");

    // Back from decoration mode to Home, at the least zoom and the pan's
    // limit: no piece's price or edge marker stays behind.
    Tab(ZKFieldContentsType::Deco);
    for (int i = 0; i < 200 && scene->GetZoom() > ZKAlbumSceneManager::MinZoom; ++i)
        scene->ChangeSize(false, 100, scene->GetObject().GetTransform().GetPosition());
    scene->OnBackdropDragged(+10000);
    Wait(30);
    const auto& decos = scene->GetDecoObjects();
    EXPECT_TRUE(std::any_of(decos.begin(), decos.end(),
                            [](const auto& h)
                            {
                                const ZKAlbumUIDecorateObject* d = h.Get();
                                return d && (d->IsLeftIndicatorShown() || d->IsRightIndicatorShown());
                            }))
        << "a piece for sale off the screen shows its marker in decoration mode";
    Tab(ZKFieldContentsType::Home);
    Wait(30);
    for (const auto& handle : scene->GetDecoObjects())
        if (const ZKAlbumUIDecorateObject* deco = handle.Get())
        {
            EXPECT_FALSE(deco->IsLeftIndicatorShown() || deco->IsRightIndicatorShown()) << deco->GetDecoID();
            EXPECT_FALSE(deco->IsSaleButtonShown()) << deco->GetDecoID();
        }

    game.Stop();
    Start();
    ASSERT_TRUE(RunUntil([&] { return AtHome(); }, 2400));
    EXPECT_TRUE(ZKContentsRules::IsEquippedInCurrentAlbum(guitar)) << "she still wears it after a restart";
}

TEST_F(AppAlbumWindow, APlayShowsTheAlbumsRoomWithItsPiecesBehindTheBoard)
{
    // A new player goes straight into the first level.
    Start();
    ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 3000));
    ASSERT_TRUE(AppGameSession::SkipTheShownTutorial([&](auto done, int n) { return RunUntil(done, n); },
                                                     [&](const engine::Object& o) { ClickObject(o); }, 1200));
    ASSERT_TRUE(RunUntil([&] { return Scene() && Scene()->GetContext()->CanPause(); }, 3000));
    auto* hud = dynamic_cast<ZKHudMainScreen*>(Scene()->GetMainScreen());
    ZKUIIngameMain* screen = hud ? hud->GetScreen() : nullptr;
    ASSERT_TRUE(screen && screen->m_AlbumParent.Get());
    engine::Object& albumParent = *screen->m_AlbumParent.Get();
    engine::Object* made = albumParent.FindChild(ZKAlbumSceneManager::IngameRoomName);
    ASSERT_NE(made, nullptr) << "the play's screen has the album's room";
    ZKAlbumSceneManager* room = made->GetComponent<ZKAlbumSceneManager>();
    ASSERT_NE(room, nullptr);
    EXPECT_NE(room, ZKAlbumSceneManager::Get()) << "it is not the lobby's room";
    EXPECT_EQ(room->GetMode(), ZKAlbumSceneMode::IngameMatch3);
    EXPECT_EQ(room->GetAlbumUID(), kFirstAlbum);
    const auto* row = ZKTagCategoryInstance<ZKAlbumDataCategory>::Get()->GetAlbumDataByUID(kFirstAlbum);
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(room->GetZoom(), row->AlbumScaleIngame);
    EXPECT_FLOAT_EQ(room->GetBackdropX(), row->AlbumPosXIngame);
    EXPECT_FLOAT_EQ(room->m_BGDragObjectTransform.Get()->GetTransform().GetLocalPosition().y,
                    row->AlbumPosYIngame)
        << "a 720 x 1280 window is the least height";
    EXPECT_FALSE(room->IsDragEnabled());

    // The pieces a lobby visit would have bought; the next play shows them.
    ZKLocalAlbumData* album = nullptr;
    for (ZKLocalAlbumData& a : Account().AlbumCollectionData.AlbumList)
        album = a.ID == kFirstAlbum ? &a : album;
    if (!album)
    {
        album = &Account().AlbumCollectionData.AlbumList.emplace_back();
        album->ID = kFirstAlbum;
    }
    for (const auto& deco : row->AlbumDecoDataList)
    {
        ZKLocalAlbumDecoData owned;
        owned.ID = deco->UID;
        album->AddDeco(owned);
    }
    ZKContentsRules::Save();
    screen->m_AlbumUIManager.Get()->SettingForIngame(kFirstAlbum, ZKAlbumUIManager::Mode::Ingame);
    EXPECT_EQ(albumParent.FindChild(ZKAlbumSceneManager::IngameRoomName), made) << "the same room again";
    ASSERT_EQ(room->GetDecoObjects().size(), row->AlbumDecoDataList.size());
    for (const auto& handle : room->GetDecoObjects())
        EXPECT_TRUE(handle.Get() && handle.Get()->GetObject().IsActiveInHierarchy())
            << (handle.Get() ? handle.Get()->GetDecoID() : 0) << " is drawn";
    Wait(30);
    Shoot("12-play-room");
}
