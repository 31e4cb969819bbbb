#pragma once

#include "ZKContentsStates.h"
#include "ZKFoundationStartup.h"
#include "ZKLobbyServices.h"
#include "ZKMessageBus.h"
#include "ZKMessageReceiver.h"
#include "ZKMessageSender.h"

#include "engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A recording opener: each popup the game has shows until the test closes
// it, keeping the UI busy; the kinds in `missing` are not in the game.
struct LobbyPopupRecorder final : ZKILobbyPopups
{
    ZKLobbyState* state = nullptr;
    std::vector<ZKLobbyPopupCall> opened;
    std::vector<ZKLobbyPopup> missing;
    bool Open(const ZKLobbyPopupCall& call) override
    {
        for (ZKLobbyPopup kind : missing)
            if (kind == call.Popup)
                return false;
        opened.push_back(call);
        if (state)
            state->SetIsUIIdle(false);
        return true;
    }
    bool IsOpen() const { return state && !state->IsUIIdle(); }
    // Closes the last popup: the UI is free again and its callback runs.
    void CloseLast()
    {
        ASSERT_FALSE(opened.empty());
        if (state)
            state->SetIsUIIdle(true);
        if (auto done = opened.back().OnClosed)
            done();
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& call : opened)
            names.emplace_back(ZKLobbyPopupName(call.Popup));
        return names;
    }
};

// The lobby's services over a plain state and the recorder, with the
// world's message bus.
class LobbyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.MakeCurrent();
        ZKFoundationStartup::CreateMessageBus();
        ZKLobbyServices::Reset();
        state.SetLastNormalLevel(30);
        popups.state = &state;
        ZKLobbyServices& s = ZKLobbyServices::Get();
        s.State = &state;
        s.Popups = &popups;
        s.SendEntry = [this](int32_t level, bool infinite, const std::vector<uint32_t>& boosts, uint32_t free)
        { entries.push_back({level, infinite, boosts, free}); };
        s.InitHud = [this](int32_t gold, bool choco, bool melons) { hud.push_back({gold, choco, melons}); };
        s.SyncHud = [this] { ++syncs; };
        s.HudStarsOnly = [this](bool stars) { starsOnly.push_back(stars); };
    }
    void TearDown() override
    {
        ZKLobbyServices::Reset();
        ZKFoundationStartup::Disconnect();
    }

    struct Entry
    {
        int32_t level;
        bool infinite;
        std::vector<uint32_t> boosts;
        uint32_t free;
    };
    struct Hud
    {
        int32_t gold;
        bool chocoPending, melonsPending;
    };

    engine::World world;
    ZKLobbyState state;
    ZKPendingRewardEntry pending;
    LobbyPopupRecorder popups;
    std::vector<Entry> entries;
    std::vector<Hud> hud;
    std::vector<bool> starsOnly;
    int syncs = 0;
};
