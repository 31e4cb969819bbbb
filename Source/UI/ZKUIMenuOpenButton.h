/*
 * Declares a button component that holds a menu type and its alarm objects, with the alarm calls
 * stubbed out.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

#include <cstdint>

namespace engine::ui
{
class TweenAlpha;
}

// The lobby's menu-open button; its alarm never shows in this game.
class ZKUIMenuOpenButton final : public engine::Component
{
public:
    // The values are written out, so reordering the names does not change what a stored number
    // means.
    enum class MenuOpenUIType : int32_t
    {
        Roulette = 0,
        Inventory = 1,
        Pvp = 2,
        Raid = 3,
        Quest = 4,
        Ranking = 5,
        MoveTheme = 6,
        ConsumeItem = 7,
        Buff = 8,
        Skill = 9,
    };
    static constexpr const char* MenuOpenDataKey = "MenuOpenData";
    static constexpr const char* MenuOpenDataVersion = "0.0.0.1";

    void SetActive(bool active);
    // Constant false, and PlayMenuOpenAlarm is empty, so callers may ask and play without effect.
    bool IsPossiblePlayMenuOpenAlarm() const { return false; }
    void PlayMenuOpenAlarm() {}

    MenuOpenUIType m_MenuOpenUIType = MenuOpenUIType::Roulette;
    engine::Handle<engine::Object> m_MenuOpenAlarmGroup;
    engine::Handle<engine::ui::TweenAlpha> m_MenuOpenAlarmTween;

protected:
    void Awake() override;
};
