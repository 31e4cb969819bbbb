/*
 * Builds the in-game screen and carries out what the game flow asks of it, handing most calls on
 * to the top info, the actor panels, the selection banner or the board view. Create builds the
 * tree and ends in Awake, Initialize takes the actions and sets the album, and Settings takes a
 * play, resets the screen and lays it out around the board frame. Many calls return at once while
 * m_ignoreDirect is set. Grade points are gathered and paid out in Update, and Clear lets go of
 * the play.
 */
#include "ZKUIIngameMain.h"

#include "engine/ui/EffectDraw.h"

#include "ZKUIBoard.h"

#include "UIIngameMergeMatchGoldUIInfo.h"
#include "ZKActorSkillSet.h"
#include "ZKBoardCoordinateMapper.h"
#include "ZKAlbumUIManager.h"
#include "ZKBoardModel.h"
#include "ZKGamePropertyData.h"
#include "ZKHudBuild.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameStartInfo.h"
#include "ZKPlayerInputController.h"
#include "ZKTextLookup.h"
#include "ZKUIActorObject.h"
#include "ZKUIBlockSelectInfo.h"
#include "ZKUIBlockSelectModeGroup.h"
#include "ZKUIBlockSelectModeObject.h"
#include "ZKUIBoard.h"
#include "ZKUIGlobalCommonAutoHide.h"
#include "ZKUIIngameFocusBlock.h"
#include "ZKUIIngameGoldInfo.h"
#include "ZKUIIngameSkipBtn.h"
#include "ZKUIIngameTimeLineEffect.h"
#include "ZKUIIngameTopInfo.h"
#include "ZKUIItemObject.h"
#include "ZKUIPvpDisconnectPanel.h"
#include "ZKUIRoot.h"
#include "ZKUIUtilText.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <utility>

namespace
{
// The screen draws through its own root, seen from the origin.
constexpr engine::Vector3 kEye{};
using B = ZKHudBuild;

// Compares with the object's own flag, not with its state in the hierarchy, so a part under a
// hidden parent can still be prepared. An empty handle or an unchanged state does nothing.
void Show(const engine::Handle<engine::Object>& object, bool on)
{
    if (engine::Object* o = object.Get(); o && o->IsActiveSelf() != on)
        o->SetActive(on);
}

// The sprite is centred on its parent. A caller that wants it elsewhere moves its object
// afterwards, as Create does with the two strips.
engine::ui::Sprite* Plain(engine::Object& parent, std::string name, engine::Vector2 size, engine::Color color,
                          int depth, bool active = true)
{
    engine::ui::Sprite* sprite = B::AddSprite(parent, std::move(name), "", "", size, {}, depth);
    sprite->SetColor(color);
    sprite->GetObject().SetActive(active);
    return sprite;
}
// The album's character by the board's top corner, and the cover that
// stands in for it in PvP, where the character is not shown.
void BuildAlbumGroup(ZKUIIngameMain& screen, engine::Object& group)
{
    engine::Object* parent = B::Child(group, "AlbumParent", ZKUIIngameMain::AlbumParentPosition);
    screen.m_AlbumParent = parent;
    screen.m_AlbumUIManager = ZKAlbumUIManager::Create(*parent);
    // Stands at the same place as the album and starts off; Initialize shows it for PvP.
    engine::Object* lock = B::Child(group, "PvpAlbumLockPanel", ZKUIIngameMain::AlbumParentPosition, false);
    screen._pvpAlbumLockPanel = lock;
}

// The layer the chosen item's button is lifted to, with its own panel over
// the dim; shown only while a button stands on it.
ZKUIBlockSelectModeGroup* CreateBlockSelectLift(engine::Object& parent)
{
    engine::Object* lift = B::Child(parent, "BlockSelectModeGroup", {}, false);
    lift->AddComponent<engine::ui::Panel>()->SetDepth(ZKUIIngameMain::BlockSelectLiftPanelDepth);
    auto* group = lift->AddComponent<ZKUIBlockSelectModeGroup>();
    group->m_ParentTransform = lift;
    return group;
}
} // namespace

ZKUIIngameMain* ZKUIIngameMain::Create(engine::World& world)
{
    engine::Object* root = world.CreateObject("UIIngameMain");
    auto* uiRoot = root->AddComponent<engine::ui::UIRoot>();
    // The full-screen sprites below, LockerBG, Dim and Blocker, use this same 720 by 1280, so the
    // sizes have to change together.
    uiRoot->SetScreenSize(720, 1280);
    // The screen's buttons are found by its own camera, at the centre as drawn.
    root->AddComponent<engine::ui::UICamera>();
    engine::Object* group = B::Child(*root, "NotBGGroup");
    auto* panel = group->AddComponent<engine::ui::Panel>();
    auto* screen = root->AddComponent<ZKUIIngameMain>();
    screen->m_uiRoot = uiRoot;
    screen->m_NotBGGroupPanel = panel;

    // The board's frame, darkened with the dims; the board views draw inside it.
    screen->m_MultiBG = B::AddSprite(*group, "MultiBG", B::CommonAtlas, "UI_Frame", {632, 632}, {}, -20);
    screen->m_FishUpgradeStarTransform = B::Child(screen->m_MultiBG.Get()->GetObject(), "FishUpgradeStart");
    engine::Object* multi = B::Child(*group, "MultiRoundGroup", {}, false);
    screen->m_MultiRoundGroup = multi;
    // The strips' places here are just a start. For a scrollable board InitMultiLineBGActive moves
    // them to the frame's edges and gives them its width.
    screen->m_MultiRoundBGTop =
        &Plain(*multi, "MultiRoundBGTop", {600, 40}, {0, 0, 0, 0.35f}, -10)->GetObject();
    screen->m_MultiRoundBGTop.Get()->GetTransform().SetLocalPosition({0, 320, 0});
    screen->m_MultiRoundBGBottom =
        &Plain(*multi, "MultiRoundBGBottom", {600, 40}, {0, 0, 0, 0.35f}, -10)->GetObject();
    screen->m_MultiRoundBGBottom.Get()->GetTransform().SetLocalPosition({0, -320, 0});
    // Starts with alpha 0. PlayBlockSelectDim raises the alpha through the tween made below and
    // brings it back to 0.
    screen->m_LockerBG = Plain(*group, "LockerBG", {720, 1280}, {0, 0, 0, 0}, 30);
    screen->m_lockerBGTween = B::AddTween<engine::ui::TweenColor>(screen->m_LockerBG.Get()->GetObject());
    screen->m_multiBGTween = B::AddTween<engine::ui::TweenColor>(screen->m_MultiBG.Get()->GetObject());

    engine::Object* actors = B::Child(*group, "ActorManager");
    screen->m_IngameActorManagerPanel = actors->AddComponent<engine::ui::Panel>();
    screen->m_IngameActorManagerPanel.Get()->SetDepth(16);
    screen->m_UIActorObjectManager = actors->AddComponent<ZKUIActorObjectManager>();
    // Sits on the same object as the actor panel, whose alpha SetActiveActorManagerAlpha reads as
    // the start of each fade.
    screen->m_actorManagerAlpha = B::AddTween<engine::ui::TweenAlpha>(*actors);

    screen->m_TopInfoUIParent = B::Child(*group, "TopInfoParent", {0, 535, 0});
    BuildAlbumGroup(*screen, *group);
    // In the screen's top corner: beside the top info, or inside the corner
    // of its widest strip, never on its border.
    engine::Object* pause = B::Child(*group, "PauseBtn", {300, 590, 0}, false);
    screen->m_PauseBtn = pause;
    // The button's callback holds a handle, not the bare pointer, so a tap that comes after the
    // screen is gone finds nothing and does nothing.
    const engine::Handle<ZKUIIngameMain> self(screen);
    engine::ui::Sprite* pauseIcon = B::AddSprite(*pause, "Icon", B::CommonAtlas, "Icon_Settings", {60, 60}, {}, 40);
    screen->m_topSettingAlpha = B::AddTween<engine::ui::TweenAlpha>(pauseIcon->GetObject());
    B::AddButton(*pauseIcon,
                 [self]
                 {
                     if (ZKUIIngameMain* s = self.Get())
                         s->OnClickPause();
                 });

    screen->m_MergeMatchGoldGroup =
        UIIngameMergeMatchGoldUIInfo::Create(*B::Child(*group, "MergeMatchGoldParent", {0, 382, 0}));
    engine::Object* remain = B::Child(*group, "MergeMatchRemainTimeGroup", {0, -360, 0}, false);
    screen->m_MergeMatchRemainTimeGroup = remain;
    // Two levels with separate switches: the group is on for the whole of a Merge Match play,
    // while this inner parent is on just when the remaining time is to be shown.
    engine::Object* remainParent = B::Child(*remain, "RemainTimeParent", {}, false);
    screen->m_MergeMatchRemainTimeParent = remainParent;
    B::AddSprite(*remainParent, "BG", B::CommonAtlas, "UI_Panel", {420, MergeMatchRemainTimeHeight}, {}, 20);
    screen->m_MergeMatchRemainTimeLabel = B::AddLabel(*remainParent, "RemainTime", 26, {400, 40}, {}, 21);

    engine::Object* finish = B::Child(*group, "FinishTimePanel", {}, false);
    screen->m_FinishTimePanel = finish;
    // The alpha given here is the one the finish-time fade ends at, FinishTimeAlphaValue times
    // 0.5. The two have to stay equal.
    screen->m_finishTimeAlpha = B::AddTween<engine::ui::TweenAlpha>(
        Plain(*finish, "Dim", {720, 1280}, {0, 0, 0, FinishTimeAlphaValue * 0.5f}, 25)->GetObject());
    screen->m_FinishTimeSkipBtn = ZKUIIngameSkipBtn::Create(*group);
    screen->m_BlockSelectInfo = ZKUIBlockSelectInfo::Create(*group);
    screen->m_BlockSelectModeGroup = CreateBlockSelectLift(*group);
    screen->m_FocusBlock = ZKUIIngameFocusBlock::Create(*group);
    screen->m_TimeLineEffect = ZKUIIngameTimeLineEffect::Create(*group);
    screen->m_TimeLineEffect.Get()->ResetCurrentTimeSlider();

    engine::Object* locker = B::Child(*group, "StartGameLockerGroup", {}, false);
    screen->m_StartGameLockerGroup = locker;
    // Has alpha 0 but is a hit target, so it can take taps without being seen while the locker
    // group is on.
    Plain(*locker, "Blocker", {720, 1280}, {0, 0, 0, 0}, 90)->SetHitTarget(true);

    // The board draws in the in-game layer, after this screen: the panel
    // must stand over it there. The main screen destroys it with itself.
    const ZKUIRoot* ui = ZKUIRoot::Instance();
    // Without a UI root, or with one that has no in-game parent, the panel goes under this
    // screen's own group.
    engine::Object* over = ui && ui->IngameParent() ? ui->IngameParent() : group;
    ZKUIPvpDisconnectPanel* disconnect = ZKUIPvpDisconnectPanel::Create(*over);
    screen->_disconnectPanel = &disconnect->GetObject();
    screen->_disconnectSubject = disconnect->_subjectLabel;
    screen->_disconnectContext = disconnect->_contextLabel;

    // Above everything else on the screen; it takes no taps.
    engine::Object* notice = B::Child(*group, "CommonAutoHide", {}, false);
    auto* autoHide = notice->AddComponent<ZKUIGlobalCommonAutoHide>();
    engine::Object* place = B::Child(*notice, "Position");
    autoHide->m_PositionTransform = place;
    B::AddSprite(*place, "BG", B::CommonAtlas, "UI_Panel", {560, 90}, {}, 95);
    autoHide->m_ContextLabel = B::AddLabel(*place, "Context", 26, {520, 70}, {}, 96);
    // Text handed to ShowToast is shown as written, with no part of it read as markup.
    autoHide->m_ContextLabel.Get()->SetMarkup(false);
    // ShowToast looks this tween up on the label by its type. Without it the text would stay
    // clear, since the fade is what brings it in.
    B::AddTween<engine::ui::TweenAlpha>(autoHide->m_ContextLabel.Get()->GetObject());
    screen->m_CommonAutoHide = autoHide;
    // Last, because Awake hides parts through their handles, and a handle not yet filled would be
    // skipped without a word.
    screen->Awake();
    return screen;
}

