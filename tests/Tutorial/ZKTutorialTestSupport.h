#pragma once

#include "ZKFoundationStartup.h"
#include "ZKInputHelper.h"
#include "ZKInputLocker.h"
#include "ZKLocalData_Account.h"
#include "ZKMessageBus.h"
#include "ZKPlayerTutorialManager.h"
#include "ZKRequestTestWorld.h"
#include "ZKTimeUtil.h"
#include "ZKTutorialController.h"
#include "ZKTutorialMainUI.h"
#include "ZKUIDefaultTemplates.h"
#include "ZKUIMessages.h"
#include "ZKUIRoot.h"
#include "ZKUITemplate.h"

#include "engine/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// One step row as the tables hold it.
inline std::unique_ptr<ZKTutorialSequenceData> Step(ZKTutorialCompleteType complete)
{
    auto s = std::make_unique<ZKTutorialSequenceData>();
    s->CompleteType = complete;
    s->OperatorData->IsShow = true;
    s->OperatorData->Dialog = "Hello";
    return s;
}

// Hears the bus messages a tutorial sends.
class ZKTutorialMessageLog final : public ZKIMessageReceiver
{
public:
    std::vector<std::shared_ptr<const ZKUIMessage>> kept;
    std::vector<int32_t> ids;
    void RegistReceiver(int32_t) override {}
    void UnregistReceiver(int32_t) override {}
    void OnMessageProc(const ZKUIMessage& message) override { ids.push_back(message.GetId()); }
};

// A world with the UI root, the input locker and the back-key chain, the
// player's progress over a tutorial table of the test's own, and a request
// processor that answers the start and clear requests as the game's does.
class ZKTutorialTest : public ::testing::Test
{
protected:
    ZKTutorialTest()
    {
        world.MakeCurrent();
        ZKFoundationStartup::Connect();
        bus = ZKFoundationStartup::CreateMessageBus();
        world.CreateObject("Input")->AddComponent<ZKInputHelper>();
        ZKUIDefaultTemplates::Register(world.GetTemplates());
        ZKInputLocker::Create();
        ZKUIRoot::Create();
        tables.Tutorials = &table;
        ZKTutorialController::SetProgressSource([this] { return &progress; });
        requests.processor->Register<ZKRequestKind::StartTutorial>(
            [this](ZKRequestFrame<ZKRequestKind::StartTutorial>& frame)
            {
                ++starts;
                frame.GetResponse().IsSuccess = table.GetDataByUID(frame.GetRequest().TutorialID) != nullptr;
            });
        requests.processor->Register<ZKRequestKind::ClearTutorial>(
            [this](ZKRequestFrame<ZKRequestKind::ClearTutorial>& frame)
            {
                ++clears;
                progress.SetState(frame.GetRequest().TutorialID, ZKTutorialState::Complete);
            });
        for (int id : {static_cast<int>(ZKMessageKind::TutorialSequence),
                       static_cast<int>(ZKMessageKind::TutorialFocusBlock),
                       static_cast<int>(ZKMessageKind::SkipTutorial), static_cast<int>(ZKMessageKind::EndStage)})
            bus->AddReceiver(id, &messages);
    }
    ~ZKTutorialTest() override
    {
        controller.Release();
        bus->RemoveReceiverFromAll(&messages);
        ZKTutorialController::SetProgressSource(nullptr);
        ZKTimeUtil::SetTimeScale(1.0f);
        ZKUIRoot::FreeInstance();
        ZKFoundationStartup::Disconnect();
    }

    // A tutorial of the table, its steps given.
    ZKTutorialData& AddTutorial(uint32_t uid, ZKTutorialStartConditionType kind, uint32_t value1,
                                ZKTutorialCompleteSendType send,
                                std::vector<std::unique_ptr<ZKTutorialSequenceData>> steps = {})
    {
        auto t = std::make_unique<ZKTutorialData>();
        t->UID = uid;
        t->CompleteSendType = send;
        t->StartConditionData->TutorialStartConditionType = kind;
        t->StartConditionData->Value1 = value1;
        for (auto& s : steps)
            t->SequenceDataList.push_back(std::move(s));
        table.Datas.push_back(std::move(t));
        return *table.Datas.back();
    }
    // The controller over the layer, the progress built from the table.
    void Start()
    {
        progress.Reset();
        controller.Init(ZKUIRoot::Instance()->TutorialParent());
    }
    void Frames(int n, double dt = 1.0 / 60)
    {
        for (int i = 0; i < n; ++i)
        {
            world.RunFrame(dt);
            controller.Tick();
            bus->Flush();
        }
    }
    ZKTutorialMainUI& UI()
    {
        ZKTutorialMainUI* ui = controller.GetMainUI();
        EXPECT_NE(ui, nullptr);
        return *ui;
    }
    bool LockerFree() const
    {
        const ZKInputLocker* locker = ZKInputLocker::Instance();
        return locker && !locker->IsDirectLocking();
    }
    ZKTutorialState StateOf(uint32_t uid) const
    {
        const ZKTutorialProgress* p = progress.FindTutorial(uid);
        return p ? p->State : ZKTutorialState::Ing;
    }

    engine::World world;
    ZKMessageBus* bus = nullptr;
    ZKRequestTestWorld requests;
    ZKTutorialCategory table;
    ZKUserDataTables tables;
    ZKLocalData_Account account;
    ZKPlayerTutorialManager progress{tables, account};
    ZKTutorialController controller;
    ZKTutorialMessageLog messages;
    int starts = 0;
    int clears = 0;
};
