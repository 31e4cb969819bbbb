/*
 * Draws one tutorial step at a time from a row of data: a talking operator or a text box, a dim
 * with a hole over the target, and the step's own prefabs. StartSequence sets it all up, Update
 * then runs the timers, the operator's moves and the following of the target, and EndSequence puts
 * the borrowed target back and drops the row. A click passes through ConfirmOperator, which
 * finishes the text first and calls the owner's handler only when the dialog closes. The row is
 * kept as a plain pointer, so it must outlive its step. Waits run as routines that hold an input
 * lock, and a new step stops them and frees that lock.
 */
#include "ZKTutorialMainUI.h"

#include "ZKTimeUtil.h"
#include "ZKTransformUtil.h"
#include "ZKTutorialFocusObject.h"
#include "ZKTutorialNames.h"
#include "ZKTutorialSeqPrefabObject.h"
#include "ZKTutorialStringAnimation.h"
#include "ZKUIIngameMain.h"
#include "ZKUIRoot.h"
#include "ZKUITemplate.h"
#include "ZKHudBuild.h"
#include "ZKInputLocker.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace
{
using B = ZKHudBuild;

// An object that already has the wanted state is left alone, so repeated calls switch nothing
// again; an empty handle is ignored.
void SetShown(const engine::Handle<engine::Object>& object, bool on)
{
    if (engine::Object* o = object.Get(); o && o->IsActiveSelf() != on)
        o->SetActive(on);
}

bool IsShown(const engine::Handle<engine::Object>& object)
{
    const engine::Object* o = object.Get();
    return o && o->IsActiveSelf();
}

void DestroyChildren(const engine::Handle<engine::Object>& parent)
{
    if (engine::Object* o = parent.Get())
        ZKTransformUtil::DestroyChildren(&o->GetTransform());
}

void SetLocal(const engine::Handle<engine::Object>& object, engine::Vector3 p)
{
    if (engine::Object* o = object.Get())
        o->GetTransform().SetLocalPosition(p);
}

// The widgets under a point, topmost first, as many as one hit buffer holds.
std::vector<engine::ui::Widget*> WidgetsUnder(const engine::Object& root, engine::Vector3 world, size_t limit)
{
    std::vector<engine::ui::Widget*> hits;
    std::vector<engine::ui::Widget*> all;
    root.GetComponentsInChildren<engine::ui::Widget>(all);
    for (engine::ui::Widget* w : all)
    {
        if (!w->IsEnabled() || !w->IsHitTarget() || !w->Contains(world))
            continue;
        // A widget may contain the point and still be cut away there by its panel, so the panel is
        // asked as well.
        const engine::ui::Panel* panel = w->FindPanel();
        if (panel && !panel->IsVisible(world))
            continue;
        hits.push_back(w);
    }
    // Widgets of two different panels go by the panels' drawing order, last drawn first; otherwise
    // the higher depth wins. Depths 3, 7, 7 in one panel give 7, 7, 3, and the two equal ones keep
    // the order in which they were found.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const engine::ui::Widget* a, const engine::ui::Widget* b)
                     {
                         const engine::ui::Panel* pa = a->FindPanel();
                         const engine::ui::Panel* pb = b->FindPanel();
                         if (pa != pb && pa && pb)
                             return engine::ui::PanelDrawsBefore(*pb, *pa);
                         return a->GetDepth() > b->GetDepth();
                     });
    // Cut after sorting, so what is dropped lies at the bottom of the pile.
    if (hits.size() > limit)
        hits.resize(limit);
    return hits;
}

constexpr const char* kOperatorLock = "TutorialOperator";

constexpr size_t kHitBuffer = 50;
// Used twice: for the thickness of the frame and for the margin that keeps the frame on screen
// together with the hole.
constexpr float kHoleEdgeWidth = 6.0f;
} // namespace

// Returns null if the template cannot be made or does not carry this component. In the second case
// the new object is destroyed first, so nothing stays in the world.
ZKTutorialMainUI* ZKTutorialMainUI::Create()
{
    RegisterTemplate();
    engine::Object* object = ZKUITemplate::Instantiate(TemplatePath);
    if (object == nullptr)
        return nullptr;
    auto* ui = object->GetComponent<ZKTutorialMainUI>();
    if (ui == nullptr)
    {
        engine::Log::Error("ZKTutorialMainUI: the template carries no tutorial layer");
        object->GetWorld().DestroyImmediate(object);
        return nullptr;
    }
    ui->SetActiveLocker(false);
    object->SetActive(true);
    return ui;
}

void ZKTutorialMainUI::SetParent(engine::Object* parent)
{
    ZKTransformUtil::SetParentAndReset(parent ? &parent->GetTransform() : nullptr, &GetTransform());
}

void ZKTutorialMainUI::SetActive(bool on)
{
    SetShown(m_RootObject, on);
}

bool ZKTutorialMainUI::GetActive() const
{
    return IsShown(m_RootObject);
}

void ZKTutorialMainUI::SetActiveLocker(bool on)
{
    SetShown(m_LockObject, on);
}

bool ZKTutorialMainUI::IsLockerActive() const
{
    return IsShown(m_LockObject);
}

void ZKTutorialMainUI::SetEventHandler(Callback onOperatorClick, Callback onSkip)
{
    m_onOperatorClick = std::move(onOperatorClick);
    m_onSkip = std::move(onSkip);
}

