// The album room in the game's window, off-screen on the SDL2 back end and
// driven by the window system's mouse events: a player wins a stage, opens
// the decoration tab, buys the pieces with the stars, completes the album
// (its popup, the move to the next album), and finds all of it again after a
// restart. Pictures in <build>/album-shots/.
#include "AppGameSession.h"
#include "ZKAlbumData.h"
#include "ZKAlbumSceneManager.h"
#include "ZKAlbumUICharacterBalloon.h"
#include "ZKAlbumUIDecorateObject.h"
#include "ZKAlbumUIManager.h"
#include "ZKAlbumUISaleInfoButton.h"
#include "ZKAvatarServices.h"
#include "ZKBlockAI.h"
#include "ZKCharacterBoot.h"
#include "ZKCharacterRenderManager.h"
#include "ZKCharacterRenderObject.h"
#include "ZKContentsRules.h"
#include "ZKContentsStates.h"
#include "ZKHudMainScreen.h"
#include "ZKIngameContext.h"
#include "ZKIngameSceneFramework.h"
#include "ZKIngameSceneParts.h"
#include "ZKItemData.h"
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
#include "ZKTutorialData.h"
#include "ZKTutorialFocusObject.h"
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

#include "AppWindowTestSupport.h"
#include "SdlTestSupport.h"
#include "SdlWindowDriver.h"
#include "engine-sdl/SdlPlatform.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace
{
// Plays the album room with mouse and finger events pushed into SDL, at a fixed step of 1/60
// second a frame. The input helpers push events, the world's frames consume them, and RunUntil
// polls for the outcome with a frame limit, so a step that never comes fails the test instead of
// hanging it. Some tests stay in the first level, and others pass it by play or through the save
// and go on to the lobby's tabs. Results are read from the scene, the rules and the saved account.
// A restart is Stop and then Start on the same data folder.
constexpr double kFrame = 1.0 / 60.0;
// The album a new player begins with and the one the room moves to when that is complete. Tests
// compare the room's album with these two.
constexpr uint32_t kFirstAlbum = 7501;
constexpr uint32_t kSecondAlbum = 7502;

class AppAlbumWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform = MakeOffscreenPlatform();
        ASSERT_NE(platform, nullptr);
        // The folder carries the running test's name, so two tests of this fixture never share a
        // save.
        data =
            std::filesystem::path(ZK_BUILD_ASSETS_DIR).parent_path() / "tmp" /
            ("album-window-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An earlier run that was cut short may have left a save behind. With it the player would
        // not be new, and the waits for the first level would fail.
        std::filesystem::remove_all(data);
        ZKHeadlessBoot::Prepare(world, *platform, data);
        ZKAppContext::Get().OpenEveryStage = true;
        ZKAppContext::Get().AtlasFolder = ZK_BUILD_ASSETS_DIR;
        // The parts are reached through static calls and so can outlive one fixture. They are
        // reset here and again in TearDown to keep one test's parts out of the next.
        ZKIngameSceneParts::Reset();
        loop = std::make_unique<engine::PlatformLoop>(world, *platform);
        // As the game's window does: her textures, the page turn and the blur.
        ZKCharacterBoot::AttachToLoop(*loop);
    }
    void TearDown() override
    {
        // The session stops first, while the world, the platform and the loop it runs on still
        // exist. The data folder is removed last, when the game no longer runs.
        game.Stop();
        ZKIngameSceneParts::Reset();
        ZKHeadlessBoot::Release();
        loop.reset();
        std::filesystem::remove_all(data);
    }
    void Start() { manager = game.Start(world, *loop); }
    void Frame() { world.RunFrame(kFrame); }
    // The condition is tested before each frame and once more after the last one. A limit of 2
    // gives three tests and two frames, and a limit of 0 tests without running anything.
    // Conditions that also store a pointer must be fit to run many times, and the last run decides
    // what is stored.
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
    // A new player goes straight into the first level: the play's screen
    // once its tutorial is passed and the play can pause.
    void StartTheFirstPlay(ZKUIIngameMain*& screen)
    {
        Start();
        ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 3000));
        // The session is handed this fixture's ways to run frames and to click, so the tutorial is
        // skipped with the same input as the rest of the test.
        ASSERT_TRUE(AppGameSession::SkipTheShownTutorial([&](auto done, int n) { return RunUntil(done, n); },
                                                         [&](const engine::Object& o) { ClickObject(o); },
                                                         1200));
        ASSERT_TRUE(RunUntil([&] { return Scene() && Scene()->GetContext()->CanPause(); }, 3000));
        auto* hud = dynamic_cast<ZKHudMainScreen*>(Scene()->GetMainScreen());
        screen = hud ? hud->GetScreen() : nullptr;
        ASSERT_TRUE(screen && screen->m_AlbumParent.Get());
    }
    bool InField() const { return ZKHeadlessBoot::IsInField(manager); }
    bool AtHome() const { return InField() && AppGameSession::HomeStartButton(); }
    // Null unless the current framework is a level that has finished loading and the manager is
    // not between scenes. Tests can therefore poll it for arrival without touching a scene that is
    // half built.
    ZKIngameSceneFramework* Scene() const
    {
        auto* scene = manager ? dynamic_cast<ZKIngameSceneFramework*>(manager->CurrentFramework()) : nullptr;
        return scene && scene->IsLoaded() && !manager->IsLoading() ? scene : nullptr;
    }
    void Mouse(Uint32 type, engine::Vector2 at)
    {
        // Each mouse event gets a frame of its own, so a press and its release are never seen in
        // the same frame.
        PushMouse(type, at);
        Frame();
    }
    // A finger as the window system reports it: normalised to the window.
    void Finger(Uint32 type, SDL_FingerID id, engine::Vector2 at)
    {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        // SDL gives touch positions as fractions of the window, so x = 360 becomes 0.5 and y = 640
        // becomes 0.5. No frame is run here, which lets two fingers arrive together.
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
        // The fingers are lifted exactly where the last step left them, so the release adds no
        // movement to the zoom.
        Finger(SDL_FINGERUP, 1, {kMiddle - to / 2, kY});
        Finger(SDL_FINGERUP, 2, {kMiddle + to / 2, kY});
        Frame();
    }
    // The window point is worked out from the UI camera, which looks at the middle of the window,
    // (360, 640), with y turned round. An object 100 to the right and 200 above the camera is
    // clicked at (460, 440). The object must lie inside the window, so a piece elsewhere in the
    // room has to be brought into view first. A click takes two frames.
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
    // What she is drawn wearing, and in which pose.
    struct Worn
    {
        std::string costume, guitar, accessory;
        // This value stays when no costume is drawn. Finding Stand therefore shows that a costume
        // object was there to give the pose.
        ZKAvatarStateType pose = ZKAvatarStateType::Sit;
        // Compares all four members, so a wait on equality ends only when the parts and the pose
        // match together.
        bool operator==(const Worn&) const = default;
    };
    static Worn WornNow()
    {
        Worn worn;
        const ZKCharacterRenderManager* heroine = ZKCharacterBoot::GetManager();
        if (!heroine)
            return worn;
        worn.costume = heroine->GetCurrentResourceName(ZKCharacterRenderType::Costume);
        worn.guitar = heroine->GetCurrentResourceName(ZKCharacterRenderType::Guitar);
        worn.accessory = heroine->GetCurrentResourceName(ZKCharacterRenderType::Accessory);
        if (const ZKCharacterRenderObject* costume =
                heroine->GetCurrentRenderObject(ZKCharacterRenderType::Costume))
            worn.pose = costume->ChAvatarStateType;
        return worn;
    }
    // What the save says she wears: the current album's parts in its pose.
    static Worn WornBySave()
    {
        const ZKCharacterOutfit outfit =
            ZKCharacterOutfit::FromSave(Account(), ZKTagCategoryInstance<ZKItemCategory>::Get(),
                                        ZKTagCategoryInstance<ZKAlbumDataCategory>::Get());
        namespace N = ZKCharacterResourceName;
        return {N::GetResourceName(ZKCharacterRenderType::Costume, outfit.Costume),
                N::GetResourceName(ZKCharacterRenderType::Guitar, outfit.Guitar),
                N::GetResourceName(ZKCharacterRenderType::Accessory, outfit.Accessory), outfit.Pose};
    }
    static std::string Describe(const Worn& w)
    {
        return w.costume + ", " + w.guitar + ", " + w.accessory +
               (w.pose == ZKAvatarStateType::Stand ? " standing" : " sitting");
    }
    // After a restart she wears what she wore before it, as the save says.
    void ExpectDressedAsBefore(const Worn& before)
    {
        // The result of the wait is left unused on purpose. If the outfit never matches, the two
        // checks below print both sides as text, which says more than a timeout. The second check
        // also catches a drawn outfit that stayed the same while the save says something else.
        RunUntil([&] { return WornNow() == before; }, 120);
        EXPECT_EQ(Describe(WornNow()), Describe(before)) << "she wears what she wore before the restart";
        EXPECT_EQ(Describe(WornNow()), Describe(WornBySave())) << "she wears the current album's outfit";
    }
    static ZKLocalData_Account& Account() { return ZKSingleton<ZKLocalDataManager>::Instance()->Account; }
    void Tab(ZKFieldContentsType kind)
    {
        const ZKUIFieldMain* main = ZKUIFieldMain::Get();
        ASSERT_NE(main, nullptr);
        const engine::Object* button =
            main->GetObject().FindChild("BottomBar/Button_" + std::to_string(static_cast<int32_t>(kind)));
        ASSERT_NE(button, nullptr);
        ClickObject(*button);
        // The frames let the tab's change take place, so callers can check the room's mode or the
        // goods bar straight after the call.
        Wait(20);
    }
    // The first piece for sale whose button shows, or none.
    static ZKAlbumUIDecorateObject* PieceForSale()
    {
        ZKAlbumSceneManager* scene = ZKAlbumSceneManager::Get();
        if (!scene)
            return nullptr;
        // Each handle is resolved and tested for null before its state is read. Null comes back
        // when no piece is ready or the room is not there, and callers poll on that.
        for (const auto& handle : scene->GetDecoObjects())
            if (ZKAlbumUIDecorateObject* deco = handle.Get();
                deco && deco->DecoState() == ZKAlbumDecoState::ReadyForSale)
                return deco;
        return nullptr;
    }
    // With a name, the open sale panel is shot before its Buy is pressed.
    void BuyPiece(ZKAlbumUIDecorateObject& deco, const char* shot = nullptr)
    {
        ZKAlbumSceneManager* scene = ZKAlbumSceneManager::Get();
        // Its price button, or the screen-edge marker that stands for it, brings it to the middle.
        scene->FocusDeco(deco.GetDecoID());
        // A button still fading in takes no tap.
        Wait(20);
        // Where the piece stands decides whether it shows a button or an edge marker. The message
        // therefore prints its position and both markers along with the button's name.
        ASSERT_TRUE(deco.IsSaleButtonShown())
            << deco.GetDecoID() << " left " << deco.IsLeftIndicatorShown() << " right "
            << deco.IsRightIndicatorShown() << " at " << deco.GetWorldPos().x << " active "
            << deco.GetObject().IsActiveInHierarchy() << " button " << deco.GetSaleButtonName();
        // The last part of the path comes from the piece, so the helper works for whichever price
        // button that piece uses.
        const engine::Object* button =
            deco.GetObject().FindChild("Pos/SalePrefabParent/SaleButtonGroup/" + deco.GetSaleButtonName());
        ASSERT_NE(button, nullptr);
        ClickObject(*button);
        ZKAlbumUISaleInfoButton* panel = scene->m_SaleInfoButton.Get();
        ASSERT_TRUE(RunUntil([&] { return panel->IsShown(); }, 30))
            << "a tap on the price opens the sale panel";
        if (shot)
        {
            // The panel already counts as shown at this point. The extra frames give it time to
            // appear in full for the picture.
            Wait(20);
            Shoot(shot);
        }
        ClickObject(*panel->m_BuyButton.Get());
    }

    // A player past the first level, at home with nothing open over it.
    void StartAtHomePastTheFirstLevel()
    {
        Start();
        ASSERT_TRUE(RunUntil([&] { return Scene() != nullptr; }, 3000))
            << "a new player plays the first level";
        ZKHeadlessBoot::SaveFirstLevelCleared();
        game.Stop();
        Start();
        ASSERT_TRUE(RunUntil([&] { return AtHome() && !ZKPopupOpener::IsUIBusy(); }, 2400));
        Wait(60);
    }
    // The polling is passed on as a callable, since the shared helper has no access to this
    // fixture's frames. Callers check the returned pointer for null.
    template <class P> P* Await(ZKPopupType type, int limit = 300)
    {
        return AwaitOpenPopup<P>(type, limit,
                                 [this](auto done, int frames) { return RunUntil(done, frames); });
    }
    // How many colours a box of the window's picture holds, around a UI
    // object: her drawing has many, a bare frame few.
    size_t ColoursAround(const engine::Object& object, int half)
    {
        auto picture = platform->Capture();
        EXPECT_TRUE(picture.ok());
        if (!picture.ok())
            return 0;
        const engine::Vector3 at = object.GetTransform().GetPosition();
        const engine::Vector3 eye =
            ZKUIRoot::Instance()->UICamera()->GetObject().GetTransform().GetPosition();
        const int cx = static_cast<int>(360 + (at.x - eye.x)), cy = static_cast<int>(640 - (at.y - eye.y));
        std::set<uint32_t> colours;
        // The box is cut to the picture, so an object near an edge reads no pixel outside it. A
        // centre at x = 50 with half = 120 covers 0 up to 169.
        for (int y = std::max(0, cy - half); y < std::min(picture->GetHeight(), cy + half); y += 2)
            for (int x = std::max(0, cx - half); x < std::min(picture->GetWidth(), cx + half); x += 2)
            {
                const engine::Color32 c = picture->GetPixel(x, y);
                // The three channels are packed into one number for the set, so 1, 2, 3 becomes
                // 0x010203. Alpha is left out and does not make two colours differ.
                colours.insert(uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b);
            }
        return colours.size();
    }

    // Members are destroyed in reverse order, so the loop goes before the platform and the world
    // it was built on. Keep the world first when adding members.
    engine::World world;
    std::unique_ptr<engine::SdlPlatform> platform;
    std::filesystem::path data;
    std::unique_ptr<engine::PlatformLoop> loop;
    AppGameSession game;
    // Null until Start has run. Scene allows for that, and the tests start the game before they
    // use it directly.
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
    // The extra moves keep the level from ending for want of turns while the bot plays. The bot is
    // switched on for the player's own actor, so it is the player who wins.
    context->GetInfo().RemainMoveTurn = 200;
    context->GetBlockAI(Scene()->GetStartInfo().MyActorId)->IsOn = true;
    auto* clear = ZKPopupOpener::GetPopup<ZKPopup_IngameClearNew>(ZKPopupType::IngameClearNew);
    ASSERT_TRUE(RunUntil(
        [&]
        {
            // The popup is looked up again on each poll, because it may not exist until the level
            // ends. CanCloseNow is part of the condition so that the tap comes when the popup
            // accepts closing. The limit of 30000 frames is 500 seconds of game time.
            clear = ZKPopupOpener::GetPopup<ZKPopup_IngameClearNew>(ZKPopupType::IngameClearNew);
            return clear && clear->IsShow() && clear->CanCloseNow();
        },
        30000));
    const engine::Object* ok = clear->GetObject().FindChild("Panel/Group_Close/Button_Close");
    // The button is waited for on its own, as it can become active later than the popup. The test
    // for null keeps a missing button a failed check.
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
    // Four seconds at this step, run before the star count is read and the home is shot.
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
    // The label holds text, so the number goes through the UI's own formatting before the two are
    // compared.
    EXPECT_EQ(bar->m_DecoStarLabel->GetText(),
              ZKUIUtilText::FormatThousands(ZKContentsRules::GetFreeDecoStarCount()));
    Shoot("2-deco-mode");
    ASSERT_FALSE(scene->GetDecoObjects().empty()) << "the room holds the album's pieces";

    // Every piece for sale bought in turn, until the album is complete.
    ZKPopup_AlbumDecoComplete* complete = nullptr;
    // Ten turns are the upper bound, so a room that never completes cannot keep the loop running.
    // Each turn ends either with the completion popup or with one piece bought.
    for (int bought = 0; bought < 10 && !complete; ++bought)
    {
        ZKAlbumUIDecorateObject* deco = nullptr;
        ASSERT_TRUE(RunUntil(
            [&]
            {
                complete = ZKPopupOpener::GetPopup<ZKPopup_AlbumDecoComplete>(ZKPopupType::AlbumDecoComplete);
                if (complete && complete->IsShow())
                    return true;
                // The lookup can return a popup that is not showing. The pointer is cleared in
                // that case, since the loop and the check after the wait both take a non-null
                // value to mean that the album is complete.
                complete = nullptr;
                // No piece is taken while the room plays a sequence, so the next purchase starts
                // only when the last one has run its course.
                deco = scene->IsRunningSequence() ? nullptr : PieceForSale();
                return deco != nullptr;
            },
            900));
        if (complete)
            break;
        // The stars, the price and the ID are read before the purchase changes them. With 12 free
        // stars and a price of 3, the wait below ends at exactly 9.
        const int32_t stars = ZKContentsRules::GetFreeDecoStarCount();
        const int32_t price = deco->GetPrice();
        const uint32_t uid = deco->GetDecoID();
        BuyPiece(*deco, bought == 0 ? "2b-sale-panel" : nullptr);
        ASSERT_TRUE(RunUntil([&] { return ZKContentsRules::GetFreeDecoStarCount() == stars - price; }, 60))
            << "the piece " << uid << " costs its stars";
        if (bought == 0)
        {
            Wait(10);
            Shoot("3-piece-bought");
            const engine::Object* line = scene->m_CharacterBalloon.Get()->m_BalloonObject.Get();
            EXPECT_TRUE(RunUntil([&] { return line->IsActiveInHierarchy(); }, 180))
                << "she says the piece's line";
            Wait(10);
            Shoot("3b-her-line");
        }
    }
    // The loop stops as soon as the popup shows, while Confirm needs one that can also be closed.
    // This wait covers that, and also the case where the tenth purchase was the last piece.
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
            // The base type is enough for showing and closing. The cast below is needed only to
            // reach the content group of this particular popup.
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
            // All three are needed, because the album's ID alone may change while the move is
            // still running. The message prints each of them with the open popups, to tell which
            // one was missing.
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
    // The zoom has to start above its floor, or the pinch would have no room to make it smaller.
    ASSERT_GT(before, ZKAlbumSceneManager::MinZoom);
    Pinch(300, 60);
    const float pinched = scene->GetZoom();
    EXPECT_LT(pinched, before) << "fingers moving together zoom out";
    EXPECT_GE(pinched, ZKAlbumSceneManager::MinZoom);
    const float x0 = scene->GetBackdropX();
    Mouse(SDL_MOUSEBUTTONDOWN, {360, 700});
    // Ten moves of 15 pixels take the pointer from 360 to 510, and the button is released at that
    // same point.
    for (int i = 1; i <= 10; ++i)
        Mouse(SDL_MOUSEMOTION, {360.0f + 15.0f * i, 700});
    Mouse(SDL_MOUSEBUTTONUP, {510, 700});
    Wait(10);
    // Zoom and pan are read only after the drag has settled. These are the values the restart has
    // to bring back, so nothing may move the room between here and the stop.
    const float zoom = scene->GetZoom();
    const float x = scene->GetBackdropX();
    EXPECT_NE(x, x0) << "a drag pans the room";
    Shoot("7a-pinched-out");

    // A restart: the second album is the current one, the first stays
    // complete, and the room is where the player left it.
    const Worn beforeRestart = WornNow();
    EXPECT_EQ(beforeRestart.pose, ZKAvatarStateType::Stand) << "the second album's pose";
    EXPECT_EQ(Describe(beforeRestart), Describe(WornBySave()));
    game.Stop();
    Start();
    ASSERT_TRUE(RunUntil([&] { return AtHome(); }, 2400));
    // The restart builds the lobby again, so the room is fetched anew before anything is read from
    // it.
    scene = ZKAlbumSceneManager::Get();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->GetAlbumUID(), kSecondAlbum);
    EXPECT_FLOAT_EQ(scene->GetZoom(), zoom) << "the zoom is kept";
    EXPECT_FLOAT_EQ(scene->GetBackdropX(), x) << "the pan is kept";
    EXPECT_EQ(ZKContentsRules::GetCurrentAlbumUID(), kSecondAlbum);
    ExpectDressedAsBefore(beforeRestart);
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
    // The first guitar not owned is kept, while the last match wins for the one to wear. That one
    // must be owned, be of the standing pose and not be worn already, because a tap on a worn
    // guitar would prove nothing.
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
    // Cards know items by ID and the renderer knows them by resource name, so the ID is converted
    // before comparing.
    EXPECT_EQ(tryOn->GetCurrentResourceName(ZKCharacterRenderType::Guitar),
              ZKCharacterResourceName::GetResourceName(ZKCharacterRenderType::Guitar, notOwned->ItemUID()));
    EXPECT_FALSE(tryOn->GetCurrentResourceName(ZKCharacterRenderType::Costume).empty());
    const ZKUICharacterPreviewRenderTexture* texture = preview->m_RenderTexture.Get();
    ASSERT_NE(texture, nullptr) << "the try-on draws through its texture in a window";
    EXPECT_NE(texture->RenderTexture(), engine::NoTexture);
    const auto* syncer = texture->GetObject().GetComponent<ZKUICharacterPreviewRenderTextureSyncer>();
    ASSERT_NE(syncer, nullptr);
    // The texture on the popup must be the very one she is drawn into. Each could exist without
    // the other, and then the frame would show something else.
    EXPECT_EQ(syncer->GetShownTexture(), texture->RenderTexture());
    ClickObject(*preview->GetObject().FindChild("Panel/Button_Close"));
    ASSERT_TRUE(RunUntil([] { return !ZKPopupOpener::IsPopupShown(ZKPopupType::AvatarPreview); }, 120));

    // The guitar the first album gave is worn with a tap.
    ASSERT_NE(toWear, nullptr) << "the completed album's guitar is owned";
    // The ID is kept as a plain number because it is needed again after the restart, when the card
    // no longer serves.
    const uint32_t guitar = toWear->ItemUID();
    ClickObject(toWear->m_BGSprite.Get()->GetObject());
    ASSERT_TRUE(RunUntil([&] { return ZKContentsRules::IsEquippedInCurrentAlbum(guitar); }, 120))
        << "a tap on an owned guitar of the album's pose wears it";
    Wait(60);
    Shoot("11-dressed");
    const Worn dressed = WornNow();
    EXPECT_EQ(dressed.guitar,
              ZKCharacterResourceName::GetResourceName(ZKCharacterRenderType::Guitar, guitar));

    // Back from decoration mode to Home, at the least zoom and the pan's
    // limit: no piece's price or edge marker stays behind.
    Tab(ZKFieldContentsType::Deco);
    // Zooms out in steps until the floor is reached. The bound of 200 ends the loop even if the
    // zoom should stop changing.
    for (int i = 0; i < 200 && scene->GetZoom() > ZKAlbumSceneManager::MinZoom; ++i)
        scene->ChangeSize(false, 100, scene->GetObject().GetTransform().GetPosition());
    // A drag of 10000 is far wider than the window, so the room's own limit decides where the pan
    // stops.
    scene->OnBackdropDragged(+10000);
    Wait(30);
    const auto& decos = scene->GetDecoObjects();
    // At least one marker has to show first. Otherwise the check after the switch to Home would
    // pass without having tested anything.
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
    ExpectDressedAsBefore(dressed);
    Shoot("11b-dressed-after-restart");
}

