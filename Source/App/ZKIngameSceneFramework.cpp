/*
 * Runs a play as a scene. OnSetArgument turns the entry's argument into m_startInfo, the load
 * steps build the parts and wire them into m_context, and OnStartRoutine pays the entry and
 * starts. From then on OnStartedUpdate drives tutorial and play, while UI messages restart the
 * play or leave for the field. A failure before the start is kept as text in m_setupError, which
 * the start routine shows before going back. The load steps must run in their listed order, since
 * later ones use what earlier ones made, and OnRelease takes everything down again.
 */
#include "ZKIngameSceneFramework.h"

#include "ZKAICategory.h"
#include "ZKAnalytics.h"
#include "ZKAppEnvironment.h"
#include "ZKBlockAI.h"
#include "ZKContentsCommonData.h"
#include "ZKFieldData.h"
#include "ZKGamePropertyData.h"
#include "ZKIngameContext.h"
#include "ZKIngameGameMode.h"
#include "ZKIngameMode_PvpNetwork.h"
#include "ZKIngameRequestBridge.h"
#include "ZKIngameSceneHost.h"
#include "ZKIngameSceneMessages.h"
#include "ZKIngameSceneParts.h"
#include "ZKIngameStageName.h"
#include "ZKIngameStartInfoBuilder.h"
#include "ZKIngameTableServices.h"
#include "ZKInputHelper.h"
#include "ZKItemData.h"
#include "ZKLoginScene.h"
#include "ZKMusicPlaylist.h"
#include "ZKRequestSender.h"
#include "ZKResourceCache.h"
#include "ZKSceneLoadFunctionList.h"
#include "ZKSingleton.h"
#include "ZKSkillCategory.h"
#include "ZKStageCategory.h"
#include "ZKStageData.h"
#include "ZKStageRecords.h"
#include "ZKStageStartInfo.h"
#include "ZKTableStartInfoSource.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTextFormat.h"
#include "ZKTextLookup.h"
#include "ZKTutorialData.h"
#include "ZKUILoading.h"

#include "engine/Log.h"
#include "engine/World.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace
{
using MessageId = ZKMessageKind;

// In the order the scene registers for them.
constexpr std::array<MessageId, 7> SceneMessages = {
    MessageId::StartStoryTelling,   MessageId::EndStoryTelling,    MessageId::EndStage,
    MessageId::StartStageImmediate, MessageId::TutorialFocusBlock, MessageId::GoldShopBuySuccess,
    MessageId::SkipTutorial,
};

// Does nothing without a current world, so it can be called during a late release.
void SetTimeScale(float scale)
{
    if (engine::World* world = engine::World::Current())
        world->GetClock().SetTimeScale(scale);
}

ZKFieldContentsType TabAfter(ZKIngameGameKind kind)
{
    switch (kind)
    {
    case ZKIngameGameKind::Puzzle:
        return ZKFieldContentsType::PuzzleContents;
    case ZKIngameGameKind::MergeMatch:
        return ZKFieldContentsType::MergeMatch;
    case ZKIngameGameKind::PVP:
        return ZKFieldContentsType::Pvp;
    default:
        return ZKFieldContentsType::Home;
    }
}

// Release runs while the object is still whole, before it is destroyed. An empty pointer is
// skipped, which lets OnRelease handle a load that stopped halfway.
template <class T> void ReleaseAndForget(std::unique_ptr<T>& part)
{
    if (part)
    {
        part->Release();
        part.reset();
    }
}

// A PvP map entered on its own (the developer's stage start) is played
// against the battle bot of the asked row: the player's own record and the
// bot's row as the lobby makes them; without a lobby, stand-ins with the
// first matching rule's weapon, profile and the emotions every player
// starts with.
engine::Result<ZKIngameStartInfo> BuildBotMatch(const ZKIStartInfoSource& source, const ZKStageData& stage,
                                                uint32_t stageUid, int32_t botIndex, bool randomFirstTurn)
{
    ZKIngamePlayerInfo me;
    me.NickName = "Me";
    ZKIngamePlayerInfo bot;
    bot.NickName = "Bot";
    const auto* common = ZKTagCategoryInstance<ZKContentsCommonCategory>::Get();
    const auto& sides = ZKIngameSceneParts::Get().PvpBotMatchSides;
    if (auto match = sides ? sides(botIndex) : std::nullopt)
    {
        me = std::move(match->Me);
        bot = std::move(match->Bot);
    }
    else if (common)
    {
        if (!common->PvpMatchingRuleDataList.empty())
        {
            const auto& rule = *common->PvpMatchingRuleDataList.front();
            if (!rule.WeaponIDList.empty())
                me.Weapons = {{rule.WeaponIDList.front(), 1}};
            if (rule.PlayerAIRefUID != 0)
                me.AIRefID = rule.PlayerAIRefUID;
        }
        if (!common->PvpBattleBotDataList.empty())
        {
            const auto& bots = common->PvpBattleBotDataList;
            // An index outside the table takes the nearest row: with 5 rows, 9 gives row 4 and -1
            // gives row 0. The clamp needs a non-empty list, hence the check above.
            const auto& row = *bots[static_cast<size_t>(
                std::clamp<int32_t>(botIndex, 0, static_cast<int32_t>(bots.size()) - 1))];
            bot.NickName = row.Name;
            bot.Country = row.Country;
            bot.Score = row.Score;
            bot.Win = row.Win;
            bot.Lose = row.Lose;
            bot.PortraitID = row.PortraitID;
            // A 0 in the row means not set: the bot then keeps the defaults of its player info,
            // for the weapon here and for the AI below.
            if (row.WeaponID != 0)
                bot.Weapons = {{row.WeaponID, 1}};
            if (row.AIRefUID != 0)
                bot.AIRefID = row.AIRefUID;
        }
    }
    // An account that has equipped no emotions yet (one never signed in)
    // still gets a picker that works: the ones every player starts with.
    if (me.EmotionList.empty() && common)
        for (const auto& give : common->InitGiveEmotionItemDataList)
            me.EmotionList.push_back(give->ItemLinkUID);
    // A bot has no emotions of its own: it shows the player's.
    if (bot.EmotionList.empty())
        bot.EmotionList = me.EmotionList;
    const ZKIngameFieldRecord field = ZKStageStartInfo::FieldOf(ZKTagCategoryInstance<ZKFieldCategory>::Get(),
                                                                stageUid, ZKIngameGameKind::PVP);
    // The stage's own seed, so the same start plays the same match.
    const int32_t seed = std::clamp<int32_t>(stage.RandomSeed, 1, 2147483646);
    // A stage seed of 0 has become 1 by now. The coin for the first turn is left to the builder.
    return ZKIngameStartInfoBuilder::BuildForPvpSingle(source, me, bot, field, randomFirstTurn, seed);
}

// The endless flag is looked at before the game kind and wins over it.
ZKPlayPlace PlayPlaceOf(const ZKIngameStartInfo& start)
{
    if (start.IsInfinite)
        return ZKPlayPlace::InfiniteStage;
    switch (start.GameKind)
    {
    case ZKIngameGameKind::Puzzle:
        return ZKPlayPlace::PuzzleStage;
    case ZKIngameGameKind::MergeMatch:
        return ZKPlayPlace::MergeMatchStage;
    case ZKIngameGameKind::PVP:
        return ZKPlayPlace::Pvp;
    default:
        return ZKPlayPlace::NormalStage;
    }
}

constexpr std::string_view WaitLockKey = "WaitinLoadingEndGoToField";

// Lock and unlock go by the same key, so a lock taken here is given back by the matching call.
// Without the hook both do nothing.
void DirectLock(bool lock)
{
    if (const auto& locker = ZKIngameSceneParts::Get().DirectLock)
        locker(WaitLockKey, lock);
}

// The cast is unchecked: the caller must already have matched the message id to T.
template <class T> const T& As(const ZKUIMessage& message)
{
    return static_cast<const T&>(message);
}
} // namespace

