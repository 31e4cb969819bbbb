/*
 * Builds a goods bar from its template in the given world, feeds it a private goods state with
 * fixed heart rules, and collects the flights handed to the fly-in player in a list. Construction
 * installs that shared player and destruction clears it, so only one of these objects can receive
 * flights at a time.
 */
#pragma once

#include "ZKGoodsState.h"
#include "ZKUIGoodsInfo.h"

#include "engine/ObjectTemplate.h"
#include "engine/TemplateLibrary.h"
#include "engine/World.h"

#include <vector>

// The goods bar over goods of the test's own while the object lives: the
// pictures that would fly into its counters are kept instead of played.
class ZKPopupTestGoodsBar
{
public:
    explicit ZKPopupTestGoodsBar(engine::World& world) : m_goods(m_rules)
    {
        if (const engine::ObjectTemplate* made = world.GetTemplates().Find(ZKUIGoodsInfo::TemplatePath))
            if (engine::Object* object = world.GetTemplates().Instantiate(*made))
                bar = object->GetComponent<ZKUIGoodsInfo>();
        if (bar)
        {
            bar->SetGoodsSource(&m_goods);
            bar->InitGoodsInfoType(ZKGoodsInfoType::ShowGoodsAll);
            ZKUIGoodsInfo::InitGoodsUIAll();
        }
        // The player captures this object, so the destructor has to clear it before the list goes
        // away.
        ZKUIGoodsInfo::SetFlyInPlayer([this](ZKGoodsFlyIn flight) { flights.push_back(std::move(flight)); });
    }
    ~ZKPopupTestGoodsBar()
    {
        ZKUIGoodsInfo::SetFlyInPlayer(nullptr);
        if (bar)
            bar->Release();
    }
    ZKPopupTestGoodsBar(const ZKPopupTestGoodsBar&) = delete;
    ZKPopupTestGoodsBar& operator=(const ZKPopupTestGoodsBar&) = delete;

    // Stays null when the template is not found or gives no object, so a test checks it before
    // use.
    ZKUIGoodsInfo* bar = nullptr;
    std::vector<ZKGoodsFlyIn> flights;

private:
    class Rules final : public ZKIHeartRules
    {
    public:
        int64_t UnixNow() const override { return 1'000'000; }
        int32_t HeartFillIntervalSec() const override { return 300; }
        int32_t HeartMaxCount() const override { return 5; }
    };
    // Must stay declared before m_goods, which is constructed from it.
    Rules m_rules;
    ZKGoodsState m_goods;
};