TEST_F(AppAlbumWindow, APlayShowsTheAlbumsRoomWithItsPiecesBehindTheBoard)
{
    ZKUIIngameMain* screen = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartTheFirstPlay(screen));
    engine::Object& albumParent = *screen->m_AlbumParent.Get();
    // The room is found by the constant the scene manager publishes for it, and the same name is
    // used again below to see that no other room took its place.
    engine::Object* made = albumParent.FindChild(ZKAlbumSceneManager::IngameRoomName);
    ASSERT_NE(made, nullptr) << "the play's screen has the album's room";
    ZKAlbumSceneManager* room = made->GetComponent<ZKAlbumSceneManager>();
    ASSERT_NE(room, nullptr);
    // Two rooms of the same class can exist, and Get returns the lobby's. Code that works on a
    // play has to go through the screen's own room, as this test does.
    EXPECT_NE(room, ZKAlbumSceneManager::Get()) << "it is not the lobby's room";
    EXPECT_EQ(room->GetMode(), ZKAlbumSceneMode::IngameMatch3);
    EXPECT_EQ(room->GetAlbumUID(), kFirstAlbum);
    const auto* row = ZKTagCategoryInstance<ZKAlbumDataCategory>::Get()->GetAlbumDataByUID(kFirstAlbum);
    ASSERT_NE(row, nullptr);
    // Zoom and position are compared with the album's own row, so a change of the data does not
    // break the test.
    EXPECT_FLOAT_EQ(room->GetZoom(), row->AlbumScaleIngame);
    EXPECT_FLOAT_EQ(room->GetBackdropX(), row->AlbumPosXIngame);
    EXPECT_FLOAT_EQ(room->m_BGDragObjectTransform.Get()->GetTransform().GetLocalPosition().y,
                    row->AlbumPosYIngame)
        << "a 720 x 1280 window is the least height";
    EXPECT_FALSE(room->IsDragEnabled());

    // The pieces a lobby visit would have bought; the next play shows them.
    ZKLocalAlbumData* album = nullptr;
    // A new player's account may have no entry for the album yet. One is then added with its ID
    // set, since the search goes by ID. The pointer refers to an element of the list, so no
    // further album may be added while it is in use.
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
    // The save has changed but the room was set up before that, so the same call is made again to
    // have it show the pieces. The check below makes sure that this reuses the room.
    screen->m_AlbumUIManager.Get()->SettingForIngame(kFirstAlbum, ZKAlbumUIManager::Mode::Ingame);
    EXPECT_EQ(albumParent.FindChild(ZKAlbumSceneManager::IngameRoomName), made) << "the same room again";
    // The counts are compared first. Without this, a room with too few pieces would pass the loop
    // below.
    ASSERT_EQ(room->GetDecoObjects().size(), row->AlbumDecoDataList.size());
    for (const auto& handle : room->GetDecoObjects())
        EXPECT_TRUE(handle.Get() && handle.Get()->GetObject().IsActiveInHierarchy())
            << (handle.Get() ? handle.Get()->GetDecoID() : 0) << " is drawn";
    Wait(30);
    Shoot("12-play-room");
}