// The constructor and destructor are defined here, where UIInput is a complete type, as the
// deletion of the input object needs.
ZKUIIngameMain::ZKUIIngameMain() = default;
ZKUIIngameMain::~ZKUIIngameMain() = default;

bool ZKUIIngameMain::OnPointer(const engine::InputEvent& event, double time)
{
    engine::ui::UIRoot* root = m_uiRoot.Get();
    if (!root || !GetObject().IsActiveInHierarchy())
        return false;
    // Made at the first event and then kept, so that one object sees a press and the release that
    // follows it.
    if (!m_input)
        m_input = std::make_unique<engine::ui::UIInput>(GetObject(), *root);
    return m_input->Process(event, time);
}

// Puts the built tree into its hidden starting state. The calls to SetActive methods test
// m_ignoreDirect themselves, while Show does not.
void ZKUIIngameMain::Awake()
{
    // Created once; if Awake runs again it finds the top info in place and keeps it.
    if (!m_topInfo.Get())
        if (engine::Object* parent = m_TopInfoUIParent.Get())
            m_topInfo = ZKUIIngameTopInfo::CreateSingleMission(*parent);
    Show(m_StartGameLockerGroup, false);
    Show(m_PauseBtn, false);
    SetActiveActorManagerAlpha(false);
    SetActiveFinishTimeDirectGroup(false);
    // Show has no test of m_ignoreDirect, so it is made here to match SetActiveMultiLineGroup.
    if (!m_ignoreDirect)
        Show(m_MultiRoundGroup, false);
    Show(_disconnectPanel, false);
    if (ZKUIIngameTopInfo* top = m_topInfo.Get())
        if (ZKUIIngameGoldInfo* gold = top->m_GoldRewardInfo.Get())
        {
            // SetActive(false) zeroes the amount, and ResetInfo then clears the counter and undoes
            // a swell that was cut short.
            gold->SetActive(false);
            gold->ResetInfo();
        }
}

// Has to come before Settings: it clears m_ignoreDirect, without which Settings would stop after
// the actor panels. It always returns true.
bool ZKUIIngameMain::Initialize(Action changeSettingAction, Action pauseAction, bool isPvp)
{
    m_ignoreDirect = false;
    m_changeSettingAction = std::move(changeSettingAction);
    m_pauseAction = std::move(pauseAction);
    if (ZKAlbumUIManager* album = m_AlbumUIManager.Get())
    {
        if (engine::Object* parent = m_AlbumParent.Get())
            album->SetParent(*parent);
        // With no CurrentAlbumUID callback set, the album is asked for UID 0.
        album->SettingForIngame(CurrentAlbumUID ? CurrentAlbumUID() : 0,
                                isPvp ? ZKAlbumUIManager::Mode::IngamePvp : ZKAlbumUIManager::Mode::Ingame);
    }
    Show(_pvpAlbumLockPanel, isPvp);
    return true;
}

// Binds the screen to one play. The actor panels are filled even under m_ignoreDirect, while the
// top info, the reset and the layout are left out then.
void ZKUIIngameMain::Settings(const ZKHudPlay& play)
{
    // Kept first, because GetUIBoard, GetBoardOutlineOutset and the mode tests further down all
    // read m_play.
    m_play = play;
    // The local player's panel takes it again below; an earlier play's is dropped.
    if (play.Input)
        play.Input->TouchCallback = nullptr;
    if (ZKUIActorObjectManager* manager = m_UIActorObjectManager.Get())
    {
        manager->Initialize(play.Actors, play.Info);
        const engine::Handle<ZKUIIngameMain> self(this);
        for (int i = 0; i < manager->GetActiveCount(); ++i)
            if (ZKUIActorObject* panel = manager->GetActorObjectByIndex(i))
            {
                // Given before the panel's Initialize, so a notice raised in there already has a
                // way to the toast.
                panel->SetNoticeAction(
                    [self](const std::string& text)
                    {
                        if (ZKUIIngameMain* screen = self.Get())
                            screen->ShowToast(text);
                    });
                panel->Initialize(play);
                // The panel stays bound to the play and can be asked for positions; it is just not
                // shown.
                if (m_ignoreDirect)
                    panel->SetActive(false);
            }
    }
    if (m_ignoreDirect)
        return;
    if (ZKUIIngameTopInfo* top = m_topInfo.Get())
        top->Initialize(play);
    // The order from here on matters. FitBoardFrame sizes the frame, InitMultiLineBGActive lays
    // the strips along it, and PlaceUnderBoardFrame reads the frame and the strips to find the
    // room left for the panels.
    SetupForPlay();
    FitBoardFrame(play);
    InitMultiLineBGActive();
    PlaceUnderBoardFrame();
}

// While a notice is up, a new one is dropped, not queued, unless force is set; a forced one takes
// its place at once.
void ZKUIIngameMain::ShowToast(const std::string& text, float x, float y, bool force)
{
    ZKUIGlobalCommonAutoHide* notice = m_CommonAutoHide.Get();
    if (!notice || (notice->IsShown() && !force))
        return;
    notice->Show(text, x, y);
    // Show leaves the text clear; it fades in.
    if (engine::ui::Label* label = notice->m_ContextLabel.Get())
        if (auto* fade = label->GetObject().GetComponent<engine::ui::TweenAlpha>())
            B::Glide(*fade, 0.0f, 1.0f, notice->m_ShowTweenDuration);
}

const engine::ui::Sprite* ZKUIIngameMain::GetBoardFrame() const
{
    return m_MultiBG.Get();
}

