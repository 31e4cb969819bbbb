#pragma once

#include "ZKPopupObject.h"
#include "ZKUIFakeAdsItemGroup.h"

#include "engine/Handle.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine

class ZKPopupArgs_FakeAds final : public ZKPopupArgs
{
public:
    ZKPopupArgs_FakeAds() : ZKPopupArgs(ZKPopupType::FakeAds) {}
};

// The house advert: one of our own shop promotions, picked among those that
// may show now, for a fixed time under a progress bar. The whole screen is
// locked meanwhile and the back key does nothing, so it can only end by
// playing out; then it confirms, which the advert flow counts as watched.
class ZKPopup_FakeAds final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_FakeAds";
    static constexpr const char* LockKey = "fakeads";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    // onWatched runs once the advert has played out; false when it did not open.
    static bool Open(std::function<void()> onWatched);
    struct Texts
    {
        static constexpr uint32_t Title = 902420;
        static constexpr uint32_t Bundle = 902421;
        static constexpr uint32_t Sale = 902422;
        static constexpr uint32_t Summer = 902423;
        static constexpr uint32_t Halloween = 902424;
        static constexpr uint32_t Remain = 902425;
    };

    // Editor fields.
    float m_ShowDurationTime = 15.0f;
    engine::Handle<engine::ui::Sprite> m_Slider;
    engine::Handle<engine::ui::Label> m_RemainLabel;
    std::vector<engine::Handle<ZKUIFakeAdsItemGroup>> m_ItemGroupContainer;

    // Shows one showable promotion, picked at random, and hides the others.
    void UpdateUIState();
    float GetElapsed() const { return m_elapsed; }
    // The shown promotion; null when none may show.
    ZKUIFakeAdsItemGroup* GetShownGroup() const { return m_shown.Get(); }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnInitialize() override { return true; }
    bool OnShow(ZKPopupArgs& args) override;
    // Closed by the game before it played out: the screen is not left locked.
    void OnHide() override { ReleaseLock(); }
    void OnRelease() override { ReleaseLock(); }
    bool TryClose() override { return true; }

private:
    engine::Routine ShowRoutine();
    void SetProgress();
    void ReleaseLock();

    float m_elapsed = 0;
    engine::Handle<ZKUIFakeAdsItemGroup> m_shown;
    engine::RoutineId m_routine{};
    bool m_locked = false;
};
