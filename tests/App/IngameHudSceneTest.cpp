// The real HUD over the in-game scene's play, booted headless: the screen
// must follow what the play does, not only its set-up.
#include "UIIngameMergeMatchGoldUIInfo.h"
#include "ZKAICategory.h"
#include "ZKActor.h"
#include "ZKActorManager.h"
#include "ZKAppView.h"
#include "ZKContentsCommonData.h"
#include "ZKContentsRules.h"
#include "ZKFieldData.h"
#include "ZKGameHud.h"
#include "ZKGamePropertyData.h"
#include "ZKHeadlessBoot.h"
#include "ZKHudMainScreen.h"
#include "ZKIRenderSink.h"
#include "ZKIngameContext.h"
#include "ZKIngameInfoData.h"
#include "ZKIngamePlayState.h"
#include "ZKIngameSceneFramework.h"
#include "ZKIngameSceneParts.h"
#include "ZKIngameStartInfo.h"
#include "ZKIngameViewPorts.h"
#include "ZKItemData.h"
#include "ZKLocalData_Account.h"
#include "ZKPlayerInputController.h"
#include "ZKSpriteRegistry.h"
#include "ZKStageCategory.h"
#include "ZKStageStartInfo.h"
#include "ZKTableStartInfoSource.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTextLookup.h"
#include "ZKTimeUtil.h"
#include "ZKUIActorObject.h"
#include "ZKUIBlockSelectInfo.h"
#include "ZKUIBoard.h"
#include "ZKUIClipAnimator.h"
#include "ZKUIGlobalCommonAutoHide.h"
#include "ZKUIIngameMain.h"
#include "ZKUIIngameSkipBtn.h"
#include "ZKUIIngameTopInfo.h"
#include "ZKUIItemObject.h"
#include "ZKUIIngameMissionIconObject.h"
#include "ZKUIMissionIconGroup.h"
#include "ZKUIGoodsInfo.h"
#include "ZKUIIngameGoldInfo.h"
#include "ZKUIPlayerAreaObject.h"
#include "ZKUIUtilText.h"
#include "ZKViewPresentation.h"

#include "engine/HeadlessPlatform.h"
#include "engine/PlatformLoop.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
constexpr double kFrame = 1.0 / 60.0;

