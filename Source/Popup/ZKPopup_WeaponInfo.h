#pragma once

#include "ZKPopupObject.h"
#include "ZKPopupRepeat.h"
#include "ZKPopupSkillDemo.h"
#include "ZKRequestRecord.h"

#include "engine/Handle.h"

#include <cstdint>
#include <functional>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Button;
class Label;
class Sprite;
} // namespace ui
} // namespace engine

class ZKPopup_WeaponInfoArgs final : public ZKPopupArgs
{
public:
    ZKPopup_WeaponInfoArgs() : ZKPopupArgs(ZKPopupType::WeaponInfo) {}
    uint32_t WeaponID = 0;
};

// One PvP weapon: its name, words, picture, the blocks it collects and its
// skill played on a small board, with
// the two ways to get more of it: buying it with goods, or, while its free
// charge counts down, an advert for a charge at once. A purchase confirms
// the popup once its reward has been put away; an advert keeps it open.
class ZKPopup_WeaponInfo final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_WeaponInfo";
    static constexpr float RefreshSeconds = 0.2f;
    struct Texts
    {
        static constexpr uint32_t Collect = 902385;
        static constexpr uint32_t Buy = 902386;
        static constexpr uint32_t WatchAd = 902387;
        static constexpr uint32_t FreeIn = 902388;
        static constexpr uint32_t NoFreeCharge = 902389;
    };
    static void RegisterTemplate(engine::TemplateLibrary& library);
    // result: true once a purchase confirmed the popup, false on a close.
    static bool Open(uint32_t weaponId, std::function<void(bool)> result);

    engine::Handle<engine::ui::Label> m_TitleLabel;
    engine::Handle<engine::ui::Label> m_ExplainLabel;
    engine::Handle<engine::ui::Sprite> m_IconSptrite;
    engine::Handle<engine::ui::Label> _collectLabel;
    engine::Handle<engine::ui::Label> _priceCountLabel;
    engine::Handle<engine::ui::Sprite> _priceSprite;
    engine::Handle<engine::ui::Label> _priceCountLabel2;
    engine::Handle<engine::ui::Sprite> _priceSprite2;
    engine::Handle<engine::Object> _buyPriceGroup;
    engine::Handle<engine::Object> _buyAdsGroup;
    engine::Handle<engine::Object> _adsSkipGroup;
    engine::Handle<engine::ui::Label> _adsSkipLabel;
    engine::Handle<engine::ui::Button> _adsBuyButton;
    engine::Handle<engine::ui::Label> _adsWaitTimeLabel;
    engine::Handle<engine::Object> _freeItemGroup;
    engine::Handle<engine::Object> _noneFreeItemGroup;
    engine::Handle<engine::ui::Label> _freeTimeLabel;
    // Where the skill's small board sits on the panel.
    engine::Handle<engine::Object> m_DemoParent;

    void UpdateUIState();
    void RefreshFreeCharge();
    void RefreshAdsState();
    bool IsFreeChargeRunning() const;
    void OnClickBuyItem();
    void OnClickBuyAds();
    void OnClick_Close() { Close(); }

    ZKIngameSkillExplain* GetSkillExplain() const { return m_IngameSkillExplain.Get(); }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnInitialize() override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override;
    void OnRelease() override;
    void Update() override;

private:
    uint32_t WeaponID() const;
    void OnBuyResponse(const ZKRequestRecordPtr& answer);
    void OnAdResult(bool watched);
    void OnAdsRewardResponse(const ZKRequestRecordPtr& answer);
    ZKPopupRepeat m_refresh{RefreshSeconds};
    ZKPopupSkillDemo m_IngameSkillExplain;
    bool m_goodsPushed = false;
};