void ZKTutorialMainUI::ClearEventHandler()
{
    m_onOperatorClick = nullptr;
    m_onSkip = nullptr;
}

void ZKTutorialMainUI::DeactiveObjectAll()
{
    SetShown(m_IndicatorObject, false);
    SetShown(m_OperatorObject, false);
    SetShown(m_TextBoxGroup, false);
}

// Fills the layer from the row and returns false for a null row, which leaves the running step as
// it is. The row has to be stored before the calls below, since they read it through m_row.
bool ZKTutorialMainUI::StartSequence(const ZKTutorialSequenceData* row, bool /*isFirst*/, bool /*isLast*/)
{
    if (row == nullptr)
        return false;
    // A wait left from the last step, such as DelayDeActive or the fading of the indicator, would
    // otherwise end later and hide parts of this step.
    StopAllRoutines();
    // A clip cut short by the new step must not leave its lock behind.
    HoldOperatorLock(false);
    m_row = row;
    m_forceShowCountdown = row->ForceShowingTimeSec;
    SpawnSequenceObjects();
    UpdateOperatorUI(row->OperatorData.get());
    UpdateIndicatorUI(row->IndicatorData.get());
    // The dim fades from 0 to 1 over the step's show delay.
    PlayIndicatorLocker(row->DelayShowTime, true);
    // Two clocks lead to the skip button. The short one runs only if the row allows the button;
    // the long one runs in either case, so a step that hides its skip still offers it after
    // SkipTimeout.
    m_skipPending = !row->IsSkipButtonHide;
    m_skipCountdown = SkipDelay;
    m_skipTimeout = SkipTimeout;
    SetActiveTutorialSkipBtn(false);
    // The play's screen is a UI root of its own.
    if (const engine::World* world = engine::World::Current())
        if (ZKUIIngameMain* hud = world->FindObjectOfType<ZKUIIngameMain>())
            hud->SetActiveStartGameLocker(false);
    return true;
}

// Ends the step's timers, returns the lifted target and removes the prefabs. The operator and the
// indicator are not hidden here: the delayed routines or DeactiveObjectAll do that.
void ZKTutorialMainUI::EndSequence()
{
    SetShown(m_TextBoxGroup, false);
    m_skipPending = false;
    m_skipTimeout = 0;
    SetActiveTutorialSkipBtn(false);
    ReturnIndicatorFocusPanelObject();
    m_row = nullptr;
    DestroyPrefabObjects();
}

// Ends in one of three states: nothing shown, the operator with her dialog, or the plain text box.
// A null argument changes nothing, so the operator stays as the step before left her.
void ZKTutorialMainUI::UpdateOperatorUI(const ZKTutorialSequenceOperatorData* op)
{
    if (op == nullptr)
        return;
    SetActiveDialogEndAlarmObject(false);
    SetShown(m_OperatorObject, op->IsShow);
    if (!op->IsShow)
    {
        SetShown(m_TextBoxGroup, false);
        ClearOperatorAnimAll();
        return;
    }
    // The colliders of both forms are set before the form is chosen, so whichever one shows
    // follows the row's two switches.
    if (engine::ui::Widget* w = m_OperatorCollider.Get())
        w->SetHitTarget(op->IsActiveCollider);
    if (engine::ui::Widget* w = m_OperatorColliderBG.Get())
        w->SetHitTarget(op->IsActiveColliderBG);
    if (engine::ui::Widget* w = m_TextOperatorCollider.Get())
        w->SetHitTarget(op->IsActiveCollider);
    if (engine::ui::Widget* w = m_TextOperatorColliderBG.Get())
        w->SetHitTarget(op->IsActiveColliderBG);
    if (!op->IsTextBox)
    {
        SetShown(m_TextBoxGroup, false);
        SetLocal(m_OperatorParent, {0, op->LocalPositionY, 0});
        // Kept for later: PlayOperatorDisappearAnim and DelayOperatorDisAppear read it when the
        // dialog closes.
        m_disappearType = op->DisappearType;
        SetActiveDialogStringGroup(false);
        // With an appear clip the text waits until she has arrived; without one the dialog opens
        // in this same call.
        if (PlayOperatorAppearAnim(op->AppearType))
            StartRoutine(DelayOperatorAppear(op));
        else
            OpenDialog(*op);
        return;
    }
    if (engine::ui::Label* label = m_TextBoxLabel.Get())
        label->SetText(op->Dialog);
    // A larger BGTopSpace moves the background down. With a BGTopSpace of 45 the 45 cancels out
    // and y is minus the default top anchor; with 65 it lies 20 lower.
    if (engine::ui::Sprite* bg = m_TextBoxBG.Get())
        bg->GetTransform().SetLocalPosition(
            {0, -static_cast<float>(op->BGTopSpace + m_TextBoxDefaultTopAnchor - 45), 0});
    SetShown(m_TextBoxGroup, true);
    // The anchor comes first: it gives the group a new parent and resets its place, which would
    // wipe out a position set before it.
    SetTextBoxAnchor(op->TextboxAnchorType);
    SetLocal(m_TextBoxGroup, {op->LocalPositionX, op->LocalPositionY, 0});
    SetShown(m_OperatorObject, false);
    ClearOperatorAnimAll();
}

