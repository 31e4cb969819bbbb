/*
 * Builds the strip at the top of play and keeps its numbers: turns or score, level and missions.
 * CreateSingleMission makes the parts for the different modes together, and Initialize then shows
 * those the current mode uses and fills them. After that the shown turns and score are the strip's
 * own copies, moved by the Inc, Dec, Remove and Add calls, until UpdateRemainMoveTurnLabel copies
 * the real turn count again. Mission calls are passed on to the icon group. Before a successful
 * Initialize the mode checks fail, so the calls that depend on them do nothing.
 */
#include "ZKUIIngameTopInfo.h"

#include "ZKGamePropertyData.h"
#include "ZKHudBuild.h"
#include "ZKHudPlay.h"
#include "ZKIngameInfoData.h"
#include "ZKIngameStartInfo.h"
#include "ZKTextLookup.h"
#include "ZKUIClipAnimator.h"
#include "ZKUIIngameGoldInfo.h"
#include "ZKUIMissionIconGroup.h"
#include "ZKUITextTranslation.h"
#include "ZKUIUtilText.h"
#include "ZKValueAnimation.h"

#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

ZKUIIngameTopInfo* ZKUIIngameTopInfo::CreateSingleMission(engine::Object& parent)
{
    using B = ZKHudBuild;
    engine::Object* root = B::Child(parent, "UIIngameTopInfoSingleMission");
    auto* top = root->AddComponent<ZKUIIngameTopInfo>();
    top->m_MissionIconMainBG =
        B::AddSprite(*root, "MainBG", B::CommonAtlas, "UI_Panel", {700, 190}, {0, 0, 0}, 0);
    // The moves box stays at the left edge; the background reaches as far
    // right as the mission icons and the level label need. Up to three
    // missions it ends short of the settings gear in the screen's corner;
    // four take the full width, the gear then inside its corner.
    static constexpr struct
    {
        float x, width;
    } Samples[] = {{-60, 580}, {-55, 590}, {-50, 600}, {0, 700}};
    // Entry n - 1 fits n missions. x minus half the width is -350 in each row, so the left edge
    // stays put: one mission spans -350 to 230, three -350 to 250, four -350 to 350. The sprites
    // are switched off and serve as measures for FitMissionBackground.
    engine::Object* samples = B::Child(*root, "MissionIconSampleBG");
    for (size_t i = 0; i < std::size(Samples); ++i)
    {
        engine::ui::Sprite* sample = B::AddSprite(*samples, "Sample" + std::to_string(i + 1), B::CommonAtlas, "",
                                                  {Samples[i].width, 190}, {Samples[i].x, 0, 0}, 0);
        sample->GetObject().SetActive(false);
        top->m_MissionIconSampleBGContainer.push_back(sample);
    }
    // Puzzle play hides the moves box, so its background starts further right, spanning -240 to
    // 320.
    top->m_MissionIconBGSamplePuzzle =
        B::AddSprite(*samples, "SamplePuzzle", B::CommonAtlas, "", {560, 190}, {40, 0, 0}, 0);
    top->m_MissionIconBGSamplePuzzle.Get()->GetObject().SetActive(false);

    engine::Object* turns = B::Child(*root, "RemainMoveTurnGroup", {-250, -10, 0});
    top->m_RemainMoveTurnGroup = turns;
    top->m_RemainMoveTurnIcon =
        B::AddSprite(*turns, "MoveTurnIcon", B::CommonAtlas, "hud_moves", {150, 120}, {}, 2);
    top->m_RemainMoveTurnLabel = B::AddLabel(*turns, "RemainMoveTurn", 56, {120, 64}, {0, -8, 0});
    ZKUITextTranslation::Attach(B::AddLabel(*turns, "Caption", 22, {130, 28}, {0, 38, 0}), 900501, "MOVES");
    // The animator sits on the whole group, so a clip that scales it takes icon, number and
    // caption along. The clips are added here under the names they are later played by.
    auto* alarm = turns->AddComponent<ZKUIClipAnimator>();
    alarm->AddClip(top->m_MoveTurnIncTurnAnimationName, 0.5f);
    alarm->AddClip(AlarmClip, 0.5f);
    alarm->AddClip(WarningAlarmClip, 0.8f);
    top->m_MoveTurnAlarmAnimation = alarm;

    top->m_BGTitleSprite = B::AddSprite(*root, "BGTitle", B::CommonAtlas, "", {200, 50}, {-20, 62, 0}, 2);
    top->m_BGIconSprite = B::AddSprite(*root, "BGIcon", B::CommonAtlas, "", {44, 44}, {-150, 62, 0}, 3);
    top->m_CurrStageLevelLabel = B::AddLabel(*root, "CurrStageLevel", 32, {140, 44}, {160, 62, 0});

    engine::Object* normal = B::Child(*root, "NormalMatchGroup", {70, -20, 0});
    top->m_NormalMatchGroup = normal;
    top->m_MainIconGroupWidget = normal->AddComponent<engine::ui::Widget>();
    top->m_MissionIconGroup = B::Child(*normal, "MissionIconGroup")->AddComponent<ZKUIMissionIconGroup>();

    // Merge Match shows no moves box: its score takes the middle.
    engine::Object* merge = B::Child(*root, "MergeMatchGroup", {0, -20, 0}, false);
    top->m_MergeMatchGroup = merge;
    ZKUITextTranslation::Attach(B::AddLabel(*merge, "Caption", 24, {300, 30}, {0, 30, 0}), 900502, "SCORE");
    top->m_MergeMatchScoreLabel = B::AddLabel(*merge, "Score", 48, {300, 60}, {0, -16, 0});
    top->m_MergeMatchValueAnimation = B::AddCounter(*top->m_MergeMatchScoreLabel.Get());

    engine::Object* gold = B::Child(*root, "GoldParent", {70, -20, 0});
    top->m_GoldRewardInfo = ZKUIIngameGoldInfo::Create(*gold);
    return top;
}

