/*
 * Runs a whole play on data made in place: the constructor installs the manual clock, fills the
 * tables and initialises the system. A test then builds a start info with Start, hands it to Begin
 * and moves time on with Frame or Settle. The clock and the game constants are shared by the whole
 * process, so the destructor puts them back once the system is released. The headless views and
 * outside record what the play shows and asks of the scene, and tests read those records next to
 * the board digest.
 */
#pragma once

// A TriPeaks play driven frame by frame on a clock of its own: the in-game
// system over the headless screen and outside, with tables made here (a
// drawn stage, three consume items: undo, more slot cards, wild card) and a
// request processor whose TriPeaks handlers the test sets.

#include "ZKGameConstants.h"
#include "ZKItemData.h"
#include "ZKManualEngineClock.h"
#include "ZKRequestTestWorld.h"
#include "ZKTimeUtil.h"
#include "ZKTriPeaksBoardDigest.h"
#include "ZKTriPeaksData.h"
#include "ZKTriPeaksHeadlessOutside.h"
#include "ZKTriPeaksHeadlessViews.h"
#include "ZKTriPeaksIngameSystem.h"
#include "ZKTriPeaksTestStage.h"

#include <gtest/gtest.h>

struct ZKTriPeaksPlayFixture
{
    static constexpr uint32_t Undo = 1951, MoreSlots = 1952, Wild = 1953;
    // Requests, inventory counts and the constants list name an item by this reference, while taps
    // and start items use the UID above: the wild card is tapped as 1953 and sent as 1703.
    static constexpr uint32_t UndoRef = 1701, MoreSlotsRef = 1702, WildRef = 1703;
    static constexpr uint32_t StageUID = 301;

    ZKRequestTestWorld world;
    ZKManualEngineClock clock;
    ZKTriPeaksStageCategory stages{"TriPeaksStageCategory"};
    ZKTriPeaksFieldCategory fields{"TriPeaksFieldCategory"};
    ZKItemCategory items{"ItemCategory"};
    // Copied before the constructor body changes the shared table, so that the destructor can
    // restore it.
    ZKGameConstantsTable saved = ZKGameConstants::Table;
    ZKTriPeaksHeadlessViews views;
    ZKTriPeaksHeadlessOutside outside;
    // Declared last and so destroyed first, while the tables, views and outside it was given still
    // exist.
    ZKTriPeaksIngameSystem system;

    ZKTriPeaksPlayFixture(const std::vector<std::string>& rows, const std::vector<std::string>& slots)
    {
        ZKTimeUtil::SetEngineClock(&clock);
        stages.MaxComboCount = 3;
        stages.AddStage(StageUID, ZKTestStage(rows, slots));
        for (auto [uid, ref] : {std::pair{Undo, UndoRef}, {MoreSlots, MoreSlotsRef}, {Wild, WildRef},
                                {ZKTriPeaksIngameSystem::OneFreeUseItemUID, UndoRef + 10}})
        {
            auto row = std::make_unique<ZKItemData_TripeaksConsume>();
            row->UID = uid;
            row->ConsumeRefUID = ref;
            items.Datas.Insert(uid, std::move(row));
        }
        ZKGameConstants::Table.ConsumeItemUIDs = {UndoRef, MoreSlotsRef, WildRef};
        ZKTriPeaksTables tables;
        tables.stages = &stages;
        tables.fields = &fields;
        tables.items = &items;
        system.Initialize(&views, &outside, tables);
    }
    ~ZKTriPeaksPlayFixture()
    {
        system.Release();
        ZKGameConstants::Table = saved;
        ZKTimeUtil::SetEngineClock(nullptr);
    }
    ZKTriPeaksPlayFixture(const ZKTriPeaksPlayFixture&) = delete;
    ZKTriPeaksPlayFixture& operator=(const ZKTriPeaksPlayFixture&) = delete;

    ZKTriPeaksStageStartInfo Start(int32_t level, std::vector<ZKTriPeaksStartItem> its = {}, bool test = false)
    {
        ZKTriPeaksStageStartInfo s;
        s.level = level;
        s.stageUID = StageUID;
        s.testPlay = test;
        s.items = std::move(its);
        return s;
    }
    bool Begin(const ZKTriPeaksStageStartInfo& s)
    {
        if (!system.SetupStage(s))
            return false;
        system.StartGame();
        return true;
    }
    void Frame()
    {
        clock.Step(1.0f / 60.0f);
        system.Update();
    }
    ZKTriPeaksProcessKind Kind() { return system.GetMachine()->GetCurrentKind(); }
    // Frames until the play waits for input with nothing playing; false after `limit`.
    bool Settle(int limit = 600)
    {
        for (int i = 0; i < limit; ++i)
        {
            Frame();
            // All three are needed: a flight can still be counted in the info after its render
            // record has finished, so an idle render system alone does not mean that the cards
            // have landed.
            if (Kind() == ZKTriPeaksProcessKind::InputIdle && !system.GetRender().IsBusy() &&
                !system.GetInfo().IsBusy())
                return true;
        }
        return false;
    }
    std::string Digest() { return ZKTriPeaksBoardDigest::Text(system.GetBoard()); }
    ZKTriPeaksConsumeItem& Item(uint32_t uid) { return *system.GetInfo().FindConsumeItem(uid); }
    bool Called(const std::string& call) const
    {
        return std::find(outside.calls.begin(), outside.calls.end(), call) != outside.calls.end();
    }
};