// The room's floor, the panel the heroine stands on by the board's corner,
// lies inside the window in a play (its left edge ran off the window).
TEST_F(AppAlbumWindow, TheHeroinesFloorLiesInsideThePlaysWindow)
{
    ZKUIIngameMain* screen = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartTheFirstPlay(screen));
    engine::Object* made = screen->m_AlbumParent.Get()->FindChild(ZKAlbumSceneManager::IngameRoomName);
    ASSERT_NE(made, nullptr);
    const ZKAlbumSceneManager* room = made->GetComponent<ZKAlbumSceneManager>();
    ASSERT_NE(room, nullptr);
    const ZKAlbumUIDecorateObject* floor = nullptr;
    // The floor is the piece with ID 1. Empty handles are skipped.
    for (const auto& handle : room->GetDecoObjects())
        if (const ZKAlbumUIDecorateObject* deco = handle.Get(); deco && deco->GetDecoID() == 1)
            floor = deco;
    ASSERT_NE(floor, nullptr);
    const engine::ui::Sprite* panel = floor->m_ItemSprite.Get();
    ASSERT_TRUE(panel && panel->GetObject().IsActiveInHierarchy()) << "the floor comes free and is drawn";
    const engine::Vector3 at = panel->GetTransform().GetPosition();
    // The sprite's width is in the room's units and has to be scaled by the room's zoom. A width
    // of 400 at a zoom of 0.8 reaches 160 to each side of the centre.
    const float half = panel->GetWidth() * 0.5f * room->GetZoom();
    // Both edges are converted to window positions separately, so the limits 0 and 720 can be used
    // as they are.
    const float left = screen->ToWindow(at - engine::Vector3{half, 0, 0}).x;
    const float right = screen->ToWindow(at + engine::Vector3{half, 0, 0}).x;
    EXPECT_GE(left, 0.0f);
    EXPECT_LE(right, 720.0f);
    Shoot("13-play-floor");
}