bool ZKUIIngameTopInfo::Initialize(const ZKHudPlay& play)
{
    // Both checks come before anything is changed, so a refused play leaves the strip as it was.
    if (play.Info == nullptr || play.Actors == nullptr)
        return false;
    m_info = play.Info;
    // Without properties the warning count keeps its present value.
    if (play.Properties)
        m_warningAlarmCount = play.Properties->m_MoveTurnClockWarningAlarmCount;
    // Cleared here as well, because SetGradePoint below returns early outside Merge Match and
    // would leave the last score.
    m_shownScore = 0;
    // When none of the three modes asked about here and below holds, both groups are hidden.
    const bool normal = m_info->IsMoveTurnMode() || m_info->IsPuzzleMode();
    if (engine::Object* group = m_NormalMatchGroup.Get())
        group->SetActive(normal);
    if (engine::Object* group = m_MergeMatchGroup.Get())
        group->SetActive(m_info->IsMergeMatchMode());
    // A PvP strip carries only the stage's title: the panels show the rest.
    if (engine::ui::Sprite* bg = m_MissionIconMainBG.Get())
        bg->GetObject().SetActive(!m_info->IsPvpMode());
    SetGradePoint(0);

    const bool infinite = play.Start && play.Start->IsInfinite;
    if (engine::ui::Sprite* title = m_BGTitleSprite.Get())
        title->SetSpriteName(ZKUIUtilText::GetMissionTitleName(infinite, play.StageType));
    if (engine::ui::Sprite* icon = m_BGIconSprite.Get())
        icon->SetSpriteName(ZKUIUtilText::GetNoteIconName(infinite, play.StageType));

    UpdateRemainMoveTurnLabel();
    // The strip can be initialized again, so an alarm left from the last play is ended.
    m_alarmClipIndex = 0;
    if (ZKUIClipAnimator* alarm = m_MoveTurnAlarmAnimation.Get())
        alarm->Stop();

    // The level stays blank outside move-turn and puzzle play, and the blank is still written, so
    // no level from an earlier play remains.
    std::string level;
    bool showTurns = false;
    if (m_info->IsMoveTurnMode())
    {
        showTurns = true;
        level = infinite ? ZKTextLookup::GetText(InfiniteLevelTextId) : std::to_string(m_info->FieldLevel);
    }
    else if (m_info->IsPuzzleMode())
        level = std::to_string(m_info->FieldLevel);
    if (engine::Object* group = m_RemainMoveTurnGroup.Get())
        group->SetActive(showTurns);
    if (engine::ui::Label* label = m_CurrStageLevelLabel.Get())
        label->SetText(level);

    if (ZKUIMissionIconGroup* missions = m_MissionIconGroup.Get())
        missions->Initialize(&m_info->MissionTargets);
    FitMissionBackground();
    return true;
}

