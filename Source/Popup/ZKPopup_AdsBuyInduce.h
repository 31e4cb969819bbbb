#pragma once

#include "ZKPopupObject.h"
#include "ZKPopup_GoldShopBought.h"

#include "engine/Handle.h"

#include <functional>

namespace engine
{
class TemplateLibrary;
}
class ZKUIGoldShopItemObject;

class ZKPopupArgs_AdsBuyInduce final : public ZKPopupArgs
{
public:
    ZKPopupArgs_AdsBuyInduce() : ZKPopupArgs(ZKPopupType::AdsBuyInduce) {}
};

// The home's offer of the pack sold only once, as a gold shop card with the
// store's price. Bought (through the store's confirm sheet), it closes.
class ZKPopup_AdsBuyInduce final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_AdsBuyInduce";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    // onEnd runs however it closes.
    static bool Open(std::function<void()> onEnd);
    struct Texts
    {
        static constexpr uint32_t Title = 902060;
        static constexpr uint32_t Pitch = 902061;
        static constexpr uint32_t Later = 901320;
    };

    engine::Handle<ZKUIGoldShopItemObject> m_GoldShopObject;

    void InitUI();
    void OnClickBuyShopItem();
    void OnClick_Close() { Close(); }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnInitialize() override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnRelease() override;

private:
    ZKPopupBoughtReceiver m_bought;
};
