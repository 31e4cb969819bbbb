/*
 * Declares the music reward popup and the arguments that open it. The arguments carry nothing but
 * their popup type, and CanShow accepts the popup's own argument class alone. The public handles
 * are filled when the template is built, and the private refresh methods then write through them.
 */
#pragma once

#include "ZKPopupObject.h"

#include "engine/Handle.h"

#include <vector>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
class ProgressBar;
} // namespace ui
} // namespace engine

class ZKPopupArgs_MusicPlayReward final : public ZKPopupArgs
{
public:
    ZKPopupArgs_MusicPlayReward() : ZKPopupArgs(ZKPopupType::MusicPlayReward) {}
};

// The chocolate that listening to the music earns over time: taken as it is,
// or doubled by a rewarded advert. It follows the clock while it is open.
class ZKPopup_MusicPlayReward final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_MusicPlayReward";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    // Text ids; each lookup passes an English fallback beside the id.
    struct Texts
    {
        static constexpr uint32_t MinuteUnit = 640002;
        static constexpr uint32_t CollectionBonus = 900370;
        static constexpr uint32_t Title = 900353;
        static constexpr uint32_t Take = 900354;
        static constexpr uint32_t TakeDouble = 900355;
        static constexpr uint32_t NotYet = 900356;
    };

    void OnClickGetReward();
    void OnClickGetRewardAds();

    // Shown while a reward waits, in exact opposition to m_CantGetGroup.
    std::vector<engine::Handle<engine::Object>> m_CanGetGroup;
    std::vector<engine::Handle<engine::Object>> m_CantGetGroup;
    engine::Handle<engine::ui::Label> m_ChocoRewardCountLabel;
    engine::Handle<engine::ui::Label> m_SliderLabel;
    engine::Handle<engine::ui::Label> m_AdsSkipLabel;
    engine::Handle<engine::ui::Label> m_CollectionEffectValueLabel;
    engine::Handle<engine::ui::ProgressBar> m_Slider;
    engine::Handle<engine::Object> m_AdsSkipGroup;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    // Nothing to set up: the popup polls its state in Update and listens to no messages.
    bool OnInitialize() override { return true; }
    void OnHide() override;
    void Update() override;

private:
    void RefreshProgress();
    void UpdateGetGroups(bool ready);
    void UpdateAdsSkip();
    void RequestReward(bool isAds);
    bool IsReady() const;

    // Kept from OnShow because RefreshProgress needs it on every frame.
    std::string m_unit;
    // True while the goods bar is up on this popup's account; OnHide restores the bar only then.
    bool m_goodsShown = false;
};
