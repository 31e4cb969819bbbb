#pragma once

#include "ZKRandom.h"
#include "ZKTriPeaksBoardLayout.h"
#include "ZKTriPeaksComboBoard.h"
#include "ZKTriPeaksIngameInfoData.h"
#include "ZKTriPeaksProcessMachine.h"
#include "ZKTriPeaksRenderSystem.h"
#include "ZKTriPeaksRequestSender.h"
#include "ZKTriPeaksStageStartInfo.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class ZKGamePropertyData;
class ZKInventoryState;
class ZKItemCategory;
class ZKTriPeaksFieldCategory;
class ZKTriPeaksStageCategory;

// The tables a play reads; null ones read the loaded tables.
struct ZKTriPeaksTables
{
    ZKTriPeaksStageCategory* stages = nullptr;
    const ZKTriPeaksFieldCategory* fields = nullptr;
    const ZKItemCategory* items = nullptr;
    const ZKGamePropertyData* properties = nullptr;

    ZKTriPeaksTables Resolved() const;
};

// Everything one TriPeaks play needs but the scene's own objects: the board,
// the play's data, the input pipes, the render system and the process
// machine. The scene ticks it once a frame.
class ZKTriPeaksIngameSystem final
{
public:
    // An item with one free use in every level.
    static constexpr uint32_t OneFreeUseItemUID = 7030274;
    // In the first levels every item is free, this many times.
    static constexpr int32_t EarlyLevelFreeUses = 1000;
    static constexpr int32_t EarlyLevelMax = 2;

    ZKTriPeaksIngameSystem();
    ~ZKTriPeaksIngameSystem();
    ZKTriPeaksIngameSystem(const ZKTriPeaksIngameSystem&) = delete;
    ZKTriPeaksIngameSystem& operator=(const ZKTriPeaksIngameSystem&) = delete;

    // The screen and the game around it are borrowed; the inventory answers
    // the retry's start info.
    bool Initialize(ZKITriPeaksViews* views, ZKITriPeaksOutside* outside, const ZKTriPeaksTables& tables,
                    ZKInventoryState* inventory = nullptr);
    // (Re)starts a stage; a replay passes the recorded deck seed. False, with
    // the reason logged, for a stage the tables lack or a deal that does not fit.
    bool SetupStage(const ZKTriPeaksStageStartInfo& startInfo, std::optional<int32_t> deckSeed = std::nullopt);
    void StartGame();
    void Update();
    bool IsIdle() const;
    void GiveUp() { SendFailed(true); }
    void EndByExit() { SendFailed(false); }
    void OpenPauseMenu(ZKITriPeaksOutside::Action giveUp);
    // The scene's last load step lets the play tick the tutorial.
    void EnableTutorialTick() { m_tutorialTick = true; }
    bool IsTutorialTickEnabled() const { return m_tutorialTick; }
    void SetTutorialFocusGroup(uint32_t tutorialUID, int32_t step, bool on);
    void ApplyConsumeItemCounts(const std::vector<std::pair<uint32_t, int32_t>>& counts);
    void Release();

    ZKTriPeaksComboBoard& GetBoard() { return m_board; }
    ZKTriPeaksIngameInfoData& GetInfo() { return m_info; }
    ZKTriPeaksRenderSystem& GetRender() { return m_render; }
    ZKTriPeaksProcessMachine* GetMachine() { return m_machine.get(); }
    ZKTriPeaksRequestSender& GetSender() { return m_sender; }
    const ZKTriPeaksBoardLayout& GetLayout() const { return m_layout; }
    const ZKTriPeaksTables& GetTables() const { return m_tables; }
    ZKInventoryState* GetInventory() const { return m_inventory; }
    const ZKTriPeaksStageStartInfo& GetStartInfo() const { return m_startInfo; }
    // The seeds this play really used: the deck's and the play generator's.
    int32_t GetDeckSeed() const { return m_board.GetSeed(); }
    int32_t GetPlaySeed() const { return m_random.GetSeed(); }

private:
    void SendFailed(bool giveUp);

    ZKITriPeaksViews* m_views = nullptr;
    ZKITriPeaksOutside* m_outside = nullptr;
    ZKTriPeaksTables m_tables;
    ZKInventoryState* m_inventory = nullptr;
    ZKTriPeaksStageStartInfo m_startInfo;
    ZKTriPeaksComboBoard m_board;
    ZKTriPeaksIngameInfoData m_info;
    ZKRandom m_random;
    ZKTriPeaksBoardLayout m_layout;
    ZKTriPeaksRequestQueue m_queue;
    ZKTriPeaksRequestSender m_sender;
    ZKTriPeaksRenderSystem m_render;
    std::unique_ptr<ZKTriPeaksProcessMachine> m_machine;
    bool m_ready = false;
    bool m_tutorialTick = false;
};
