#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>
#include <string>
#include <vector>

class ZKUIClipAnimator;
class ZKUIIngameGoldInfo;
class ZKUIMissionIconGroup;
class ZKValueAnimation;
struct ZKHudPlay;

namespace engine::ui
{
class Label;
class Sprite;
class Widget;
} // namespace engine::ui

// The strip over the board: the moves left with their alarm, the level and
// the stage's difficulty, the missions, the Merge Match score and the reward
// gold of the finish-time direct.
class ZKUIIngameTopInfo final : public engine::Component
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UIIngameTopInfoSingleMission";
    // The alarm clips: the normal one, and the warning once few turns are left.
    static constexpr const char* AlarmClip = "MoveTurnClockAlarm";
    static constexpr const char* WarningAlarmClip = "MoveTurnClockWarning";
    static constexpr uint32_t InfiniteLevelTextId = 597506;

    engine::Handle<engine::Object> m_RemainMoveTurnGroup;
    engine::Handle<engine::ui::Sprite> m_RemainMoveTurnIcon;
    engine::Handle<engine::ui::Label> m_RemainMoveTurnLabel;
    engine::Handle<ZKUIClipAnimator> m_MoveTurnAlarmAnimation;
    std::string m_MoveTurnIncTurnAnimationName = "MoveTurnClockIncTurn";
    std::vector<std::string> m_MoveTurnAlarmClipNameContainer{AlarmClip, WarningAlarmClip};
    engine::Handle<ZKUIMissionIconGroup> m_MissionIconGroup;
    engine::Handle<engine::ui::Sprite> m_MissionIconMainBG;
    engine::Handle<engine::ui::Widget> m_MainIconGroupWidget;
    // Hidden layouts of the background, for 1, 2, 3 and 4 missions and for a
    // puzzle play: the background takes the matching one's place and size.
    std::vector<engine::Handle<engine::ui::Sprite>> m_MissionIconSampleBGContainer;
    engine::Handle<engine::ui::Sprite> m_MissionIconBGSamplePuzzle;
    engine::Handle<engine::ui::Label> m_CurrStageLevelLabel;
    engine::Handle<engine::ui::Sprite> m_BGTitleSprite;
    engine::Handle<engine::ui::Sprite> m_BGIconSprite;
    engine::Handle<engine::Object> m_NormalMatchGroup;
    engine::Handle<engine::Object> m_MergeMatchGroup;
    engine::Handle<engine::ui::Label> m_MergeMatchScoreLabel;
    engine::Handle<ZKValueAnimation> m_MergeMatchValueAnimation;
    engine::Handle<ZKUIIngameGoldInfo> m_GoldRewardInfo;

    // Built in code under parent (the template's layout).
    static ZKUIIngameTopInfo* CreateSingleMission(engine::Object& parent);

    bool Initialize(const ZKHudPlay& play);
    // The background takes the layout of the play's mission count.
    void FitMissionBackground();
    void Forget() { m_info = nullptr; }

    void UpdateRemainMoveTurnLabel();
    void IncMoveTurnCount(int n);
    void DecMoveTurnCount();
    void RemoveMoveTurnCount(int n);
    void PlayIncMoveTurnAnim();
    void PlayDecMoveTurnAlarm();
    engine::Vector3 GetMoveTurnLabelWorldPos() const;
    engine::Vector3 GetMoveTurnIconWorldPosition() const;

    void SetGradePoint(int64_t n);
    void AddGradePoint(int64_t n);

    void IncMissionIconObjectCount(int index);
    void IncMissionIconObjectMaxCount(int index);
    void SetActiveMissionIconAll(bool on);
    void DeactiveMissionIconObjectAll();
    engine::Vector3 GetMissionIconObjectWorldPos(int index) const;
    engine::Vector2 GetMissionIconObjectSize(int index) const;

    int32_t GetShownMoveTurn() const { return m_shownMoveTurn; }
    int32_t GetAlarmClipIndex() const { return m_alarmClipIndex; }
    int64_t GetShownScore() const { return m_shownScore; }

protected:
    void OnDestroy() override { m_info = nullptr; }

private:
    void RedrawMoveTurn();
    void RestartAlarm(const std::string& clip);
    bool IsMoveTurnPlay() const;
    bool IsMergeMatchPlay() const;

    const class ZKIngameInfoData* m_info = nullptr;
    int32_t m_warningAlarmCount = 5;
    int32_t m_shownMoveTurn = 0;
    int32_t m_alarmClipIndex = 0;
    int64_t m_shownScore = 0;
};
