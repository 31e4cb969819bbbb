/*
 * Declares the compensation popup and the args type that CanShow requires. The button and the back
 * key share RequestReward, and the popup stores neither the args nor the answer.
 */
#pragma once

#include "ZKPopupObject.h"

#include "engine/Handle.h"

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
}
} // namespace engine

class ZKPopupArgs_BugFixReward final : public ZKPopupArgs
{
public:
    ZKPopupArgs_BugFixReward() : ZKPopupArgs(ZKPopupType::BugFixReward) {}
};

// The one-time compensation (gold and ad-skip tickets). It cannot be put
// away unclaimed: its back key claims it too.
class ZKPopup_BugFixReward final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_BugFixReward";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Title = 900350;
        static constexpr uint32_t Body = 900351;
        static constexpr uint32_t Claim = 900352;
    };

    void OnClickNormalRewardBtn() { RequestReward(); }

    // Both handles are set by the template's build function; OnShow writes the amounts through
    // them.
    engine::Handle<engine::ui::Label> m_CountLabelGold;
    engine::Handle<engine::ui::Label> m_CountLabelAdsSkip;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    bool OnInitialize() override { return true; }
    // Overridden so that the back key claims the gift; the popup is closed later, from the
    // request's answer.
    bool TryClose() override;

private:
    void RequestReward();
};