void ZKTutorialMainUI::OpenDialog(const ZKTutorialSequenceOperatorData& op)
{
    PlayOperatorLoop();
    SetActiveDialogStringGroup(true);
    if (auto* typewriter = m_DialogStringAnimation.Get())
        typewriter->PlayAnimationText(op.Dialog);
    if (m_row && m_row->IsBalloonPrefabList)
        SpawnSequenceObjects();
}

// The enum value is the index into the array of parents. A value beyond the array, or an entry
// without an object, leaves the group under its present parent.
void ZKTutorialMainUI::SetTextBoxAnchor(ZKTextboxAnchorType anchor)
{
    const auto index = static_cast<size_t>(anchor);
    engine::Object* group = m_TextBoxGroup.Get();
    if (group == nullptr || index >= m_TextBoxGroupParent.size())
        return;
    if (engine::Object* parent = m_TextBoxGroupParent[index].Get())
        ZKTransformUtil::SetParentAndReset(&parent->GetTransform(), &group->GetTransform());
}

// Returns whether a clip was started, which tells the caller to hold the dialog back for its
// length. Other types start none and return false.
bool ZKTutorialMainUI::PlayOperatorAppearAnim(ZKOperatorAppearType type)
{
    switch (type)
    {
    case ZKOperatorAppearType::Appear:
        PlayOperatorAnim("Appear");
        return true;
    case ZKOperatorAppearType::Focus:
        PlayOperatorAnim("Focus");
        return true;
    default:
        return false;
    }
}

// The counterpart for leaving, driven by the type stored when the step was set up. False means the
// dialog can close without a wait.
bool ZKTutorialMainUI::PlayOperatorDisappearAnim()
{
    switch (m_disappearType)
    {
    case ZKOperatorDisappearType::Disappear:
        PlayOperatorAnim("Disappear");
        return true;
    case ZKOperatorDisappearType::UnFocus:
        PlayOperatorAnim("UnFocus");
        return true;
    default:
        return false;
    }
}

void ZKTutorialMainUI::PlayOperatorAnim(std::string_view clip)
{
    m_currentClip = std::string(clip);
    m_clipTime = 0;
    // Puts her in the clip's first pose at once. For Appear that is y -120 and scale 0.8; without
    // this call she could be drawn for a frame in the pose of the clip before.
    AnimateOperator(0);
}

// A loop that is already running goes on, so opening another dialog does not make her jump back to
// its start.
void ZKTutorialMainUI::PlayOperatorLoop()
{
    if (m_currentClip != "Loop")
        PlayOperatorAnim("Loop");
}

// An empty clip name stops AnimateOperator from moving the picture, so its place and scale are
// reset here for good.
void ZKTutorialMainUI::ClearOperatorAnimAll()
{
    m_currentClip.clear();
    m_clipTime = 0;
    if (engine::Object* picture = m_OperatorTextureTransform.Get())
        ZKTransformUtil::ResetLocal(&picture->GetTransform());
}

// The operator's clips, drawn as moves of her picture: she rises in, bobs
// while she talks and sinks away.
void ZKTutorialMainUI::AnimateOperator(float delta)
{
    engine::Object* picture = m_OperatorTextureTransform.Get();
    if (picture == nullptr || m_currentClip.empty())
        return;
    m_clipTime += delta;
    // Progress of the clip from 0 to 1. The clamp holds the last pose once the time is up, until
    // another clip starts or the clip is cleared.
    const float t = std::clamp(m_clipTime / AppearDelay, 0.0f, 1.0f);
    float y = 0;
    float scale = 1;
    if (m_currentClip == "Appear" || m_currentClip == "Focus")
    {
        // She slows down as she arrives: halfway, at t 0.5, y is -120 * 0.25 = -30 and the scale
        // 0.9; at t 1 she stands at 0 with scale 1.
        y = -120.0f * (1 - t) * (1 - t);
        scale = 0.8f + 0.2f * t;
    }
    else if (m_currentClip == "Disappear" || m_currentClip == "UnFocus")
    {
        // The same curve run backwards, slow at first: -30 and 0.9 halfway, -120 and 0.8 at the
        // end.
        y = -120.0f * t * t;
        scale = 1.0f - 0.2f * t;
    }
    else
        // On whole units, which are the screen's pixels at 720 x 1280: a
        // frame that has not moved her a pixel draws her as the last one did,
        // so nothing under her is drawn again.
        y = std::round(6.0f * std::sin(m_clipTime * 3.0f));
    picture->GetTransform().SetLocalPosition({0, y, 0});
    picture->GetTransform().SetLocalScale({scale, scale, 1});
}

// The operator data is used after the wait, so it must still be there then. StartSequence stops
// this routine before it takes another row.
engine::Routine ZKTutorialMainUI::DelayOperatorAppear(const ZKTutorialSequenceOperatorData* op)
{
    // Keeps input locked while she moves in. If the routine is stopped during the wait, the unlock
    // below is not reached; StartSequence and OnDestroy release the lock in that case.
    HoldOperatorLock(true);
    co_await engine::Seconds(AppearDelay);
    co_await engine::EndOfFrame{};
    HoldOperatorLock(false);
    if (op != nullptr)
        OpenDialog(*op);
}

