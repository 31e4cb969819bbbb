#pragma once

#include "ZKOptionSystem.h"
#include "ZKPopupObject.h"

namespace engine
{
class TemplateLibrary;
}

class ZKPopupArgs_AppEvaluateRequest final : public ZKPopupArgs
{
public:
    ZKPopupArgs_AppEvaluateRequest() : ZKPopupArgs(ZKPopupType::AppEvaluateRequest) {}

    // The player's answer, written before the popup closes.
    ZKAppEvaluateShowType NextShowType = ZKAppEvaluateShowType::FirstShow;
};

// Asks the player to rate the game: now (confirm), later, or never. The
// back key does not answer it; the opener's callbacks act on the answer.
class ZKPopup_AppEvaluateRequest final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_AppEvaluateRequest";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Title = 900363;
        static constexpr uint32_t Body = 900364;
        static constexpr uint32_t RateNow = 900365;
        static constexpr uint32_t Later = 900366;
        static constexpr uint32_t Never = 900367;
    };

    void OnClickRate() { Confirm(); }
    void OnClickAfterRate() { Answer(ZKAppEvaluateShowType::AfterShow); }
    void OnClickExit() { Answer(ZKAppEvaluateShowType::DontShow); }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs&) override { return true; }
    bool OnInitialize() override { return true; }
    bool TryClose() override { return true; }

private:
    void Answer(ZKAppEvaluateShowType type);
};