class IngameHudScene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One folder per test: CTest runs the tests of this file side by side.
        m_data = std::filesystem::temp_directory_path() /
                 ("zk-hud-scene-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        ZKHeadlessBoot::Prepare(world, platform, m_data);
        ZKIngameSceneParts::Reset();
        ZKGameHud::Register();
        view = std::make_unique<ZKAppView>(world, loop);
        manager = ZKHeadlessBoot::StartIntoField(world, kFrame);
        ASSERT_NE(manager, nullptr) << "the field never came";
        stages = std::make_unique<ZKTableStartInfoSource>(ZKTagCategoryInstance<ZKStageCategory>::Get(),
                                                          ZKTagCategoryInstance<ZKFieldCategory>::Get());
    }
    void TearDown() override
    {
        view.reset();
        ZKHeadlessBoot::Release();
        ZKIngameSceneParts::Reset();
        std::filesystem::remove_all(m_data);
    }
    ZKIngameSceneFramework* Scene() const
    {
        return dynamic_cast<ZKIngameSceneFramework*>(manager->CurrentFramework());
    }
    // The stage entered with one item in hand; the scene once it is loaded.
    ZKIngameSceneFramework* EnterStage(uint32_t stageUid, bool autoPlay)
    {
        auto start = ZKStageStartInfo::Build(*stages, ZKTagCategoryInstance<ZKFieldCategory>::Get(),
                                             ZKTagCategoryInstance<ZKAICategory>::Get(), stageUid);
        if (!start.ok())
            return nullptr;
        auto args = std::make_shared<ZKIngameSceneArgs>();
        ZKIngameStartInfo info = *start;
        info.RandomSeed = 4711;
        for (auto& player : info.Players)
            if (player.ConsumeItems.empty())
                player.ConsumeItems = {{5001, 3}};
        args->StartInfo = info;
        args->AutoPlay = autoPlay;
        if (!manager->NextScene(ZKSceneType::InGame, std::move(args)))
            return nullptr;
        for (int i = 0; i < 600 && !(Scene() && Scene()->IsLoaded() && !manager->IsLoading()); ++i)
            world.RunFrame(kFrame);
        for (int i = 0; i < 10; ++i)
            world.RunFrame(kFrame);
        return Scene() && Scene()->IsLoaded() ? Scene() : nullptr;
    }
    // A map entered by its uid alone, as the developer's stage start does;
    // the scene once it is loaded, or none when it went back to the field.
    ZKIngameSceneFramework* EnterMap(uint32_t stageUid)
    {
        auto args = std::make_shared<ZKIngameSceneArgs>();
        args->StageUID = stageUid;
        if (!manager->NextScene(ZKSceneType::InGame, std::move(args)))
            return nullptr;
        for (int i = 0; i < 600 && !(Scene() && Scene()->IsLoaded() && !manager->IsLoading()); ++i)
            world.RunFrame(kFrame);
        return Scene();
    }
    ZKUIIngameMain* Screen() const
    {
        auto* hud = Scene() ? dynamic_cast<ZKHudMainScreen*>(Scene()->GetMainScreen()) : nullptr;
        return hud ? hud->GetScreen() : nullptr;
    }
    std::string ShownTurns() const { return Screen()->GetTopInfo()->m_RemainMoveTurnLabel.Get()->GetText(); }

    engine::World world;
    engine::HeadlessPlatform platform;
    engine::PlatformLoop loop{world, platform};
    std::unique_ptr<ZKAppView> view;
    ZKSceneFrameworkManager* manager = nullptr;
    std::unique_ptr<ZKTableStartInfoSource> stages;
    std::filesystem::path m_data;
};
} // namespace

TEST_F(IngameHudScene, TheMovesShownFollowTheTurnsTheBotPlays)
{
    ZKIngameSceneFramework* scene = EnterStage(102, true);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(Screen(), nullptr);
    const ZKIngameInfoData& info = scene->GetContext()->GetInfo();
    const int start = info.RemainMoveTurn;
    ASSERT_GT(start, 3);
    for (int i = 0; i < 2400 && Scene() == scene && info.RemainMoveTurn > start - 3; ++i)
        world.RunFrame(kFrame);
    ASSERT_EQ(Scene(), scene);
    ASSERT_LE(info.RemainMoveTurn, start - 3);
    EXPECT_EQ(ShownTurns(), std::to_string(info.RemainMoveTurn));
}

// The board views' presentation, built under objects of the test's own.
class IngameHudSceneViews : public IngameHudScene
{
protected:
    void SetUp() override
    {
        IngameHudScene::SetUp();
        ZKIngameSceneParts::Get().Presentation = [this]
        {
            engine::Object* root = world.CreateObject("Views");
            return std::make_unique<ZKViewPresentation>(world, world.CreateObject("Ingame", root), root);
        };
        ZKIngameViewPorts::Register();
    }
    ZKIRenderKindPort* Kinds() const
    {
        auto* shown = dynamic_cast<ZKViewPresentation*>(Scene()->GetContext()->GetServices().Presentation);
        // The render kinds find their port on the bridge's effect port.
        return shown ? dynamic_cast<ZKIRenderKindPort*>(static_cast<ZKIRenderEffectPort*>(&shown->GetPorts()))
                     : nullptr;
    }
};