void ZKTutorialMainUI::StartDelayOperatorDisAppear(Callback onEnd)
{
    StartRoutine(DelayOperatorDisAppear(std::move(onEnd)));
}

engine::Routine ZKTutorialMainUI::DelayOperatorDisAppear(Callback onEnd)
{
    if (m_row && m_row->IsBalloonPrefabList)
        DestroyPrefabObjects();
    SetActiveDialogStringGroup(false);
    HoldOperatorLock(true);
    // With no disappear type there is no clip to wait for, and only the end of the frame is
    // awaited.
    if (m_disappearType != ZKOperatorDisappearType::None)
        co_await engine::Seconds(DisappearDelay);
    co_await engine::EndOfFrame{};
    HoldOperatorLock(false);
    SetShown(m_OperatorObject, false);
    // Runs last, with the lock released and the operator hidden. The callback may begin the next
    // step, and hiding her after it would hide that step's operator.
    if (onEnd)
        onEnd();
}

// Takes a click for steps that a click completes, and ignores it while the forced showing time
// runs. With a ForceShowingTimeSec of 2 the clicks of the first two seconds do nothing; with 0 the
// first click counts at once.
void ZKTutorialMainUI::ConfirmOperator()
{
    if (m_row == nullptr || m_row->CompleteType != ZKTutorialCompleteType::ClickOperator ||
        m_forceShowCountdown > 0)
        return;
    // The first click during typing only completes the text and the step stays; it takes another
    // click to close the dialog.
    if (auto* typewriter = m_DialogStringAnimation.Get(); typewriter && typewriter->IsPlayingAnimation())
    {
        ForceAssignOperatorText();
        return;
    }
    if (PlayOperatorDisappearAnim())
        StartRoutine(DelayOperatorDisAppear([this] { CloseOperatorDialog(); }));
    else
        CloseOperatorDialog();
}

void ZKTutorialMainUI::CloseOperatorDialog()
{
    if (m_row && m_row->IsBalloonPrefabList)
        DestroyPrefabObjects();
    SetActiveDialogEndAlarmObject(false);
    SetActiveDialogStringGroup(false);
    // Marks her as gone already, so a later StartDelayOperatorDisAppear does not wait out the
    // disappear time a second time.
    m_disappearType = ZKOperatorDisappearType::None;
    if (m_onOperatorClick)
    {
        // The handler may end the step and this row with it.
        const Callback handler = m_onOperatorClick;
        handler();
    }
}

// Switches the end mark on itself, so it shows whether or not the typewriter reports the end of a
// text it was made to finish.
void ZKTutorialMainUI::ForceAssignOperatorText()
{
    if (auto* typewriter = m_DialogStringAnimation.Get())
        typewriter->ForceAssignSetText();
    SetActiveDialogEndAlarmObject(true);
}

void ZKTutorialMainUI::OnClickEnter()
{
    if (m_row != nullptr)
        ConfirmOperator();
}

void ZKTutorialMainUI::OnClickSkipTutorial()
{
    if (m_onSkip)
    {
        // Called through a copy, because the handler may lead to ClearEventHandler, which would
        // empty the stored function while it still runs.
        const Callback handler = m_onSkip;
        handler();
    }
}

void ZKTutorialMainUI::SetActiveDialogEndAlarmObject(bool on)
{
    SetShown(m_DialogEndAlarmObject, on);
}

void ZKTutorialMainUI::SetActiveDialogStringGroup(bool on)
{
    SetShown(m_OperoatorDialogGroup, on);
}

void ZKTutorialMainUI::SetActiveTutorialSkipBtn(bool on)
{
    SetShown(m_TutorialSkipBtn, on);
}

bool ZKTutorialMainUI::IsSkipButtonShown() const
{
    return IsShown(m_TutorialSkipBtn);
}

ZKTutorialFocusObject* ZKTutorialMainUI::GetFocusTarget() const
{
    return m_focusTarget.Get();
}

engine::Vector3 ZKTutorialMainUI::GetIndicatorLocalPosition() const
{
    const engine::Object* o = m_IndicatorTransform.Get();
    return o ? o->GetTransform().GetLocalPosition() : engine::Vector3{};
}