TEST_F(AppAlbumWindow, TheTryOnOpenedFromTheClosetDrawsHerInItsFrame)
{
    StartAtHomePastTheFirstLevel();
    Tab(ZKFieldContentsType::Costume);
    auto* tab = ZKUIFieldMain::Get()->GetFieldContentsParent(ZKFieldContentsType::Costume);
    ASSERT_NE(tab, nullptr);
    auto* view = tab->FindChild("UIFieldContents_Character");
    ASSERT_TRUE(view && view->IsActiveInHierarchy()) << "the outfit tab shows its strip";
    ClickObject(*view->FindChild("Subject/Button_Closet"));
    auto* closet = Await<ZKPopup_Closet>(ZKPopupType::Closet);
    ASSERT_NE(closet, nullptr) << "the closet opens";
    Wait(20);
    // The first outfit of the sitting list, the album's pose.
    ASSERT_FALSE(closet->m_SitItemList.Entries.empty());
    // This is a reference into the closet's own list. It is still read after the preview opens,
    // which works because the closet stays open beneath it.
    const ZKPopup_Closet::Entry& first = closet->m_SitItemList.Entries.front();
    ASSERT_TRUE(first.Root.Get() && first.Root->IsActiveInHierarchy());
    ClickObject(*first.Root->FindChild("Frame"));
    auto* preview = Await<ZKPopup_AvatarPreview>(ZKPopupType::AvatarPreview);
    ASSERT_NE(preview, nullptr) << "a tap on an item in the closet tries it on";
    EXPECT_EQ(preview->GetItemUID(), first.ItemUID);
    EXPECT_TRUE(ZKPopupOpener::IsPopupShown(ZKPopupType::Closet)) << "the closet stays beneath it";
    Wait(30);
    Shoot("13-closet-try-on");
    const ZKUICharacterPreviewRender* tryOn = preview->GetCharacterRender();
    ASSERT_NE(tryOn, nullptr);
    EXPECT_EQ(tryOn->GetCurrentResourceName(ZKCharacterRenderType::Costume),
              ZKCharacterResourceName::GetResourceName(ZKCharacterRenderType::Costume, first.ItemUID));
    // Her picture fills the frame over the closet: many colours, not the bare panel.
    const engine::ui::Panel* frame = preview->m_TexturePanel.Get();
    ASSERT_NE(frame, nullptr);
    // Up to 14400 pixels are sampled from a square 240 wide. More than 20 distinct colours are
    // required, which a plain panel would not reach.
    EXPECT_GT(ColoursAround(frame->GetObject(), 120), 20u) << "the try-on frame shows her";
}