TEST_F(IngameHudSceneViews, TheRenderKindsReachTheScenesHud)
{
    ZKIngameSceneFramework* scene = EnterStage(102, false);
    ASSERT_NE(scene, nullptr);
    ZKIRenderKindPort* kinds = Kinds();
    ASSERT_NE(kinds, nullptr);
    const int turns = scene->GetContext()->GetInfo().RemainMoveTurn;
    ASSERT_EQ(ShownTurns(), std::to_string(turns));
    kinds->DecMoveTurnCount();
    EXPECT_EQ(ShownTurns(), std::to_string(turns - 1));
    const engine::Vector3 label = Screen()->GetMoveTurnLabelWorldPos();
    EXPECT_EQ(kinds->GetMoveTurnLabelPos(), ZKFloatPoint(label.x, label.y));
    EXPECT_FALSE(kinds->IsStageWon());
    scene->GetContext()->GetState().IsClear = true;
    EXPECT_TRUE(kinds->IsStageWon());
    EXPECT_FALSE(kinds->IsBoardMirrored());
    // A cannon's landing lowers the panel's HP and an SP cannon's fills its gauge.
    ZKUIActorObject* me = Screen()->GetUIActorObjectByPlayerType(ZKActorSide::Me);
    ASSERT_NE(me, nullptr);
    const int32_t hp = me->GetShownHp();
    const int32_t gauge = me->GetShownSkillCollectCount();
    kinds->ChangeHud(ZKHudChange::ActorHp, me->GetPlayerID(), 30);
    kinds->ChangeHud(ZKHudChange::SkillGauge, me->GetPlayerID(), 3);
    EXPECT_EQ(me->GetShownHp(), hp - 30);
    EXPECT_EQ(me->GetShownSkillCollectCount(), gauge + 3);
    // The turn change is the turn owner's panel clip; the board's quake is
    // the scene's board view's, through the screen.
    kinds->PlayChangeTurnAnim(me->GetPlayerID());
    EXPECT_TRUE(me->_changeTurnAnim.Get()->IsPlaying());
    ZKUIBoard* board = Screen()->GetUIBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board, dynamic_cast<ZKViewPresentation*>(scene->GetContext()->GetServices().Presentation)->GetBoardView());
    kinds->PlayBoardAnimation(ZKRenderBoardAnimation::EarthQuake);
    EXPECT_EQ(board->GetBoardAnimation()->GetCurrent(), "EarthQuake");
    EXPECT_TRUE(board->GetBoardAnimation()->IsPlaying());
    // The scene's effects are the stand-in here: the effect plays show nothing.
    kinds->PlayBlockMatchEffect({1, 1});
    kinds->PlayBlockStripe(ZKBlockColor::Red, {1, 1}, false);
}

// A tutorial step's focus reaches the board view through the scene's HUD: the
// board is locked but for the focus cell, and a focus that ends over a time
// fades the locker out and then takes it away.
TEST_F(IngameHudSceneViews, ATutorialFocusLocksTheBoardButItsFocusCells)
{
    ZKIngameSceneFramework* scene = EnterStage(102, false);
    ASSERT_NE(scene, nullptr);
    auto* views = dynamic_cast<ZKViewPresentation*>(scene->GetContext()->GetServices().Presentation);
    ASSERT_NE(views, nullptr);
    ZKUIBoard* board = views->GetBoardView();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->GetCellObject(4, 4) && board->GetCellObject(4, 4)->IsShow);
    ZKIIngameMainScreen* hud = scene->GetMainScreen();
    ASSERT_NE(dynamic_cast<ZKHudMainScreen*>(hud), nullptr);
    const auto locker = [board](int x, int y) -> std::string
    {
        ZKUICellObjectEx* corner = board->GetCellObjectEx(x, y);
        if (!corner || !corner->IsShowCellTypeObjectType(ZKCellTypeObjectExType::TutorialLocker))
            return "-";
        return corner->GetCellTypeObject(ZKCellTypeObjectExType::TutorialLocker)->Sprite->GetSpriteName();
    };
    EXPECT_EQ(locker(4, 4), "-");

    hud->SetTutorialFocus(true, false, {{4, 4}}, 0.0f);
    EXPECT_TRUE(board->GetTutorialFocusBlockLockerGroup()->IsActiveSelf());
    EXPECT_EQ(board->GetTutorialPanel()->GetAlpha(), 1.0f);
    // The four corners of the focus cell leave it open; a corner away from it is covered whole.
    EXPECT_EQ(locker(4, 4), "White_RB");
    EXPECT_EQ(locker(5, 4), "White_LB");
    EXPECT_EQ(locker(4, 5), "White_RT");
    EXPECT_EQ(locker(5, 5), "White_LT");
    EXPECT_EQ(locker(1, 1), "White_All");

    hud->SetTutorialFocus(false, false, {}, 0.5f);
    for (int i = 0; i < 15; ++i)
        world.RunFrame(kFrame);
    EXPECT_GT(board->GetTutorialPanel()->GetAlpha(), 0.0f);
    EXPECT_LT(board->GetTutorialPanel()->GetAlpha(), 1.0f);
    EXPECT_EQ(locker(4, 4), "White_RB");
    for (int i = 0; i < 30; ++i)
        world.RunFrame(kFrame);
    EXPECT_FALSE(board->GetTutorialFocusBlockLockerGroup()->IsActiveSelf());
    EXPECT_EQ(locker(4, 4), "-");
    EXPECT_EQ(board->GetTutorialPanel()->GetAlpha(), 0.0f);

    // A focus over a time fades in from nothing; a new focus before an old
    // one's end calls the pending hide off.
    hud->SetTutorialFocus(true, false, {{2, 2}}, 0.4f);
    world.RunFrame(kFrame);
    EXPECT_LT(board->GetTutorialPanel()->GetAlpha(), 0.5f);
    EXPECT_EQ(locker(2, 2), "White_RB");
    hud->SetTutorialFocus(false, false, {}, 0.3f);
    hud->SetTutorialFocus(true, false, {{3, 3}}, 0.0f);
    for (int i = 0; i < 30; ++i)
        world.RunFrame(kFrame);
    EXPECT_TRUE(board->GetTutorialFocusBlockLockerGroup()->IsActiveSelf());
    EXPECT_EQ(locker(3, 3), "White_RB");
}

