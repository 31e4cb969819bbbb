#pragma once

#include "ZKPopupBuild.h"
#include "ZKPopupObject.h"
#include "ZKPopupRepeat.h"
#include "ZKRequestRecord.h"

#include "engine/Handle.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Button;
class Label;
} // namespace ui
} // namespace engine

class ZKPopupArgs_WeaponGotcha final : public ZKPopupArgs
{
public:
    ZKPopupArgs_WeaponGotcha() : ZKPopupArgs(ZKPopupType::WeaponGotcha) {}
};

// The PvP tab's free weapon draw: every prize with its count, the advert
// button while a draw is due and the time to the next one otherwise, and the
// advert-skip tickets owned. A draw shows what came and closes the popup.
class ZKPopup_WeaponGotcha final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_WeaponGotcha";
    static constexpr int PrizeSlots = 3;
    static constexpr float RefreshSeconds = 0.2f;
    static void RegisterTemplate(engine::TemplateLibrary& library);
    static bool Open(std::function<void()> onEnd);
    struct Texts
    {
        static constexpr uint32_t Title = 902030;
        static constexpr uint32_t Watch = 902031;
        static constexpr uint32_t NextDraw = 902032;
        static constexpr uint32_t SkipTickets = 902033;
    };

    std::vector<ZKPopupItemIcon> _itemIconSetterContainer;
    engine::Handle<engine::Object> _adsSkipGroup;
    engine::Handle<engine::ui::Label> _adsSkilLabel;
    engine::Handle<engine::Object> _adsBuyGroup;
    engine::Handle<engine::Object> _adsCannotBuyGroup;
    engine::Handle<engine::ui::Button> _adsButton;
    engine::Handle<engine::ui::Label> _adsRemainTimeLabel;

    void UpdateRewardIcons();
    void UpdateAdsState();
    void OnClickAdsReward();
    void OnClick_Close() { Close(); }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnInitialize() override { return true; }
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override;
    void Update() override;

private:
    void OnAdResult(bool watched);
    void OnGotchaResponse(const ZKRequestRecordPtr& answer);
    ZKPopupRepeat m_refresh{RefreshSeconds};
    // From the advert's tap until the draw's answer: a second tap draws nothing.
    bool m_drawing = false;
};
