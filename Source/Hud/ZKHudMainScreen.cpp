/*
 * Ties the in-game HUD to whichever play the current scene holds. A small component on the
 * screen's object calls Follow on its Update; Follow asks the play source for a play and its key,
 * and sets the screen up again when the key differs from the last one. Most other methods are
 * calls from the scene passed on to the screen, and many of them are dropped until the screen has
 * a play. The pause menu goes through the popup manager instead, with an opener shared by all
 * screens.
 */
#include "ZKHudMainScreen.h"

#include "ZKAppContext.h"
#include "ZKAtlasLibrary.h"
#include "ZKBoardModel.h"
#include "ZKContentsCommonData.h"
#include "ZKFieldData.h"
#include "ZKHudPlay.h"
#include "ZKIStartInfoSource.h"
#include "ZKIngameContext.h"
#include "ZKIngameSceneFramework.h"
#include "ZKIngameSceneParts.h"
#include "ZKPopupManager.h"
#include "ZKSceneFrameworkManager.h"
#include "ZKSingleton.h"
#include "ZKStageData.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTextLookup.h"
#include "ZKUIActorObject.h"
#include "ZKUIBoard.h"
#include "ZKUIIngameMain.h"
#include "ZKUIPvpDisconnectPanel.h"
#include "ZKViewPresentation.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/TextMetrics.h"

#include <algorithm>

namespace
{
// Keeps the screen on the play the scene holds, checked every frame.
class ZKHudFollower final : public engine::Component
{
public:
    // A plain pointer back to the screen part. The constructor sets it right after adding the
    // component, and the destructor clears it before the part goes away.
    ZKHudMainScreen* Owner = nullptr;

protected:
    void Update() override
    {
        if (Owner)
            Owner->Follow();
    }
};

// The board view of the scene's play, looked up on every call: the scene
// may have let go of its views since the play was found.
ZKUIBoard* SceneBoardView()
{
    // Each step may come up empty: no manager, a current framework that is not the in-game scene
    // (the cast gives null), no context yet, or another kind of presentation. Any of these ends in
    // a null board view, not in a failure.
    auto* manager = ZKSingleton<ZKSceneFrameworkManager>::Instance();
    auto* scene = manager ? dynamic_cast<ZKIngameSceneFramework*>(manager->CurrentFramework()) : nullptr;
    ZKIngameContext* context = scene ? scene->GetContext() : nullptr;
    auto* view = context ? dynamic_cast<ZKViewPresentation*>(context->GetServices().Presentation) : nullptr;
    return view ? view->GetBoardView() : nullptr;
}
} // namespace

ZKHudMainScreen::ZKHudMainScreen(PlaySource source) : m_source(std::move(source))
{
    // Without a current world no screen is made and m_screen stays empty, which is why the methods
    // below test the handle before they use it.
    if (engine::World* world = engine::World::Current())
    {
        ZKUIIngameMain* screen = ZKUIIngameMain::Create(*world);
        screen->GetObject().AddComponent<ZKHudFollower>()->Owner = this;
        m_screen = screen;
    }
}

ZKHudMainScreen::~ZKHudMainScreen()
{
    // The menu's answers reach the scene that goes with this screen.
    ClosePauseMenu();
    if (ZKUIIngameMain* screen = m_screen.Get())
    {
        // The release comes first, while the screen's object and the disconnect panel are both
        // still there.
        screen->Release();
        // The disconnect panel stands in the in-game layer, outside the screen.
        if (engine::Object* panel = screen->_disconnectPanel.Get();
            panel && !panel->GetTransform().IsChildOf(screen->GetObject().GetTransform()))
            panel->Destroy();
        // Cutting the link keeps the follower from calling Follow on a destroyed part, however
        // long the object itself takes to go.
        if (auto* follower = screen->GetObject().GetComponent<ZKHudFollower>())
            follower->Owner = nullptr;
        screen->GetObject().Destroy();
    }
}

