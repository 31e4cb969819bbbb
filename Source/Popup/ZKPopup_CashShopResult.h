#pragma once

#include "ZKPopupObject.h"

#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine
{
class TemplateLibrary;
namespace ui
{
class Label;
class Sprite;
} // namespace ui
} // namespace engine

class ZKRewardDropAssign;

class ZKPopup_CashShopGetResultArgs final : public ZKPopupArgs
{
public:
    ZKPopup_CashShopGetResultArgs() : ZKPopupArgs(ZKPopupType::CashShopGetResult) {}
    uint32_t ShopID = 0;
    uint32_t ShopItemID = 0;
};

// What a bought product gave: its picture, name and amount. It grants
// nothing itself; as it closes the goods displays count the items in.
class ZKPopup_CashShopGetResult final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_CashShopGetResult";
    static void RegisterTemplate(engine::TemplateLibrary& library);
    struct Texts
    {
        static constexpr uint32_t Bought = 508418;
        static constexpr uint32_t Title = 901309;
        static constexpr uint32_t Confirm = 901310;
    };
    // The product's picture: its reward's own, else its first item's.
    static void ShowProductPicture(engine::ui::Sprite& sprite, const ZKRewardDropAssign& drop, engine::Vector2 size);
    // Opens the result of a purchase; onClosed runs when it closes either way.
    static void Open(uint32_t shopId, uint32_t shopItemId, std::function<void()> onClosed);

    float m_BundleScale = 1.0f;
    float m_SimpleScale = 1.6f;
    engine::Handle<engine::ui::Sprite> m_ItemSprite;
    engine::Handle<engine::ui::Label> m_ItemCountLabel;
    engine::Handle<engine::ui::Label> m_ItemNameLabel;
    engine::Handle<engine::Object> m_ScaleTransform;

    void UpdateUIState();
    void OnClick_Close() { Close(); }
    // (item, count) of every item the product gave, one per reward group.
    const std::vector<std::pair<uint32_t, int32_t>>& GetRewardItems() const { return m_rewards; }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnInitialize() override { return true; }
    bool OnShow(ZKPopupArgs& args) override;
    void OnBeginClose() override;
    void OnHide() override;

private:
    std::shared_ptr<ZKPopup_CashShopGetResultArgs> m_args;
    std::vector<std::pair<uint32_t, int32_t>> m_rewards;
};