ZKIngameSceneFramework::ZKIngameSceneFramework() = default;

ZKIngameSceneFramework::~ZKIngameSceneFramework()
{
    // A scene dropped without its release (a load abandoned early) still
    // gives its parts back.
    OnRelease();
}

namespace
{
// Points into start.Players, so the result is good only until that list changes. Null when no
// player has MyActorId, as in a start info that failed to build.
ZKIngamePlayerInfo* FindMyPlayer(ZKIngameStartInfo& start)
{
    for (ZKIngamePlayerInfo& player : start.Players)
        if (player.ActorId == start.MyActorId)
            return &player;
    return nullptr;
}
} // namespace

// Prepares all that the load steps rely on. A bad argument or a failed build does not stop it: the
// reason goes to m_setupError, the context and host are still made, and the start routine leaves
// the scene later.
void ZKIngameSceneFramework::OnSetArgument(const ZKSceneChangeArgs* argument)
{
    SetSceneNames(std::string(ZKSceneNames::InGame), {});
    m_stages = std::make_unique<ZKTableStartInfoSource>(ZKTagCategoryInstance<ZKStageCategory>::Get(),
                                                        ZKTagCategoryInstance<ZKFieldCategory>::Get());
    m_setupError.clear();
    m_askedStageUid = 0;
    if (const auto* args = dynamic_cast<const ZKIngameSceneArgs*>(argument))
    {
        m_waitForLoaded = args->WaitForLoaded;
        m_autoPlay = args->AutoPlay;
        m_entryPaid = args->EntryPaid;
        m_developerStart = args->DeveloperStart;
        // A ready start info is taken as it stands; otherwise one is built from the stage uid or
        // the field level.
        if (args->StartInfo)
        {
            m_startInfo = *args->StartInfo;
            m_askedStageUid = m_startInfo.Setting.StageUID;
        }
        else
        {
            // The player brings every consume item held into the stage.
            const auto& held = ZKIngameSceneParts::Get().InventoryCount;
            // Filled before the builders below are handed m_stages. Without the count hook or the
            // item table the inventory stays empty, and items with a count of 0 are left out.
            if (const ZKItemCategory* items = ZKTagCategoryInstance<ZKItemCategory>::Get(); held && items)
                for (const auto& [uid, item] : items->Datas)
                    if (item && item->itemType() == ZKItemType::Consume)
                        if (const int32_t count = held(uid); count > 0)
                            m_stages->Inventory.push_back({uid, count});
            // The uid goes first, and the level serves only when no stage has that uid: an unknown
            // uid with FieldLevel 12 plays the stage of normal level 12. If neither is found, the
            // uid stays as asked.
            uint32_t stageUid = args->StageUID;
            if (m_stages->FindStage(stageUid) == nullptr && args->FieldLevel > 0)
                if (const auto field = m_stages->FindFieldByLevel(ZKIngameGameKind::Normal, args->FieldLevel))
                    stageUid = field->StageMapUID;
            // Kept apart from m_startInfo because the error text needs the uid even when no start
            // info could be built.
            m_askedStageUid = stageUid;
            const ZKStageData* stage = m_stages->FindStage(stageUid);
            // A PvP stage needs an opponent, so it takes the bot match. All else, including a uid
            // with no stage, goes to the common builder, whose error becomes the set-up error.
            auto built =
                stage && stage->StageMode == ZKStageMode::Pvp
                    ? BuildBotMatch(*m_stages, *stage, stageUid, args->PvpBotIndex, args->PvpRandomFirstTurn)
                    : ZKStageStartInfo::Build(*m_stages, ZKTagCategoryInstance<ZKFieldCategory>::Get(),
                                              ZKTagCategoryInstance<ZKAICategory>::Get(), stageUid,
                                              args->IsInfinite);
            if (built.ok())
                m_startInfo = std::move(*built);
            else
                m_setupError = built.error().ToString();
            // The paid boosters join the items my player starts with, in the order of the list.
            // After a failed build there may be no such player.
            if (ZKIngamePlayerInfo* me = FindMyPlayer(m_startInfo))
                for (const uint32_t boost : args->BoostIDList)
                    me->StartItems.push_back({boost});
        }
        if (args->IsDebugStart)
            m_startInfo.IsDebugStart = true;
    }
    else
        m_setupError = "the in-game scene was entered without a stage";
    m_context = std::make_unique<ZKIngameContext>();
    m_roomClient = nullptr;
    if (const auto* args = dynamic_cast<const ZKIngameSceneArgs*>(argument); args && args->RoomClient)
    {
        m_roomClient = args->RoomClient;
        // Gives the networked mode only for a PvP stage against a person, and null for the rest.
        // The pointer is copied into the lambda, so the factory does not depend on the argument
        // object, but the room client itself must outlive it.
        m_context->SetModeFactory(
            [room = args->RoomClient](const ZKIngameStartInfo& start) -> std::unique_ptr<ZKIngameGameMode>
            {
                if (start.Setting.StageMode != ZKStageMode::Pvp || start.IsBotMatch)
                    return nullptr;
                return std::make_unique<ZKIngameMode_PvpNetwork>(*room);
            });
    }
    m_host = std::make_unique<ZKIngameSceneHost>(m_startInfo);
    // Looks the context up at the time of the call, so the host gets null and not a dangling
    // pointer once the context is released.
    m_host->SetPlayInfo([this]() -> const ZKIngameInfoData*
                        { return m_context ? &m_context->GetInfo() : nullptr; });
    // The controller is made later, by the Tutorial load step, so the host is given a way to ask
    // for it and not its present value, which may be null.
    m_host->SetTutorial([this] { return m_tutorialController.get(); });
    RegisterMessages(true);
    // A play that cannot start is not reported as the place where the player is.
    if (const auto& setPlace = ZKIngameSceneParts::Get().SetPlayPlace; setPlace && m_setupError.empty())
        setPlace(PlayPlaceOf(m_startInfo), m_startInfo.FieldLevel);
    // From here on OnRelease has something to undo; without this mark it returns at once.
    m_setUp = true;
}

