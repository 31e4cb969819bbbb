#pragma once

#include "ZKPopupObject.h"
#include "ZKPopupScrollList.h"
#include "ZKUIBase.h"

#include "engine/Handle.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine
{
class Object;
class TemplateLibrary;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine

class ZKQuestState;
class ZKUISound;
enum class ZKAchievementType : int32_t;
enum class ZKQuestComplementType : int32_t;

enum class ZKMissionGroupType : int32_t
{
    Quest = 0,
    Achievement = 1,
    None = 2,
};

class ZKPopupArgs_Mission final : public ZKPopupArgs
{
public:
    ZKPopupArgs_Mission() : ZKPopupArgs(ZKPopupType::Mission) {}
    ZKMissionGroupType StartTab = ZKMissionGroupType::Quest;
};

// What a quest and an achievement row share: the reward, the description in
// its two looks, the progress bar and the claim and complete marks.
class ZKUIMissionRow : public ZKUIBase
{
public:
    // The reward's first item, with a mission bonus on one money kind; a
    // drop that names no item leaves the icon as it was.
    void ShowReward(uint32_t rewardID, int32_t bonusMoneyType, int32_t bonusEffect);
    // shown = min(value, goal); the bar runs from `from` to the goal.
    void ShowProgress(int64_t value, int64_t from, int64_t goal);
    void ShowState(bool canGet, bool complete);
    void SetDescription(const std::string& text);
    bool CanGet() const;
    uint32_t RewardItemUID() const { return m_rewardItemUID; }

    engine::Handle<engine::ui::Sprite> m_ItemIcon;
    engine::Handle<engine::ui::Label> m_ItemCount;
    engine::Handle<engine::ui::Sprite> m_Slider;
    engine::Handle<engine::ui::Label> m_SliderLabel;
    engine::Handle<engine::ui::Label> m_DescriptionLabel_NotGet;
    engine::Handle<engine::ui::Label> m_DescriptionLabel_Get;
    engine::Handle<engine::Object> m_RewardGroup;
    engine::Handle<engine::Object> m_GetGroup;
    engine::Handle<engine::Object> m_CompleteGroup;

protected:
    bool OnInit() override { return true; }

private:
    uint32_t m_rewardItemUID = 0;
};

// One quest of the day.
class ZKUIQuestItem final : public ZKUIMissionRow
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/Mission/UIQuestItemObject";
    static ZKUIQuestItem* Create(engine::Object& parent);
    void SetEventHandler(std::function<void(ZKUIQuestItem&)> onReward,
                         std::function<void(ZKQuestComplementType)> onInfo);
    void UpdateUIState(const ZKQuestState& state);
    int32_t GroupID() const { return m_groupID; }
    void OnClickGetReward();
    void OnClickInfo();

private:
    int32_t m_groupID = 0;
    bool m_complete = false;
    int32_t m_value = 0;
    int32_t m_goal = 0;
    ZKQuestComplementType m_type{};
    std::function<void(ZKUIQuestItem&)> m_onReward;
    std::function<void(ZKQuestComplementType)> m_onInfo;
};

// One achievement and its current step.
class ZKUIAchievementItemObject final : public ZKUIMissionRow
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/Mission/UIAchievementItemObject";
    static ZKUIAchievementItemObject* Create(engine::Object& parent);
    void SetAchievementID(uint32_t uid) { m_uid = uid; }
    uint32_t AchievementUID() const { return m_uid; }
    void SetEventListener(std::function<void(ZKUIAchievementItemObject&, uint32_t)> onClick,
                          std::function<void(ZKAchievementType)> onInfo);
    void UpdateUI(int32_t stepIndex);
    // Once: a tutorial step points at the claim button under this name.
    void AddTutorialFocusComponent(const std::string& name);
    void OnClickInfo();
    void OnClickEnter();
    // An avatar reward opens its try-on.
    void OnClickRewardItem();

    engine::Handle<engine::Object> m_TutorialFocusObjectGetRewardButton;

private:
    uint32_t m_uid = 0;
    int32_t m_stepIndex = 0;
    ZKAchievementType m_type{};
    std::function<void(ZKUIAchievementItemObject&, uint32_t)> m_onClick;
    std::function<void(ZKAchievementType)> m_onInfo;
};

// A tab of the mission popup.
class ZKUIMissionGroupObject : public ZKUIBase
{
public:
    virtual bool Initialize() = 0;
    virtual void Release() {}
    virtual void Show() {}
    virtual void Hide() {}
    void SetActive(bool active);
    bool GetActive() const;