void ZKUIIngameMain::FitBoardFrame(const ZKHudPlay& play)
{
    engine::ui::Sprite* frame = m_MultiBG.Get();
    if (!frame || !play.Board || play.Board->GetWidth() <= 0)
        return;
    // Around the rows the player sees, with room for the board's outline; the
    // board view sits 100 units below the centre except in PvP.
    constexpr float kCell = ZKUIBoard::kUICellSize;
    constexpr float kMargin = BoardFrameMargin;
    // A board too wide for the screen is drawn smaller, and its frame with it.
    const float fit = ZKUIBoard::FitScale(play.Board->GetWidth());
    // Just the visible rows count: a top of 3 and a bottom of 12 give 9. The floor of 1 keeps the
    // height from reaching zero or less.
    const int rows = std::max(1, play.Board->GetBottom() - play.Board->GetTop());
    frame->SetDimensions((static_cast<float>(play.Board->GetWidth()) * kCell + kMargin) * fit,
                         (static_cast<float>(rows) * kCell + kMargin) * fit);
    // A play without start info is treated as not PvP, so its frame sits at -100.
    const bool pvp = play.Start && play.Start->GameKind == ZKIngameGameKind::PVP;
    frame->GetTransform().SetLocalPosition({0, pvp ? 0.0f : -100.0f, 0});
}

// Tells how far the board's outline reaches past the frame on one side. The margins cover both
// sides, hence the half: an outline margin 20 wider than the frame's gives 5 at a scale of 0.5. A
// narrower outline gives 0, and with no board in m_play the scale is 1.
float ZKUIIngameMain::GetBoardOutlineOutset() const
{
    const float fit = m_play.Board && m_play.Board->GetWidth() > 0 ? ZKUIBoard::FitScale(m_play.Board->GetWidth()) : 1.0f;
    return std::max(0.0f, (ZKUIBoard::kOutlineMargin - BoardFrameMargin) * 0.5f * fit);
}

// The item tray, the Merge Match time and the own PvP panel sit under the
// board's outline (and under the strip of the rows below it), never over its
// cells, as far down as the screen allows; the rival's PvP panel sits
// likewise above it.
void ZKUIIngameMain::PlaceUnderBoardFrame()
{
    const engine::ui::Sprite* frame = m_MultiBG.Get();
    if (!frame)
        return;
    // The y of the outline's lower edge. A frame 600 high centred at -100 with an outset of 5
    // gives -100 - 300 - 5 = -405.
    float below = frame->GetTransform().GetLocalPosition().y - frame->GetHeight() * 0.5f - GetBoardOutlineOutset();
    // A strip that is shown lies outside the outline, so its outer edge becomes the limit instead.
    // This is why the strips have to be placed before this method runs.
    if (const engine::Object* strip = m_MultiRoundBGBottom.Get(); strip && strip->IsActiveSelf())
        if (const auto* sprite = strip->GetComponent<engine::ui::Sprite>())
            below = strip->GetTransform().GetLocalPosition().y - sprite->GetHeight() * 0.5f;
    float above = frame->GetTransform().GetLocalPosition().y + frame->GetHeight() * 0.5f + GetBoardOutlineOutset();
    if (const engine::Object* strip = m_MultiRoundBGTop.Get(); strip && strip->IsActiveSelf())
        if (const auto* sprite = strip->GetComponent<engine::ui::Sprite>())
            above = strip->GetTransform().GetLocalPosition().y + sprite->GetHeight() * 0.5f;
    // These two bound a panel's outer edge, not its centre; the helpers below add or take off half
    // the panel's height.
    const float lowest = -ZKUIBoard::kScreenHeight * 0.5f + ScreenEdgeGap;
    const float highest = ZKUIBoard::kScreenHeight * 0.5f - ScreenEdgeGap;
    // Returns the centre for a panel of this height. With below at -405, a gap of 10 and a height
    // of 100 it is -465. Were lowest -500, the larger -450 would win, so the panel moves up toward
    // the board before it leaves the screen.
    const auto centreUnder = [&](float height)
    { return std::max(below - BoardFrameGap - height * 0.5f, lowest + height * 0.5f); };
    // The mirror image for the upper side, where the smaller value wins and the panel moves down
    // toward the board.
    const auto centreOver = [&](float height)
    { return std::min(above + BoardFrameGap + height * 0.5f, highest - height * 0.5f); };
    if (ZKUIActorObjectManager* manager = m_UIActorObjectManager.Get())
        for (int i = 0; i < manager->GetActiveCount(); ++i)
        {
            ZKUIActorObject* panel = manager->GetActorObjectByIndex(i);
            if (!panel)
                continue;
            float y = 0;
            // The type picks both the side and the height used. A type not named here would keep y
            // at 0, the screen's centre.
            switch (panel->GetType())
            {
            case ZKUIActorObjectType::Mission:
                y = centreUnder(ZKUIActorObject::ItemTrayHeight);
                break;
            case ZKUIActorObjectType::PvpMe:
                y = centreUnder(ZKUIActorObject::PvpPanelHeight);
                break;
            case ZKUIActorObjectType::PvpEnemy:
                y = centreOver(ZKUIActorObject::PvpPanelHeight);
                break;
            }
            panel->GetTransform().SetLocalPosition({0, y, 0});
        }
    if (engine::Object* remain = m_MergeMatchRemainTimeGroup.Get())
        remain->GetTransform().SetLocalPosition({0, centreUnder(MergeMatchRemainTimeHeight), 0});
}

// Takes the screen back to the start of a play, whatever state the last one ended in. It leans on
// methods that do nothing under m_ignoreDirect, which is why Settings returns before calling it in
// that case.
void ZKUIIngameMain::SetupForPlay()
{
    if (engine::ui::Panel* panel = m_NotBGGroupPanel.Get())
        panel->SetAlpha(1);
    // Reset together with the panel's alpha, since SetNotBGGroupHide returns early when the flag
    // already matches. Were just one of them reset, the next hide or show could be skipped.
    m_notBGGroupHidden = false;
    StopAllRoutines();
    // StopAllRoutines has ended both routines, so their handles are emptied too. Otherwise a later
    // StopRoutine would be called for one that is no longer running.
    m_remainTimer = {};
    m_focusHide = {};
    Show(_disconnectPanel, false);
    if (ZKUIBlockSelectInfo* banner = m_BlockSelectInfo.Get())
        banner->SetInputController(m_play.Input);
    Show(m_PauseBtn, true);
    // The locker stays up from here until the flow calls SetActiveStartGameLocker(false).
    Show(m_StartGameLockerGroup, true);
    // Points still waiting from the last play must go, or the next Update would pay them into this
    // one.
    m_pendingGradePoint = 0;
    m_totalGradePoint = 0;
    m_totalRewardGold = 0;
    DeActiveBlockSelectMode();
    SetActiveFinishTimeDirectGroup(false);
    SetActiveActorManagerAlpha(false);
    // A tutorial focus may have been ending when StopAllRoutines ran, and its pending callback
    // would have lowered the board again. These calls put the board's added depth, sorting order
    // and block depth back in any case.
    ResetAddHighBlockPanelDepth();
    SetSortingOrder(BoardSortingOrder);
    SetBlockPenelDepth(m_BlockPanelDepth);
    StopSelectedBlockDirect();
    if (ZKUIIngameTimeLineEffect* marker = m_TimeLineEffect.Get())
        marker->ResetCurrentTimeSlider();
    if (ZKUIIngameSkipBtn* skip = m_FinishTimeSkipBtn.Get())
    {
        skip->SetActive(false);
        skip->Clear();
        const engine::Handle<ZKUIIngameMain> self(this);
        // The handler is bound once per play and looks up m_finishTimeSkipAction when the tap
        // comes, so the action can be set or replaced later.
        skip->SetEventHandler(
            [self]
            {
                if (ZKUIIngameMain* screen = self.Get())
                    screen->OnFinishTimeSkip();
            });
    }
    m_finishTimeSkipAction = nullptr;
    m_blockSelectModeOn = false;
    if (ZKUIIngameTopInfo* top = m_topInfo.Get())
        if (ZKUIIngameGoldInfo* gold = top->m_GoldRewardInfo.Get())
        {
            gold->SetActive(false);
            gold->ResetInfo();
        }
    // DeActiveBlockSelectMode has just begun a timed glide back. A duration of 0 takes its place,
    // so the play opens undimmed, and it also brightens a board frame left dark by the finish-time
    // direct.
    PlayBlockSelectDim(false, 0);

    CancelMergeMatchRemainTimer();
    // Each play has to see time left for itself before its countdown may show.
    m_mergeMatchWindowSeen = false;
    const bool showMergeMatch = IsMergeMatchShown();
    // Built even when hidden, so the rungs are there for a later play.
    if (UIIngameMergeMatchGoldUIInfo* track = m_MergeMatchGoldGroup.Get())
    {
        track->SetActive(showMergeMatch);
        track->Set(m_play.Info, m_play.Properties);
    }
    Show(m_MergeMatchRemainTimeGroup, showMergeMatch);
    if (showMergeMatch)
    {
        const engine::Handle<ZKUIIngameMain> self(this);
        // The routine first fires after one whole interval, which is why the update is also called
        // by hand below.
        m_remainTimer = InvokeRepeating(MergeMatchRemainTimeInterval, MergeMatchRemainTimeInterval,
                                        [self]
                                        {
                                            if (ZKUIIngameMain* screen = self.Get())
                                                screen->UpdateMergeMatchRemainTime();
                                        });
        // Works only once the group has been switched on above, since the update returns early
        // while the group is off.
        UpdateMergeMatchRemainTime();
    }
}