void ZKHudMainScreen::Register()
{
    // The scene gets a new screen on each call, with a play source of its own, and owns it through
    // the returned pointer.
    ZKIngameSceneParts::Get().MainScreen = [] { return std::make_unique<ZKHudMainScreen>(ScenePlay()); };
}

ZKHudMainScreen::PlaySource ZKHudMainScreen::ScenePlay()
{
    // The function captures nothing and looks the scene up on each call, so it holds no pointer to
    // a scene that may be gone by the next one.
    return {[](uint64_t& key) -> std::optional<ZKHudPlay>
            {
                auto* manager = ZKSingleton<ZKSceneFrameworkManager>::Instance();
                auto* scene =
                    manager ? dynamic_cast<ZKIngameSceneFramework*>(manager->CurrentFramework()) : nullptr;
                ZKIngameContext* context = scene ? scene->GetContext() : nullptr;
                // A play that is fast-forwarding counts as no play. Follow then leaves the screen
                // and its key alone, and does the set-up on the first call after the replay ends.
                if (!context || !context->GetGameMode() || context->IsFastForwarding())
                    return std::nullopt;
                // A new set-up makes a new game mode; the restart count tells
                // a restart that happened to get the same address apart.
                key = reinterpret_cast<uintptr_t>(context->GetGameMode()) ^
                      (static_cast<uint64_t>(scene->GetRestartCount()) << 48);
                ZKHudPlay play;
                // The records are borrowed from the context by address. The play must not be used
                // once that context is gone.
                play.Info = &context->GetInfo();
                play.Actors = &context->GetActors();
                play.Start = &context->GetStartInfo();
                play.Board = &context->GetBoard();
                play.Input = &context->GetInputController();
                // This stores the function itself, not its result, so the view is found anew
                // whenever the screen asks for it.
                play.BoardView = SceneBoardView;
                const ZKIngameContext::Services& services = context->GetServices();
                play.Properties = services.Properties;
                play.Items = services.Items;
                // These tables are optional. Where one is missing, the field keeps the default
                // from ZKHudPlay: level 0, map 0 or a normal stage.
                if (services.ContentsCommon)
                    play.UseConsumeStartLevel = services.ContentsCommon->UseConsumeStartLevel;
                if (const ZKFieldCategory* fields = ZKTagCategoryInstance<ZKFieldCategory>::Get())
                    play.MergeMatchTutorialStageMapUID = fields->MMTutorialStageMapUID;
                // Info was set from a reference above, so it can be read here without a test.
                // Follow does test it, because another play source may leave it null.
                if (services.Stages)
                    if (const ZKStageData* stage = services.Stages->FindStage(play.Info->StageUID))
                        play.StageType = stage->StageType;
                return play;
            }};
}

ZKUIIngameMain* ZKHudMainScreen::GetScreen() const
{
    return m_screen.Get();
}

void ZKHudMainScreen::Follow()
{
    ZKUIIngameMain* screen = m_screen.Get();
    if (!screen || !m_source.Find)
        return;
    // The key starts at 0 and the source fills it in. As m_key also starts at 0, a key of 0 would
    // read as already shown, so a source has to give a non-zero key for a play.
    uint64_t key = 0;
    std::optional<ZKHudPlay> play = m_source.Find(key);
    // Finding no play does not reset m_key. If the same play is found again later, its key still
    // matches and the screen is not set up a second time.
    if (!play || key == m_key)
        return;
    m_key = key;
    // No panel holds the clock after a set-up, so the first SetCurrentTimeSlider call picks the
    // actor's panel even if the same actor id had it in the last play.
    m_clockActor = -1;
    // The settings come before the calls below, which adjust the screen for the play just given to
    // it.
    screen->Settings(*play);
    // A play set up after a replay has points the replay sent while the
    // screen showed no play; the score starts from them, not from 0.
    if (play->Info)
        screen->SetGradePoint(play->Info->MergeMatchBoardPoints);
    screen->SetNotBGGroupHide(false);
    // The start shows no locker here: the board takes touches at once.
    screen->SetActiveStartGameLocker(false);
}