// Places the hole, then lifts the target, then sets the blockers around it; each of these reads
// the position left by the one before. A null argument leaves the indicator as it was.
void ZKTutorialMainUI::UpdateIndicatorUI(const ZKTutorialSequenceIndicatorData* indicator)
{
    if (indicator == nullptr)
        return;
    SetShown(m_IndicatorObject, indicator->IsShow);
    if (!indicator->IsShow)
        return;
    // The centre in the row is measured from the parent's origin, so the parent goes back there
    // first.
    SetLocal(m_IndicatorParentTransform, {});
    SetLocal(m_IndicatorTransform, {indicator->CenterPositionX, indicator->CenterPositionY, 0});
    if (engine::ui::Panel* panel = m_IndicatorPanel.Get())
        SetShown(engine::Handle<engine::Object>(&panel->GetObject()), !indicator->IsHideTexture);
    m_maskPath.clear();
    if (indicator->ShapeType == ZKIndicatorShapeType::Target)
    {
        ZKTutorialFocusObject* target = indicator->TargetName.empty()
                                            ? nullptr
                                            : ZKTutorialFocusObject::FindTutorialFocusObjectByName(indicator->TargetName);
        if (target != nullptr)
            PlaceIndicatorAt(ToLayerWorld(target->GetObject()));
        else
            // The screen that holds it may not be built: the hole stays at its
            // centre and nothing is lifted.
            engine::Log::Warning("ZKTutorialMainUI: no focus object named '" + indicator->TargetName +
                                 "'; the indicator stays at its centre");
        // A named target is shown by lifting it over the dim, so the panel needs no clipping and
        // the mask path stays empty. The other shapes clip the panel to their size and choose a
        // mask.
        if (engine::ui::Panel* panel = m_IndicatorPanel.Get())
            panel->SetClipping(engine::ui::Clipping::None);
        // Has to follow the placing above: the search looks under the spot where the indicator now
        // stands.
        FocusTargetUnderIndicator(indicator->TargetName);
    }
    else if (engine::ui::Panel* panel = m_IndicatorPanel.Get())
    {
        panel->SetClipping(engine::ui::Clipping::SoftClip);
        panel->SetClipSize({indicator->SizeX, indicator->SizeY});
        m_maskPath = std::string(ZKTutorialNames::GetMaskTexturePath(indicator->ShapeType));
    }
    PlaceIndicatorColliders();
}

// Sets the position afresh from the target and then adds the row's offset in local units: a target
// at local (100, 200) with an offset of (0, -20) gives (100, 180). As it starts from the target on
// each call, the offset does not add up when this runs every frame.
void ZKTutorialMainUI::PlaceIndicatorAt(engine::Vector3 world)
{
    engine::Object* indicator = m_IndicatorTransform.Get();
    if (indicator == nullptr || m_row == nullptr || !m_row->IndicatorData)
        return;
    indicator->GetTransform().SetPosition(world);
    engine::Vector3 p = indicator->GetTransform().GetLocalPosition();
    p.x += m_row->IndicatorData->TargetOffsetPositionX;
    p.y += m_row->IndicatorData->TargetOffsetPositionY;
    indicator->GetTransform().SetLocalPosition(p);
}

// A target at the screen's edge (a piece of a scrolled room) keeps its whole
// hole and frame on screen: they move in over the part of it that shows; the
// indicator itself stays on the target, so the lift still finds it.
engine::Vector3 ZKTutorialMainUI::KeepHoleOnScreen(engine::Vector3 c, float halfX, float halfY)
{
    const ZKUIRoot* root = ZKUIRoot::Instance();
    const engine::ui::UIRoot* ui = root ? root->UIRoot() : nullptr;
    const float screenX = (ui ? ui->GetActiveWidth() : engine::ui::UIRoot::ManualWidth) * 0.5f;
    const float screenY = static_cast<float>(ui ? ui->GetActiveHeight() : engine::ui::UIRoot::ManualHeight) * 0.5f;
    // On a screen 720 wide the half is 360. A hole with a half width of 106, frame included, whose
    // target is at x 340 is held at 360 - 106 = 254. A hole as large as the screen or larger is
    // left where it is, since the lower bound of the clamp would exceed the upper.
    const auto keep = [](float at, float half, float screen)
    { return half >= screen ? at : std::clamp(at, half - screen, screen - half); };
    return {keep(c.x, halfX, screenX), keep(c.y, halfY, screenY), c.z};
}

void ZKTutorialMainUI::PlaceIndicatorColliders()
{
    if (m_row == nullptr || !m_row->IndicatorData)
        return;
    const ZKTutorialSequenceIndicatorData& d = *m_row->IndicatorData;
    const float halfX = d.ColliderSizeX * 0.5f;
    const float halfY = d.ColliderSizeY * 0.5f;
    // The frame's width is added to both halves, so the frame is kept on screen along with the
    // hole.
    const engine::Vector3 c = KeepHoleOnScreen(GetIndicatorLocalPosition(), halfX + kHoleEdgeWidth, halfY + kHoleEdgeWidth);
    // A width of 0 means that the sprite keeps its own; the left and right blockers use that.
    const auto place = [](const engine::Handle<engine::ui::Sprite>& s, engine::Vector3 p, float width)
    {
        if (engine::ui::Sprite* sprite = s.Get())
        {
            sprite->GetTransform().SetLocalPosition(p);
            if (width > 0)
                sprite->SetWidth(width);
        }
    };
    // The blockers sit on the hole's four edges. For a hole of 200 x 100 at the origin they go to
    // x -100 and 100 and to y 50 and -50, the last two 200 wide like the hole.
    place(m_ColliderLeft, {c.x - halfX, c.y, c.z}, 0);
    place(m_ColliderRight, {c.x + halfX, c.y, c.z}, 0);
    place(m_ColliderTop, {c.x, c.y + halfY, c.z}, d.ColliderSizeX);
    place(m_ColliderBottom, {c.x, c.y - halfY, c.z}, d.ColliderSizeX);
    // The bright edge runs just outside the hole.
    const float w = kHoleEdgeWidth;
    // Order is left, top, right, bottom, so even indexes are the upright bars. With the 6 wide
    // frame and a hole 200 wide at the origin, the left bar is centred at x -103.
    const engine::Vector3 edges[4] = {
        {c.x - halfX - w * 0.5f, c.y, c.z}, {c.x, c.y + halfY + w * 0.5f, c.z},
        {c.x + halfX + w * 0.5f, c.y, c.z}, {c.x, c.y - halfY - w * 0.5f, c.z}};
    for (int i = 0; i < 4; ++i)
        if (engine::ui::Sprite* edge = m_HoleFrame[static_cast<size_t>(i)].Get())
        {
            edge->GetTransform().SetLocalPosition(edges[i]);
            const bool vertical = i % 2 == 0;
            // The flat bars are longer by the frame's width at both ends and so fill the corners:
            // 212 x 6 for a hole of 200 x 100, next to upright bars of 6 x 100.
            edge->SetDimensions(vertical ? w : d.ColliderSizeX + 2 * w, vertical ? d.ColliderSizeY : w);
        }
}

