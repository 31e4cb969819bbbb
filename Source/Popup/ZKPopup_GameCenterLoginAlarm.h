#pragma once

#include "ZKPopupObject.h"

#include "engine/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine
{
class Object;
class TemplateLibrary;
} // namespace engine

class ZKPopupArgs_GameCenterLoginAlarm final : public ZKPopupArgs
{
public:
    ZKPopupArgs_GameCenterLoginAlarm() : ZKPopupArgs(ZKPopupType::GameCenterLoginAlarm) {}
    // Where the player was going (a ranked mode), once signed in.
    std::function<void()> OnSignedIn;
};

// Tells the player that PvP and Merge Match rank them through the game
// service, and signs in to it from its button. A refused sign-in shows
// nothing more: the mode's button asks again.
class ZKPopup_GameCenterLoginAlarm final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_GameCenterLoginAlarm";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    static bool Open(std::function<void()> onSignedIn);
    struct Texts
    {
        static constexpr uint32_t Title = 902340;
        static constexpr uint32_t BodyGoogle = 902341;
        static constexpr uint32_t BodyApple = 902342;
        static constexpr uint32_t Enter = 902343;
        static constexpr uint32_t Later = 902344;
    };
    // The analytics line of the game service's answer.
    static void ReportLogin(bool ok, const std::string& message);

    void OnClickEnter();
    void OnClickClose() { Close(); }

    engine::Handle<engine::Object> m_GoogleGroup;
    engine::Handle<engine::Object> m_AppleGroup;

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override { m_args.reset(); }
    bool OnInitialize() override { return true; }

private:
    void UpdateUIState();

    std::shared_ptr<ZKPopupArgs_GameCenterLoginAlarm> m_args;
};