// Both directions walk the same list, so what is registered on entry is what gets unregistered on
// release.
void ZKIngameSceneFramework::RegisterMessages(bool on)
{
    for (const MessageId id : SceneMessages)
        on ? RegistReceiver(static_cast<int32_t>(id)) : UnregistReceiver(static_cast<int32_t>(id));
}

// The steps capture this and build on each other: the screen takes the sound system, the effects
// take both, and Wire gathers the host, screen and stages. They report true even when something
// failed, so the load runs to its end and the start routine can tell the player.
void ZKIngameSceneFramework::OnRegisterLoadFunctions(ZKSceneLoadFunctionList& list)
{
    list.Add("Sound",
             [this]
             {
                 m_soundSystem = ZKIngameSceneParts::StartSound("ZKIngameSceneFramework");
                 return true;
             });
    list.Add("MainScreen",
             [this]
             {
                 m_mainUI = ZKIngameSceneParts::CreateMainScreen();
                 m_mainUI->SetActive(true);
                 // The first callback is left empty; the second ties the pause button to the same
                 // request as the Escape key.
                 m_mainUI->Initialize(
                     {}, [this] { RequestPause(); }, m_soundSystem.get(), IsPvp());
                 return true;
             });
    list.Add("Effects",
             [this]
             {
                 m_effectManager = ZKIngameSceneParts::CreateEffectManager();
                 m_effectManager->Initialize(m_soundSystem.get(), m_mainUI.get());
                 return true;
             });
    list.Add("Tutorial",
             [this]
             {
                 m_tutorialController = ZKIngameSceneParts::CreateTutorialController();
                 return true;
             });
    list.Add("Wire",
             [this]
             {
                 m_presentation = ZKIngameSceneParts::CreatePresentation();
                 if (const auto& join = ZKIngameSceneParts::Get().JoinPresentation)
                     join(*m_presentation, *this);
                 ZKIngameContext::Services services;
                 // The services carry plain pointers to objects the scene owns. This is why
                 // OnRelease lets the context go before the screen, the presentation and the host.
                 services.Host = m_host.get();
                 services.Presentation = m_presentation.get();
                 services.Screen = m_mainUI.get();
                 services.Stages = m_stages.get();
                 ZKIngameTableServices::Fill(services);
                 services.CloseItemExplanation = ZKIngameSceneParts::Get().CloseItemExplanation;
                 // These hooks are optional; without one, the service keeps its default value.
                 if (const auto& local = ZKIngameSceneParts::Get().LocalData)
                     services.LocalData = local();
                 if (const auto& quests = ZKIngameSceneParts::Get().Quests)
                     services.Quests = quests();
                 // The screen is checked at the time of the call, since the scene may have dropped
                 // it by then.
                 services.ClosePauseMenu = [this]
                 {
                     if (m_mainUI)
                         m_mainUI->ClosePauseMenu();
                 };
                 // Recorded and not returned: SetupPlay in the next step sees the text and does
                 // not touch a context that was not wired.
                 if (!m_context->Wire(services))
                     m_setupError = "the play's parts could not be wired";
                 return true;
             });
    list.Add("Setup",
             [this]
             {
                 // Other load types pass through without a board being set up. The result is
                 // dropped here because a failure is already in m_setupError.
                 if (m_startInfo.LoadType == ZKIngameLoadType::None ||
                     m_startInfo.LoadType == ZKIngameLoadType::LoadLastStage)
                     SetupPlay();
                 return true;
             });
    // The goods HUD comes with the lobby's goods displays.
    list.Add("GoodsHud", [] { return true; });
    // Comes after the effects and the screen exist, as it uses both. It puts time scale, effects
    // and tutorial focus in their resting state before the first frame of play.
    list.Add("Reset",
             [this]
             {
                 m_restartCount = 0;
                 SetTimeScale(1.0f);
                 m_effectManager->HideAllActive();
                 SetTutorialFocus(false, false, {}, 0.0f);
                 // OnStartedUpdate does not tick the tutorial before this point, and OnRelease
                 // turns it off again.
                 m_tutorialUpdateEnabled = true;
                 return true;
             });
    list.Add("Music",
             []
             {
                 ZKMusicPlaylist::Start();
                 return true;
             });
}