void ZKHudMainScreen::SetActive(bool active)
{
    if (ZKUIIngameMain* screen = m_screen.Get(); screen && screen->GetObject().IsActiveSelf() != active)
        screen->GetObject().SetActive(active);
}

void ZKHudMainScreen::Initialize(Callback /*onFirst*/, Callback onPause, ZKIIngameSound* /*sound*/,
                                 bool isPvp)
{
    if (ZKUIIngameMain* screen = m_screen.Get())
        screen->Initialize(nullptr, std::move(onPause), isPvp);
}

void ZKHudMainScreen::Clear()
{
    // Forgetting the key makes the next Follow set the screen up again, even for the very play it
    // showed before the clear.
    m_key = 0;
    m_clockActor = -1;
    if (ZKUIIngameMain* screen = m_screen.Get())
        screen->Clear();
}

void ZKHudMainScreen::ShowStoryFade(bool fadeIn, float duration)
{
    if (ZKUIIngameMain* screen = m_screen.Get())
        screen->PlayFadeBGDirect(fadeIn, duration);
}

// The focus locks every cell but the focus cells on the play's board view
// and raises the board's panels; a duration fades the locker in or out over
// it. Nothing shows while the play replays without presentation (the source
// then finds no play).
void ZKHudMainScreen::SetTutorialFocus(bool on, bool raise, const std::vector<ZKGridPoint>& points,
                                       float delay)
{
    ZKUIIngameMain* screen = m_screen.Get();
    uint64_t key = 0;
    // This search only asks whether there is a play to focus on, and its key is not used. Follow
    // makes its own search and compares the key there.
    if (!screen || !m_source.Find || !m_source.Find(key))
        return;
    // The screen acts on the play it shows: set it up first when the focus
    // comes before this frame's check.
    Follow();
    screen->SetTutorialFocus(on, raise, points, delay);
}

// The play's turn states reach the screen only once it shows their play:
// a turn used before the set-up is in the count the set-up reads.
void ZKHudMainScreen::DecMoveTurnCount()
{
    if (ZKUIIngameMain* screen = m_screen.Get(); screen && screen->HasPlay())
        screen->DecMoveTurnCount();
}

void ZKHudMainScreen::PlayDecMoveTurnAlarm()
{
    if (ZKUIIngameMain* screen = m_screen.Get(); screen && screen->HasPlay())
        screen->PlayDecMoveTurnAlarm();
}

void ZKHudMainScreen::UpdateRemainMoveTurnLabel()
{
    if (ZKUIIngameMain* screen = m_screen.Get(); screen && screen->HasPlay())
        screen->UpdateRemainMoveTurnLabel();
}

// The clock of a new turn owner also moves the time bar to that actor's panel.
void ZKHudMainScreen::SetCurrentTimeSlider(int32_t actorId, float ratio, float remainSeconds)
{
    ZKUIIngameMain* screen = m_screen.Get();
    if (!screen || !screen->HasPlay())
        return;
    // The panel is switched only when the owner changes: with actor 1 on the clock, further calls
    // for 1 skip this and the first call for 2 switches. The new id is kept only if the screen
    // accepted it, so a refused switch is tried again on the next call.
    if (actorId != m_clockActor && screen->SetCurrentPlayerUI(actorId))
        m_clockActor = actorId;
    screen->SetCurrentTimeSlider(actorId, ratio, remainSeconds);
}

// Every new turn plays the turn owner's direct, the same actor's again too.
bool ZKHudMainScreen::SetCurrentPlayerUI(int32_t actorId)
{
    ZKUIIngameMain* screen = ShownScreen();
    if (!screen || !screen->SetCurrentPlayerUI(actorId))
        return false;
    // Noting the actor here keeps the next clock call for the same actor from starting the turn
    // direct a second time.
    m_clockActor = actorId;
    return true;
}