// What the block process reports of a Merge Match board reaches the scene's
// HUD through the views' render manager.
TEST_F(IngameHudSceneViews, TheMergeMatchPointsTheBlockProcessReportsShowAsTheScore)
{
    ZKIngameSceneFramework* scene = EnterStage(113, false);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->GetContext()->GetInfo().IsMergeMatchMode());
    const engine::ui::Label& score = *Screen()->GetTopInfo()->m_MergeMatchScoreLabel.Get();
    ZKIRenderSink& sink = scene->GetContext()->GetServices().Presentation->GetRenderSink();
    sink.ShowMergeMatchPoints(1234);
    EXPECT_EQ(score.GetText(), "1,234");
    EXPECT_EQ(Screen()->GetTotalGradePoint(), 1234);
    sink.ShowMergeMatchPoints(40);
    EXPECT_EQ(score.GetText(), "40");
}

// A PvP map entered by its uid alone (the developer's stage start) is a
// match against the contents rules' battle bot, shown with both panels.
TEST_F(IngameHudScene, APvpMapEnteredOnItsOwnPlaysTheBattleBot)
{
    ZKIngameSceneFramework* scene = EnterMap(112);
    ASSERT_NE(scene, nullptr) << "the scene went back to the field";
    const ZKIngameStartInfo& start = scene->GetStartInfo();
    EXPECT_EQ(start.GameKind, ZKIngameGameKind::PVP);
    EXPECT_TRUE(start.IsBotMatch);
    ASSERT_EQ(start.Players.size(), 2u);
    EXPECT_FALSE(start.Players[0].Weapons.empty()) << "the player has the matching rule's weapon";
    ASSERT_NE(scene->GetContext()->GetGameMode(), nullptr);
    for (int i = 0; i < 30; ++i)
        world.RunFrame(kFrame);
    ASSERT_NE(Screen(), nullptr);
    const ZKUIActorObject* enemy = Screen()->GetUIActorObjectByPlayerType(ZKActorSide::Enemy);
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(Screen()->GetUIActorObjectByPlayerType(ZKActorSide::Me), nullptr);
    EXPECT_EQ(enemy->_userNameLabel.Get()->GetText(), start.Players[1].NickName);
    EXPECT_FALSE(start.Players[1].NickName.empty());

    // The picker offers the emotions the player was given, and any other
    // input of the player closes it.
    ZKUIActorObject* mine = Screen()->GetUIActorObjectByPlayerType(ZKActorSide::Me);
    ASSERT_FALSE(start.Players[0].EmotionList.empty());
    EXPECT_EQ(mine->_emotionSelectSprites[0].Get()->GetSpriteName(),
              "item_" + std::to_string(start.Players[0].EmotionList[0]));
    mine->OnClickUserIcon();
    ASSERT_TRUE(mine->_emotionSelectGroup.Get()->IsActiveSelf());
    scene->GetContext()->GetInputController().OnClickSkill(901);
    EXPECT_FALSE(mine->_emotionSelectGroup.Get()->IsActiveSelf());

    // The turn clock shows on the panel of the actor whose turn runs.
    const ZKUIActorObject* me = Screen()->GetUIActorObjectByPlayerType(ZKActorSide::Me);
    const auto shown = [](const ZKUIActorObject* p) { return p->m_AreaLocker.Get()->IsTimeBarShown(); };
    for (int i = 0; i < 900 && !shown(me) && !shown(enemy); ++i)
        world.RunFrame(kFrame);
    const ZKActor* current = scene->GetContext()->GetActors().GetCurrentActor();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(shown(me), current->IsMySide());
    EXPECT_EQ(shown(enemy), !current->IsMySide());
}