// Returns false with the reason in m_setupError, whether it was there before or comes from
// SetupGame.
bool ZKIngameSceneFramework::SetupPlay()
{
    if (!m_setupError.empty())
        return false;
    if (const engine::Status status = m_context->SetupGame(m_startInfo, m_startInfo.RandomSeed); !status.ok())
    {
        m_setupError = status.error().ToString();
        return false;
    }
    // The bot is looked up after the set-up because it belongs to the context's play. It may be
    // absent, and then the moves stay with the player.
    if (m_autoPlay)
        if (ZKBlockAI* ai = m_context->GetBlockAI(m_startInfo.MyActorId))
            ai->IsOn = true;
    return true;
}

engine::Routine ZKIngameSceneFramework::OnSceneLoadDoneRoutine()
{
    co_await engine::EndOfFrame{};
}

engine::Routine ZKIngameSceneFramework::OnStartRoutine()
{
    // Undone by the Remove in OnRelease, so the helper does not keep a pointer to a scene that is
    // gone.
    if (ZKInputHelper* input = ZKInputHelper::Instance())
        input->AddLast(this);
    if (!m_setupError.empty())
    {
        // Nothing to play: the player is not left on an empty board, and is
        // told why the stage list comes back.
        engine::Log::Error("ZKIngameSceneFramework: the stage cannot start: " + m_setupError);
        // The uid picks the message: one for a stage that exists but cannot start, one for a uid
        // with no stage. With uid 12 the first reads "Stage 12 cannot start."
        const uint32_t uid = m_askedStageUid;
        const bool exists = m_stages && m_stages->FindStage(uid);
        const std::string why =
            exists
                ? ZKAppEnvironment::GetTextOr(StageCannotStartText,
                                              "Stage {0} cannot start. Back to the home screen.")
                : ZKAppEnvironment::GetTextOr(NoStageText, "There is no stage {0}. Back to the home screen.");
        ZKLoginServices::ShowErrorBox(ZKTextLookup::GetText(ZKLoginScene::ErrorTitleText),
                                      ZKTextFormat::Format(why, uid), false, {});
        // The loaded flag is set on this path too, so nothing that waits for it is left waiting
        // while the scene changes.
        SetLoaded(true);
        GoToField(false);
        co_return;
    }
    if (m_startInfo.LoadType == ZKIngameLoadType::None)
    {
        // The check below spends the paid mark: an entry answered before the scene change is not
        // sent a second time, but later entries are paid for.
        SetLoaded(true);
        // A refused entry has left the scene, which may be gone already.
        if (!std::exchange(m_entryPaid, false) && !EnterPlay(false))
            co_return;
        StartGame();
    }
    else if (m_startInfo.LoadType == ZKIngameLoadType::LoadLastStage)
    {
        // Padded to four digits, so level 37 is logged as "0037". The buffer also holds the
        // longest 32-bit number, 11 characters and the end mark.
        char level[16];
        std::snprintf(level, sizeof level, "%04d", static_cast<int>(m_startInfo.FieldLevel));
        ZKAnalytics::LogEvent("dev_StartLoadLastStage",
                              {{"FieldUID", std::to_string(m_startInfo.FieldUID)},
                               {"FieldLevel", level},
                               {"CommandCount", std::to_string(m_startInfo.Commands.size())},
                               {"InstallerName", ZKAppEnvironment::GetInstallerName()},
                               {"InstallMode", ""}});
        m_mainUI->CloseAllPopups();
        // The flag is left to the callback on purpose: while it is unset, OnStartedUpdate replays
        // the stored commands and does not run normal frames.
        m_context->StartWithCallback([this] { SetLoaded(true); });
    }
    if (m_waitForLoaded)
    {
        // A fresh play has the flag already; a resumed one gets here while the replay is still
        // running, and the fade has to wait for its end.
        co_await engine::Until(std::function<bool()>([this] { return IsLoaded(); }));
        PlayStartFade();
    }
}

