#pragma once

#include "ZKPopupObject.h"
#include "ZKRewardLogic.h"

#include "engine/Handle.h"

#include <string>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine

class ZKPopup_ItemGetResultArgs final : public ZKPopupArgs
{
public:
    ZKPopup_ItemGetResultArgs() : ZKPopupArgs(ZKPopupType::ItemGetResult) {}

    ZKRewardEntry RewardEntry;
    // Named in the purchase line in place of the item's name.
    std::string BuyText;
};

// What was just obtained: the item's picture and count, and a line that says
// it was bought or received. Confirming and closing lead on alike.
class ZKPopup_ItemGetResult final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_ItemGetResult";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Bought = 508418;
        static constexpr uint32_t Received = 670722;
        static constexpr uint32_t Title = 900307;
        static constexpr uint32_t Ok = 900304;
    };

    void OnClickConfirm() { Confirm(); }

    engine::Handle<engine::ui::Sprite> m_ItemIcon;
    engine::Handle<engine::ui::Label> m_CountLabel;
    engine::Handle<engine::Object> m_BuyCompleteGroup;
    engine::Handle<engine::ui::Label> m_BuyCompleteLabel;
    engine::Handle<engine::Object> m_RewardCompleteGroup;
    engine::Handle<engine::ui::Label> m_RewardCompleteLabel;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    bool OnInitialize() override { return true; }

private:
    void UpdateUIState(const ZKPopup_ItemGetResultArgs& args);
};
