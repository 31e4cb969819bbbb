/*
 * Runs requests from the sender through the handlers and receivers, with the answers worked out by
 * the real contents rules. Start builds a Process, points the rules' context at its account,
 * registers handlers and receivers, and last hands the processor to the static ZKRequestSender.
 * From then on Send changes the account and the modules, Frame writes the account to the store,
 * and Restart builds a new Process from what was written. The rules objects, the tables and the
 * event recorder belong to the fixture and live on across restarts.
 */
#pragma once

// The request road over the real contents rules: a local data manager on an
// in-memory store (the account the rules work on), the processor with the
// account, reward, star-chest and mail handlers, the receiver with their
// steps over a user-data registry's modules, and a recorder of the events.
// A restart drops all of it but the store, as a process that ended would.

#include "ZKContentsTestEnv.h"

#include "ZKAccountHandlers.h"
#include "ZKAccountReceivers.h"
#include "ZKClearBonusLedger.h"
#include "ZKWelcomeBackLedger.h"
#include "ZKContentsAccountRules.h"
#include "ZKContentsHeartRules.h"
#include "ZKContentsRequestRules.h"
#include "ZKContentsRewardRules.h"
#include "ZKContentsStates.h"
#include "ZKDailyRewardData.h"
#include "ZKGoodsState.h"
#include "ZKInventoryState.h"
#include "ZKLocalDataManager.h"
#include "ZKLocalDataQuery.h"
#include "ZKLocalRequestProcessor.h"
#include "ZKMailHandlers.h"
#include "ZKMemoryFileStore.h"
#include "ZKRequestSender.h"
#include "ZKRequestTestWorld.h"
#include "ZKRewardHandlers.h"
#include "ZKRewardReceivers.h"
#include "ZKStageHandlers.h"
#include "ZKUserAccountInfo.h"
#include "ZKUserDataRegistry.h"
#include "ZKUserDataTables.h"
#include "ZKUserMailBox.h"
#include "ZKUserQuestList.h"

#include "ZKAnalytics.h"

#include <memory>
#include <string>
#include <vector>

class ZKContentsRequestTest : public ZKContentsTest
{
protected:
    // Holds what a restart throws away. Members are destroyed from last to first, so the processor
    // goes before the ledgers, receiver and data it refers to, and the query before the registry
    // and the data.
    struct Process
    {
        std::unique_ptr<ZKLocalDataManager> data;
        ZKRequestReceiver receiver;
        std::unique_ptr<ZKUserDataRegistry> registry;
        std::unique_ptr<ZKLocalDataQuery> query;
        ZKContentsStateData states;
        // The ledgers live in memory with the process, so a restart starts them empty.
        ZKClearBonusLedger clearBonus;
        ZKWelcomeBackLedger welcomeBack;
        std::unique_ptr<ZKLocalRequestProcessor> processor;
    };

    void SetUp() override
    {
        ZKContentsTest::SetUp();
        m_common->MailLifeTimeSec = 300;
        m_common->PremiumContinueTicketMailLifeTimeSec = 900;
        m_common->CollectMailLifeTimeSec = 600;
        // These IDs sit in a static table, not in the fixture. They have to name rows of the item
        // table, and the continue ticket gets its row just below.
        ZKGameConstants::Table.GoldItemUID = ZKContentsTestIds::GoldMoney;
        ZKGameConstants::Table.ChocolateItemUID = ZKContentsTestIds::ChocoMoney;
        ZKGameConstants::Table.StaminaItemUID = ZKContentsTestIds::HeartMoney;
        ZKGameConstants::Table.ContinueTicketItemUID = ContinueTicketItem;
        Put<ZKItemData_Money>(m_items->Datas, ContinueTicketItem).MoneyType = ZKMoneyType::ContinueTicket;
        // The daily table must exist before Start, which hands its address to the registry, the
        // reward rules and the account rules.
        m_daily = std::make_unique<ZKDailyRewardCategory>();
        // The sink is shared by the whole test program, so the old one is kept and put back in
        // TearDown.
        m_previousSink = ZKAnalytics::SetSink(m_events);
        Start(false);
    }
    void TearDown() override
    {
        // The sender holds a plain pointer to the processor, so it is cleared before the process
        // is destroyed. The process in turn goes before the base fixture, whose clock and tables
        // its modules use.
        ZKRequestSender::SetProcessor(nullptr);
        ZKAnalytics::SetSink(m_previousSink);
        m_process.reset();
        ZKContentsTest::TearDown();
    }

