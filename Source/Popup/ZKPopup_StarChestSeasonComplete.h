/*
 * Declares the season-complete popup and the argument type that opens it; showing needs no data or
 * setup, so the hooks just accept.
 */
#pragma once

#include "ZKPopupObject.h"

namespace engine
{
class TemplateLibrary;
}

class ZKPopup_StarChestSeasonCompleteArgs : public ZKPopupArgs
{
public:
    ZKPopup_StarChestSeasonCompleteArgs() : ZKPopupArgs(ZKPopupType::StarChestSeasonComplete) {}
};

// The star road of the season is complete; its words are its template's.
class ZKPopup_StarChestSeasonComplete final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_StarChestSeasonComplete";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Title = 901420;
        static constexpr uint32_t Body = 901421;
        static constexpr uint32_t Ok = 901422;
    };

protected:
    bool CanShow(const ZKPopupArgs& args) override
    {
        // The argument's concrete type is the key here: a plain ZKPopupArgs or another popup's
        // arguments make the cast null, and the popup refuses to show.
        return dynamic_cast<const ZKPopup_StarChestSeasonCompleteArgs*>(&args) != nullptr;
    }
    bool OnShow(ZKPopupArgs&) override { return true; }
    bool OnInitialize() override { return true; }
};
