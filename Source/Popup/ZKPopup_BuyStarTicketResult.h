#pragma once

#include "ZKPopupObject.h"

#include "engine/Handle.h"

#include <cstdint>

namespace engine
{
class TemplateLibrary;
}
class ZKUISound;

class ZKPopup_BuyStarTicketResultArgs final : public ZKPopupArgs
{
public:
    ZKPopup_BuyStarTicketResultArgs() : ZKPopupArgs(ZKPopupType::BuyStarTicketResult) {}
};

// The word, with a fanfare, that the star ticket is bought: its track of
// rewards is open from now on.
class ZKPopup_BuyStarTicketResult final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_BuyStarTicketResult";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Title = 902410;
        static constexpr uint32_t Body = 902411;
        static constexpr uint32_t Ok = 902412;
    };
    // The clear popup's fanfare (Common_WinMessage).
    static constexpr uint32_t SoundID = 23043;

    engine::Handle<ZKUISound> m_Sound;

    void OnClickOk() { Confirm(); }

protected:
    bool OnInitialize() override { return true; }
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
};