// Through the game's view ports, each PvP turn's change plays on the panel
// of the actor whose turn begins: its clip runs and its banner shows.
TEST_F(IngameHudSceneViews, APvpTurnChangePlaysOnTheNewTurnOwnersPanel)
{
    ZKIngameSceneFramework* scene = EnterMap(112);
    ASSERT_NE(scene, nullptr) << "the scene went back to the field";
    ZKIRenderKindPort* kinds = Kinds();
    ASSERT_NE(kinds, nullptr);
    for (int i = 0; i < 30 && !Screen(); ++i)
        world.RunFrame(kFrame);
    ASSERT_NE(Screen(), nullptr);
    const ZKActorManager& actors = scene->GetContext()->GetActors();
    std::vector<int32_t> played;
    std::vector<bool> playedOnOwner;
    std::vector<bool> bannerShown;
    std::vector<bool> wasPlaying(2, false);
    for (int i = 0; i < 2400 && Scene() == scene && played.size() < 3; ++i)
    {
        world.RunFrame(kFrame);
        for (int side = 0; side < 2; ++side)
        {
            const ZKUIActorObject* panel =
                Screen()->GetUIActorObjectByPlayerType(static_cast<ZKActorSide>(side));
            ASSERT_NE(panel, nullptr);
            const ZKUIClipAnimator* clip = panel->_changeTurnAnim.Get();
            const bool playing = clip->IsPlaying() && clip->GetCurrent() == ZKUIActorObject::ChangeTurnClip;
            if (playing && !wasPlaying[static_cast<size_t>(side)])
            {
                played.push_back(panel->GetPlayerID());
                playedOnOwner.push_back(panel->GetPlayerID() == actors.CurrentActorId);
                bannerShown.push_back(panel->_changeTurnBanner.Get()->IsActiveSelf());
            }
            wasPlaying[static_cast<size_t>(side)] = playing;
        }
    }
    ASSERT_GE(played.size(), 2u) << "the turn change never played";
    for (size_t i = 0; i < played.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_TRUE(playedOnOwner[i]);
        EXPECT_TRUE(bannerShown[i]);
        if (i > 0)
        {
            EXPECT_NE(played[i], played[i - 1]) << "the turns alternate";
        }
    }
    // What the ports answer is the play's turn owner.
    ZKRenderActor owner;
    ASSERT_TRUE(kinds->GetCurrentActor(owner));
    EXPECT_EQ(owner.ActorId, actors.CurrentActorId);
    EXPECT_EQ(owner.IsEnemy, actors.GetCurrentActor()->GetSide() == ZKActorSide::Enemy);
}