// Needs m_info, which Initialize sets before calling. In move-turn play two missions take entry 1,
// so x -55 and width 590. With no missions, or more than there are samples, nothing is chosen and
// the background keeps its current size.
void ZKUIIngameTopInfo::FitMissionBackground()
{
    const engine::ui::Sprite* sample = nullptr;
    const size_t n = m_info->MissionTargets.size();
    if (m_info->IsMoveTurnMode() && n >= 1 && n <= m_MissionIconSampleBGContainer.size())
        sample = m_MissionIconSampleBGContainer[n - 1].Get();
    else if (m_info->IsPuzzleMode())
        sample = m_MissionIconBGSamplePuzzle.Get();
    engine::ui::Sprite* bg = m_MissionIconMainBG.Get();
    if (sample == nullptr || bg == nullptr)
        return;
    // Local positions can be copied because the samples' parent is given no offset from the root,
    // which is also the background's parent. Moving that parent would shift the result.
    bg->GetTransform().SetLocalPosition(sample->GetTransform().GetLocalPosition());
    bg->SetDimensions(sample->GetWidth(), sample->GetHeight());
    if (engine::ui::Widget* group = m_MainIconGroupWidget.Get())
        group->SetDimensions(sample->GetWidth(), sample->GetHeight());
}

void ZKUIIngameTopInfo::UpdateRemainMoveTurnLabel()
{
    if (!m_info)
        return;
    // Overwrites the shown number, dropping any difference the Inc, Dec and Remove calls had built
    // up against the play.
    m_shownMoveTurn = m_info->RemainMoveTurn;
    RedrawMoveTurn();
}

void ZKUIIngameTopInfo::IncMoveTurnCount(int n)
{
    m_shownMoveTurn += n;
    RedrawMoveTurn();
}

void ZKUIIngameTopInfo::DecMoveTurnCount()
{
    if (!IsMoveTurnPlay())
        return;
    // The play never has fewer than 0 turns, so neither does the screen.
    m_shownMoveTurn = std::max(0, m_shownMoveTurn - 1);
    RedrawMoveTurn();
}

void ZKUIIngameTopInfo::RemoveMoveTurnCount(int n)
{
    // With 3 shown and n of 5 the result is 0, not -2. Unlike DecMoveTurnCount, this does not ask
    // for the mode.
    m_shownMoveTurn = std::max(0, m_shownMoveTurn - n);
    RedrawMoveTurn();
}

void ZKUIIngameTopInfo::PlayIncMoveTurnAnim()
{
    RestartAlarm(m_MoveTurnIncTurnAnimationName);
}

void ZKUIIngameTopInfo::PlayDecMoveTurnAlarm()
{
    if (!IsMoveTurnPlay())
        return;
    // The shown number is compared, so DecMoveTurnCount has to come first for the alarm to fit the
    // new count. The limit itself is not yet a warning: with a limit of 5, 5 left picks clip 0 and
    // 4 left picks clip 1.
    m_alarmClipIndex = m_shownMoveTurn < m_warningAlarmCount ? 1 : 0;
    if (static_cast<size_t>(m_alarmClipIndex) < m_MoveTurnAlarmClipNameContainer.size())
        RestartAlarm(m_MoveTurnAlarmClipNameContainer[static_cast<size_t>(m_alarmClipIndex)]);
}