    ZKMissionGroupType m_MissionGroupType = ZKMissionGroupType::None;

protected:
    bool OnInit() override { return true; }
};

// The day's quests: renewed once their period ends, a reward taken once each.
class ZKUIQuestInfo final : public ZKUIMissionGroupObject
{
public:
    bool Initialize() override;
    void Show() override;
    void UpdateUIState();
    void UpdateRemainTime();
    void OnQuestReward(ZKUIQuestItem& row);
    // The reward has been shown: its sound when it flew, then the rows again.
    void OnRewardShown(bool playSound);
    static void OnQuestInfo(ZKQuestComplementType type);
    const std::vector<engine::Handle<ZKUIQuestItem>>& GetRows() const { return m_rows; }
    int RewardSoundsPlayed() const { return m_rewardSounds; }

    engine::Handle<engine::ui::Label> m_RemainTimeLabel;
    engine::Handle<ZKUISound> m_RewardSound;
    ZKPopupScrollList m_list;

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::vector<engine::Handle<ZKUIQuestItem>> m_rows;
    bool m_renewAsked = false;
    int m_rewardSounds = 0;
};

// Every achievement of the table in its table order, centred on the first
// whose step's goal is reached.
class ZKUIAchievementInfo final : public ZKUIMissionGroupObject
{
public:
    bool Initialize() override;
    void Show() override { UpdateUIState(true); }
    void UpdateUIState(bool reposition);
    void RefreshItems();
    void RequestReward(ZKUIAchievementItemObject& row, uint32_t uid);
    void OnRewardShown(bool playSound);
    static void AskMoveToStage(ZKAchievementType type);
    const std::vector<engine::Handle<ZKUIAchievementItemObject>>& GetRows() const { return m_rows; }
    int RewardSoundsPlayed() const { return m_rewardSounds; }
    static constexpr const char* RewardFocusName = "AchievementRewardBtn";

    ZKPopupScrollList m_list;
    engine::Handle<ZKUISound> m_RewardSound;

private:
    void CenterOnFirstReady();

    std::vector<engine::Handle<ZKUIAchievementItemObject>> m_rows;
    int m_rewardSounds = 0;
};

// The quests and achievements; the quest tab shows its lock until quests open.
class ZKPopup_Mission final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_Mission";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Title = 901720;
        static constexpr uint32_t QuestTab = 901721;
        static constexpr uint32_t AchievementTab = 901722;
        static constexpr uint32_t Get = 901723;
        static constexpr uint32_t Complete = 901724;
        static constexpr uint32_t QuestLocked = 901725;
        static constexpr uint32_t RenewIn = 901726;
        static constexpr uint32_t Close = 901727;
        static constexpr uint32_t GoPlayTitle = 901728;
        static constexpr uint32_t GoPlayText = 901729;
        static constexpr uint32_t AchievementGoPlayTitle = 901730;
        static constexpr uint32_t Minutes = 640002;
        static constexpr uint32_t Hours = 640258;
        static constexpr uint32_t Seconds = 647426;
    };
    // The lobby's entry on a tab; false when nothing opened.
    static bool Open(ZKMissionGroupType tab, std::function<void()> onClosed = nullptr);
    // "07m 05s" below an hour, else "02h 07m", or "02h 05s" on a whole minute.
    static std::string FormatRemainTime(int64_t seconds);

    void SelectTab(ZKMissionGroupType tab);
    void OnClickQuest();
    void OnClickAchievemnt() { SelectTab(ZKMissionGroupType::Achievement); }
    void OnClickClose() { Close(); }
    ZKMissionGroupType GetCurrentTab() const { return m_tab; }
    ZKUIQuestInfo* GetQuestTab() const { return m_quests.Get(); }
    ZKUIAchievementInfo* GetAchievementTab() const { return m_achievements.Get(); }

    std::array<engine::Handle<engine::ui::Sprite>, 2> m_OnSpriteContainer;
    engine::Handle<engine::Object> m_QuestLockGroup;
    engine::Handle<engine::Object> m_QuestGuideGroup;
    engine::Handle<engine::Object> m_AchieveGuideGroup;
    engine::Handle<ZKUIQuestInfo> m_quests;
    engine::Handle<ZKUIAchievementInfo> m_achievements;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override;
    bool OnInitialize() override;
    void OnRelease() override;
    void Update() override;

private:
    std::vector<ZKUIMissionGroupObject*> Groups() const;
    void UpdateTabSprites(ZKMissionGroupType tab);

    ZKMissionGroupType m_tab = ZKMissionGroupType::None;
};