// True in Merge Match mode except on the tutorial's stage. With a tutorial UID of 7, stage 7 hides
// the Merge Match parts and stage 8 shows them. A tutorial UID of 0 excludes no stage, and without
// play info the answer is false.
bool ZKUIIngameMain::IsMergeMatchShown() const
{
    return m_play.Info && m_play.Info->IsMergeMatchMode() &&
           (m_play.MergeMatchTutorialStageMapUID == 0 ||
            m_play.Info->StageMapUID != m_play.MergeMatchTutorialStageMapUID);
}

void ZKUIIngameMain::UpdateMergeMatchRemainTime()
{
    const engine::Object* group = m_MergeMatchRemainTimeGroup.Get();
    if (!group || !group->IsActiveSelf())
        return;
    // Without the window's clock there is no time to show. A play started
    // while no window is open (a developer's start: the lobby and the resume
    // need time left) has no window to count down either; one that ran out
    // during the play counts down to 0.
    const int64_t remain = std::max<int64_t>(0, MergeMatchRemainSeconds ? MergeMatchRemainSeconds() : 0);
    // Once set it stays set for the play, so a window that runs out still reads as 0 on screen
    // while one that was not open at all shows nothing.
    m_mergeMatchWindowSeen = m_mergeMatchWindowSeen || remain > 0;
    // The limit itself counts: at exactly MergeMatchRemainTimeShownBelow seconds the time is
    // shown, one second more and it is not.
    const bool shown = m_mergeMatchWindowSeen && remain <= MergeMatchRemainTimeShownBelow;
    Show(m_MergeMatchRemainTimeParent, shown);
    if (shown)
        if (engine::ui::Label* label = m_MergeMatchRemainTimeLabel.Get())
            label->SetText(ZKTextLookup::GetText(MergeMatchRemainTextId) + " : " +
                           ZKUIUtilText::FormatRemainTime(remain));
}

// The handle is tested and then emptied, so set-up, Clear, Release and OnDestroy can all call this
// whether or not a timer is running.
void ZKUIIngameMain::CancelMergeMatchRemainTimer()
{
    if (m_remainTimer)
        StopRoutine(m_remainTimer);
    m_remainTimer = {};
}

// Pays the points gathered since the last frame in one call, so additions of 10, 20 and 5 reach
// the top info as a single 35. The waiting sum is emptied even when there is no top info to take
// it.
void ZKUIIngameMain::UpdateUI()
{
    if (m_pendingGradePoint > 0)
    {
        if (ZKUIIngameTopInfo* top = m_topInfo.Get())
            top->AddGradePoint(m_pendingGradePoint);
        m_pendingGradePoint = 0;
    }
}

void ZKUIIngameMain::Update()
{
    UpdateUI();
}

// Ends a play but leaves the tree standing, so Initialize and Settings can start another on the
// same screen.
void ZKUIIngameMain::Clear()
{
    if (ZKAlbumUIManager* album = m_AlbumUIManager.Get())
        album->ClearForIngame();
    // Routines go first, so none of their callbacks comes round later to a play that has been
    // emptied.
    StopAllRoutines();
    m_focusHide = {};
    CancelMergeMatchRemainTimer();
    m_changeSettingAction = nullptr;
    m_pauseAction = nullptr;
    m_finishTimeSkipAction = nullptr;
    // From here GetUIBoard returns null and the mode tests are false, so calls that need the board
    // or the play's info fall through.
    m_play = {};
    if (ZKUIIngameTopInfo* top = m_topInfo.Get())
        top->Forget();
    // The banner was handed the play's input controller in SetupForPlay, so it has to let go of it
    // along with the play.
    if (ZKUIBlockSelectInfo* banner = m_BlockSelectInfo.Get())
        banner->SetInputController(nullptr);
    if (ZKUIActorObjectManager* manager = m_UIActorObjectManager.Get())
        manager->ClearUIActorObjects();
    if (UIIngameMergeMatchGoldUIInfo* track = m_MergeMatchGoldGroup.Get())
        track->Clear();
}

void ZKUIIngameMain::Release()
{
    CancelMergeMatchRemainTimer();
    if (ZKUIActorObjectManager* manager = m_UIActorObjectManager.Get())
        manager->Release();
}

void ZKUIIngameMain::OnDestroy()
{
    CancelMergeMatchRemainTimer();
    // Drops the play's pointers and its board view callback with the screen.
    m_play = {};
}

// Does nothing before Initialize has set the action or after Clear has removed it.
void ZKUIIngameMain::OnClickPause()
{
    if (m_pauseAction)
        m_pauseAction();
}

void ZKUIIngameMain::Draw(engine::DrawList& list, engine::ui::SpriteSource& sprites,
                          engine::ui::TextMetrics& metrics)
{
    if (const engine::ui::UIRoot* root = m_uiRoot.Get(); root && GetObject().IsActiveInHierarchy())
    {
        // The rendered character first: she is drawn into her texture, which
        // a widget of this screen shows in the album's place.
        engine::ui::DrawCustomRenderers(GetObject(), *root, kEye, list, sprites);
        engine::ui::DrawUI(GetObject(), *root, kEye, list, sprites, metrics);
    }
}

// Without a UI root there is nothing to project with, so x and y are passed through unchanged.
engine::Vector2 ZKUIIngameMain::ToWindow(engine::Vector3 world) const
{
    const engine::ui::UIRoot* root = m_uiRoot.Get();
    return root ? root->WorldToScreen(world, kEye) : engine::Vector2{world.x, world.y};
}

engine::Vector3 ZKUIIngameMain::FromBoard(engine::Vector3 world) const
{
    // The board view stands in the game's UI tree, seen by its own camera;
    // the two trees agree on the window.
    const ZKUIRoot* game = ZKUIRoot::Instance();
    const engine::ui::UIRoot* board = game ? game->UIRoot() : nullptr;
    const engine::ui::UIRoot* own = m_uiRoot.Get();
    const engine::ui::UICamera* camera = game ? game->UICamera() : nullptr;
    // If either tree or the camera is missing, x and y are kept as they are and z is flattened to
    // 0.
    if (!board || !own || !camera)
        return {world.x, world.y, 0.0f};
    // The board has to be projected from its own camera's position, not from kEye. With the wrong
    // eye the result would be off by as much as that camera stands away from the origin.
    const engine::Vector3 eye = camera->GetObject().GetTransform().GetPosition();
    // Two steps: from the board's world to the window, then from the window into this screen's
    // world.
    return own->ScreenToWorld(board->WorldToScreen(world, eye), kEye);
}

// ---- the view interface -------------------------------------------------

void ZKUIIngameMain::UpdateMergeMatchGoldGroupUI(int /*kind*/, int /*value*/)
{
    // The two arguments are not used. The track works from the play info and properties it was
    // given in SetupForPlay, and a hidden one is left alone.
    if (m_ignoreDirect || !IsMergeMatchShown())
        return;
    if (UIIngameMergeMatchGoldUIInfo* track = m_MergeMatchGoldGroup.Get())
        track->UpdateUIState();
}

// Just adds to the waiting sum; UpdateUI hands it to the top info on the next Update.
void ZKUIIngameMain::AddGradePoint(int64_t n)
{
    if (m_ignoreDirect)
        return;
    m_pendingGradePoint += n;
}

// Goes through at once, while points still waiting are added on the next Update. With 30 waiting,
// a set to 500 reaches the top info as 500 and then 30 more.
void ZKUIIngameMain::SetGradePoint(int64_t n)
{
    if (m_ignoreDirect)
        return;
    m_totalGradePoint = n;
    if (ZKUIIngameTopInfo* top = m_topInfo.Get())
        top->SetGradePoint(n);
}

void ZKUIIngameMain::DecMoveTurnCount()
{
    if (m_ignoreDirect)
        return;
    if (ZKUIIngameTopInfo* top = m_topInfo.Get())
        top->DecMoveTurnCount();
}

// The text appears at the local player's panel, placed by the album character. The smile does not
// depend on the panel, so it plays even when there is none.
void ZKUIIngameMain::ShowTalkBalloon(const std::string& text)
{
    if (m_ignoreDirect)
        return;
    if (ZKUIActorObject* panel = GetUIActorObjectByPlayerType(ZKActorSide::Me))
        panel->ShowTalkBalloon(GetCharacterBalloonPosition(), text);
    if (ZKAlbumUIManager* album = m_AlbumUIManager.Get())
        album->PlayCharacterSmile();
}

void ZKUIIngameMain::DeactivePvpDisconnectPanel()
{
    if (m_ignoreDirect)
        return;
    Show(_disconnectPanel, false);
}

void ZKUIIngameMain::SetPvpDisconnectContext(const std::string& subject, const std::string& context)
{
    if (m_ignoreDirect)
        return;
    Show(_disconnectPanel, true);
    if (engine::ui::Label* label = _disconnectSubject.Get())
        label->SetText(subject);
    if (engine::ui::Label* label = _disconnectContext.Get())
        label->SetText(context);
}

// Without a top info this gives the origin. The other position getters here that go through the
// top info or a panel do the same, so a caller cannot tell a missing part from one that stands at
// the origin.
engine::Vector3 ZKUIIngameMain::GetMoveTurnLabelWorldPos() const
{
    const ZKUIIngameTopInfo* top = m_topInfo.Get();
    return top ? top->GetMoveTurnLabelWorldPos() : engine::Vector3{};
}

