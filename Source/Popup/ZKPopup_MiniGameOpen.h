#pragma once

#include "ZKPopupObject.h"

#include "engine/Handle.h"

#include <cstdint>
#include <functional>

namespace engine
{
class Object;
class TemplateLibrary;
} // namespace engine

// The four extra modes whose opening the lobby announces.
enum class ZKMinigameContentsType : int32_t
{
    PuzzleContents = 0,
    Tripeaks = 1,
    MergeMatch = 2,
    Pvp = 3,
};

class ZKPopupArgs_MinigameContentsOpen final : public ZKPopupArgs
{
public:
    ZKPopupArgs_MinigameContentsOpen() : ZKPopupArgs(ZKPopupType::MinigameContentsOpen) {}
    ZKMinigameContentsType ContentsType = ZKMinigameContentsType::PuzzleContents;
};

// A mode has just opened to the player: its picture group and Play. Play
// confirms (the caller moves the lobby to the mode's tab); closing does
// nothing else.
class ZKPopup_MiniGameOpen final : public ZKPopupObject
{
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Popup/UIPopup_MinigameContentsOpen";
    static constexpr uint32_t OpenedTextId = 901830;

    static void RegisterTemplate(engine::TemplateLibrary& library);
    static bool Open(ZKMinigameContentsType type, std::function<void()> play, std::function<void()> closed);

    engine::Handle<engine::Object> m_PuzzleContentsGroup;
    engine::Handle<engine::Object> m_TriPeaksGroup;
    engine::Handle<engine::Object> m_MergeMatchGroup;
    engine::Handle<engine::Object> m_PvpGroup;

    void UpdateUIState();
    void OnClickPlay() { Confirm(); }
    void OnClickClose() { Close(); }

protected:
    bool CanShow(const ZKPopupArgs& args) override;
    bool OnShow(ZKPopupArgs& args) override;
    bool OnInitialize() override { return true; }
};