// The order matters: the tutorial comes first, even during a replay, and then each early return
// holds back the rest. A replay or an open pause menu thus stops both the play's update and the
// save notices.
void ZKIngameSceneFramework::OnStartedUpdate()
{
    if (!m_context)
        return;
    if (m_tutorialController)
    {
        // Told before the Tick below, so the tutorial works with this frame's state. Without a
        // game mode the play counts as not over.
        const ZKIngameGameMode* mode = m_context->GetGameMode();
        m_tutorialController->SetPlayOver(mode && mode->IsGameOver());
    }
    if (m_tutorialController && m_tutorialUpdateEnabled)
        m_tutorialController->Tick();
    // A stored play replays its commands before it is shown; its callback
    // then sets the loaded flag.
    if (!IsLoaded())
    {
        // Runs a limited batch per frame, so a long replay is spread over several frames and does
        // not block one.
        if (m_context->IsFastForwarding())
            m_context->FastForward(FastForwardUpdatesPerFrame);
        return;
    }
    // Outside PvP the pause popup holds the play; in PvP the turn clock runs on.
    if (!IsPvp() && m_mainUI && m_mainUI->IsPauseMenuShown())
        return;
    // Without a world the frame keeps its default values, and the play is still updated.
    ZKIngameFrame frame;
    if (const engine::World* world = engine::World::Current())
    {
        const engine::Clock& clock = world->GetClock();
        frame.Delta = clock.GetDeltaTime();
        frame.UnscaledDelta = clock.GetUnscaledDeltaTime();
        frame.TimeScale = clock.GetTimeScale();
    }
    m_context->Update(frame);
    // A save's notice never lands in the middle of a move or a PvP turn.
    // A tutorial's step waiting to show gives way to them.
    if (const auto& notices = ZKIngameSceneParts::Get().ShowSaveNotices;
        notices && !IsPvp() && m_context->CanPause() &&
        !(m_tutorialController && m_tutorialController->IsStepShown()))
        notices();
}

bool ZKIngameSceneFramework::OnInputEvent(ZKInputEventType event)
{
    // The controller exists only after its load step, so Escape during the early load does
    // nothing. The event is answered with true in either case.
    if (event == ZKInputEventType::Escape && m_tutorialController)
        RequestPause();
    return true;
}

bool ZKIngameSceneFramework::CanPause() const
{
    // A running tutorial step vetoes the pause; without a controller the play alone decides, and
    // without a context the answer is no.
    const bool stepRunning = m_tutorialController && m_tutorialController->IsStepRunning();
    return !stepRunning && m_context && m_context->CanPause();
}

bool ZKIngameSceneFramework::IsPvp() const
{
    return m_startInfo.GameKind == ZKIngameGameKind::PVP;
}

void ZKIngameSceneFramework::StartGame()
{
    if (m_mainUI)
        m_mainUI->CloseAllPopups();
    // The play's start presentation tells the tutorial when the stage starts.
    if (m_context && !m_context->Start())
        engine::Log::Warning("ZKIngameSceneFramework: the play did not start");
}

