#pragma once

#include "ZKInputHelper.h"
#include "ZKPopupManager.h"
#include "ZKPopupObject.h"
#include "ZKPopupServices.h"
#include "ZKPopupTemplates.h"
#include "ZKTextLookup.h"
#include "ZKTextTableStore.h"
#include "ZKUIDefaultTemplates.h"

#include "engine/World.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>

// A world with the popup manager and every popup template of the area, and
// the player's data as the popups read it.
class ZKPopupTest : public ::testing::Test
{
protected:
    ZKPopupTest()
    {
        world.MakeCurrent();
        world.CreateObject("Input")->AddComponent<ZKInputHelper>();
        ZKUIDefaultTemplates::Register(world.GetTemplates());
        ZKPopupTemplates::Register(world.GetTemplates());
        popups.Initialize();
        popups.SetPopupParent(world.CreateObject("PopupParent"));
        ZKPopupServices& s = ZKPopupServices::Get();
        s.BoostItemUIDs = [] { return std::vector<uint32_t>{StartBomb, StartStripe, StartRainbow}; };
        s.OwnedCount = [this](uint32_t uid) { return owned.contains(uid) ? owned.at(uid) : 0; };
        s.BestClearLevel = [this] { return bestLevel; };
        s.BoostStartLevel = [] { return 5; };
        s.Gold = [this] { return gold; };
        s.Hearts = [this] { return hearts; };
        s.IsHeartFreeTime = [] { return false; };
        s.HeartRefillCost = [] { return 900; };
    }
    ~ZKPopupTest() override
    {
        popups.Release();
        ZKPopupServices::Reset();
    }
    template <class T> T* Shown(ZKPopupType type)
    {
        auto* popup = popups.GetPopup<T>(type);
        return popup && popup->IsShow() ? popup : nullptr;
    }
    void Frames(int n = 1, double dt = 1.0 / 60)
    {
        for (int i = 0; i < n; ++i)
            world.RunFrame(dt);
    }

    // The sample content's start boosters, in the enter popup's slot order.
    static constexpr uint32_t StartBomb = 1601;
    static constexpr uint32_t StartStripe = 1602;
    static constexpr uint32_t StartRainbow = 1603;

    engine::World world;
    ZKPopupManager popups;
    std::map<uint32_t, int32_t> owned;
    int32_t bestLevel = 10;
    int32_t gold = 0;
    int32_t hearts = 5;
};

// String tables that hold "text <id>" for the ids given, while the object
// lives: a notice shown from them names the text it came from.
class ZKPopupMarkedTexts
{
public:
    explicit ZKPopupMarkedTexts(std::initializer_list<uint32_t> ids)
    {
        m_store.Init(ZKLanguage::ENG, true, 1);
        for (uint32_t id : ids)
            m_store.SetText(ZKLanguage::ENG, id, Marked(id));
        ZKTextLookup::SetStore(&m_store);
    }
    ~ZKPopupMarkedTexts() { ZKTextLookup::SetStore(nullptr); }
    ZKPopupMarkedTexts(const ZKPopupMarkedTexts&) = delete;
    ZKPopupMarkedTexts& operator=(const ZKPopupMarkedTexts&) = delete;
    static std::string Marked(uint32_t id) { return "text " + std::to_string(id); }

private:
    ZKTextTableStore m_store;
};