// The Merge Match levels play a map of their own, not the tutorial's: their
// screen shows the gold track with its rungs and the window's time.
TEST_F(IngameHudScene, AMergeMatchLevelShowsTheGoldTrackAndTheTime)
{
    const ZKFieldCategory* fields = ZKTagCategoryInstance<ZKFieldCategory>::Get();
    ASSERT_FALSE(fields->MergeMatchFieldList.empty());
    for (const auto& level : fields->MergeMatchFieldList)
        EXPECT_NE(level->StageMapUID, fields->MMTutorialStageMapUID) << level->UID;
    ZKIngameSceneFramework* scene = EnterStage(fields->MergeMatchFieldList.front()->StageMapUID, false);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->GetContext()->GetInfo().IsMergeMatchMode());
    const UIIngameMergeMatchGoldUIInfo* track = Screen()->m_MergeMatchGoldGroup.Get();
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(track->GetObject().IsActiveSelf());
    EXPECT_GT(track->GetItemCount(), 0);
    EXPECT_TRUE(Screen()->m_MergeMatchRemainTimeGroup.Get()->IsActiveSelf());
}

// The screens ask for some texts by their own ids: the sample tables must
// hold each, or the screen reads "[EmptyString]".
TEST_F(IngameHudScene, EveryTextTheScreensAskForByIdIsInTheSampleTables)
{
    const std::pair<const char*, uint32_t> ids[] = {
        {"Merge Match time", ZKUIIngameMain::MergeMatchRemainTextId},
        {"turns-left balloon", ZKUIActorObject::RemainTurnTextId},
        {"locked item", ZKUIItemObject::LockedTextId},
        {"block-select banner", ZKUIBlockSelectInfo::GuideTextId},
        {"endless level", ZKUIIngameTopInfo::InfiniteLevelTextId},
        {"heart max-up days", ZKUIGoodsInfo::MaxUpDaysTextId},
        {"day unit", ZKUIUtilText::DayUnitTextId},
        {"hour unit", ZKUIUtilText::HourUnitTextId},
        {"minute unit", ZKUIUtilText::MinuteUnitTextId},
        {"second unit", ZKUIUtilText::SecondUnitTextId},
        {"time label", ZKUIUtilText::TimeLabelTextId},
        {"year", ZKTimeUtil::YearTextId},
        {"month", ZKTimeUtil::MonthTextId},
        {"day", ZKTimeUtil::DayTextId},
    };
    for (const auto& [name, id] : ids)
    {
        const std::string text = ZKTextLookup::GetText(id);
        EXPECT_FALSE(text.empty()) << name;
        EXPECT_EQ(text.find("[EmptyString]"), std::string::npos) << name << ": " << text;
    }
}

// The panels and item buttons show an item's own picture when the item table
// names one; a name no atlas draws shows as an empty white square.
TEST_F(IngameHudScene, EveryItemPictureTheHudShowsIsDrawn)
{
    const ZKItemCategory* items = ZKTagCategoryInstance<ZKItemCategory>::Get();
    ASSERT_NE(items, nullptr);
    for (const ZKItemType type : {ZKItemType::Portrait, ZKItemType::Emotion, ZKItemType::Consume})
    {
        std::vector<ZKItemData*> list;
        items->GetItemListByType(type, list);
        EXPECT_FALSE(list.empty()) << static_cast<int>(type);
        for (const ZKItemData* item : list)
            EXPECT_TRUE(ZKSpriteRegistry::Get().HasName(item->IconSprite))
                << "item " << item->UID << " wears " << item->IconSprite;
    }
}

