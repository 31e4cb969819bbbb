#pragma once

#include "ZKPopupBuild.h"
#include "ZKUISummerEventDailyRewardItemObject.h"

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <functional>
#include <string>

// One day of the login calendar: its number, its reward (and a second one
// where the day gives two) and whether it was taken.
class ZKUIDailyRewardItemObject final : public engine::Component
{
public:
    static constexpr uint32_t DayText = 620290;

    // Builds a tile's widgets under `root` (the popup's template does).
    static ZKUIDailyRewardItemObject* Build(engine::Object& root);

    bool Set(ZKDailyRewardDayState state, uint32_t itemUID, int32_t dayIndex, int32_t count, const std::string& atlas,
             const std::string& sprite);
    void UpdateCheckGroups(ZKDailyRewardDayState state);
    void UpdateRewardIcon2(uint32_t itemUID, const std::string& atlas, const std::string& sprite, int32_t count);
    void SetActiveEffect(bool on);
    void SetEventListener(std::function<void(int32_t)> listener) { m_listener = std::move(listener); }
    void OnClickEnter();
    void SetActive(bool on);
    void SetParent(engine::Object* parent);
    int32_t DayIndex() const { return m_dayIndex; }

    engine::Handle<engine::ui::Label> m_DayLabel;
    ZKPopupItemIcon m_RewardIconSetter01;
    ZKPopupItemIcon m_RewardIconSetter02;
    engine::Handle<engine::Object> m_AlreadyGetRewardCheckGroup;
    engine::Handle<engine::Object> m_AlreadyGetRewardCheckGroup2;
    engine::Handle<engine::Object> m_BGTomorrowGroup;
    engine::Handle<engine::Object> m_EfectGroup;

private:
    int32_t m_dayIndex = 0;
    std::function<void(int32_t)> m_listener;
};