TEST_F(AppAlbumWindow, ANewPlayersStripsShowWhatSheWearsAsOwnedAndWorn)
{
    StartAtHomePastTheFirstLevel();
    const Worn worn = WornNow();
    EXPECT_EQ(Describe(worn), Describe(WornBySave())) << "she wears the first album's outfit";
    const ZKAvatarServices& avatars = ZKAvatarServices::Get();
    // Ties each tab to the kind of part it lists and to the name of the part she is drawn wearing,
    // so one loop can check the three strips alike.
    const struct
    {
        ZKFieldContentsType tab;
        ZKCharacterRenderType kind;
        std::string name;
    } tabs[] = {{ZKFieldContentsType::Costume, ZKCharacterRenderType::Costume, worn.costume},
                {ZKFieldContentsType::Guitar, ZKCharacterRenderType::Guitar, worn.guitar},
                {ZKFieldContentsType::Accessory, ZKCharacterRenderType::Accessory, worn.accessory}};
    for (const auto& t : tabs)
    {
        Tab(t.tab);
        auto* tab = ZKUIFieldMain::Get()->GetFieldContentsParent(t.tab);
        ASSERT_NE(tab, nullptr);
        auto* view = tab->FindChild("UIFieldContents_Character");
        ASSERT_TRUE(view && view->IsActiveInHierarchy());
        const auto* list = view->GetComponentInChildren<ZKUICharacterInventoryItemList>();
        ASSERT_NE(list, nullptr);
        const ZKUICharacterInventoryItemObject* card = nullptr;
        for (auto* shown : list->ShownInOrder())
            if (ZKCharacterResourceName::GetResourceName(t.kind, shown->ItemUID()) == t.name)
                card = shown;
        ASSERT_NE(card, nullptr) << t.name << " she wears is on its strip";
        EXPECT_TRUE(avatars.Owns(card->ItemUID())) << t.name << " is hers";
        EXPECT_TRUE(avatars.IsEquipped(card->ItemUID())) << t.name << " is worn in the album";
        const engine::Object* mark = card->m_CurrEquipUIGrouop.Get();
        EXPECT_TRUE(mark && mark->IsActiveInHierarchy()) << t.name << " carries the worn mark";
        // A card without a lock group counts as unlocked, while the worn mark above has to exist
        // and be visible.
        EXPECT_FALSE(card->m_LockGroup.Get() && card->m_LockGroup->IsActiveInHierarchy()) << t.name;
        Shoot("14-new-player-strip-" + std::to_string(static_cast<int>(t.tab)));
    }
}