// May return null, with no manager or with no panel for that side, so callers here test the result
// before they use it.
ZKUIActorObject* ZKUIIngameMain::GetUIActorObjectByPlayerType(ZKActorSide side) const
{
    const ZKUIActorObjectManager* manager = m_UIActorObjectManager.Get();
    return manager ? manager->GetUIActorObjectByPlayerType(side) : nullptr;
}

ZKUIActorObject* ZKUIIngameMain::GetUIActorObjectByPlayerID(int32_t actorId) const
{
    const ZKUIActorObjectManager* manager = m_UIActorObjectManager.Get();
    return manager ? manager->GetUIActorObjectByPlayerID(actorId) : nullptr;
}

engine::Vector3 ZKUIIngameMain::GetSkillStartWorldPos(ZKActorSide side) const
{
    const ZKUIActorObject* panel = GetUIActorObjectByPlayerType(side);
    return panel ? panel->GetSkillStartWorldPos() : engine::Vector3{};
}

engine::Vector3 ZKUIIngameMain::GetFishUpgradeStartWorldPos() const
{
    const engine::Object* start = m_FishUpgradeStarTransform.Get();
    return start ? start->GetTransform().GetPosition() : engine::Vector3{};
}

engine::Vector3 ZKUIIngameMain::GetCenterTargetWorldPosition(ZKActorSide side) const
{
    const ZKUIActorObject* panel = GetUIActorObjectByPlayerType(side);
    return panel ? panel->GetUserIconTargetWorldPosition() : engine::Vector3{};
}

// The item lookups take no side; they ask the local player's panel.
engine::Vector3 ZKUIIngameMain::GetCenterItemIconObjectWorldPosBySKillRefUID(uint32_t skillRefUid) const
{
    const ZKUIActorObject* panel = GetUIActorObjectByPlayerType(ZKActorSide::Me);
    return panel ? panel->GetCenterItemIconObjectWorldPosBySKillRefUID(skillRefUid) : engine::Vector3{};
}

engine::Vector3 ZKUIIngameMain::GetCenterItemIconObjectWorldPosByItemUID(uint32_t itemUid) const
{
    const ZKUIActorObject* panel = GetUIActorObjectByPlayerType(ZKActorSide::Me);
    return panel ? panel->GetCenterItemIconObjectWorldPosByItemUID(itemUid) : engine::Vector3{};
}

// Not const like its neighbours, because the pick draws from m_presentationRandom and so changes
// its state.
engine::Vector3 ZKUIIngameMain::GetRandomItemIconObjectWorldPosBySKillRefUID(uint32_t skillRefUid)
{
    const ZKUIActorObject* panel = GetUIActorObjectByPlayerType(ZKActorSide::Me);
    return panel ? panel->GetRandomItemIconObjectWorldPosBySKillRefUID(skillRefUid, m_presentationRandom)
                 : engine::Vector3{};
}

// Gives 0 while there is no board view, so a caller that divides by the cell size has to check it
// first.
int ZKUIIngameMain::UICellSizeX() const
{
    const ZKUIBoard* board = GetUIBoard();
    return board ? board->UICellSizeX() : 0;
}

int ZKUIIngameMain::UICellSizeY() const
{
    const ZKUIBoard* board = GetUIBoard();
    return board ? board->UICellSizeY() : 0;
}

void ZKUIIngameMain::UpdateActiveSkillUI(ZKActorSide /*side*/)
{
    // The panels show no active-skill state of their own yet.
}

// Has no test of m_ignoreDirect, unlike the turn and gold calls, so mission counts still reach the
// top info then.
void ZKUIIngameMain::IncMissionIconObjectCount(int missionIndex)
{
    if (ZKUIIngameTopInfo* top = m_topInfo.Get())
        top->IncMissionIconObjectCount(missionIndex);
}

engine::Vector3 ZKUIIngameMain::GetMissionIconObjectWorldPos(int missionIndex) const
{
    const ZKUIIngameTopInfo* top = m_topInfo.Get();
    return top ? top->GetMissionIconObjectWorldPos(missionIndex) : engine::Vector3{};
}

engine::Vector2 ZKUIIngameMain::GetMissionIconObjectSize(int missionIndex) const
{
    const ZKUIIngameTopInfo* top = m_topInfo.Get();
    return top ? top->GetMissionIconObjectSize(missionIndex) : engine::Vector2{};
}

engine::Vector3 ZKUIIngameMain::GetTopInfoMoveTurnIconWorldPosition() const
{
    const ZKUIIngameTopInfo* top = m_topInfo.Get();
    return top ? top->GetMoveTurnIconWorldPosition() : engine::Vector3{};
}

void ZKUIIngameMain::IncMoveTurnCount(int n)
{
    if (m_ignoreDirect)
        return;
    if (ZKUIIngameTopInfo* top = m_topInfo.Get())
        top->IncMoveTurnCount(n);
}

void ZKUIIngameMain::PlayIncMoveTurnAnim()
{
    if (m_ignoreDirect)
        return;
    if (ZKUIIngameTopInfo* top = m_topInfo.Get())
        top->PlayIncMoveTurnAnim();
}

engine::Vector3 ZKUIIngameMain::GetRewardGoldIconWorldPos() const
{
    const ZKUIIngameTopInfo* top = m_topInfo.Get();
    const ZKUIIngameGoldInfo* gold = top ? top->m_GoldRewardInfo.Get() : nullptr;
    return gold ? gold->GetIconWorldPos() : engine::Vector3{};
}

// The sum is kept here as well as in the gold view, because the view zeroes its own amount
// whenever it is switched on or off.
void ZKUIIngameMain::AddRewardGold(int32_t n)
{
    if (m_ignoreDirect)
        return;
    m_totalRewardGold += n;
    if (ZKUIIngameTopInfo* top = m_topInfo.Get())
        if (ZKUIIngameGoldInfo* gold = top->m_GoldRewardInfo.Get())
            gold->AddGold(n);
}

void ZKUIIngameMain::SetActiveStartGameLocker(bool on)
{
    Show(m_StartGameLockerGroup, on);
}

void ZKUIIngameMain::SetActiveMissionIconAll(bool on)
{
    if (ZKUIIngameTopInfo* top = m_topInfo.Get())
        top->SetActiveMissionIconAll(on);
}

void ZKUIIngameMain::SetActiveUserIconAll(bool on)
{
    if (m_ignoreDirect)
        return;
    if (ZKUIActorObjectManager* manager = m_UIActorObjectManager.Get())
        manager->SetActiveUserIconAll(on);
}

void ZKUIIngameMain::SetActiveMultiLineBGTop(bool on)
{
    Show(m_MultiRoundBGTop, on);
}

void ZKUIIngameMain::SetActiveMultiLineBGBottom(bool on)
{
    Show(m_MultiRoundBGBottom, on);
}

void ZKUIIngameMain::IncMissionIconObjectMaxCount(int missionIndex)
{
    if (ZKUIIngameTopInfo* top = m_topInfo.Get())
        top->IncMissionIconObjectMaxCount(missionIndex);
}

// Hides by alpha, not by switching the group off, so its objects stay active and keep their state.
// A repeated call with the same value returns early.
void ZKUIIngameMain::SetNotBGGroupHide(bool hide)
{
    if (hide == m_notBGGroupHidden)
        return;
    m_notBGGroupHidden = hide;
    if (engine::ui::Panel* panel = m_NotBGGroupPanel.Get())
        panel->SetAlpha(hide ? 0.0f : 1.0f);
}

bool ZKUIIngameMain::IsNeedActiveSkillDirect(ZKActorSide /*side*/) const
{
    return !m_ignoreDirect;
}

void ZKUIIngameMain::SyncCurrSkillCollectCount(ZKActorSide side)
{
    if (m_ignoreDirect)
        return;
    if (ZKUIActorObject* panel = GetUIActorObjectByPlayerType(side))
        panel->SyncCurrSkillCollectCount();
}

// Asks the play for the board view each time and keeps no pointer, so a view that has been
// replaced is not used by mistake. It is null before Settings and after Clear, or when the play
// gives none.
ZKUIBoard* ZKUIIngameMain::GetUIBoard() const
{
    return m_play.BoardView ? m_play.BoardView() : nullptr;
}

ZKUICellObject* ZKUIIngameMain::GetCellObject(int x, int y) const
{
    const ZKUIBoard* board = GetUIBoard();
    return board ? board->GetCellObject(x, y) : nullptr;
}

void ZKUIIngameMain::PlayBoardAnimation(ZKBoardAnimationKind kind)
{
    if (m_ignoreDirect)
        return;
    if (ZKUIBoard* board = GetUIBoard())
        board->PlayBoardAnimation(kind);
}

void ZKUIIngameMain::UpdateCellActive(int top, int bottom)
{
    if (m_ignoreDirect)
        return;
    if (ZKUIBoard* board = GetUIBoard())
        board->UpdateCellActive(top, bottom);
}

// No board view counts as no supply images.
bool ZKUIIngameMain::IsExistSupplyImageType() const
{
    const ZKUIBoard* board = GetUIBoard();
    return board && board->IsExistSupplyImageType();
}