void ZKHudMainScreen::SyncCurrSkillCollectCount(ZKActorSide side)
{
    if (ZKUIIngameMain* screen = m_screen.Get(); screen && screen->HasPlay())
        screen->SyncCurrSkillCollectCount(side);
}

namespace
{
// One opener serves every screen and outlasts them, so it need not be set again for each scene. It
// is empty until SetPauseMenuOpener is called, and can be emptied again by passing an empty
// function.
ZKHudMainScreen::PauseMenuOpener s_pauseMenuOpener;
}

void ZKHudMainScreen::SetPauseMenuOpener(PauseMenuOpener opener)
{
    s_pauseMenuOpener = std::move(opener);
}

void ZKHudMainScreen::OpenPauseMenu(Callback onGiveUp)
{
    ZKPopupManager* popups = ZKPopupManager::Instance();
    // A second request while the menu is up does nothing, and its give-up callback is dropped; the
    // open menu keeps the one it was given.
    if (!popups || !s_pauseMenuOpener || popups->IsPopupShown(ZKPopupType::IngamePause))
        return;
    uint64_t key = 0;
    // The menu opens even when no play is found. The opener then gets an empty optional and must
    // test it before reading the play.
    const std::optional<ZKHudPlay> play = m_source.Find ? m_source.Find(key) : std::nullopt;
    s_pauseMenuOpener(play, std::move(onGiveUp));
}

bool ZKHudMainScreen::IsPauseMenuShown() const
{
    const ZKPopupManager* popups = ZKPopupManager::Instance();
    return popups && popups->IsPopupShown(ZKPopupType::IngamePause);
}

void ZKHudMainScreen::ClosePauseMenu()
{
    if (ZKPopupManager* popups = ZKPopupManager::Instance())
        popups->ClosePopup(ZKPopupType::IngamePause);
}

void ZKHudMainScreen::CloseAllPopups()
{
    if (ZKPopupManager* popups = ZKPopupManager::Instance())
        popups->CloseAllPopups();
}
ZKUIIngameMain* ZKHudMainScreen::ShownScreen() const
{
    // The test asks the screen itself, not the play source, so passing a call on costs no search
    // through the scene. The pointer is meant for the call at hand and is fetched anew each time.
    ZKUIIngameMain* screen = m_screen.Get();
    return screen && screen->HasPlay() ? screen : nullptr;
}

void ZKHudMainScreen::ShowRemainTurnBalloon(int32_t turns)
{
    if (ZKUIIngameMain* screen = ShownScreen())
        screen->ShowRemainTurnBalloon(turns);
}

void ZKHudMainScreen::ShowEmotionBalloon(int32_t actorId, uint32_t emotionUid)
{
    if (ZKUIIngameMain* screen = ShownScreen())
        if (ZKUIActorObject* panel = screen->GetUIActorObjectByPlayerID(actorId))
            panel->ShwoEmotionBalloon(emotionUid);
}

void ZKHudMainScreen::ShowPvpDisconnect(uint32_t subjectTextId, uint32_t messageTextId, int32_t remainSeconds)
{
    if (ZKUIIngameMain* screen = ShownScreen())
        screen->SetPvpDisconnectContext(ZKTextLookup::GetText(subjectTextId),
                                        ZKUIPvpDisconnectPanel::Message(messageTextId, remainSeconds));
}

void ZKHudMainScreen::HidePvpDisconnect()
{
    if (ZKUIIngameMain* screen = ShownScreen())
        screen->DeactivePvpDisconnectPanel();
}

void ZKHudMainScreen::PlaySelectedBlockDirect(ZKGridPoint cell)
{
    if (ZKUIIngameMain* screen = ShownScreen())
        screen->PlaySelectedBlockDirect(cell);
}

void ZKHudMainScreen::StopSelectedBlockDirect()
{
    if (ZKUIIngameMain* screen = ShownScreen())
        screen->StopSelectedBlockDirect();
}