TEST_F(AppAlbumWindow, TheDecorationTabOpenedAfterTheSecondLevelShowsTheStarsAsItsButtonDoes)
{
    StartAtHomePastTheFirstLevel();
    ZKUIGoodsInfo* bar = ZKUIGoodsInfo::Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetGoodsInfoType(), ZKGoodsInfoType::ShowGoodsAll);
    // Entered by its button, the decoration tab's bar shows the stars alone.
    Tab(ZKFieldContentsType::Deco);
    ZKAlbumSceneManager* scene = ZKAlbumSceneManager::Get();
    ASSERT_TRUE(scene && scene->IsEditMode());
    EXPECT_EQ(bar->GetGoodsInfoType(), ZKGoodsInfoType::ShowOnlyStar);
    Tab(ZKFieldContentsType::Home);
    EXPECT_EQ(bar->GetGoodsInfoType(), ZKGoodsInfoType::ShowGoodsAll);

    // Back from the second level with its reward to show, the lobby opens on
    // the decoration tab: the same bar.
    ClickObject(*AppGameSession::HomeStartButton());
    auto* enter = Await<ZKPopupObject>(ZKPopupType::IngameEnterNew);
    ASSERT_NE(enter, nullptr) << "Start asks first";
    ClickObject(*enter->GetObject().FindChild("Panel/Button_Play"));
    ASSERT_TRUE(RunUntil([&] { return Scene() && Scene()->GetContext()->CanPause(); }, 3000));
    // The level won, as its clear would book it.
    Account().UserData.BestClearStageLevel = 2;
    ZKContentsRules::Save();
    ZKPendingRewardEntry* pending = ZKGameRequestBoot::PendingRewardEntry();
    ASSERT_NE(pending, nullptr);
    pending->AddStageClear(0, 1, 0, 0, 0);
    // Open popups are closed before the scene changes, so that none of them is left over the
    // lobby.
    ZKPopupOpener::CloseAllPopups();
    Scene()->GoToField(true);
    ASSERT_TRUE(RunUntil(
        [&]
        {
            // The room is looked up on each poll, because the lobby makes its own once the level
            // is left. Edit mode alone is not enough, as the scene must also have finished
            // loading.
            scene = ZKAlbumSceneManager::Get();
            return InField() && !manager->IsLoading() && scene && scene->IsEditMode();
        },
        1200))
        << "the lobby opens on the decoration tab";
    Wait(60);
    EXPECT_EQ(bar->GetGoodsInfoType(), ZKGoodsInfoType::ShowOnlyStar) << "the bar shows the stars alone";
    Shoot("15-deco-after-the-second-level");
    // Left by the Home tab, the goods come back.
    Tab(ZKFieldContentsType::Home);
    EXPECT_FALSE(scene->IsEditMode());
    EXPECT_EQ(bar->GetGoodsInfoType(), ZKGoodsInfoType::ShowGoodsAll);
}