void ZKUIIngameMain::HideSupplyImageAll(float duration)
{
    if (ZKUIBoard* board = GetUIBoard())
        board->HideSupplyImageAll(duration);
}

// ---- the flow's own operations ------------------------------------------

void ZKUIIngameMain::UpdateRemainMoveTurnLabel()
{
    if (m_ignoreDirect)
        return;
    if (ZKUIIngameTopInfo* top = m_topInfo.Get())
        top->UpdateRemainMoveTurnLabel();
}

void ZKUIIngameMain::PlayDecMoveTurnAlarm()
{
    if (m_ignoreDirect)
        return;
    if (ZKUIIngameTopInfo* top = m_topInfo.Get())
        top->PlayDecMoveTurnAlarm();
}

void ZKUIIngameMain::RemoveMoveTurnCount(int n)
{
    if (m_ignoreDirect)
        return;
    if (ZKUIIngameTopInfo* top = m_topInfo.Get())
        top->RemoveMoveTurnCount(n);
}

// Replaces the total, where AddRewardGold adds to it, and lets the counter run up to the new
// amount.
void ZKUIIngameMain::SetRewardGold(int32_t n)
{
    if (m_ignoreDirect)
        return;
    m_totalRewardGold = n;
    if (ZKUIIngameTopInfo* top = m_topInfo.Get())
        if (ZKUIIngameGoldInfo* gold = top->m_GoldRewardInfo.Get())
            gold->SetGold(n);
}

// Sets the same total as SetRewardGold, but the amount appears at once, with neither count-up nor
// swell.
void ZKUIIngameMain::SetGoldNoDirect(int32_t n)
{
    if (m_ignoreDirect)
        return;
    m_totalRewardGold = n;
    if (ZKUIIngameTopInfo* top = m_topInfo.Get())
        if (ZKUIIngameGoldInfo* gold = top->m_GoldRewardInfo.Get())
            gold->SetGoldNoDirect(n);
}

// The mission icons give way to the gold counter. Switching the counter on zeroes its amount, so
// gold has to be set after this call, not before.
void ZKUIIngameMain::SettingForGoldUI()
{
    if (m_ignoreDirect)
        return;
    if (ZKUIIngameTopInfo* top = m_topInfo.Get())
    {
        top->SetActiveMissionIconAll(false);
        if (ZKUIIngameGoldInfo* gold = top->m_GoldRewardInfo.Get())
            gold->SetActive(true);
    }
}

// Even a repeated true zeroes the amount shown, since the gold view does not compare with its
// present state. The total held by this screen is left as it was.
void ZKUIIngameMain::SetActiveGoldUIInfo(bool on)
{
    if (ZKUIIngameTopInfo* top = m_topInfo.Get())
        if (ZKUIIngameGoldInfo* gold = top->m_GoldRewardInfo.Get())
            gold->SetActive(on);
}

// Switching on also fades the dim in and darkens the board frame; switching off hides the panel
// and nothing more.
void ZKUIIngameMain::SetActiveFinishTimeDirectGroup(bool on)
{
    if (m_ignoreDirect)
        return;
    Show(m_FinishTimePanel, on);
    if (!on)
        return;
    // Brightened again only by the next play's set-up.
    if (engine::ui::TweenAlpha* dim = m_finishTimeAlpha.Get())
        B::Glide(*dim, 0.0f, FinishTimeAlphaValue * 0.5f, FinishTimeAlphaDuration);
    // The share of brightness left to the frame. Were FinishTimeAlphaValue 0.6, the frame would go
    // to 0.4 in each colour channel and the dim to an alpha of 0.3.
    const float k = 1.0f - FinishTimeAlphaValue;
    TweenMultiBGColor({k, k, k, 1}, FinishTimeAlphaDuration);
}

void ZKUIIngameMain::SetActiveFinishTimeSkipBtn(bool on)
{
    if (m_ignoreDirect)
        return;
    if (ZKUIIngameSkipBtn* skip = m_FinishTimeSkipBtn.Get())
        skip->SetActive(on);
}

void ZKUIIngameMain::PlayFinishTimeSkipButtonDirect()
{
    if (m_ignoreDirect)
        return;
    if (ZKUIIngameSkipBtn* skip = m_FinishTimeSkipBtn.Get())
        skip->PlayDirect(true);
}

void ZKUIIngameMain::HideFinishTimeSkipButtonDirect()
{
    if (m_ignoreDirect)
        return;
    if (ZKUIIngameSkipBtn* skip = m_FinishTimeSkipBtn.Get())
        skip->PlayDirect(false);
}

// Runs the stored action at most once, so a second tap on the button finds nothing to do.
void ZKUIIngameMain::OnFinishTimeSkip()
{
    if (!m_finishTimeSkipAction)
        return;
    // Moved out and the member emptied before the call, so the action may itself store a new one
    // without having it wiped afterwards. A moved-from function object need not be empty, hence
    // the explicit null.
    Action action = std::move(m_finishTimeSkipAction);
    m_finishTimeSkipAction = nullptr;
    action();
}

// Starts from the frame's present colour. The finish-time direct and the block selection both
// drive this one tween, so the later call wins.
void ZKUIIngameMain::TweenMultiBGColor(engine::Color to, float duration)
{
    const engine::ui::Sprite* multi = m_MultiBG.Get();
    if (engine::ui::TweenColor* tween = m_multiBGTween.Get(); tween && multi)
        B::Glide(*tween, multi->GetColor(), to, duration);
}

// Each dim glides from where it stands, so a mode left half-way turns back smoothly.
void ZKUIIngameMain::PlayBlockSelectDim(bool on, float duration)
{
    // The screen's cover and the board frame are dimmed apart. Were BlockSelectModeAlpha 0.5, the
    // cover would reach an alpha of 0.5 x 0.6 = 0.3 and the frame would drop to half brightness.
    // Off takes the cover to clear and the frame to plain white.
    const float k = 1.0f - BlockSelectModeAlpha;
    const engine::ui::Sprite* locker = m_LockerBG.Get();
    if (engine::ui::TweenColor* tween = m_lockerBGTween.Get(); tween && locker)
        B::Glide(*tween, locker->GetColor(), {0, 0, 0, on ? BlockSelectModeAlpha * 0.6f : 0.0f}, duration);
    TweenMultiBGColor(on ? engine::Color{k, k, k, 1} : engine::Color{1, 1, 1, 1}, duration);
}

// A second start while the mode runs is ignored, so the dim and the panels' animation are not
// begun twice.
void ZKUIIngameMain::StartBlockSelectMode(bool immediate)
{
    if (m_ignoreDirect || m_blockSelectModeOn)
        return;
    // Set before the panels are touched, because SetUserSelectModeFlag reads it to decide whether
    // a chosen button is lifted straight away.
    m_blockSelectModeOn = true;
    if (ZKUIBlockSelectInfo* banner = m_BlockSelectInfo.Get())
    {
        banner->SetActive(true);
        banner->SetActivePanelGroup(true);
    }
    if (ZKUIActorObject* panel = GetUIActorObjectByPlayerType(ZKActorSide::Me))
        panel->SetActiveIconGroup(false);
    PlayBlockSelectDim(true, immediate ? 0.0f : BlockSelectModeAlphaTweenDuration);
    SetActiveBlockSelectLift(true);
    if (ZKUIActorObjectManager* manager = m_UIActorObjectManager.Get())
        manager->PlayBlockSelectMode();
}

// Calls off a running selection and turns the panels back. Unlike DeActiveBlockSelectMode it
// leaves the banner active and does nothing if no selection is running.
void ZKUIIngameMain::CancelBlockSelectMode()
{
    if (m_ignoreDirect || !m_blockSelectModeOn)
        return;
    m_blockSelectModeOn = false;
    if (ZKUIActorObjectManager* manager = m_UIActorObjectManager.Get())
        manager->PlayHideBlockSelectMode();
    // The icons hidden by StartBlockSelectMode come back just for move-turn and puzzle plays. In
    // other modes, or without play info, they stay hidden.
    if (ZKUIActorObject* panel = GetUIActorObjectByPlayerType(ZKActorSide::Me))
        panel->SetActiveIconGroup(m_play.Info &&
                                  (m_play.Info->IsMoveTurnMode() || m_play.Info->IsPuzzleMode()));
    // Nothing stays chosen once the selection is called off.
    for (const ZKActorSide side : {ZKActorSide::Me, ZKActorSide::Enemy})
        if (ZKUIActorObject* panel = GetUIActorObjectByPlayerType(side))
            panel->SetUserSelectModeFlag(0, 0);
    SetActiveBlockSelectLift(false);
    // The banner stays for the next selection; its cancel badges go with this one.
    if (ZKUIBlockSelectInfo* banner = m_BlockSelectInfo.Get())
    {
        banner->SetActivePanelGroup(false);
        banner->SetActiveItemCancelBtn(false);
        banner->SetActiveSkillCancelBtn(false);
    }
    PlayBlockSelectDim(false, BlockSelectModeAlphaTweenDuration);
    SetActiveSkillSelectBoardLockerAll(ZKUIActorObjectManager::BoardTarget::All);
}