// Returns true when the play may go on. On false the scene is being left or the player is being
// asked, so the caller must stop and not touch the play.
bool ZKIngameSceneFramework::EnterPlay(bool isRetry, const ZKIngameRequestBridge::EntryBoosts& boosts)
{
    // Starts as true because the callback does not run when nothing is sent: endless, PvP and
    // resumed plays, or no processor, go on without paying. The locals are captured by reference,
    // which needs the answer to come before SendEntry returns.
    bool entered = true;
    int32_t error = 0;
    ZKIngameRequestBridge::SendEntry(
        m_startInfo, isRetry,
        [&](const ZKIngameResponse& answer)
        {
            entered = answer.Success;
            error = answer.ErrorCode;
        },
        boosts);
    if (entered)
        return true;
    // The entry's own code: a main level's 0 is no heart, 1 a booster not
    // owned, 2 a level not open; a puzzle or Merge Match play's 0 is too few
    // tickets, 1 a level not open.
    using EntryError = ZKEnterNormalStageLevelResponse::Error;
    // Only a refusal for a locked level is overlooked, and only for a normal level; a developer's
    // start without a heart is still refused.
    if (m_developerStart && m_startInfo.GameKind == ZKIngameGameKind::Normal &&
        error == static_cast<int32_t>(EntryError::CannotJoinStage))
    {
        engine::Log::Info("ZKIngameSceneFramework: level " + std::to_string(m_startInfo.FieldLevel) +
                          " is not open to the player; the developer's start plays it unentered");
        return true;
    }
    engine::Log::Error("ZKIngameSceneFramework: the entry of level " +
                       std::to_string(m_startInfo.FieldLevel) + " was refused (error " +
                       std::to_string(error) + ")");
    const auto& refused = ZKIngameSceneParts::Get().RetryRefused;
    // A first entry has no lost play to show a message over, and without the hook there is nobody
    // to show it: both go straight to the field.
    if (!isRetry || !refused)
    {
        GoToField(false);
        return false;
    }
    // A retry is refused over the lost play: the player is told why first.
    const bool noHeart = m_startInfo.GameKind == ZKIngameGameKind::Normal && error == 0;
    // The answer may come after the scene has gone, so the callback checks the weak token before
    // it uses this. With no heart the retry is offered again, which lets the player come back with
    // one; other reasons lead to the field.
    refused(noHeart,
            [this, noHeart, alive = std::weak_ptr<bool>(m_alive)]
            {
                if (alive.expired())
                    return;
                if (noHeart && m_host)
                    m_host->OfferRetryAgain();
                else
                    GoToField(false);
            });
    return false;
}

// Sends its own record and not a bridge entry, because the stage is known only from the answer:
// the start info is built from the level and map uid that come back. On failure it leaves for the
// field.
void ZKIngameSceneFramework::EnterNextMergeMatch()
{
    const auto& current = ZKIngameSceneParts::Get().MergeMatchLevel;
    auto request = std::make_shared<ZKEnterMergeMatchRequest>();
    request->Level = current ? current() : 0;
    std::shared_ptr<const ZKEnterMergeMatchResponse> answer;
    // The answer is stored through a local reference, so it has to arrive before Send returns. No
    // processor or a response of another type leaves it null, which counts as refused.
    if (ZKRequestSender::GetProcessor())
        ZKRequestSender::Send(request,
                              [&answer](const ZKRequestRecordPtr& r)
                              {
                                  if (ZKRecordAs<ZKEnterMergeMatchResponse>(r))
                                      answer = std::static_pointer_cast<const ZKEnterMergeMatchResponse>(r);
                              });
    if (!answer || !answer->IsSuccess)
    {
        engine::Log::Warning("ZKIngameSceneFramework: the Merge Match level " +
                             std::to_string(request->Level) + " was not entered; back to the field");
        GoToField(false);
        return;
    }
    const auto field = m_stages->FindFieldByLevel(ZKIngameGameKind::MergeMatch, answer->Level);
    // A level without a field is turned into an error of the same type, so both failures share the
    // handling below.
    auto built =
        field ? ZKIngameStartInfoBuilder::BuildFromField(*m_stages, 0, false, *field, answer->StageMapUID, {},
                                                         0, ZKIngameGameKind::MergeMatch)
              : engine::Result<ZKIngameStartInfo>(engine::MakeError("no Merge Match field of that level"));
    if (!built.ok())
    {
        engine::Log::Error("ZKIngameSceneFramework: the Merge Match level " + std::to_string(answer->Level) +
                           " cannot start: " + built.error().ToString());
        ZKLoginServices::ShowErrorBox(ZKTextLookup::GetText(ZKLoginScene::ErrorTitleText),
                                      ZKTextLookup::GetText(ZKLoginScene::LoginFailedText), false, {});
        GoToField(false);
        return;
    }
    // The entry has been paid by the request above, so the play starts without going through
    // EnterPlay.
    m_startInfo = std::move(*built);
    RestartWithStartInfo();
    StartGame();
}

void ZKIngameSceneFramework::RequestPause()
{
    if (CanPause() && m_mainUI)
        m_mainUI->OpenPauseMenu([this] { GiveUpFromPause(); });
}

void ZKIngameSceneFramework::GiveUpFromPause()
{
    if (m_context)
        m_context->GiveUp();
}

// Reuses the context and the parts for another play. The caller must have put the new start into
// m_startInfo first, and must call StartGame afterwards.
void ZKIngameSceneFramework::RestartWithStartInfo()
{
    SetTimeScale(1.0f);
    if (!m_context)
        return;
    if (m_effectManager)
        m_effectManager->HideAllActive();
    m_setupError.clear();
    // The restart mirrors SetupPlay: the seed comes from the start info, and the bot is switched
    // on again for the new play. A failure leaves its reason in m_setupError.
    if (const engine::Status status = m_context->Restart(m_startInfo, m_startInfo.RandomSeed); !status.ok())
        m_setupError = status.error().ToString();
    else if (m_autoPlay)
        if (ZKBlockAI* ai = m_context->GetBlockAI(m_startInfo.MyActorId))
            ai->IsOn = true;
    SetTutorialFocus(false, false, {}, 0.0f);
}

