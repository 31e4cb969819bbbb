#pragma once

#include "ZKPopupObject.h"

namespace engine
{
class TemplateLibrary;
}

class ZKPopupArgs_DecorateNoStar final : public ZKPopupArgs
{
public:
    ZKPopupArgs_DecorateNoStar() : ZKPopupArgs(ZKPopupType::DecorateNoStar) {}
};

// Stars are missing for a decoration: Play takes the player to the stages
// (the opener's caller does that on confirm).
class ZKPopup_DecorateNoStar final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_DecorateNoStar";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Title = 900357;
        static constexpr uint32_t Body = 900358;
        static constexpr uint32_t Play = 900310;
    };

    void OnClickPlay() { Confirm(); }
    void OnClickClose() { Close(); }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs&) override { return true; }
    bool OnInitialize() override { return true; }
};