// Ending the mode always clears its flag, so the next selection can start.
void ZKUIIngameMain::DeActiveBlockSelectMode()
{
    if (m_ignoreDirect)
        return;
    // There is no test of the flag first, so set-up can call this without knowing whether a
    // selection was running. The panels' chosen flags and icons are not touched here;
    // CancelBlockSelectMode deals with those.
    m_blockSelectModeOn = false;
    SetActiveBlockSelectLift(false);
    if (ZKUIBlockSelectInfo* banner = m_BlockSelectInfo.Get())
        banner->SetActive(false);
    PlayBlockSelectDim(false, BlockSelectModeAlphaTweenDuration);
}

// Offers the group the faces of both sides' item buttons each time, on switching off as well as
// on, so Add can meet a face it was given before.
void ZKUIIngameMain::SetActiveBlockSelectLift(bool on)
{
    ZKUIBlockSelectModeGroup* group = m_BlockSelectModeGroup.Get();
    if (!group)
        return;
    // Buttons are made per play as panels need them, so the group learns them here.
    for (const ZKActorSide side : {ZKActorSide::Me, ZKActorSide::Enemy})
        if (const ZKUIActorObject* panel = GetUIActorObjectByPlayerType(side))
            for (int i = 0; i < panel->GetItemButtonCount(); ++i)
                if (const ZKUIItemObject* button = panel->GetItemButton(i))
                    if (ZKUIBlockSelectModeObject* face = button->m_SelectBlockModeObject.Get())
                        group->Add(*face);
    // Comes after the loop, so a button made since the last call is already known when the lift is
    // switched.
    group->SetActive(on);
}

void ZKUIIngameMain::SetActiveSkillSelectBoardLockerAll(ZKUIActorObjectManager::BoardTarget target)
{
    if (m_ignoreDirect)
        return;
    if (ZKUIActorObjectManager* manager = m_UIActorObjectManager.Get())
        manager->SetActiveSkillSelectBoardLockerAll(target);
}

// Zero for both UIDs means that nothing is chosen; CancelBlockSelectMode clears both sides that
// way.
void ZKUIIngameMain::SetUserSelectModeFlag(ZKActorSide side, uint32_t skillUid, uint32_t itemUid)
{
    if (m_ignoreDirect)
        return;
    if (ZKUIActorObject* panel = GetUIActorObjectByPlayerType(side))
        panel->SetUserSelectModeFlag(skillUid, itemUid);
    // A choice made once the mode runs is lifted at once.
    if (m_blockSelectModeOn)
        SetActiveBlockSelectLift(true);
}

void ZKUIIngameMain::SetBlockModeCancelBtnPosition(uint32_t skillUid, uint32_t itemUid, ZKActorSide side)
{
    if (m_ignoreDirect)
        return;
    const ZKUIActorObject* panel = GetUIActorObjectByPlayerType(side);
    ZKUIBlockSelectInfo* banner = m_BlockSelectInfo.Get();
    if (!panel || !banner)
        return;
    engine::Vector3 position{};
    // A skill goes before an item: with a skill UID of 5 and an item UID of 9 the badge is put at
    // the skill. If both are 0, or no button carries the item, the position stays at the origin.
    if (skillUid != 0)
        position = panel->GetSkillStartWorldPos();
    else if (itemUid != 0)
        for (int i = 0; i < panel->GetItemButtonCount(); ++i)
            if (const ZKUIItemObject* button = panel->GetItemButton(i); button && button->ItemID() == itemUid)
            {
                position = button->GetTransform().GetPosition();
                break;
            }
    banner->SetCancelBtnPosition(position);
}

void ZKUIIngameMain::SetActiveItemCancelBtn(bool on)
{
    if (ZKUIBlockSelectInfo* banner = m_BlockSelectInfo.Get())
        banner->SetActiveItemCancelBtn(on);
}

void ZKUIIngameMain::SetActiveSkillCancelBtn(bool on)
{
    if (ZKUIBlockSelectInfo* banner = m_BlockSelectInfo.Get())
        banner->SetActiveSkillCancelBtn(on);
}

void ZKUIIngameMain::PlaySelectedBlockDirect(ZKGridPoint cell)
{
    if (m_ignoreDirect)
        return;
    if (ZKUIIngameFocusBlock* focus = m_FocusBlock.Get())
    {
        // The board view's mapper knows where the cell stands, its scale,
        // offset, turn and a tall board's scroll included. The marker hangs
        // in the board's effect layer: this screen's own tree is drawn under
        // the board, where the blocks would hide it.
        const ZKUIBoard* board = GetUIBoard();
        const ZKBoardCoordinateMapper* mapper = board ? board->GetMapper() : nullptr;
        engine::Object* layer = board ? board->GetEffectParent() : nullptr;
        // With a mapper but no effect layer, the marker is placed through FromBoard, as it then
        // may still hang in this screen's tree. Without a mapper it goes to the origin.
        if (!mapper || !layer)
        {
            focus->PlayDirect(mapper ? FromBoard(engine::Vector3(mapper->CellToWorld(cell.x, cell.y)))
                                     : engine::Vector3{});
            return;
        }
        // Moved over at the first pick and found in place at later ones. PlayDirect sets the world
        // position right after, so where the marker stood under its old parent does not matter.
        if (focus->GetTransform().GetParent() != &layer->GetTransform())
            focus->GetTransform().SetParent(&layer->GetTransform(), false);
        // Needs no FromBoard: the marker now hangs in the board's own tree, where the mapper's
        // world position holds as it is.
        focus->PlayDirect(engine::Vector3(mapper->CellToWorld(cell.x, cell.y)));
    }
}

void ZKUIIngameMain::StopSelectedBlockDirect()
{
    if (m_ignoreDirect)
        return;
    if (ZKUIIngameFocusBlock* focus = m_FocusBlock.Get())
        focus->StopDirect();
}

// The bar takes the share of the turn left, the countdown the seconds.
void ZKUIIngameMain::SetCurrentTimeSlider(int32_t actorId, float ratio, float remainSeconds)
{
    if (m_ignoreDirect)
        return;
    ZKUIActorObjectManager* manager = m_UIActorObjectManager.Get();
    if (!manager)
        return;
    const engine::Vector3 tip = manager->UpdateCurrentTimeBarSlider(actorId, ratio, remainSeconds);
    // An actor without a bar has no tip to mark.
    const ZKUIActorObject* panel = manager->GetUIActorObjectByPlayerID(actorId);
    ZKUIIngameTimeLineEffect* marker = m_TimeLineEffect.Get();
    if (marker && panel && panel->GetTimeLineTransform())
    {
        // Placed before it is shown, so it does not appear for a moment at an earlier tip.
        marker->SetCurrentTimePos(tip);
        marker->SetActive(true);
    }
}

// False means that m_ignoreDirect turned the request down. True means that it was taken, even when
// there is no manager to play it.
bool ZKUIIngameMain::SetCurrentPlayerUI(int32_t actorId)
{
    if (m_ignoreDirect)
        return false;
    // The new owner's clock places it again once it runs.
    if (ZKUIIngameTimeLineEffect* marker = m_TimeLineEffect.Get())
        marker->ResetCurrentTimeSlider();
    // The bar slides in as the game properties time the turn owner's locker.
    const ZKGamePropertyData* properties = m_play.Properties;
    // Without game properties both times are 0, so the slide gets neither length nor delay.
    if (ZKUIActorObjectManager* manager = m_UIActorObjectManager.Get())
        manager->PlayAreaDirect(actorId, properties ? properties->m_PlayerTurnLockerDuration : 0.0f,
                                properties ? properties->m_PlayerTurnLockerDelay : 0.0f);
    return true;
}

void ZKUIIngameMain::SetActiveSkillEffectObject(bool /*on*/)
{
    // The panels have no skill effect object yet.
}

void ZKUIIngameMain::SetActiveActorManagerAlpha(bool on)
{
    if (m_ignoreDirect)
        return;
    // On: both fade out from where they stand; off: shown at once.
    const engine::ui::Panel* panel = m_IngameActorManagerPanel.Get();
    if (engine::ui::TweenAlpha* fade = m_actorManagerAlpha.Get(); fade && panel)
        B::Glide(*fade, panel->GetAlpha(), on ? 0.0f : 1.0f, on ? ActorManagerFadeDuration : 0.0f);
    // The pause icon's alpha is read from the widget on the tween's own object. As with the panel,
    // switching back uses a duration of 0, so nothing fades in.
    const engine::ui::Widget* icon =
        m_topSettingAlpha.Get() ? m_topSettingAlpha.Get()->GetObject().GetComponent<engine::ui::Widget>() : nullptr;
    if (engine::ui::TweenAlpha* fade = m_topSettingAlpha.Get(); fade && icon)
        B::Glide(*fade, icon->GetAlpha(), on ? 0.0f : 1.0f, on ? ActorManagerFadeDuration : 0.0f);
}

void ZKUIIngameMain::PlayFadeBGDirect(bool /*fadeIn*/, float /*duration*/)
{
    // The screen has no story backdrop of its own to fade.
}

void ZKUIIngameMain::ShowRemainTurnBalloon(int turns)
{
    if (m_ignoreDirect)
        return;
    if (ZKUIActorObject* panel = GetUIActorObjectByPlayerType(ZKActorSide::Me))
        panel->ShowRemainTurnBalloon(GetCharacterBalloonPosition(), turns);
}