// Reads the game kind for the tab to open, so it has to run before OnRelease empties m_startInfo.
void ZKIngameSceneFramework::GoToField(bool isWin)
{
    if (ZKUILoading* loading = ZKUILoading::Get())
        loading->SetLoadingType(ZKLoadingType::SingleToField);
    auto args = std::make_shared<ZKFieldSceneArgs>();
    args->ReturnFromPlay = true;
    args->IsMyWin = isWin;
    args->StartTab = TabAfter(m_startInfo.GameKind);
    NextScene(ZKSceneType::InField, args, false, ZKLoadingShowType::All);
}

// Holds the input lock until the loading screen is gone, then lets two more frames pass before
// leaving. m_waitLocked tells OnRelease that the lock is still held if the routine is cut off in
// between.
engine::Routine ZKIngameSceneFramework::WaitLoadingThenGoToField(bool isWin)
{
    DirectLock(true);
    m_waitLocked = true;
    co_await engine::EndOfFrame{};
    // Asked anew each frame, as the loading screen may vanish during the wait; none at all counts
    // as finished.
    while (ZKUILoading::Get() && ZKUILoading::Get()->IsActive())
        co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    m_waitLocked = false;
    DirectLock(false);
    GoToField(isWin);
}

void ZKIngameSceneFramework::ShowStoryFade(bool fadeIn, float duration)
{
    // The result screen owns the backdrop: a late fade-out would uncover it.
    const ZKIngameGameMode* mode = m_context ? m_context->GetGameMode() : nullptr;
    // Only the fade-out is held back; a fade-in still goes through on the result screen.
    if (!fadeIn && mode && mode->CurrentKind() == ZKIngameProcessKind::ResultGame)
        return;
    if (m_mainUI)
        m_mainUI->ShowStoryFade(fadeIn, duration);
}

void ZKIngameSceneFramework::SetTutorialFocus(bool on, bool raise, const std::vector<ZKGridPoint>& points,
                                              float delay)
{
    // Passes on changes of state only. A second "on" with other points has no effect, so the focus
    // must go off before it can move.
    if (on == m_tutorialFocusOn)
        return;
    m_tutorialFocusOn = on;
    if (m_mainUI)
        m_mainUI->SetTutorialFocus(on, raise, points, delay);
}

// Hands the play the inventory's current count for each bought consume item and not the amount of
// the grant, so the inventory has to be updated before this runs. Other item types are skipped,
// and an empty list is not sent.
void ZKIngameSceneFramework::ApplyBoughtItems(const std::vector<ZKItemGrant>& bought)
{
    const auto& count = ZKIngameSceneParts::Get().InventoryCount;
    const ZKItemCategory* items = ZKTagCategoryInstance<ZKItemCategory>::Get();
    if (!m_context || !count || !items)
        return;
    std::vector<std::pair<uint32_t, int32_t>> held;
    for (const ZKItemGrant& grant : bought)
        if (const ZKItemData* item = items->GetItemByUID(grant.ItemUID);
            item && item->itemType() == ZKItemType::Consume)
            held.emplace_back(grant.ItemUID, count(grant.ItemUID));
    if (!held.empty())
        m_context->ApplyBoughtItems(held);
}

// The id decides which type the message is cast to, so a new case must pair the id with its own
// message type.
void ZKIngameSceneFramework::OnMessageProc(const ZKUIMessage& message)
{
    switch (static_cast<MessageId>(message.GetId()))
    {
    case MessageId::EndStage:
    {
        // Merge Match is tested first: it goes on to its next level inside this scene, so its win
        // and wait flags are not read.
        const auto& end = As<ZKEndStageUIMessage>(message);
        if (end.IsMergeMatch)
            EnterNextMergeMatch();
        else if (end.WaitForLoading)
            StartRoutine(WaitLoadingThenGoToField(end.IsWin));
        else
            GoToField(end.IsWin);
        return;
    }
    case MessageId::StartStageImmediate:
    {
        const auto& again = As<ZKStartStageImmediateMessage>(message);
        if (!again.StartInfo)
        {
            GoToField(false);
            return;
        }
        // Set before EnterPlay, which reads the level and game kind from it, both for the entry
        // and for the tab to return to when refused.
        m_startInfo = *again.StartInfo;
        if (!EnterPlay(again.IsRetry, {again.BoostIDList, again.FreeBoostID}))
            return;
        // Stays up through the restart and the start, and is lowered right after, so the next
        // restart does not inherit it.
        if (again.KeepViews)
            m_keepViewsOnRestart = true;
        RestartWithStartInfo();
        // Counts the restarts of this message alone; moving on to the next Merge Match level does
        // not add to it. At the limit the count goes back to 0 and the cached resources are let
        // go.
        if (++m_restartCount >= RestartsPerCleanup)
        {
            m_restartCount = 0;
            ZKResourceCache::PurgeExpired();
            ZKResourceLoaderRegistry::ReleaseAll();
        }
        StartGame();
        m_keepViewsOnRestart = false;
        return;
    }
    case MessageId::StartStoryTelling:
        ShowStoryFade(true, As<ZKStartStoryTellingMessage>(message).Duration);
        return;
    case MessageId::EndStoryTelling:
        ShowStoryFade(false, As<ZKEndStoryTellingMessage>(message).Duration);
        return;
    case MessageId::TutorialFocusBlock:
    {
        const auto& focus = As<ZKTutorialFocusBlockMessage>(message);
        SetTutorialFocus(focus.On, focus.Raise, focus.Points, focus.Delay);
        return;
    }
    case MessageId::GoldShopBuySuccess:
        // A purchase may come without a reward or without an item list, and then there is nothing
        // to tell the play.
        if (const auto& bought = As<ZKGoldShopBuySuccessMessage>(message).Reward; bought && bought->ItemList)
            ApplyBoughtItems(*bought->ItemList);
        return;
    case MessageId::SkipTutorial:
        // The play owns what a skip undoes: the block-select mode or the
        // item explanation.
        if (m_context)
            m_context->OnSkipTutorial(As<ZKSkipTutorialMessage>(message).TutorialUid);
        return;
    default: // the scene registers for the messages above only
        return;
    }
}