void ZKTutorialMainUI::PlayIndicatorLocker(float duration, bool forward)
{
    if (engine::ui::TweenAlpha* tween = m_twIndicatorLocker.Get())
        B::Glide(*tween, forward ? 0.0f : 1.0f, forward ? 1.0f : 0.0f, duration);
}

// Finds the focus object under the indicator and lifts it. It does nothing while a target is still
// held, as a second lift would overwrite the saved state needed to put the first one back.
void ZKTutorialMainUI::FocusTargetUnderIndicator(const std::string& name)
{
    ZKUIRoot* root = ZKUIRoot::Instance();
    engine::Object* indicator = m_IndicatorTransform.Get();
    if (root == nullptr || indicator == nullptr || m_focusTarget.Get() != nullptr)
        return;
    ZKTutorialFocusObject::SetEnableLockerAll(true);
    // The tutorial's own dim would catch the ray first; it is not a target.
    std::vector<engine::ui::Widget*> hits =
        WidgetsUnder(root->GetObject(), indicator->GetTransform().GetPosition(), kHitBuffer);
    // A screen with a UI root of its own (the play's HUD) is looked at too.
    const ZKTutorialFocusObject* named = name.empty() ? nullptr : ZKTutorialFocusObject::FindTutorialFocusObjectByName(name);
    const engine::ui::UIRoot* own = named ? named->GetObject().GetComponentInParent<engine::ui::UIRoot>() : nullptr;
    if (own != nullptr && &own->GetObject() != &root->GetObject())
    {
        // Carries the indicator's spot into the other root's tree by the distance between the two
        // roots: with the roots at (0, 0) and (1000, 0), a spot at (50, 80) becomes (1050, 80).
        const engine::Vector3 there = indicator->GetTransform().GetPosition() - root->GetTransform().GetPosition() +
                                      own->GetTransform().GetPosition();
        std::vector<engine::ui::Widget*> more = WidgetsUnder(own->GetObject(), there, kHitBuffer);
        // These hits are appended after those of the main root, so a match there is taken first.
        hits.insert(hits.end(), more.begin(), more.end());
    }
    ZKTutorialFocusObject::SetEnableLockerAll(false);
    for (engine::ui::Widget* hit : hits)
    {
        auto* focus = hit->GetObject().GetComponentInParent<ZKTutorialFocusObject>();
        // A hit that belongs to no focus object, or to one of another name, is passed over and
        // does not end the search, so something lying over the target does not hide it. With an
        // empty name the topmost enabled focus object is taken.
        if (focus == nullptr || !focus->IsEnabled() || !(name.empty() || focus->m_FocusObjectName == name))
            continue;
        FocusOnObject(*focus);
        if (hit->GetObject().GetName() == "BT_PvpAccept")
            hit->GetTransform().SetLocalScale({1, 1, 1});
        return;
    }
}

void ZKTutorialMainUI::FocusOnObject(ZKTutorialFocusObject& target)
{
    std::vector<engine::ui::Panel*> panels;
    target.GetObject().GetComponentsInChildren<engine::ui::Panel>(panels, true);
    m_panelStates.clear();
    for (engine::ui::Panel* panel : panels)
    {
        ZKTutorialPanelState& state = m_panelStates.emplace_back(panel);
        // The state has to be captured before the raise, since Restore later brings the panel back
        // to what was captured.
        state.Capture();
        state.Raise(LiftSortingOrder, LiftDepthAdd);
    }
    // A target drawn by a panel of its screen gets a panel of its own over
    // the dim for the time it is lifted.
    if (target.GetObject().GetComponent<engine::ui::Panel>() == nullptr)
    {
        const engine::ui::Panel* under = target.GetObject().GetParent()
                                             ? target.GetObject().GetParent()->GetComponentInParent<engine::ui::Panel>()
                                             : nullptr;
        auto* lift = target.GetObject().AddComponent<engine::ui::Panel>();
        lift->SetSortingOrder(LiftSortingOrder);
        lift->SetDepth((under ? under->GetDepth() : 0) + LiftDepthAdd);
        // Added after the loop above, so this panel is not among the saved states: it is destroyed
        // on return, not restored.
        m_liftPanel = lift;
    }
    // A target on a screen with a UI root of its own (the play's HUD) is drawn
    // in a pass under this layer, so no depth lifts it over the dim: it moves
    // into the lift panel for the time, where it is drawn and touched over the
    // dim and under the operator, and goes back to its place after.
    const engine::ui::UIRoot* own = target.GetObject().GetComponentInParent<engine::ui::UIRoot>();
    const engine::ui::UIRoot* mine = GetObject().GetComponentInParent<engine::ui::UIRoot>();
    if (engine::ui::Panel* focus = m_FocusPanel.Get(); focus && own && own != mine && target.GetObject().GetParent())
    {
        engine::Transform& moved = target.GetTransform();
        // Worked out before the move, while the target still hangs under its own root; the
        // position on this layer depends on which root that is.
        const engine::Vector3 shown = ToLayerWorld(target.GetObject());
        // The parent, the place among its siblings and the local position are what
        // ReturnMovedTarget needs to undo the move.
        m_movedFrom = target.GetObject().GetParent();
        m_movedIndex = moved.GetSiblingIndex();
        m_movedLocal = moved.GetLocalPosition();
        m_moved = &target.GetObject();
        moved.SetParent(&focus->GetTransform(), true);
        moved.SetPosition(shown);
    }
    m_focusTarget = &target;
    m_focusStack.emplace_back(&target);
}