// Every mission of every sample stage shows its target's picture: a name the
// atlas its icon draws from does not hold shows as a plain white square.
TEST_F(IngameHudScene, EveryMissionIconOfTheSampleStagesIsDrawn)
{
    const ZKStageCategory* stageTable = ZKTagCategoryInstance<ZKStageCategory>::Get();
    ASSERT_NE(stageTable, nullptr);
    int shown = 0;
    for (const auto& [uid, stage] : stageTable->Datas)
    {
        if (stage->MissionDataList.empty())
            continue;
        SCOPED_TRACE("stage " + std::to_string(uid));
        // A stage is entered from the field.
        if (!ZKHeadlessBoot::IsInField(manager))
        {
            ASSERT_TRUE(manager->NextScene(ZKSceneType::InField, nullptr));
            for (int i = 0; i < 600 && !(ZKHeadlessBoot::IsInField(manager) && !manager->IsLoading()); ++i)
                world.RunFrame(kFrame);
        }
        ASSERT_NE(EnterStage(uid, false), nullptr);
        const ZKUIMissionIconGroup* group = Screen()->GetTopInfo()->m_MissionIconGroup.Get();
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(group->GetActiveMissionIconObjectCount(), static_cast<int>(stage->MissionDataList.size()));
        for (int i = 0; i < group->GetActiveMissionIconObjectCount(); ++i)
        {
            const engine::ui::Sprite* icon = group->GetMissionIconObject(i)->m_MissionIconSprite.Get();
            ASSERT_NE(icon, nullptr);
            EXPECT_NE(ZKSpriteRegistry::Get().Find(icon->GetAtlas(), icon->GetSpriteName()), nullptr)
                << "mission " << i << " shows '" << icon->GetSpriteName() << "' of '" << icon->GetAtlas() << "'";
            ++shown;
        }
    }
    EXPECT_GT(shown, 10);
}

TEST_F(IngameHudScene, ThePlayGivesTheHudTheAccountsLevelTheTutorialMapAndTheClock)
{
    ZKContentsRules::Account().UserData.BestClearStageLevel = 20;
    ASSERT_NE(EnterStage(102, false), nullptr);
    ZKUIIngameMain* screen = Screen();
    ASSERT_NE(screen, nullptr);
    ZKUIActorObject* me = screen->GetUIActorObjectByPlayerType(ZKActorSide::Me);
    ASSERT_NE(me, nullptr);
    ASSERT_GT(me->GetItemButtonCount(), 0);
    EXPECT_FALSE(me->GetItemButton(0)->IsLocked());
    EXPECT_TRUE(static_cast<bool>(screen->MergeMatchRemainSeconds));
    uint64_t key = 0;
    auto play = ZKHudMainScreen::ScenePlay().Find(key);
    ASSERT_TRUE(play.has_value());
    EXPECT_EQ(play->MergeMatchTutorialStageMapUID,
              ZKTagCategoryInstance<ZKFieldCategory>::Get()->MMTutorialStageMapUID);
}

// Below the level from which items can be used, an item's tap says so in the
// screen's notice, in the tables' words.
TEST_F(IngameHudScene, ALockedItemsTapShowsTheLevelFromWhichItemsCanBeUsed)
{
    ZKContentsRules::Account().UserData.BestClearStageLevel = 0;
    ASSERT_NE(EnterStage(102, false), nullptr);
    ZKUIIngameMain* screen = Screen();
    ASSERT_NE(screen, nullptr);
    ZKUIItemObject* button = screen->GetUIActorObjectByPlayerType(ZKActorSide::Me)->GetItemButton(0);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsLocked());
    button->OnClickItemIcon();
    world.RunFrame(kFrame);
    const ZKUIGlobalCommonAutoHide& notice = *screen->m_CommonAutoHide.Get();
    EXPECT_TRUE(notice.IsShown());
    const int32_t level = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get()->UseConsumeStartLevel + 1;
    EXPECT_EQ(notice.m_ContextLabel.Get()->GetText(), "Items can be used from level " + std::to_string(level));
}

