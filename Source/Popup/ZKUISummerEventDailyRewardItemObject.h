#pragma once

#include "ZKPopupBuild.h"

#include "engine/Component.h"
#include "engine/Handle.h"

#include <array>
#include <cstdint>
#include <functional>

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

enum class ZKDailyRewardDayState : int32_t
{
    Tomorrow = 0,
    AlreadyGetReward = 1,
};

// One day of the event's daily reward calendar: its number, its reward's
// pictures (one large, or two side by side) and whether it was taken.
class ZKUISummerEventDailyRewardItemObject : public engine::Component
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/SummerEvent/UISummerEventDailyRewardItemObject";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    static ZKUISummerEventDailyRewardItemObject* Create(engine::Object& parent);
    static constexpr uint32_t DayText = 620290;
    // The last day, whose money reward may show the drop's own picture.
    static constexpr int32_t LastDayIndex = 13;

    using IconSetter = ZKPopupItemIcon;

    bool Set(ZKDailyRewardDayState state, uint32_t rewardDropUID, int32_t dayIndex);
    void UpdateCheckGroups(ZKDailyRewardDayState state);
    void SetActiveEffect(bool on);
    void OnClickEnter();
    void SetClickListener(std::function<void(ZKUISummerEventDailyRewardItemObject&)> listener)
    {
        m_listener = std::move(listener);
    }

    int32_t DayIndex() const { return m_dayIndex; }
    uint32_t RewardItemLinkID() const { return m_rewardItemLinkID; }

    engine::Handle<engine::ui::Label> m_DayLabel;
    IconSetter m_RewardIconSetter01;
    IconSetter _rewardIconSetter02;
    IconSetter _rewardIconSetter03;
    std::array<engine::Handle<engine::Object>, 3> m_AlreadyGetRewardCheckGroups;
    // Optional in a template.
    engine::Handle<engine::Object> m_BGTomorrowGroup;
    engine::Handle<engine::Object> m_EfectGroup;

private:
    int32_t m_dayIndex = 0;
    uint32_t m_rewardItemLinkID = 0;
    std::function<void(ZKUISummerEventDailyRewardItemObject&)> m_listener;
};