// Undoes FocusOnObject: panel states first, then the extra panel, then the move. With nothing
// lifted it returns at once, so both EndSequence and OnDestroy can call it.
void ZKTutorialMainUI::ReturnIndicatorFocusPanelObject()
{
    if (m_focusTarget.Get() == nullptr && m_focusStack.empty() && !m_liftPanel.Get() && !m_moved.Get())
        return;
    for (ZKTutorialPanelState& state : m_panelStates)
        state.Restore();
    m_panelStates.clear();
    if (!m_focusStack.empty())
        m_focusStack.pop_back();
    m_focusTarget.Reset();
    if (engine::ui::Panel* lift = m_liftPanel.Get())
        lift->GetWorld().DestroyImmediate(lift);
    m_liftPanel.Reset();
    ReturnMovedTarget();
}

void ZKTutorialMainUI::ReturnMovedTarget()
{
    engine::Object* moved = m_moved.Get();
    engine::Object* from = m_movedFrom.Get();
    m_moved.Reset();
    m_movedFrom.Reset();
    if (moved == nullptr)
        return;
    // Its screen went while it was lifted: it goes with its screen.
    if (from == nullptr)
    {
        moved->GetWorld().Destroy(moved);
        return;
    }
    // The order matters: the sibling index counts among the new parent's children, and the local
    // position comes last because this call keeps the world position and so changes the local one.
    moved->GetTransform().SetParent(&from->GetTransform(), true);
    moved->GetTransform().SetSiblingIndex(m_movedIndex);
    moved->GetTransform().SetLocalPosition(m_movedLocal);
}

// Gives the world position at which something on this layer covers the object on screen. With its
// root at (2000, 0) and this layer's at (0, 0), an object at (2100, 50) gives (100, 50). Under one
// shared root, or with a root not found, the position is returned unchanged.
engine::Vector3 ZKTutorialMainUI::ToLayerWorld(const engine::Object& object) const
{
    // Each UI root is seen from its own position: the same spot on screen is
    // that much apart in the two trees.
    const engine::Vector3 world = object.GetTransform().GetPosition();
    const engine::ui::UIRoot* own = object.GetComponentInParent<engine::ui::UIRoot>();
    const engine::ui::UIRoot* mine = GetObject().GetComponentInParent<engine::ui::UIRoot>();
    if (own == nullptr || mine == nullptr || own == mine)
        return world;
    return world - own->GetTransform().GetPosition() + mine->GetTransform().GetPosition();
}

void ZKTutorialMainUI::SpawnSequenceObjects()
{
    if (m_row == nullptr)
        return;
    // Moves the list's parent to the target before the prefabs are hung under it, so their local
    // positions count from the target; without one they count from the parent's origin.
    UpdatePrefabListPosition(m_row->IndicatorData ? m_row->IndicatorData->TargetName : std::string());
    for (const auto& entry : m_row->PrefabDataList)
    {
        // An entry whose template does not exist, or which below proves to lack the placer, is
        // left out and the rest of the step still shows.
        if (!entry || !ZKUITemplate::Exists(entry->PrefabPath))
            continue;
        engine::Object* object = ZKUITemplate::Instantiate(entry->PrefabPath);
        auto* placer = object ? object->GetComponent<ZKTutorialSeqPrefabObject>() : nullptr;
        if (placer == nullptr)
        {
            if (object)
                object->GetWorld().DestroyImmediate(object);
            continue;
        }
        if (entry->PrefabAnchorType == ZKTutorialPrefabAnchorType::Bottom)
            placer->SetParent(m_PrefabListParent_BottomAnchor.Get() ? &m_PrefabListParent_BottomAnchor->GetTransform()
                                                                     : nullptr);
        else if (entry->PrefabAnchorType == ZKTutorialPrefabAnchorType::None)
            placer->SetParent(m_PrefabListParent.Get() ? &m_PrefabListParent->GetTransform() : nullptr);
        placer->SetLocalPosition(entry->LocalPositionX, entry->LocalPositionY);
        placer->SetLocalRotationZ(entry->LocalRotationZ);
        placer->SetActive(true);
    }
}