void ZKUIIngameTopInfo::RestartAlarm(const std::string& clip)
{
    ZKUIClipAnimator* alarm = m_MoveTurnAlarmAnimation.Get();
    if (!alarm)
        return;
    // Full size is restored first, so a clip cut off midway does not pass its scale on. Stop
    // before Play lets the same clip start over when turns go quickly.
    alarm->GetTransform().SetLocalScale({1, 1, 1});
    alarm->Stop();
    alarm->Play(clip);
}

engine::Vector3 ZKUIIngameTopInfo::GetMoveTurnLabelWorldPos() const
{
    const engine::ui::Label* label = m_RemainMoveTurnLabel.Get();
    // Without a label the result is a default vector, which a caller cannot tell from a real
    // point.
    return label ? label->GetObject().GetTransform().GetPosition() : engine::Vector3{};
}

engine::Vector3 ZKUIIngameTopInfo::GetMoveTurnIconWorldPosition() const
{
    const engine::ui::Sprite* icon = m_RemainMoveTurnIcon.Get();
    return icon ? icon->GetObject().GetTransform().GetPosition() : engine::Vector3{};
}

void ZKUIIngameTopInfo::SetGradePoint(int64_t n)
{
    if (!IsMergeMatchPlay())
        return;
    m_shownScore = n;
    if (ZKValueAnimation* counter = m_MergeMatchValueAnimation.Get())
        counter->Set(m_shownScore);
}

void ZKUIIngameTopInfo::AddGradePoint(int64_t n)
{
    if (!IsMergeMatchPlay())
        return;
    m_shownScore += n;
    // The counter is given the new total, not the increase: at 100, adding 50 and then 30 aims at
    // 150 and then 180, so the second addition does not depend on how far the first has counted.
    if (ZKValueAnimation* counter = m_MergeMatchValueAnimation.Get())
        counter->PlayAnimation(m_shownScore);
}

void ZKUIIngameTopInfo::IncMissionIconObjectCount(int index)
{
    // The index is passed on unchecked; only the group's handle is tested here.
    if (ZKUIMissionIconGroup* missions = m_MissionIconGroup.Get())
        missions->IncMissionIconObjectCount(index);
}

void ZKUIIngameTopInfo::IncMissionIconObjectMaxCount(int index)
{
    if (ZKUIMissionIconGroup* missions = m_MissionIconGroup.Get())
        missions->IncMissionIconObjectMaxCount(index);
}

void ZKUIIngameTopInfo::SetActiveMissionIconAll(bool on)
{
    if (ZKUIMissionIconGroup* missions = m_MissionIconGroup.Get())
        missions->SetActiveMissionIconAll(on);
}

void ZKUIIngameTopInfo::DeactiveMissionIconObjectAll()
{
    if (ZKUIMissionIconGroup* missions = m_MissionIconGroup.Get())
        missions->DeactiveMissionIconObjectAll();
}

engine::Vector3 ZKUIIngameTopInfo::GetMissionIconObjectWorldPos(int index) const
{
    const ZKUIMissionIconGroup* missions = m_MissionIconGroup.Get();
    return missions ? missions->GetMissionIconObjectWorldPos(index) : engine::Vector3{};
}

engine::Vector2 ZKUIIngameTopInfo::GetMissionIconObjectSize(int index) const
{
    const ZKUIMissionIconGroup* missions = m_MissionIconGroup.Get();
    return missions ? missions->GetMissionIconSize(index) : engine::Vector2{};
}

void ZKUIIngameTopInfo::RedrawMoveTurn()
{
    if (engine::ui::Label* label = m_RemainMoveTurnLabel.Get())
        label->SetText(std::to_string(m_shownMoveTurn));
}

bool ZKUIIngameTopInfo::IsMoveTurnPlay() const
{
    return m_info && m_info->IsMoveTurnMode();
}

bool ZKUIIngameTopInfo::IsMergeMatchPlay() const
{
    return m_info && m_info->IsMergeMatchMode();
}