// A stage the bot clears plays its finish-time bonus on the scene's HUD:
// the dim, the gold counter in the mission icons' place and, once its
// delay has run, the skip button, whose click skips the bonus.
TEST_F(IngameHudSceneViews, TheFinishTimeBonusShowsItsDimGoldCounterAndSkipButton)
{
    ZKIngameSceneFramework* scene = EnterStage(101, true);
    ASSERT_NE(scene, nullptr);
    ZKUIIngameMain* screen = Screen();
    ASSERT_NE(screen, nullptr);
    const auto active = [](const engine::Object* o) { return o != nullptr && o->IsActiveInHierarchy(); };
    const engine::Object* gold = &screen->GetTopInfo()->m_GoldRewardInfo.Get()->GetObject();
    const engine::Object* skip = &screen->m_FinishTimeSkipBtn.Get()->GetObject();
    const ZKIngameInfoData& info = scene->GetContext()->GetInfo();
    bool dimBefore = false;
    bool goldBefore = false;
    int frame = 0;
    for (; frame < 6000 && Scene() == scene && !info.IsFinishTime; ++frame)
    {
        world.RunFrame(kFrame);
        dimBefore |= active(screen->m_FinishTimePanel.Get());
        goldBefore |= active(gold);
    }
    ASSERT_TRUE(info.IsFinishTime) << "the bot did not clear the stage";
    EXPECT_FALSE(dimBefore);
    EXPECT_FALSE(goldBefore);
    int dimAt = -1;
    for (; frame < 9000 && Scene() == scene && !active(skip); ++frame)
    {
        world.RunFrame(kFrame);
        if (dimAt < 0 && active(screen->m_FinishTimePanel.Get()))
            dimAt = frame;
    }
    ASSERT_GE(dimAt, 0) << "no finish-time dim";
    ASSERT_TRUE(active(skip)) << "no skip button";
    EXPECT_TRUE(active(gold)) << "no gold counter";
    EXPECT_TRUE(active(screen->m_FinishTimePanel.Get()));
    const float delay = scene->GetContext()->GetServices().Properties
                            ? scene->GetContext()->GetServices().Properties->m_DelayFinishTimeShowSkipTime
                            : ZKGamePropertyData{}.m_DelayFinishTimeShowSkipTime;
    EXPECT_GE(frame - dimAt, static_cast<int>(delay * 60) - 2) << "the skip button came before its delay";
    for (int i = 0; i < 30; ++i)
        world.RunFrame(kFrame);
    ASSERT_TRUE(screen->m_FinishTimeSkipBtn.Get()->IsEnabledForTap());
    screen->OnFinishTimeSkip();
    EXPECT_TRUE(scene->GetContext()->GetState().FinishTimeDirectDone);
    world.RunFrame(kFrame);
    EXPECT_FALSE(active(skip));
}

// An emotion the player picks shows over the player's own panel as that
// emotion's picture.
TEST_F(IngameHudScene, TheSentEmotionShowsAsABalloonOnTheSendersPanel)
{
    ZKIngameSceneFramework* scene = EnterMap(112);
    ASSERT_NE(scene, nullptr);
    for (int i = 0; i < 30; ++i)
        world.RunFrame(kFrame);
    ASSERT_NE(Screen(), nullptr);
    ZKUIActorObject* me = Screen()->GetUIActorObjectByPlayerType(ZKActorSide::Me);
    ZKUIActorObject* enemy = Screen()->GetUIActorObjectByPlayerType(ZKActorSide::Enemy);
    ASSERT_NE(me, nullptr);
    ASSERT_NE(enemy, nullptr);
    const ZKIngamePlayerInfo* player = scene->GetStartInfo().FindPlayer(me->GetPlayerID());
    ASSERT_NE(player, nullptr);
    ASSERT_FALSE(player->EmotionList.empty());
    const ZKItemData* emotion =
        ZKTagCategoryInstance<ZKItemCategory>::Get()->GetItemByUID(player->EmotionList.front());
    ASSERT_NE(emotion, nullptr);
    me->OnClickUserIcon();
    me->OnClickEmotion(0);
    bool shown = false;
    for (int i = 0; i < 120 && !shown; ++i)
    {
        world.RunFrame(kFrame);
        shown = me->_emotionBalloonGroup.Get()->IsActiveSelf();
    }
    ASSERT_TRUE(shown);
    EXPECT_EQ(me->_emotionBalloonSprite.Get()->GetSpriteName(), emotion->IconSprite);
    EXPECT_FALSE(enemy->_emotionBalloonGroup.Get()->IsActiveSelf());
}