    // A new process over the same files: read back when fromFiles.
    void Start(bool fromFiles)
    {
        ZKRequestSender::SetProcessor(nullptr);
        // The old process is gone before the new one is made, so two data managers do not work on
        // the same store at once.
        m_process.reset();
        m_process = std::make_unique<Process>();
        Process& p = *m_process;
        ZKLocalDataManager::Settings settings;
        settings.DataFolder = "/data";
        settings.Store = &m_store;
        // The data manager gets the test's clock, so its times move with Advance.
        settings.UnixNow = [this] { return UnixNow(); };
        p.data = std::make_unique<ZKLocalDataManager>(std::move(settings));
        p.data->Init();
        // A first start keeps the state that Init leaves, while a restart reads the files as well.
        if (fromFiles)
            p.data->LoadAll();
        Bind();
        ZKContentsContext& c = ZKContentsRules::Context();
        // The context now works on the data manager's account in place of the one Bind set, which
        // is why this comes after Bind. It is a plain pointer into the process, so each Start has
        // to set it again.
        c.Account = &p.data->Account;
        // The callback looks up m_process when it is called and so reaches the process that is
        // current then.
        c.MarkAccountDirty = [this] { m_process->data->MarkAccountDirty(); };
        c.Goods = [this] { return Goods(); };

        // The registry gets the clock, heart rules, items and account of this start, so the data
        // manager has to exist by now.
        p.registry = std::make_unique<ZKUserDataRegistry>(
            ZKUserDataContext{m_clock, m_hearts, *m_items, p.data->Account});
        ZKUserDataTables tables;
        tables.Drops = m_drops.get();
        tables.Daily = m_daily.get();
        tables.Chests = m_chests.get();
        tables.Quests = m_quests.get();
        tables.Common = m_common.get();
        // The tables are set before the modules are created and reset, so that a module can find
        // its rows from the start.
        p.registry->SetTables(tables);
        p.registry->CreateAllModules();
        p.registry->ResetAll();
        p.query = std::make_unique<ZKLocalDataQuery>(*p.data, *p.registry, m_clock);
        p.states.Init();

        m_rewardRules = std::make_unique<ZKContentsRewardRules>(
            ZKContentsRewardRules::Services{m_daily.get(), [this] { return m_process->query.get(); }});
        m_accountRules.Daily = m_daily.get();
        // The sync callback only counts, so a test can see how often a sync was asked for.
        p.processor = std::make_unique<ZKLocalRequestProcessor>(
            ZKLocalRequestProcessor::Services{*p.data, p.receiver, [this] { ++m_syncs; }, &m_grants});
        ZKAccountHandlers::Register(*p.processor, m_accountRules, &p.welcomeBack);
        // Stage and reward handlers share one clear bonus ledger, so both sides see the same
        // entries. Separate ones would not know of each other's.
        ZKStageHandlers::Register(*p.processor, m_stageRules, &p.clearBonus);
        ZKRewardHandlers::Register(*p.processor, *m_rewardRules, &p.clearBonus);
        ZKMailHandlers::Register(*p.processor, *m_rewardRules);
        RegisterReceivers(p);
        // Set last, when all handlers and receivers are registered, so no request can meet a
        // half-built road.
        ZKRequestSender::SetProcessor(p.processor.get());
    }

    ZKLocalData_Account& Account() { return m_process->data->Account; }
    ZKLocalDataManager& Data() { return *m_process->data; }
    ZKGoodsState* Goods() const { return Module<ZKGoodsState>(); }
    ZKUserMailBox* MailBox() const { return Module<ZKUserMailBox>(); }
    // Gives null while there is no process or its registry is not built yet, as happens in the
    // middle of Start.
    template <class T> T* Module() const
    {
        return m_process && m_process->registry ? m_process->registry->GetModuleByType<T>() : nullptr;
    }