TEST_F(AppAlbumWindow, SpendingTheLastStarShowsTheHomeTabAsTheWayOutOfDecorationMode)
{
    StartAtHomePastTheFirstLevel();
    Tab(ZKFieldContentsType::Deco);
    ZKAlbumSceneManager* scene = ZKAlbumSceneManager::Get();
    ASSERT_TRUE(scene && scene->IsEditMode());
    ZKAlbumUIDecorateObject* deco = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (deco = PieceForSale()) != nullptr; }, 300));
    // Stars for this piece and no more.
    ZKContentsRules::AddTotalDecoStars(deco->GetPrice() - ZKContentsRules::GetFreeDecoStarCount());
    ZKContentsRules::Save();
    ASSERT_EQ(ZKContentsRules::GetFreeDecoStarCount(), deco->GetPrice());
    BuyPiece(*deco);
    const ZKTutorialController* tutorial = ZKTutorialController::Instance();
    ASSERT_NE(tutorial, nullptr);
    const engine::Object* home = ZKUIFieldMain::Get()->GetObject().FindChild("BottomBar/Button_0");
    ASSERT_NE(home, nullptr);
    const ZKTutorialFocusObject* target = nullptr;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            const ZKTutorialMainUI* ui = tutorial->GetMainUI();
            const ZKTutorialData* shown = tutorial->CurrentTutorial();
            // The target is taken only while this very lesson is running. Any other tutorial, or
            // one with no target yet, leaves the pointer null and the wait goes on.
            target = ui && shown && shown->Name == "album exit button" ? ui->GetFocusTarget() : nullptr;
            return target != nullptr;
        },
        900))
        << "the last star spent starts the way-out lesson on a target";
    // Addresses are compared, not names, so the lesson must point at the real button of the tab
    // bar.
    EXPECT_EQ(&target->GetObject(), home) << "it lifts the Home tab";
    EXPECT_TRUE(home->IsActiveInHierarchy());
    Wait(30);
    Shoot("16-last-star-way-out");
    // The tap on it goes on to the tab: decoration mode ends with the lesson.
    ClickObject(*home);
    ASSERT_TRUE(RunUntil([&] { return !scene->IsEditMode(); }, 120)) << "the Home tab leaves decoration mode";
    EXPECT_TRUE(RunUntil(
        [&]
        {
            const ZKTutorialData* shown = tutorial->CurrentTutorial();
            // The lesson counts as ended when no tutorial runs or when a different one has taken
            // its place.
            return !shown || shown->Name != "album exit button";
        },
        240))
        << "the lesson ends";
}