void ZKHudMainScreen::StartBlockSelectMode(ZKActorSide side, uint32_t skillUid, uint32_t itemUid)
{
    ZKUIIngameMain* screen = ShownScreen();
    if (!screen)
        return;
    // The side and ids are handed over before the mode starts, so the screen already knows what
    // the selection is for.
    screen->SetUserSelectModeFlag(side, skillUid, itemUid);
    screen->StartBlockSelectMode(false);
    // The item id alone decides which cancel button shows, and just one of the two is on. An
    // itemUid of 7 shows the item's button; an itemUid of 0 means a skill and shows the skill's.
    screen->SetActiveItemCancelBtn(itemUid != 0);
    screen->SetActiveSkillCancelBtn(itemUid == 0);
    screen->SetBlockModeCancelBtnPosition(skillUid, itemUid, side);
}

void ZKHudMainScreen::CancelBlockSelectMode()
{
    if (ZKUIIngameMain* screen = ShownScreen())
        screen->CancelBlockSelectMode();
}

void ZKHudMainScreen::SetItemCount(int32_t actorId, uint32_t itemUid, int32_t count, int32_t freeCount)
{
    if (ZKUIIngameMain* screen = ShownScreen())
        if (ZKUIActorObject* panel = screen->GetUIActorObjectByPlayerID(actorId))
            panel->SetItemCountByID(itemUid, count, freeCount);
}

void ZKHudMainScreen::SetActiveFinishTimeDirectGroup(bool on)
{
    if (ZKUIIngameMain* screen = ShownScreen())
        screen->SetActiveFinishTimeDirectGroup(on);
}

void ZKHudMainScreen::SetFinishTimeSkipFunc(std::function<void()> onSkip)
{
    if (ZKUIIngameMain* screen = ShownScreen())
        screen->SetFinishTimeSkipFunc(std::move(onSkip));
}

void ZKHudMainScreen::SetActiveFinishTimeSkipBtn(bool on)
{
    if (ZKUIIngameMain* screen = ShownScreen())
        screen->SetActiveFinishTimeSkipBtn(on);
}

void ZKHudMainScreen::PlayFinishTimeSkipButtonDirect()
{
    if (ZKUIIngameMain* screen = ShownScreen())
        screen->PlayFinishTimeSkipButtonDirect();
}

void ZKHudMainScreen::SettingForGoldUI()
{
    if (ZKUIIngameMain* screen = ShownScreen())
        screen->SettingForGoldUI();
}

void ZKHudMainScreen::SetRewardGold(int32_t gold)
{
    if (ZKUIIngameMain* screen = ShownScreen())
        screen->SetRewardGold(gold);
}

void ZKHudMainScreen::SetGoldNoDirect(int32_t gold)
{
    if (ZKUIIngameMain* screen = ShownScreen())
        screen->SetGoldNoDirect(gold);
}

void ZKHudMainScreen::SetActiveActorManagerAlpha(bool on)
{
    if (ZKUIIngameMain* screen = ShownScreen())
        screen->SetActiveActorManagerAlpha(on);
}

bool ZKHudMainScreen::OnPointer(const engine::InputEvent& event, double time)
{
    ZKUIIngameMain* screen = m_screen.Get();
    // Before a play is shown the answer is false and the screen never sees the event.
    return screen && screen->HasPlay() && screen->OnPointer(event, time);
}

bool ZKHudMainScreen::Draw(engine::DrawList& list)
{
    ZKUIIngameMain* screen = m_screen.Get();
    ZKAtlasLibrary* atlases = ZKAtlasLibrary::Shared();
    engine::Platform* platform = ZKAppContext::Get().Platform;
    // Drawing does not ask for a play, unlike the pointer path above; it needs the screen, the
    // shared atlases and the platform. False tells the caller that nothing was drawn.
    if (!screen || !atlases || !platform)
        return false;
    // The metrics are made from the platform for this one draw, so they follow whichever platform
    // the app context holds at the time.
    engine::ui::PlatformTextMetrics metrics(*platform);
    screen->Draw(list, *atlases, metrics);
    return true;
}