ZKUIActorObject* ZKUIIngameMain::GetActorObjectByIndex(int index) const
{
    const ZKUIActorObjectManager* manager = m_UIActorObjectManager.Get();
    return manager ? manager->GetActorObjectByIndex(index) : nullptr;
}

void ZKUIIngameMain::SetActiveMultiLineGroup(bool on)
{
    if (m_ignoreDirect)
        return;
    Show(m_MultiRoundGroup, on);
}

void ZKUIIngameMain::SetActiveSupplyTypeAll(bool on)
{
    if (m_ignoreDirect)
        return;
    if (ZKUIBoard* board = GetUIBoard())
        board->SetActiveSupplyTypeAll(on);
}

void ZKUIIngameMain::InitMultiLineBGActive()
{
    // A board that does not scroll has no rows out of view, so the group and both strips are
    // hidden and there is nothing to lay out.
    const ZKBoardModel* board = m_play.Board;
    if (!board || !board->IsScrollable())
    {
        if (!m_ignoreDirect)
            Show(m_MultiRoundGroup, false);
        Show(m_MultiRoundBGBottom, false);
        Show(m_MultiRoundBGTop, false);
        return;
    }
    if (!m_ignoreDirect)
        Show(m_MultiRoundGroup, true);
    // A strip shows where rows lie out of view. Of 14 rows with 0 to 10 visible, the bottom 10
    // differs from 14 and the lower strip shows. Scrolled to 4 to 14, the top is above 0 and the
    // upper strip shows instead.
    Show(m_MultiRoundBGBottom, board->GetBottom() != board->GetHeight());
    Show(m_MultiRoundBGTop, board->GetTop() > 0);
    // The strips lie along the outer edges of the board's outline. It takes
    // the visible rows' height, so against the ten-row layout each strip
    // moves in by (10 - rows) x half a cell, as the board shrinks toward its
    // centre.
    const engine::ui::Sprite* frame = m_MultiBG.Get();
    if (!frame)
        return;
    // A frame 600 high centred at -100 with an outset of 5 gives a half of 305. A strip 40 high
    // then centres at -100 + 305 + 20 = 225 above and at -425 below.
    const float centre = frame->GetTransform().GetLocalPosition().y;
    const float half = frame->GetHeight() * 0.5f + GetBoardOutlineOutset();
    // Both strips are laid out even if one is hidden just now, so SetActiveMultiLineBGTop and
    // SetActiveMultiLineBGBottom can show it later without placing it again. They take the frame's
    // width but keep their own height.
    for (const auto& [strip, side] : {std::pair{&m_MultiRoundBGTop, 1.0f}, std::pair{&m_MultiRoundBGBottom, -1.0f}})
        if (engine::Object* object = strip->Get())
            if (auto* sprite = object->GetComponent<engine::ui::Sprite>())
            {
                sprite->SetDimensions(frame->GetWidth(), sprite->GetHeight());
                object->GetTransform().SetLocalPosition({0, centre + side * (half + sprite->GetHeight() * 0.5f), 0});
            }
}

engine::Vector3 ZKUIIngameMain::GetCharacterBalloonPosition() const
{
    const ZKAlbumUIManager* album = m_AlbumUIManager.Get();
    return album ? album->GetCharacterBalloonTransform() : engine::Vector3{};
}

ZKUIIngameTopInfo* ZKUIIngameMain::GetTopInfo() const
{
    return m_topInfo.Get();
}

void ZKUIIngameMain::SetBlockPenelDepth(int depth)
{
    if (ZKUIBoard* board = GetUIBoard())
        board->SetBlockPenelDepth(depth);
}

void ZKUIIngameMain::SetSortingOrder(int order)
{
    if (ZKUIBoard* board = GetUIBoard())
        board->SetSortingOrder(order);
}

// Moves the board between its usual layer and the raised one for a focus. On the way up the actor
// panel follows just in PvP; in other modes it keeps its order and depth.
void ZKUIIngameMain::SetBlockPenelDepthForFocus(bool on)
{
    SetSortingOrder(on ? FocusBoardSortingOrder : BoardSortingOrder);
    SetBlockPenelDepth(on ? FocusBlockPanelDepth : m_BlockPanelDepth);
    engine::ui::Panel* actors = m_IngameActorManagerPanel.Get();
    if (!actors)
        return;
    // The way back does not ask for the mode, so the actor panel is restored even if the play's
    // info is gone by then.
    if (!on)
    {
        actors->SetSortingOrder(ActorPanelSortingOrder);
        actors->SetDepth(ActorPanelDepth);
    }
    else if (m_play.Info && m_play.Info->IsPvpMode())
    {
        actors->SetSortingOrder(FocusActorPanelSortingOrder);
        actors->SetDepth(FocusActorPanelDepth);
    }
}

void ZKUIIngameMain::SetAddHighBlockPanelDepth(int depth)
{
    if (ZKUIBoard* board = GetUIBoard())
        board->SetAddHighBlockPanelDepth(depth);
}

void ZKUIIngameMain::ResetAddHighBlockPanelDepth()
{
    if (ZKUIBoard* board = GetUIBoard())
        board->ResetAddHighBlockPanelDepth();
}

void ZKUIIngameMain::ShowTutorialFocusLocker(const std::vector<ZKGridPoint>& cells)
{
    if (m_ignoreDirect)
        return;
    if (ZKUIBoard* board = GetUIBoard())
        board->ShowTutorialFocusLockerAll(cells);
}

// Nothing is put off here: the lockers go up at once, and duration is the length of their fade.
// They are set before the fade starts, so it begins with this focus's cells in place.
void ZKUIIngameMain::DelayTutorialFocusLocker(const std::vector<ZKGridPoint>& cells, float duration)
{
    if (m_ignoreDirect)
        return;
    ZKUIBoard* board = GetUIBoard();
    if (!board)
        return;
    board->ShowTutorialFocusLockerAll(cells);
    board->PlayTutorialPanelAlpha(true, duration);
}

void ZKUIIngameMain::DelayHideTutorialFocusLockerAll(float duration)
{
    ZKUIBoard* board = GetUIBoard();
    if (!board)
        return;
    // A focus without the added depth drops its raise at once; one with it
    // keeps the raise until the lockers are gone, so the pieces over the
    // blocks do not drop under them mid-fade.
    const bool added = board->IsAddHighBlockPanel();
    if (!added)
    {
        ResetAddHighBlockPanelDepth();
        SetBlockPenelDepthForFocus(false);
    }
    board->PlayTutorialPanelAlpha(false, duration);
    // Just one end may be pending, so an earlier one is stopped before its handle is overwritten
    // and lost.
    if (m_focusHide)
        StopRoutine(m_focusHide);
    const engine::Handle<ZKUIIngameMain> self(this);
    // The answer to whether depth was added is taken along from the start of the fade, so the
    // callback finishes just what was left undone above.
    m_focusHide = Invoke(duration,
                         [self, added]
                         {
                             ZKUIIngameMain* screen = self.Get();
                             if (!screen)
                                 return;
                             // Emptied first, since the routine has now fired and a later call
                             // should not try to stop it.
                             screen->m_focusHide = {};
                             // The raise that was kept for the fade is dropped in the same
                             // callback that removes the lockers, so the two go together.
                             if (added)
                             {
                                 screen->ResetAddHighBlockPanelDepth();
                                 screen->SetBlockPenelDepthForFocus(false);
                             }
                             screen->HideTutorialFocusLockerAll();
                         });
}

void ZKUIIngameMain::HideTutorialFocusLockerAll()
{
    if (m_ignoreDirect)
        return;
    if (ZKUIBoard* board = GetUIBoard())
        board->HideTutorialFocusLockerAll();
}

// The one entry for starting and ending a tutorial focus. For a start, delay is the length of the
// fade-in; for an end, it is the time until the focus is fully taken down. Zero or less does
// either at once.
void ZKUIIngameMain::SetTutorialFocus(bool on, bool raise, const std::vector<ZKGridPoint>& cells, float delay)
{
    // A new focus calls an earlier one's pending end off.
    if (m_focusHide)
        StopRoutine(m_focusHide);
    m_focusHide = {};
    if (on)
    {
        // The added depth is what DelayHideTutorialFocusLockerAll later asks the board about to
        // decide when the raise may drop.
        if (raise)
            SetAddHighBlockPanelDepth(FocusAddHighBlockPanelDepth);
        SetBlockPenelDepthForFocus(true);
        if (delay > 0)
            DelayTutorialFocusLocker(cells, delay);
        else
            ShowTutorialFocusLocker(cells);
        return;
    }
    // The depths are not reset here, because DelayHideTutorialFocusLockerAll lowers them itself,
    // at once or after the fade.
    if (delay > 0)
    {
        DelayHideTutorialFocusLockerAll(delay);
        return;
    }
    // The same three steps as the delayed end, run without a fade: added depth, then the focus
    // layer, then the lockers.
    ResetAddHighBlockPanelDepth();
    SetBlockPenelDepthForFocus(false);
    HideTutorialFocusLockerAll();
}