// Passes the real time along with the pause state, and does nothing before a game mode exists.
void ZKIngameSceneFramework::OnPause(bool paused)
{
    const engine::World* world = engine::World::Current();
    if (!m_context || !world || !m_context->GetGameMode())
        return;
    m_context->GetGameMode()->OnApplicationPause(paused, world->GetClock().GetRealtimeSinceStartup());
}

// Takes things down in order of dependence: input, messages and the room first, then the context,
// and after it the parts whose pointers the context was given.
void ZKIngameSceneFramework::OnRelease()
{
    // Once: the destructor asks again for a scene the manager released.
    if (!m_setUp)
        return;
    m_setUp = false;
    // A wait cut short by the release leaves no lock behind.
    if (m_waitLocked)
    {
        m_waitLocked = false;
        DirectLock(false);
    }
    if (ZKInputHelper* input = ZKInputHelper::Instance())
        input->Remove(this);
    SetTimeScale(1.0f);
    RegisterMessages(false);
    m_startInfo = {};
    // Has to come before the context is released, because the room is told whether the play was
    // cleared. Without a context it is told no.
    if (m_roomClient)
        m_roomClient->LeaveRoomAndDisconnect(m_context && m_context->GetState().IsClear);
    m_roomClient = nullptr;
    ReleaseAndForget(m_context);
    ReleaseAndForget(m_effectManager);
    ReleaseAndForget(m_tutorialController);
    ReleaseAndForget(m_soundSystem);
    if (m_mainUI)
    {
        // The screen has no Release of its own: it forgets the play and is hidden before the scene
        // drops it.
        m_mainUI->Clear();
        m_mainUI->SetActive(false);
        m_mainUI.reset();
    }
    m_presentation.reset();
    m_host.reset();
    m_tutorialFocusOn = false;
    m_tutorialUpdateEnabled = false;
}

// Empty when there is no source or no such stage; OnDraw then leaves the name line out.
std::string ZKIngameSceneFramework::StageName() const
{
    if (m_stages)
        if (const ZKStageData* stage = m_stages->FindStage(m_startInfo.Setting.StageUID))
            return ZKIngameStageName(stage->UID, stage->NameTool);
    return {};
}

void ZKIngameSceneFramework::OnDraw(engine::DrawList& list)
{
    const float w = static_cast<float>(ZKAppEnvironment::GetReferenceWidth());
    const float h = static_cast<float>(ZKAppEnvironment::GetReferenceHeight());
    list.SetClearColor({30, 40, 90, 255});
    list.VerticalGradient({0, 0, w, h}, {70, 90, 170, 255}, {30, 40, 90, 255});
    if (m_mainUI && m_mainUI->Draw(list))
        return;
    // Where the board would be drawn: only without a screen that draws it,
    // or it shows as a dark square around the board views.
    const float side = w - 120;
    // A centred square with a margin of 60 on both sides: for a width of 1080 and a height of 1920
    // the side is 960 and the top is at (1920 - 960) / 2 = 480.
    list.Quad({60, (h - side) / 2, side, side}, {0, 0, 0, 90});
    const std::string name = StageName();
    // The board views are drawn over this, from the middle of the screen;
    // the lines above them stand in for the HUD.
    list.Text(ZKTextFormat::Format(ZKAppEnvironment::GetTextOr(StandInStageText, "Stage {0}"),
                                   m_startInfo.Setting.StageUID),
              {0, 40, w, 64}, 52, {255, 255, 255, 255}, engine::TextAlign::Center);
    if (!name.empty())
        list.Text(name, {0, 110, w, 48}, 36, {250, 240, 200, 255}, engine::TextAlign::Center);
    // The moves belong to a running play, so the line waits until there is a game mode.
    if (m_context && m_context->GetGameMode())
        list.Text(ZKTextFormat::Format(ZKAppEnvironment::GetTextOr(StandInMovesText, "Moves left {0}"),
                                       m_context->GetInfo().RemainMoveTurn),
                  {0, 170, w, 48}, 36, {255, 255, 255, 255}, engine::TextAlign::Center);
}