// Goes back to the origin first, so a step without a target, or with one that cannot be found,
// does not inherit the last step's place.
void ZKTutorialMainUI::UpdatePrefabListPosition(const std::string& targetName)
{
    SetLocal(m_PrefabListParent, {});
    if (targetName.empty())
        return;
    if (ZKTutorialFocusObject* target = ZKTutorialFocusObject::FindTutorialFocusObjectByName(targetName))
        if (engine::Object* parent = m_PrefabListParent.Get())
            parent->GetTransform().SetPosition(ToLayerWorld(target->GetObject()));
}

void ZKTutorialMainUI::DestroyPrefabObjects()
{
    DestroyChildren(m_PrefabListParent);
    DestroyChildren(m_PrefabListParent_BottomAnchor);
}

void ZKTutorialMainUI::DeactiveIndiatorAndStoryObject()
{
    if (m_row && m_row->IsBalloonPrefabList)
        DestroyPrefabObjects();
    SetShown(m_IndicatorObject, false);
}

void ZKTutorialMainUI::StartDeactiveIndiatorAndStoryObjectLater(float duration)
{
    StartRoutine(DeactiveIndiatorAndStoryObjectLater(duration));
}

// Balloons are removed at once and only the indicator is faded, from 1 to 0. If it is not shown
// there is nothing to fade and the routine ends. A step that starts meanwhile stops it, so its own
// indicator is not hidden.
engine::Routine ZKTutorialMainUI::DeactiveIndiatorAndStoryObjectLater(float duration)
{
    if (m_row && m_row->IsBalloonPrefabList)
        DestroyPrefabObjects();
    if (!IsShown(m_IndicatorObject))
        co_return;
    PlayIndicatorLocker(duration, false);
    co_await engine::Seconds(duration);
    co_await engine::EndOfFrame{};
    SetShown(m_IndicatorObject, false);
}

void ZKTutorialMainUI::StartDelayDeActive(float duration)
{
    StartRoutine(DelayDeActive(duration));
}

// Hides the whole layer after the delay, unless StartSequence stops the routine first because
// another step has begun.
engine::Routine ZKTutorialMainUI::DelayDeActive(float duration)
{
    co_await engine::Seconds(duration);
    co_await engine::EndOfFrame{};
    SetActive(false);
}

// Runs every frame because a target may move while it is shown: the prefabs, the hole and the
// blockers are all placed again from where it stands now.
void ZKTutorialMainUI::FollowFocusTarget()
{
    if (m_row == nullptr)
        return;
    ZKTutorialFocusObject* target = m_focusTarget.Get();
    if (engine::Object* parent = m_PrefabListParent.Get())
    {
        if (target)
            parent->GetTransform().SetPosition(ToLayerWorld(target->GetObject()));
        else
            parent->GetTransform().SetLocalPosition({});
    }
    if (target && m_row->IndicatorData)
    {
        PlaceIndicatorAt(ToLayerWorld(target->GetObject()));
        PlaceIndicatorColliders();
    }
}

void ZKTutorialMainUI::Awake()
{
    // The end mark of the dialog is switched on from the typewriter's callback; a click that
    // completes the text early switches it on through ForceAssignOperatorText.
    if (auto* typewriter = m_DialogStringAnimation.Get())
        typewriter->SetEventHandler([this] { SetActiveDialogEndAlarmObject(true); }, nullptr);
    DeactiveObjectAll();
    SetActiveTutorialSkipBtn(false);
}

void ZKTutorialMainUI::Update()
{
    const float delta = ZKTimeUtil::GetDeltaTime();
    if (m_skipPending)
    {
        m_skipCountdown -= delta;
        if (m_skipCountdown <= 0)
        {
            m_skipPending = false;
            SetActiveTutorialSkipBtn(true);
        }
    }
    if (m_skipTimeout > 0)
    {
        // Counts unscaled time, so a slowed or stopped game does not hold this way out back as it
        // would the countdown above.
        m_skipTimeout -= ZKTimeUtil::GetUnscaledDeltaTime();
        // The button is offered only if a step is still set and the button is not up already;
        // EndSequence also sets this clock to 0.
        if (m_skipTimeout <= 0 && m_row != nullptr && !IsSkipButtonShown())
        {
            engine::Log::Warning("ZKTutorialMainUI: a step waited too long; its skip is offered");
            m_skipPending = false;
            SetActiveTutorialSkipBtn(true);
        }
    }
    // Stops once it has fallen below zero; from zero down ConfirmOperator accepts clicks.
    if (m_forceShowCountdown >= 0)
        m_forceShowCountdown -= delta;
    AnimateOperator(delta);
    FollowFocusTarget();
}

void ZKTutorialMainUI::HoldOperatorLock(bool on)
{
    // The flag pairs locks with unlocks: a second call with the same value does nothing, so
    // StartSequence and OnDestroy can release without knowing whether a routine still held the
    // lock.
    if (on == m_operatorLocked)
        return;
    m_operatorLocked = on;
    if (ZKInputLocker* locker = ZKInputLocker::Instance())
        on ? locker->DirectLock(kOperatorLock) : locker->DirectUnLock(kOperatorLock);
}

void ZKTutorialMainUI::OnDestroy()
{
    HoldOperatorLock(false);
    // A target moved into this layer's panel belongs to another screen, so it is handed back here
    // before the layer is gone.
    ReturnIndicatorFocusPanelObject();
    m_onOperatorClick = nullptr;
}
