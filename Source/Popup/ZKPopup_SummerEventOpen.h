#pragma once

#include "ZKPopupObject.h"

namespace engine
{
class TemplateLibrary;
}

// The summer event's record (SummerEventOpen) or Halloween's (HalloweenOpen).
class ZKPopupArgs_SummerEventOpen final : public ZKPopupArgs
{
public:
    explicit ZKPopupArgs_SummerEventOpen(ZKPopupType type = ZKPopupType::SummerEventOpen) : ZKPopupArgs(type) {}
};

// The event has begun: Play and close both lead on (the opener's caller
// opens the event's shop). Summer and Halloween differ only in their look.
class ZKPopup_SummerEventOpen final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_SummerEventOpen";
    static constexpr const char* HalloweenTemplatePath = "Prefab/UI/Popup/UIPopup_HalloweenOpen";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t SummerTitle = 900359;
        static constexpr uint32_t SummerBody = 900360;
        static constexpr uint32_t HalloweenTitle = 900361;
        static constexpr uint32_t HalloweenBody = 900362;
        static constexpr uint32_t Play = 900310;
    };

    void OnClickPlay() { Confirm(); }
    void OnClickClose() { Close(); }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs&) override { return true; }
    bool OnInitialize() override { return true; }
};
