/*
 * Builds, runs and takes down one TriPeaks play. Initialize comes first and stores the borrowed
 * views, outside and tables. SetupStage then replaces the process machine, deals the board and
 * loads the consume items, and StartGame does nothing unless that succeeded. From there Update
 * carries queued taps to the machine and ticks the render system, frame by frame, until Release.
 */
#include "ZKTriPeaksIngameSystem.h"

#include "ZKGamePropertyData.h"
#include "ZKItemData.h"
#include "ZKRequestSender.h"
#include "ZKSingleton.h"
#include "ZKTagCategoryInstance.h"
#include "ZKTriPeaksData.h"
#include "engine/Log.h"

#include <exception>

// Fills the gaps in a copy: a table the caller gave is kept, a null one is looked up, and the
// caller's struct stays as it was. A test can pass its own stages and leave the rest null.
ZKTriPeaksTables ZKTriPeaksTables::Resolved() const
{
    ZKTriPeaksTables t = *this;
    if (t.stages == nullptr)
        t.stages = ZKTagCategoryInstance<ZKTriPeaksStageCategory>::Get();
    if (t.fields == nullptr)
        t.fields = ZKTagCategoryInstance<ZKTriPeaksFieldCategory>::Get();
    if (t.items == nullptr)
        t.items = ZKTagCategoryInstance<ZKItemCategory>::Get();
    if (t.properties == nullptr)
        t.properties = ZKSingleton<ZKGamePropertyData>::Instance();
    return t;
}

ZKTriPeaksIngameSystem::ZKTriPeaksIngameSystem() = default;

ZKTriPeaksIngameSystem::~ZKTriPeaksIngameSystem()
{
    // Runs even after an explicit Release, so each step in there must bear a second call.
    Release();
}

bool ZKTriPeaksIngameSystem::Initialize(ZKITriPeaksViews* views, ZKITriPeaksOutside* outside,
                                        const ZKTriPeaksTables& tables, ZKInventoryState* inventory)
{
    m_views = views;
    m_outside = outside;
    m_tables = tables.Resolved();
    m_inventory = inventory;
    m_render.Init(&m_board, views, &m_info, ZKTriPeaksRenderTuning::From(m_tables.properties));
    m_sender.Init(&m_queue);
    return true;
}

bool ZKTriPeaksIngameSystem::SetupStage(const ZKTriPeaksStageStartInfo& startInfo, std::optional<int32_t> deckSeed)
{
    // Cleared first, so a setup that fails further down leaves StartGame without effect.
    m_ready = false;
    m_startInfo = startInfo;
    // Nothing of the play before goes on over the new deal.
    if (m_views != nullptr)
        m_views->StopAllEffects();

    if (m_machine)
        m_machine->Release();
    m_machine = std::make_unique<ZKTriPeaksProcessMachine>();
    ZKTriPeaksProcessFactory factory;
    ZKTriPeaksProcessParts parts;
    parts.system = this;
    parts.machine = m_machine.get();
    parts.board = &m_board;
    parts.render = &m_render;
    parts.info = &m_info;
    parts.random = &m_random;
    parts.outside = m_outside;
    parts.finishTimeDirectDelay = ZKTriPeaksRenderTuning::From(m_tables.properties).delayFinishTimeDirectTime;
    factory.Initialize(parts);
    m_machine->Initialize(factory, parts);
    factory.Release();
    // The queue may still point at the machine destroyed above. Waiting taps are dropped and the
    // new machine is set before anything can flush them into the old one.
    m_queue.Clear();
    m_queue.Init(m_machine.get());

    m_render.Reset();
    m_info.ClearTutorialFlags();
    m_sender.Init(&m_queue);
    m_machine->Reset();

    const ZKTriPeaksFieldData* field = m_tables.fields ? m_tables.fields->GetFieldByLevel(startInfo.level) : nullptr;
    const ZKTriPeaksStageData* stage = m_tables.stages ? m_tables.stages->GetStageByUID(startInfo.stageUID) : nullptr;
    // A missing field is tolerated and stored as UID 0, a missing stage is not. A found stage also
    // proves that m_tables.stages is not null, which the dereference below relies on.
    if (stage == nullptr)
    {
        engine::Log::Error("TriPeaks: no stage " + std::to_string(startInfo.stageUID) + " to play");
        return false;
    }
    const ZKTriPeaksBoardValues values =
        ZKTriPeaksBoardValues::From(*m_tables.stages);
    m_info.SetStage(field ? field->UID : 0, startInfo.level, startInfo.stageUID, stage->RandomSeed,
                    values.MaxComboCount, startInfo.testPlay);
    m_random.SetSeed(0);
    m_layout.Init(stage->BoardData->SizeX, stage->BoardData->SizeY, stage->RegionRatioSizeX(),
                  stage->RegionRatioSizeY(), values.CardSizeX, values.CardSizeY);
    // Tests whether a seed was passed, not its value, so a recorded seed of 0 is replayed like any
    // other.
    const bool dealt = deckSeed ? m_board.SetUpWithSeed(1.0f, *stage, values, *deckSeed)
                                : m_board.SetUp(1.0f, *stage, values, false);
    m_board.SetListener(&m_render, values.MaxComboCount);
    if (!dealt)
        return false;

    m_info.ClearConsumeItems();
    for (const ZKTriPeaksStartItem& s : startInfo.items)
    {
        auto item = std::make_unique<ZKTriPeaksConsumeItem>();
        // An item that cannot be set up is left out, and the play goes on without it.
        if (!item->Init(s.itemUID, s.count, m_tables.items))
            continue;
        if (s.itemUID == OneFreeUseItemUID)
            item->SetFreeCount(1);
        // Comes second so that it wins over the single free use: item 7030274 gets 1000 free uses
        // at level 2, but 1 at level 3.
        if (startInfo.level <= EarlyLevelMax)
            item->SetFreeCount(EarlyLevelFreeUses);
        // A second entry for the same item is refused, so the count of the first one stands.
        m_info.AddConsumeItem(std::move(item));
    }
    if (m_views != nullptr)
        m_views->Settings(m_board, m_info);
    for (int32_t i = 0; i < m_info.GetConsumeItemCount(); ++i)
    {
        // The loop stays within the item count, so the pointer cannot be null here.
        const ZKTriPeaksConsumeItem* item = m_info.GetConsumeItem(i);
        m_render.SetConsumeItemCount(item->GetKind(), item->GetTotalCount(), item->GetFreeCount());
    }
    m_ready = true;
    return true;
}

