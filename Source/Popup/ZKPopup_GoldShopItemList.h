#pragma once

#include "ZKUIGoldShopItemObject.h"

#include "engine/Component.h"
#include "engine/Handle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class ZKShopItemData;

namespace engine
{
class Object;
class TemplateLibrary;
} // namespace engine

enum class ZKGoldShopShowType : int32_t
{
    Simple = 0,
    All = 1,
};

// The gold shop's offers: one view per in-app offer of the shop table, made
// once, of which the short view shows a few recommended bundles and simple
// packs, the full view all; period offers show only while their period runs.
// A tap hands the offer to the purchase logic.
class ZKUIGoldShopItemList final : public engine::Component
{
public:
    // The regular offer the sale stands in for, and the one shown only in
    // the full view.
    static constexpr uint32_t SaleRegularItemUID = 852995;
    static constexpr uint32_t AllViewOnlyItemUID = 7345410;
    static constexpr float RowHeight = 124.0f;
    // The room the rows have below the list's top.
    static constexpr float ListHeight = 870.0f;

    // The four kinds of offer view.
    static void RegisterItemTemplates(engine::TemplateLibrary& library);
    // Gives a view its offer, and the offer's first item's picture where its
    // reward has none.
    static void Fill(ZKUIGoldShopItemObject& view, const ZKGoldShopItemInfo& info);
    // The store's price of a shop item; "Buy" until the store is ready and sells it.
    static std::string PriceText(uint32_t shopItemId);
    // A shop item as an offer card of that shop, at that price.
    static ZKGoldShopItemInfo InfoOf(uint32_t shopId, const ZKShopItemData& item, std::string priceText);

    int32_t m_BundleShowCount = 2;
    int32_t m_SimpleShowCount = 3;
    engine::Handle<engine::Object> m_ItemListGrid;
    engine::Handle<engine::Object> m_BgAllGroup;
    engine::Handle<engine::Object> m_BgSimpleGroup;
    engine::Handle<engine::Object> m_MoreOffsetGroup;
    // The periods the offers follow; the contents rules' when unset.
    std::function<bool()> m_IsSaleOpen;
    // The running seasonal event's type: 1 summer, 2 Halloween, 0 none.
    std::function<int32_t()> m_RunningEventType;

    bool Initialize(bool resize, bool moreOffers);
    void UpdateUIState(bool reposition);
    void OnClickMoreOffsers();
    void InitShowType(ZKGoldShopShowType type) { m_showType = type; }
    ZKGoldShopShowType GetShowType() const { return m_showType; }
    const std::vector<engine::Handle<ZKUIGoldShopItemObject>>& GetItemViews() const { return m_items; }

private:
    void BuildItems();
    ZKUIGoldShopItemObject* CreateItemObject(ZKGoldShopType type, bool once, int counter);
    void UpdateMoreOffersButton();
    void RequestProducts();
    void ApplyProducts(const std::vector<ZKGoldShopItemInfo>& products);
    void ApplyWithoutProducts();
    // Whether the view shows by the period and view rules; the counters of
    // shown bundles and packs move on.
    bool PassesRules(const ZKUIGoldShopItemObject& view, int& bundles, int& simples, bool& reposition) const;
    void Reposition();
    void OnItemTapped(uint32_t shopId, uint32_t shopItemId);

    bool m_moreOffers = false;
    ZKGoldShopShowType m_showType = ZKGoldShopShowType::Simple;
    std::vector<engine::Handle<ZKUIGoldShopItemObject>> m_items;
};