    // One frame of the game: the dirty account is written.
    void Frame() { Data().Update(); }
    // The process ends now; the next start reads what reached the files.
    void Restart()
    {
        // No Frame runs before this, so changes that were not yet written are missing after the
        // restart.
        m_store.Disarm();
        Start(true);
    }

    template <class Resp> static std::shared_ptr<const Resp> Send(const ZKRequestRecordPtr& request)
    {
        return ZKRequestTestWorld::SendFor<Resp>(request);
    }
    template <class Req> static std::shared_ptr<Req> Make() { return std::make_shared<Req>(); }

    // A reward drop of one goods or item entry, counts fixed.
    ZKRewardDropAssign& FixedDrop(uint32_t uid, uint32_t itemUID, int32_t count)
    {
        auto& drop = Drop(uid, itemUID);
        // Relies on Drop making one group with one entry. With equal minimum and maximum the roll
        // has a single possible count.
        auto& entry = *drop.Datas.front()->Datas.front();
        entry.MinCount = entry.MaxCount = count;
        return drop;
    }
    void AddDropEntry(ZKRewardDropAssign& drop, uint32_t itemUID, int32_t count)
    {
        // The entry gets a group of its own and does not join the first one.
        auto& entry = Add(Add(drop.Datas).Datas);
        entry.ItemRefUID = itemUID;
        entry.MinCount = entry.MaxCount = count;
    }
    int32_t MailCount() { return Account().MailData.MailCount(); }

    // The names of the events logged since the last call.
    std::vector<std::string> TakeEventNames()
    {
        std::vector<std::string> names;
        for (const auto& e : m_events->GetEvents())
            names.push_back(e.name);
        // Clearing after the copy makes the next call return just the newer events.
        m_events->Clear();
        return names;
    }
    std::shared_ptr<ZKAnalytics::Recorder> m_events = std::make_shared<ZKAnalytics::Recorder>();

    static constexpr uint32_t ContinueTicketItem = 112;

    ZKMemoryFileStore m_store;
    // The rules stand before m_process in the class, so they are also destroyed after the process
    // that refers to them.
    ZKContentsHeartRules m_hearts;
    ZKContentsRewardGrantRules m_grants;
    ZKContentsStageRules m_stageRules;
    ZKContentsAccountRules m_accountRules;
    std::unique_ptr<ZKContentsRewardRules> m_rewardRules;
    std::unique_ptr<ZKDailyRewardCategory> m_daily;
    std::unique_ptr<Process> m_process;
    int m_syncs = 0;

private:
    // Each service looks its module up when a receiver asks, so nothing here holds on to a module.
    // The states are the exception: they come from the process itself, not from the registry.
    void RegisterReceivers(Process& p)
    {
        ZKAccountReceivers::Services account;
        account.Goods = [this] { return Module<ZKGoodsState>(); };
        account.Inventory = [this] { return Module<ZKInventoryState>(); };
        account.Account = [this] { return Module<ZKUserAccountInfo>(); };
        account.SummerEvent = [this] { return Module<ZKSummerEventState>(); };
        account.StarChest = [this] { return Module<ZKStarChestState>(); };
        account.MailBox = [this] { return Module<ZKUserMailBox>(); };
        account.Quests = [this] { return Module<ZKUserQuestList>(); };
        // The level is read from the save at the time of the call, so a receiver sees what the
        // handler has just changed.
        account.BestClearStageLevel = [this] { return Account().UserData.BestClearStageLevel; };
        ZKAccountReceivers::Register(p.receiver, std::move(account));
        ZKRewardReceivers::Services rewards;
        rewards.Goods = [this] { return Module<ZKGoodsState>(); };
        rewards.Inventory = [this] { return Module<ZKInventoryState>(); };
        rewards.StarChest = [this] { return Module<ZKStarChestState>(); };
        rewards.MailBox = [this] { return Module<ZKUserMailBox>(); };
        rewards.States = [this] { return &m_process->states; };
        rewards.BestClearStageLevel = [this] { return Account().UserData.BestClearStageLevel; };
        ZKRewardReceivers::Register(p.receiver, std::move(rewards));
    }

    std::shared_ptr<ZKAnalytics::Sink> m_previousSink;
};
