#pragma once

#include "ZKPopupObject.h"
#include "ZKPopup_MiniGameOpen.h"

#include "engine/Handle.h"

#include <cstdint>
#include <functional>

namespace engine
{
class Object;
class TemplateLibrary;
namespace ui
{
class Label;
} // namespace ui
} // namespace engine

class ZKPopupArgs_PuzzleContentsEnter final : public ZKPopupArgs
{
public:
    ZKPopupArgs_PuzzleContentsEnter() : ZKPopupArgs(ZKPopupType::PuzzleContentsEnter) {}
    // The puzzle contents or TriPeaks.
    ZKMinigameContentsType ContentsType = ZKMinigameContentsType::PuzzleContents;
    // The puzzle level entered; not used by TriPeaks.
    int32_t StageLevel = 0;
    // Opened by a play for its retry.
    bool IsFromIngame = false;
};

// Before a play of the puzzle contents or TriPeaks: the tickets owned out of
// the theme's refill and, for a puzzle level, its mission blocks. Play
// confirms (the caller sends the entry, which spends the tickets); without a
// ticket it opens the ticket refill instead and stays.
class ZKPopupPuzzleContentsEnter final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_PuzzleContentsEnter";
    static constexpr uint32_t MissionTextId = 902141;
    static constexpr uint32_t TicketsTextId = 902142;
    static constexpr uint32_t TriPeaksGoalTextId = 902147;

    static void RegisterTemplate(engine::TemplateLibrary& library);
    static bool OpenPuzzleContents(int32_t level, bool fromIngame, std::function<void()> play,
                                   std::function<void()> closed);
    static bool OpenTriPeaks(bool fromIngame, std::function<void()> play, std::function<void()> closed);
    // The mission blocks of a puzzle level: its layout's blocks that are not
    // plain; 0 without a stage.
    static int32_t MissionCountOfLevel(int32_t level);

    engine::Handle<engine::Object> m_BGPanel;
    engine::Handle<engine::ui::Label> m_MissionCountLabel;
    engine::Handle<engine::ui::Label> m_ChocoLabel;
    engine::Handle<engine::Object> m_TriPeaksGroup;
    engine::Handle<engine::Object> m_PuzzleContentsGroup;

    void UpdateUIState();
    void OnClickPlay();
    void OnClick_Close();

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    void OnHide() override;
    bool OnInitialize() override { return true; }

private:
    const ZKPopupArgs_PuzzleContentsEnter* Record() const;
    bool m_goodsPushed = false;
};
