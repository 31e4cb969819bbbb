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

class ZKUISound;

class ZKPopup_ItemGetResultArgs final : public ZKPopupArgs
{
public:
    ZKPopup_ItemGetResultArgs() : ZKPopupArgs(ZKPopupType::ItemGetResult) {}

    ZKRewardEntry RewardEntry;
    // Named in the purchase line in place of the item's name.
    std::string BuyText;
};

// What was just obtained: the item's picture and count, and a line that says
// it was bought or received. Confirming and closing lead on alike; as it
// hides the screens refresh their goods and the goods bar counts the item in
// (an item sent to the mailbox is not counted).
class ZKPopup_ItemGetResult final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_ItemGetResult";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Bought = 508418;
        static constexpr uint32_t Received = 670722;
        static constexpr uint32_t Portrait = 702722;
        static constexpr uint32_t CostumeReceived = 1141251;
        static constexpr uint32_t GuitarReceived = 1141507;
        static constexpr uint32_t AccessoryReceived = 679170;
        static constexpr uint32_t MusicReceived = 683010;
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

    // The jingle on show.
    static constexpr uint32_t SoundID = 196099;
    engine::Handle<ZKUISound> m_Sound;
    int SoundsPlayed() const { return m_soundsPlayed; }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    bool OnInitialize() override { return true; }
    void OnBeginClose() override;
    void OnHide() override;

private:
    void UpdateUIState(const ZKPopup_ItemGetResultArgs& args);

    // The item the icon shows; 0 for none.
    uint32_t m_shownUID = 0;
    int32_t m_shownCount = 0;
    // The heart counter waits for a heart reward to be counted in.
    bool m_staminaStopped = false;
    int m_soundsPlayed = 0;
};