void ZKTriPeaksIngameSystem::StartGame()
{
    if (m_machine && m_ready)
        m_machine->StartGame();
}

void ZKTriPeaksIngameSystem::Update()
{
    // A fault ends this frame's tick; the play goes on with the next frame.
    try
    {
        // Taps go first, so the machine's update in the same frame already sees them, and the
        // render system ticks last. An exception skips the steps after it: one thrown by the flush
        // leaves the machine and the render system without a tick in that frame.
        m_queue.Flush();
        if (m_machine)
            m_machine->Update();
        if (m_tutorialTick && m_outside)
            m_outside->TickTutorial();
        m_render.Tick();
    }
    catch (const std::exception& e)
    {
        engine::Log::Error(std::string("TriPeaks: a frame failed: ") + e.what());
    }
    catch (...)
    {
        engine::Log::Error("TriPeaks: a frame failed");
    }
}

bool ZKTriPeaksIngameSystem::IsIdle() const
{
    // With no machine there is nothing to wait for, so this is true before the first SetupStage
    // and after Release.
    return !m_machine || m_machine->IsIdle();
}

void ZKTriPeaksIngameSystem::SendFailed(bool giveUp)
{
    // A test play sends nothing, so it gets no retry offer from here either.
    if (m_startInfo.testPlay || !m_machine)
        return;
    // The reply can come after SetupStage or Release has destroyed this machine. The callback
    // therefore carries a token beside the raw pointer and offers the retry only while that token
    // has not expired.
    ZKTriPeaksProcessMachine* machine = m_machine.get();
    ZKRequestSender::FailedTriPeaksStageLevel(giveUp, m_startInfo.level, m_startInfo.stageUID,
                                              m_board.GetDeckRemainCount(), m_board.GetBoardCardCount(),
                                              [machine, alive = machine->GetAliveToken()](const ZKRequestRecordPtr&)
                                              {
                                                  if (!alive.expired())
                                                      machine->OfferRetry();
                                              });
}

void ZKTriPeaksIngameSystem::SetTutorialFocusGroup(uint32_t tutorialUID, int32_t step, bool on)
{
    if (m_views != nullptr)
        m_views->SetTutorialFocusGroup(tutorialUID, step, on);
}

void ZKTriPeaksIngameSystem::OpenPauseMenu(ZKITriPeaksOutside::Action giveUp)
{
    if (m_outside != nullptr)
        m_outside->OpenPauseMenu(std::move(giveUp));
}

void ZKTriPeaksIngameSystem::ApplyConsumeItemCounts(const std::vector<std::pair<uint32_t, int32_t>>& counts)
{
    if (m_machine)
        m_machine->ApplyConsumeItemCounts(counts);
}

void ZKTriPeaksIngameSystem::Release()
{
    if (m_machine)
    {
        // The machine goes first, while the board, info and render system it points to are still
        // in use.
        m_machine->Release();
        m_machine.reset();
    }
    m_queue.Clear();
    m_sender.Release();
    m_render.Release();
    m_random.Release();
    // Once these are null, later calls to SetTutorialFocusGroup and OpenPauseMenu do nothing.
    m_views = nullptr;
    m_outside = nullptr;
    m_ready = false;
}
